#pragma once

#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/SerialExecutor.h"
#include "CorvaneServices/Secrets/SecretBackend.h"
#include "CorvaneServices/Secrets/SecretCache.h"
#include "FirebaseOptions.h"
#include "InstallationCredentials.h"

#include <QtCore/QDateTime>
#include <QtCore/QLatin1StringView>
#include <QtCore/QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class SettingsStore;

/// This copy of the application's identity with the installation service: it registers the
/// installation once, keeps the identifier and the token's expiry in the settings and the
/// refresh and auth tokens in the secret store, hands out the stored token while it has more
/// than five minutes left, and otherwise refreshes it or registers anew.
///
/// Tokens that an earlier version kept in the settings move to the secret store on the next
/// call and leave the settings once the store holds them. Calls run one after another. Lives
/// on the GUI thread; the settings, backend and cache must outlive it and its calls. A call
/// pending when the service goes ends with nothing and touches the service no more.
class FirebaseInstallationService
{
public:
    /// The secret-store service of the two tokens, with the accounts below.
    static constexpr QLatin1StringView secretService{"com.corvane.native.fis"};
    static constexpr QLatin1StringView refreshTokenAccount{"refreshToken"};
    static constexpr QLatin1StringView tokenAccount{"token"};
    /// A stored token is handed out only while it has more than this many seconds left.
    static constexpr int expiryMarginSeconds = 300;

    /// `options` usually come from FirebaseOptions::load(FirebaseOptions::defaultFilePath()).
    FirebaseInstallationService(SettingsStore &settings, FirebaseOptions options,
                                SecretBackend &backend, SecretCache &cache);
    ~FirebaseInstallationService();
    FirebaseInstallationService(const FirebaseInstallationService &) = delete;
    FirebaseInstallationService &operator=(const FirebaseInstallationService &) = delete;

    /// The identifier and a token with more than five minutes left, or none on any failure
    /// (no API key, no usable stored installation and no way to register, a failed request).
    QCoro::Task<std::optional<InstallationCredentials>> installationCredentials();

    /// Replaces the clock that expiry decisions read (UTC), for tests.
    void setClock(std::function<QDateTime()> now);

    /// Seconds of a lifetime text such as "3600s": every letter "s" removed, the rest read as a
    /// decimal number; 3600 when that fails or gives a number no date can hold.
    [[nodiscard]] static double lifetimeSeconds(const QString &expiresIn);

private:
    QCoro::Task<std::optional<InstallationCredentials>> credentialsInTurn();
    QCoro::Task<void> moveTokensOutOfSettings();
    QCoro::Task<std::optional<InstallationCredentials>> createInstallation(QString apiKey, QString appID);
    QCoro::Task<std::optional<QString>> refreshInstallation(QString fid, QString refresh, QString apiKey);
    QCoro::Task<std::optional<QString>> readSecret(QLatin1StringView account);
    QCoro::Task<bool> writeSecret(QLatin1StringView account, QString value);
    QCoro::Task<void> store(QString fid, QString refreshToken, QString token, QString expiresIn);
    QCoro::Task<void> storeToken(QString token, QString expiresIn);
    [[nodiscard]] QUrl endpointUrl(const QString &pathAfterProject) const;

    SettingsStore &m_settings;
    FirebaseOptions m_options;
    SecretBackend &m_backend;
    SecretCache &m_cache;
    std::function<QDateTime()> m_now;
    SerialExecutor m_executor;
    LivenessGuard m_liveness; ///< last: ends first
};
