#include "FirebaseInstallationService.h"

#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvanePlatform/Settings/SettingsValue.h"
#include "CorvaneServices/Networking/WebClient.h"
#include "FirebaseError.h"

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

struct RegistrationRequest {
    QString fid;
    QString appId;
    QString authVersion;
    QString sdkVersion;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("fid", &RegistrationRequest::fid),
                          Json::field("appId", &RegistrationRequest::appId),
                          Json::field("authVersion", &RegistrationRequest::authVersion),
                          Json::field("sdkVersion", &RegistrationRequest::sdkVersion)};
    }
};

struct TokenRequest {
    QString installationId;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("installationId", &TokenRequest::installationId)};
    }
};

/// Replies are a few hundred bytes; the cap keeps a broken server from filling memory.
constexpr qint64 maxReplyBytes = 64 * 1024;
const QString defaultProjectID = u"corvane"_s;

/// A request whose key (and token) reach only the configured origin.
WebRequest requestTo(QUrl url, const QString &apiKey)
{
    WebRequest request;
    request.url = std::move(url);
    request.credentials.append({QByteArrayLiteral("x-goog-api-key"), apiKey.toUtf8()});
    request.limits = NetShared::Limits{.request = 10s, .resource = 30s, .maxBodyBytes = maxReplyBytes};
    return request;
}

void logFailure(const char *call, const NetError &error)
{
    qCInfo(lcIdentity) << call << "failed:" << FirebaseErrors::sentence(FirebaseErrors::from(error)) << error.detail;
}

QCoro::Task<std::optional<InstallationCredentials>> nothing()
{
    co_return std::nullopt;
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
    // A call still waiting in line when the service goes starts nothing.
    return m_executor.run([this, alive = m_liveness.token()] { return alive ? credentialsInTurn() : nothing(); });
}

