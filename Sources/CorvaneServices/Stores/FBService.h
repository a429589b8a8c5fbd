#pragma once

#include "GoogleServiceAccountAuth.h"

#include "CorvaneModels/Stores/FBApp.h"
#include "CorvaneModels/Stores/FBRelease.h"
#include "CorvaneModels/Stores/BetaFeedback.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <chrono>
#include <optional>

/// Firebase: a project's Android and iOS apps (Management API) and an app's newest release
/// (App Distribution API), with a Cloud Platform token from the project's service account.
/// Holds only the APIs' addresses (configuration); nothing is cached and every failure gives
/// none, without a message. Calls may overlap and may outlive the service value.
class FBService
{
public:
    static constexpr std::chrono::seconds requestTimeout{60};

    /// The hosts (scheme, host and port) of the two APIs and the token address; tests aim
    /// them at the loopback server.
    explicit FBService(QUrl managementHost = defaultManagementHost(), QUrl distributionHost = defaultDistributionHost(),
                       GoogleServiceAccountAuth auth = GoogleServiceAccountAuth());

    [[nodiscard]] static QUrl defaultManagementHost();
    [[nodiscard]] static QUrl defaultDistributionHost();
    [[nodiscard]] static QString cloudPlatformScope();

    /// A fresh token for the Cloud Platform scope.
    [[nodiscard]] QCoro::Task<std::optional<QString>> accessToken(const GoogleServiceAccountAuth::ServiceAccount &account) const;

    /// The body of a 200 answer to a GET of `url` with the bearer token; none for any other
    /// status, no answer, or an address that may not carry the token.
    [[nodiscard]] static QCoro::Task<std::optional<QByteArray>> get(const QUrl &url, const QString &token);

    /// The project's Android apps, then its iOS apps, both asked for at once (first page
    /// only). Empty when either list was read and neither holds apps; none when neither was.
    [[nodiscard]] QCoro::Task<std::optional<QList<FBApp>>> apps(const QString &projectID, const QString &token) const;

    /// The app's newest release; none when it has none, on any failure, and, without a
    /// request, for an app ID without a project number (its second ":" field).
    [[nodiscard]] QCoro::Task<std::optional<FBRelease>> latestRelease(const QString &appID, const QString &token) const;

    /// The feedback reports testers sent since `since` about all the app's releases (first 100);
    /// when those cannot be read, those of its newest release. None for an app ID without a
    /// project number, without a request.
    [[nodiscard]] QCoro::Task<std::optional<BetaFeedback>> feedback(const QString &appID, const QDateTime &since,
                                                                    const QString &token) const;
    /// Reports at or after `since` counted as notes, with the newest non-empty text.
    [[nodiscard]] static std::optional<BetaFeedback> parseFeedback(QByteArrayView body, const QDateTime &since);

    /// The apps of one list answer, named by "displayName", else `idMember`, else "appId".
    [[nodiscard]] static std::optional<QList<FBApp>> parseApps(QByteArrayView body, const QString &platform);
    /// The first release of a release list answer; a time that does not read is `now`.
    [[nodiscard]] static std::optional<FBRelease> parseLatestRelease(QByteArrayView body,
                                                                     const QDateTime &now = QDateTime::currentDateTimeUtc());

private:
    QUrl m_managementHost;
    QUrl m_distributionHost;
    GoogleServiceAccountAuth m_auth;
};
