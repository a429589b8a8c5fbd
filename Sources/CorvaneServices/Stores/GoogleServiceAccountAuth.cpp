#include "GoogleServiceAccountAuth.h"

#include "DERReader.h"
#include "PEMText.h"
#include "RSAPrivateKey.h"
#include "TokenAddress.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct GSATokenResponse {
    QString accessToken;

    static constexpr auto jsonFields() { return std::tuple{Json::field("access_token", &GSATokenResponse::accessToken)}; }
};

QByteArray gsaBase64URL(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

/// Compact JSON with keys in ascending order (a QJsonObject keeps them so) and every "/" written
/// "\/", as the token endpoint has always been sent it. In compact JSON a "/" can only stand
/// inside a string, so escaping every one escapes exactly those.
QByteArray gsaCanonical(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).replace("/", "\\/");
}

/// The PKCS#1 key inside a PKCS#8 PrivateKeyInfo; the version and the algorithm are skipped
/// when present and not examined (the key import refuses a key of another algorithm).
std::optional<RSAPrivateKey> rsaPrivateKey(QStringView pem)
{
    const std::optional<QByteArray> der = PEMText::derBytes(pem);
    if (!der)
        return std::nullopt;
    DERReader outer(*der);
    const std::optional<QByteArray> info = outer.readTLV(DERReader::sequence);
    if (!info)
        return std::nullopt;
    DERReader inner(*info);
    (void)inner.readTLV(DERReader::integer);
    (void)inner.readTLV(DERReader::sequence);
    const std::optional<QByteArray> pkcs1 = inner.readTLV(DERReader::octetString);
    if (!pkcs1)
        return std::nullopt;
    return RSAPrivateKey::fromPKCS1(*pkcs1);
}

QCoro::Task<std::optional<QString>> gsaExchange(QUrl endpoint, QByteArray assertion)
{
    WebRequest request;
    request.url = std::move(endpoint);
    request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/x-www-form-urlencoded")});
    // No user agent of the application's: the one Qt sends when a request names none.
    request.headers.append({QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Mozilla/5.0")});
    // The body carries the signed assertion: a redirect may not take it to another origin.
    request.addressCarriesCredentials = true;
    request.limits.request = GoogleServiceAccountAuth::requestTimeout;
    request.limits.resource = GoogleServiceAccountAuth::requestTimeout;
    // The assertion holds only base64url characters and dots: it goes in unencoded.
    QByteArray body = "grant_type=urn:ietf:params:oauth:grant-type:jwt-bearer&assertion="_ba + assertion;
    const NetResult<NetResponse> response =
        co_await WebClient::send(std::move(request), QByteArrayLiteral("POST"), std::move(body));
    if (!response)
        co_return std::nullopt;
    co_return GoogleServiceAccountAuth::parseAccessToken(response->body);
}

QCoro::Task<std::optional<QString>> gsaNoToken()
{
    co_return std::nullopt;
}

} // namespace

GoogleServiceAccountAuth::GoogleServiceAccountAuth(QUrl tokenEndpoint)
    : m_tokenEndpoint(std::move(tokenEndpoint))
{
}

QUrl GoogleServiceAccountAuth::defaultTokenEndpoint()
{
    return QUrl(u"https://oauth2.googleapis.com/token"_s);
}

std::optional<GoogleServiceAccountAuth::ServiceAccount> GoogleServiceAccountAuth::parse(const QString &json)
{
    Json::Result<ServiceAccount> decoded = ReplyJson::decodeBytes<ServiceAccount>(json.toUtf8());
    if (!decoded)
        return std::nullopt;
    return std::move(decoded).value();
}

std::optional<QString> GoogleServiceAccountAuth::signedAssertion(const ServiceAccount &account, const QString &scope,
                                                                 const QDateTime &now) const
{
    if (!now.isValid())
        return std::nullopt;
    const std::optional<RSAPrivateKey> key = rsaPrivateKey(account.privateKey);
    if (!key)
        return std::nullopt;

    // Whole seconds, the fraction cut off.
    const qint64 msecs = now.toMSecsSinceEpoch();
    const qint64 issuedAt = msecs / 1000 - (msecs % 1000 < 0 ? 1 : 0);
    const QJsonObject header{{u"alg"_s, u"RS256"_s}, {u"typ"_s, u"JWT"_s}};
    const QJsonObject claims{{u"iss"_s, account.clientEmail},
                             {u"scope"_s, scope},
                             {u"aud"_s, m_tokenEndpoint.toString(QUrl::FullyEncoded)},
                             {u"iat"_s, issuedAt},
                             {u"exp"_s, issuedAt + assertionLifetimeSeconds}};
    const QByteArray signingInput = gsaBase64URL(gsaCanonical(header)) + '.' + gsaBase64URL(gsaCanonical(claims));
    const std::optional<QByteArray> signature = key->sign(signingInput);
    if (!signature)
        return std::nullopt;
    return QString::fromLatin1(signingInput + '.' + gsaBase64URL(*signature));
}

QCoro::Task<std::optional<QString>> GoogleServiceAccountAuth::accessToken(const ServiceAccount &account,
                                                                          const QString &scope) const
{
    if (!TokenAddress::isAcceptable(m_tokenEndpoint))
        return gsaNoToken();
    const std::optional<QString> assertion = signedAssertion(account, scope);
    if (!assertion)
        return gsaNoToken();
    return gsaExchange(m_tokenEndpoint, assertion->toLatin1());
}

std::optional<QString> GoogleServiceAccountAuth::parseAccessToken(QByteArrayView body)
{
    Json::Result<GSATokenResponse> decoded = ReplyJson::decodeBytes<GSATokenResponse>(body);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded).value().accessToken;
}
