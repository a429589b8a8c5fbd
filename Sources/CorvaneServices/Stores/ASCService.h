#pragma once

#include "CorvaneModels/Stores/ASCApp.h"
#include "CorvaneModels/Stores/ASCAppVersion.h"
#include "CorvaneModels/Stores/ASCBuild.h"
#include "CorvaneModels/Stores/ASCReviewsSummary.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <chrono>
#include <optional>

/// App Store Connect: the ES256 token of a team's API key, the authorised GET every App Store
/// Connect read goes through, and the reads behind the App Store card. Holds only the API's
/// address (configuration): every call signs or sends anew, nothing is cached, and every
/// failure gives none, without a message; callers word their own. Calls may overlap and may
/// outlive the service value. The token maker and the parsers are pure and thread-safe.
class ASCService
{
public:
    /// Each request fails when it has not finished within this time.
    static constexpr std::chrono::seconds requestTimeout{60};
    /// A token's lifetime from its signing time.
    static constexpr qint64 tokenLifetimeSeconds = 1200;

    /// `baseAddress`: scheme, host and port of the API (tests aim it at the loopback server).
    explicit ASCService(QUrl baseAddress = defaultBaseAddress());

    [[nodiscard]] static QUrl defaultBaseAddress();
    [[nodiscard]] QUrl baseAddress() const { return m_baseAddress; }
    /// Whether a bearer token may be sent to `baseAddress`: https, or http on this computer's
    /// loopback address only.
    [[nodiscard]] static bool isAcceptableBaseAddress(const QUrl &baseAddress);

    /// The compact ES256 JSON Web Token for the API key: header {"alg","kid","typ"}, claims
    /// {"aud":"appstoreconnect-v1","exp","iat","iss"} with iat the whole seconds of `now` and
    /// exp = iat + 1200. `privateKeyPEM` is the PKCS#8 P-256 key with its public key, armour
    /// optional. None when the key does not read, is not one key pair, or signing fails. The
    /// inputs are used untrimmed.
    [[nodiscard]] static std::optional<QString> jwt(const QString &issuerID, const QString &keyID,
                                                    QStringView privateKeyPEM,
                                                    const QDateTime &now = QDateTime::currentDateTimeUtc());

    /// GETs `path` (beginning "/v1/", with its query, already encoded) with the bearer token
    /// and gives the body of whatever answer came, whatever its status: an error document
    /// reads as no list in the parsers. None for another path (dot segments resolved), an
    /// address that may not carry the token, or no complete answer.
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> authorizedGET(const QString &path, const QString &jwt) const;

    /// The team's apps, at most 50, in the service's order.
    [[nodiscard]] QCoro::Task<std::optional<QList<ASCApp>>> apps(const QString &jwt) const;
    /// The app's most recently uploaded build.
    [[nodiscard]] QCoro::Task<std::optional<ASCBuild>> latestBuild(const QString &appID, const QString &jwt) const;
    /// The first App Store version the service lists for the app. An app identifier of "." or
    /// ".." gives none here and in reviewsSummary(), without a request.
    [[nodiscard]] QCoro::Task<std::optional<ASCAppVersion>> latestVersion(const QString &appID,
                                                                           const QString &jwt) const;
    /// A summary of the app's 20 newest customer reviews; none when it has none.
    [[nodiscard]] QCoro::Task<std::optional<ASCReviewsSummary>> reviewsSummary(const QString &appID,
                                                                                const QString &jwt) const;

    /// The apps of an apps document; an empty "data" list is an empty list.
    [[nodiscard]] static std::optional<QList<ASCApp>> parseApps(QByteArrayView body);
    /// The first build of a builds document; an upload date that does not read is `now`.
    [[nodiscard]] static std::optional<ASCBuild> parseLatestBuild(QByteArrayView body,
                                                                  const QDateTime &now = QDateTime::currentDateTimeUtc());
    /// The first version of an App Store versions document.
    [[nodiscard]] static std::optional<ASCAppVersion> parseLatestVersion(QByteArrayView body);
    /// Count, mean rating and the first review's title and body of a reviews document; none
    /// for an empty list.
    [[nodiscard]] static std::optional<ASCReviewsSummary> parseReviewsSummary(QByteArrayView body);

private:
    QUrl m_baseAddress;
};
