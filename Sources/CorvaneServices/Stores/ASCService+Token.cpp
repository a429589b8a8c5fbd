#include "ASCService.h"

#include "P256PrivateKey.h"
#include "PEMText.h"
#include "PKCS8ECKey.h"
#include "ECSignature.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace {

QByteArray base64URL(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

/// Compact JSON, keys in ascending order (a QJsonObject keeps them so).
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<P256PrivateKey> signingKey(QStringView pem)
{
    const std::optional<QByteArray> der = PEMText::derBytes(pem);
    if (!der)
        return std::nullopt;
    const std::optional<QByteArray> x963 = PKCS8ECKey::x963PrivateKey(*der, P256PrivateKey::componentSize);
    if (!x963)
        return std::nullopt;
    return P256PrivateKey::fromX963(*x963);
}

} // namespace

std::optional<QString> ASCService::jwt(const QString &issuerID, const QString &keyID, QStringView privateKeyPEM,
                                       const QDateTime &now)
{
    if (!now.isValid())
        return std::nullopt;
    const std::optional<P256PrivateKey> key = signingKey(privateKeyPEM);
    if (!key)
        return std::nullopt;

    const qint64 issuedAt = now.toMSecsSinceEpoch() / 1000; // the fraction cut off toward zero
    const QJsonObject header{{u"alg"_s, u"ES256"_s}, {u"kid"_s, keyID}, {u"typ"_s, u"JWT"_s}};
    const QJsonObject claims{{u"iss"_s, issuerID},
                             {u"iat"_s, issuedAt},
                             {u"exp"_s, issuedAt + tokenLifetimeSeconds},
                             {u"aud"_s, u"appstoreconnect-v1"_s}};
    const QByteArray signingInput = base64URL(compact(header)) + '.' + base64URL(compact(claims));

    const std::optional<QByteArray> der = key->signDER(signingInput);
    if (!der)
        return std::nullopt;
    const std::optional<QByteArray> raw = derToRawECSignature(*der, P256PrivateKey::componentSize);
    if (!raw)
        return std::nullopt;
    return QString::fromLatin1(signingInput + '.' + base64URL(*raw));
}
