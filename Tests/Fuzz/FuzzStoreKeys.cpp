// Store API keys are pasted in by the user: any bytes, read as the DER inside a key file or as
// the pasted text itself, give a key that signs tokens of the promised shape, or nothing.

#include "CorvaneServices/Stores/ASCService.h"
#include "CorvaneServices/Stores/DERReader.h"
#include "CorvaneServices/Stores/ECSignature.h"
#include "CorvaneServices/Stores/GoogleServiceAccountAuth.h"
#include "CorvaneServices/Stores/P256PrivateKey.h"
#include "CorvaneServices/Stores/PEMText.h"
#include "CorvaneServices/Stores/PKCS8ECKey.h"
#include "CorvaneServices/Stores/RSAPrivateKey.h"
#include "FuzzTarget.h"

using namespace Qt::StringLiterals;

namespace {

const QDateTime signingTime = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

/// Every item of `reader` and, for constructed tags, of its contents, a few levels deep.
void walk(DERReader reader, int depth)
{
    while (!reader.atEnd() && depth < 8) {
        const auto tag = quint8(reader.bytes().front());
        const qsizetype before = reader.bytes().size();
        const std::optional<QByteArray> contents = reader.readTLV(tag);
        FuzzTarget::check(reader.bytes().size() < before, "a read consumed nothing");
        if (!contents)
            return;
        FuzzTarget::check(contents->size() < before, "contents longer than the item");
        if (tag & 0x20)
            walk(DERReader(*contents), depth + 1);
    }
}

/// A compact JSON Web Token: three base64url parts, the last a signature of `signatureSize`
/// bytes when that is known.
void checkToken(const QString &token, qsizetype signatureSize)
{
    const QStringList parts = token.split(u'.');
    FuzzTarget::check(parts.size() == 3, "a token without three parts");
    const auto signature = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(),
                                                          QByteArray::Base64UrlEncoding
                                                              | QByteArray::AbortOnBase64DecodingErrors);
    FuzzTarget::check(bool(signature), "a signature that is not base64url");
    if (signatureSize > 0)
        FuzzTarget::check(signature.decoded.size() == signatureSize, "a signature of the wrong size");
}

QString armoured(const QByteArray &der)
{
    QString pem = u"-----BEGIN PRIVATE KEY-----\n"_s;
    const QByteArray base64 = der.toBase64();
    for (qsizetype at = 0; at < base64.size(); at += 64)
        pem += QString::fromLatin1(base64.mid(at, 64)) + u'\n';
    return pem + u"-----END PRIVATE KEY-----\n"_s;
}

void signWith(const QString &pem)
{
    if (const std::optional<QString> token = ASCService::jwt(u"issuer"_s, u"KEY123"_s, pem, signingTime))
        checkToken(*token, 2 * P256PrivateKey::componentSize);
    static const GoogleServiceAccountAuth auth(QUrl(u"https://oauth2.example.com/token"_s));
    const GoogleServiceAccountAuth::ServiceAccount account{u"robot@example.com"_s, pem};
    if (const std::optional<QString> assertion = auth.signedAssertion(account, u"scope"_s, signingTime))
        checkToken(*assertion, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = FuzzTarget::bytes(data, size);
    const QByteArray der = bytes.toByteArray();
    walk(DERReader(der), 0);

    // The elliptic-curve path of App Store Connect keys.
    constexpr qsizetype width = P256PrivateKey::componentSize;
    if (const std::optional<QByteArray> x963 = PKCS8ECKey::x963PrivateKey(der, width)) {
        FuzzTarget::check(x963->size() >= width, "a key without its whole scalar");
        if (const std::optional<P256PrivateKey> key = P256PrivateKey::fromX963(*x963)) {
            const std::optional<QByteArray> signature = key->signDER("message");
            FuzzTarget::check(bool(signature), "a usable key did not sign");
            const std::optional<QByteArray> raw = derToRawECSignature(*signature, width);
            FuzzTarget::check(raw && raw->size() == 2 * width, "a signature that does not fit the token");
        }
    }
    Q_UNUSED(P256PrivateKey::fromX963(der));
    if (const std::optional<QByteArray> raw = derToRawECSignature(der, width))
        FuzzTarget::check(raw->size() == 2 * width, "a raw signature of the wrong size");

    // The RSA path of Google service-account keys.
    if (const std::optional<RSAPrivateKey> key = RSAPrivateKey::fromPKCS1(der))
        Q_UNUSED(key->sign("message"));

    // The bytes as the DER of a key file, and as pasted text.
    const QString pem = armoured(der);
    FuzzTarget::check(PEMText::derBytes(pem) == der, "armoured bytes did not read back");
    signWith(pem);
    const QString text = QString::fromUtf8(bytes);
    if (PEMText::derBytes(text))
        signWith(text);

    // A service-account key file and the token endpoint's answer.
    if (const std::optional<GoogleServiceAccountAuth::ServiceAccount> account = GoogleServiceAccountAuth::parse(text))
        signWith(account->privateKey);
    if (const std::optional<QString> token = GoogleServiceAccountAuth::parseAccessToken(bytes))
        Q_UNUSED(token->size());
    return 0;
}