QCoro::Task<std::optional<InstallationCredentials>> FirebaseInstallationService::credentialsInTurn()
{
    const LivenessToken alive = m_liveness.token();
    co_await moveTokensOutOfSettings();
    if (!alive)
        co_return std::nullopt;

    const QString apiKey = m_options.apiKey.value_or(QString());
    if (apiKey.isEmpty())
        co_return std::nullopt;

    const QString fid = m_settings.string(SettingKeys::firebaseInstallationID).value_or(QString());
    const std::optional<QDateTime> expiry = m_settings.dateValue(SettingKeys::firebaseTokenExpiry);
    if (!fid.isEmpty() && expiry && *expiry > m_now().addSecs(expiryMarginSeconds)) {
        const std::optional<QString> token = co_await readSecret(tokenAccount);
        if (!alive)
            co_return std::nullopt;
        if (token && !token->isEmpty())
            co_return InstallationCredentials{fid, *token};
    }

    if (!fid.isEmpty()) {
        const std::optional<QString> refresh = co_await readSecret(refreshTokenAccount);
        if (!alive)
            co_return std::nullopt;
        if (refresh && !refresh->isEmpty()) {
            const std::optional<QString> token = co_await refreshInstallation(fid, *refresh, apiKey);
            if (!alive)
                co_return std::nullopt;
            if (token)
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
    static constexpr std::pair<TextSetting, QLatin1StringView> oldKeys[] = {
        {SettingKeys::firebaseRefreshTokenOld, refreshTokenAccount}, {SettingKeys::firebaseTokenOld, tokenAccount}};
    const LivenessToken alive = m_liveness.token();
    for (const auto &[key, account] : oldKeys) {
        if (!m_settings.contains(key))
            continue;
        const QString value = m_settings.string(key).value_or(QString());
        // Kept in the settings until the secret store holds it, so a locked keyring loses nothing.
        bool stored = value.isEmpty();
        if (!stored) {
            stored = co_await writeSecret(account, value);
            if (!alive)
                co_return;
        }
        if (stored)
            m_settings.remove(key);
    }
}

QCoro::Task<std::optional<InstallationCredentials>> FirebaseInstallationService::createInstallation(QString apiKey,
                                                                                                     QString appID)
{
    const LivenessToken alive = m_liveness.token();
    const QUrl url = endpointUrl(u"/installations"_s);
    if (!url.isValid())
        co_return std::nullopt;
    WebRequest request = requestTo(url, apiKey);
    const RegistrationRequest body{QString(), appID, u"FIS_v2"_s, u"a:16.0.0"_s};
    const NetResult<RegistrationReply> reply = co_await WebClient::postJson<RegistrationReply>(std::move(request), body);
    if (!alive)
        co_return std::nullopt;
    if (!reply) {
        logFailure("registration", reply.error());
        co_return std::nullopt;
    }
    // Every part is needed later; a reply missing any of them is stored not at all.
    if (reply->fid.isEmpty() || reply->refreshToken.isEmpty() || reply->authToken.token.isEmpty())
        co_return std::nullopt;

    const InstallationCredentials credentials{reply->fid, reply->authToken.token};
    co_await store(reply->fid, reply->refreshToken, reply->authToken.token, reply->authToken.expiresIn);
    co_return credentials;
}

QCoro::Task<std::optional<QString>> FirebaseInstallationService::refreshInstallation(QString fid, QString refresh,
                                                                                     QString apiKey)
{
    const LivenessToken alive = m_liveness.token();
    const QUrl url = endpointUrl(u"/installations/"_s + WebClient::pathSegment(fid) + u"/authTokens:generate"_s);
    if (!url.isValid())
        co_return std::nullopt;
    WebRequest request = requestTo(url, apiKey);
    request.credentials.append({QByteArrayLiteral("Authorization"), "FIS_v2 " + refresh.toUtf8()});
    const TokenRequest body{fid};
    const NetResult<AuthTokenReply> reply = co_await WebClient::postJson<AuthTokenReply>(std::move(request), body);
    if (!alive)
        co_return std::nullopt;
    if (!reply) {
        logFailure("token refresh", reply.error());
        co_return std::nullopt;
    }
    if (reply->token.isEmpty())
        co_return std::nullopt;

    const QString token = reply->token;
    co_await storeToken(reply->token, reply->expiresIn);
    co_return token;
}

QCoro::Task<void> FirebaseInstallationService::store(QString fid, QString refreshToken, QString token, QString expiresIn)
{
    const LivenessToken alive = m_liveness.token();
    // No stored token may pass as the new installation's until the new one is in place.
    m_settings.remove(SettingKeys::firebaseTokenExpiry);
    const bool written = co_await writeSecret(refreshTokenAccount, refreshToken);
    if (!alive || !written)
        co_return; // the earlier installation stays as it was
    m_settings.set(SettingKeys::firebaseInstallationID, fid);
    m_settings.remove(SettingKeys::firebaseRefreshTokenOld);
    co_await storeToken(std::move(token), std::move(expiresIn));
}

QCoro::Task<void> FirebaseInstallationService::storeToken(QString token, QString expiresIn)
{
    const LivenessToken alive = m_liveness.token();
    m_settings.remove(SettingKeys::firebaseTokenExpiry);
    const bool written = co_await writeSecret(tokenAccount, token);
    if (!alive || !written)
        co_return;
    const qint64 lifetimeMs = qint64(std::llround(lifetimeSeconds(expiresIn) * 1000));
    m_settings.set(SettingKeys::firebaseTokenExpiry, m_now().addMSecs(lifetimeMs));
    m_settings.remove(SettingKeys::firebaseTokenOld);
}

QCoro::Task<std::optional<QString>> FirebaseInstallationService::readSecret(QLatin1StringView account)
{
    const SecretItem item{secretService, account};
    co_return co_await m_cache.read(SecretCache::key(item.service, item.account), item, m_backend);
}

QCoro::Task<bool> FirebaseInstallationService::writeSecret(QLatin1StringView account, QString value)
{
    const LivenessToken alive = m_liveness.token();
    const SecretItem item{secretService, account};
    // The cache is the service's, not this object's: it learns the value even if the service went.
    SecretCache &cache = m_cache;
    // Awaited into a name first: a co_await inside the condition of an early co_return
    // leaves the frame unfreed under GCC 12.
    const SecretStatus status = co_await m_backend.write(item, value.toUtf8());
    if (status != SecretStatus::success)
        co_return false;
    cache.set(SecretCache::key(item.service, item.account), std::move(value));
    co_return alive.isAlive();
}

QUrl FirebaseInstallationService::endpointUrl(const QString &pathAfterProject) const
{
    if (!m_options.installationsEndpoint)
        return {};
    const QString project = m_options.firebaseProjectID.value_or(defaultProjectID);
    return WebClient::endpoint(*m_options.installationsEndpoint,
                               u"/v1/projects/"_s + WebClient::pathSegment(project) + pathAfterProject);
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
