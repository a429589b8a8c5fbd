#include "FirebaseInstallationService.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/NetShared.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvanePlatform/Settings/SettingsValue.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtNetwork/QNetworkRequest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// The auth token part of a registration reply.
struct AuthTokenReply {
    QString token;
    QString expiresIn;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("token", &AuthTokenReply::token),
                          Json::field("expiresIn", &AuthTokenReply::expiresIn)};
    }
};

struct RegistrationReply {
    QString fid;
    QString refreshToken;
    AuthTokenReply authToken;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("fid", &RegistrationReply::fid),
                          Json::field("refreshToken", &RegistrationReply::refreshToken),
                          Json::field("authToken", &RegistrationReply::authToken)};
    }
};

/// Replies are a few hundred bytes; the cap keeps a broken server from filling memory.
constexpr qint64 maxReplyBytes = 64 * 1024;
const QString defaultProjectID = u"corvane"_s;

QString pathSegment(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

/// Sends a JSON body with credentials in `headers`. Redirects stay on the same origin, so the
/// credentials never reach another host.
QCoro::Task<NetResponse> post(QUrl url, QList<std::pair<QByteArray, QByteArray>> headers, QJsonObject body)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Content-Type", "application/json");
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    const NetShared::Limits limits{.request = 10s, .resource = 30s, .maxBodyBytes = maxReplyBytes};
    co_return co_await NetShared::send(request, "POST", QJsonDocument(body).toJson(QJsonDocument::Compact), limits);
}

} // namespace

FirebaseInstallationService::FirebaseInstallationService(SettingsStore &settings, FirebaseOptions options,
                                                         SecretBackend &backend, SecretCache &cache)
    : m_settings(settings)
    , m_options(std::move(options))
    , m_backend(backend)
    , m_cache(cache)
    , m_now([] { return QDateTime::currentDateTimeUtc(); })
{
}

FirebaseInstallationService::~FirebaseInstallationService() = default;

void FirebaseInstallationService::setClock(std::function<QDateTime()> now)
{
    m_now = std::move(now);
}

QCoro::Task<std::optional<InstallationCredentials>> FirebaseInstallationService::installationCredentials()
{
    // One call at a time: two overlapping registrations would each replace the other's tokens.
    return m_executor.run([this] { return credentialsInTurn(); });
}

QCoro::Task<std::optional<InstallationCredentials>> FirebaseInstallationService::credentialsInTurn()
{
    co_await moveTokensOutOfSettings();

    const QString apiKey = m_options.apiKey.value_or(QString());
    if (apiKey.isEmpty())
        co_return std::nullopt;

    const QString fid = m_settings.string(fidKey).value_or(QString());
    const std::optional<QDateTime> expiry = m_settings.dateValue(fisTokenExpiryKey);
    if (!fid.isEmpty() && expiry && *expiry > m_now().addSecs(expiryMarginSeconds)) {
        const std::optional<QString> token = co_await readSecret(tokenAccount);
        if (token && !token->isEmpty())
            co_return InstallationCredentials{fid, *token};
    }

    if (!fid.isEmpty()) {
        const std::optional<QString> refresh = co_await readSecret(refreshTokenAccount);
        if (refresh && !refresh->isEmpty()) {
            if (const std::optional<QString> token = co_await refreshInstallation(fid, *refresh, apiKey))
                co_return InstallationCredentials{fid, *token};
        }
    }

    const QString appID = m_options.appID.value_or(QString());
    if (appID.isEmpty())
        co_return std::nullopt;
    co_return co_await createInstallation(apiKey, appID);
}

QCoro::Task<void> FirebaseInstallationService::moveTokensOutOfSettings()
{
    static constexpr std::pair<QLatin1StringView, QLatin1StringView> oldKeys[] = {
        {fisRefreshKey, refreshTokenAccount}, {fisTokenKey, tokenAccount}};
    for (const auto &[key, account] : oldKeys) {
        if (!m_settings.contains(key))
            continue;
        const QString value = m_settings.string(key).value_or(QString());
        // Kept in the settings until the secret store holds it, so a locked keyring loses nothing.
        if (value.isEmpty() || co_await writeSecret(account, value))
            m_settings.remove(key);
    }
}

QCoro::Task<std::optional<InstallationCredentials>> FirebaseInstallationService::createInstallation(QString apiKey,
                                                                                                     QString appID)
{
    const QUrl url = endpointUrl(u"/installations"_s);
    if (!url.isValid())
        co_return std::nullopt;
    QJsonObject body;
    body.insert(u"fid"_s, QString());
    body.insert(u"appId"_s, appID);
    body.insert(u"authVersion"_s, u"FIS_v2"_s);
    body.insert(u"sdkVersion"_s, u"a:16.0.0"_s);
    QList<std::pair<QByteArray, QByteArray>> headers;
    headers.append({"x-goog-api-key", apiKey.toUtf8()});
    const NetResponse response = co_await post(url, std::move(headers), body);
    if (!NetShared::ok(response))
        co_return std::nullopt;
    const Json::Result<RegistrationReply> reply = Json::decodeBytes<RegistrationReply>(response.body);
    // Every part is needed later; a reply missing any of them is stored not at all.
    if (!reply || reply->fid.isEmpty() || reply->refreshToken.isEmpty() || reply->authToken.token.isEmpty())
        co_return std::nullopt;

    co_await store(reply->fid, reply->refreshToken, reply->authToken.token, reply->authToken.expiresIn);
    co_return InstallationCredentials{reply->fid, reply->authToken.token};
}

QCoro::Task<std::optional<QString>> FirebaseInstallationService::refreshInstallation(QString fid, QString refresh,
                                                                                     QString apiKey)
{
    const QUrl url = endpointUrl(u"/installations/"_s + pathSegment(fid) + u"/authTokens:generate"_s);
    if (!url.isValid())
        co_return std::nullopt;
    QJsonObject body;
    body.insert(u"installationId"_s, fid);
    QList<std::pair<QByteArray, QByteArray>> headers;
    headers.append({"x-goog-api-key", apiKey.toUtf8()});
    headers.append({"Authorization", "FIS_v2 " + refresh.toUtf8()});
    const NetResponse response = co_await post(url, std::move(headers), body);
    if (!NetShared::ok(response))
        co_return std::nullopt;
    const Json::Result<AuthTokenReply> reply = Json::decodeBytes<AuthTokenReply>(response.body);
    if (!reply || reply->token.isEmpty())
        co_return std::nullopt;

    co_await storeToken(reply->token, reply->expiresIn);
    co_return reply->token;
}

QCoro::Task<void> FirebaseInstallationService::store(QString fid, QString refreshToken, QString token, QString expiresIn)
{
    // No stored token may pass as the new installation's until the new one is in place.
    m_settings.remove(fisTokenExpiryKey);
    if (!co_await writeSecret(refreshTokenAccount, refreshToken))
        co_return; // the earlier installation stays as it was
    m_settings.set(fidKey, fid);
    m_settings.remove(fisRefreshKey);
    co_await storeToken(std::move(token), std::move(expiresIn));
}

QCoro::Task<void> FirebaseInstallationService::storeToken(QString token, QString expiresIn)
{
    m_settings.remove(fisTokenExpiryKey);
    if (!co_await writeSecret(tokenAccount, token))
        co_return;
    const qint64 lifetimeMs = qint64(std::llround(lifetimeSeconds(expiresIn) * 1000));
    m_settings.set(fisTokenExpiryKey, m_now().addMSecs(lifetimeMs));
    m_settings.remove(fisTokenKey);
}

QCoro::Task<std::optional<QString>> FirebaseInstallationService::readSecret(QLatin1StringView account)
{
    const SecretItem item{secretService, account};
    co_return co_await m_cache.read(SecretCache::key(item.service, item.account), item, m_backend);
}

QCoro::Task<bool> FirebaseInstallationService::writeSecret(QLatin1StringView account, QString value)
{
    const SecretItem item{secretService, account};
    if (co_await m_backend.write(item, value.toUtf8()) != SecretStatus::success)
        co_return false;
    m_cache.set(SecretCache::key(item.service, item.account), std::move(value));
    co_return true;
}

QUrl FirebaseInstallationService::endpointUrl(const QString &pathAfterProject) const
{
    if (!m_options.installationsEndpoint)
        return {};
    QUrl url = *m_options.installationsEndpoint;
    QString path = url.path(QUrl::FullyEncoded);
    while (path.endsWith(u'/'))
        path.chop(1);
    const QString project = m_options.firebaseProjectID.value_or(defaultProjectID);
    url.setPath(path + u"/v1/projects/"_s + pathSegment(project) + pathAfterProject, QUrl::TolerantMode);
    return url;
}

double FirebaseInstallationService::lifetimeSeconds(const QString &expiresIn)
{
    constexpr double fallback = 3600;
    QString number = expiresIn;
    number.remove(u's');
    // Only the number itself: no blanks around it.
    if (number.isEmpty() || number.front().isSpace() || number.back().isSpace())
        return fallback;
    bool ok = false;
    const double seconds = number.toDouble(&ok);
    // A lifetime beyond any date would make a token look valid for ever.
    if (!ok || !std::isfinite(seconds) || std::abs(seconds) > 1e10)
        return fallback;
    return seconds;
}
