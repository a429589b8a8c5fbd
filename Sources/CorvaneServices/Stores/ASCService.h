#pragma once

#include "CorvaneModels/Stores/ASCApp.h"
#include "CorvaneModels/Stores/ASCAppVersion.h"
#include "CorvaneModels/Stores/ASCBuild.h"
#include "CorvaneModels/Stores/ASCReviewsSummary.h"
#include "CorvaneModels/Stores/ASCPhasedRelease.h"
#include "CorvaneModels/Stores/BetaFeedback.h"
#include "CorvaneModels/Stores/BetaGroup.h"
#include "CorvaneModels/Stores/StoreReview.h"
#include "CorvaneModels/Stores/TeamRoster.h"
#include "BetaTesterInvitation.h"
#include "FeedbackSummary.h"
#include "ReleaseChange.h"
#include "ReleaseRead.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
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

    // Store operations: reviews and responses, the phased release, testers' feedback, the team
    // and TestFlight groups. Identifiers go into paths and queries percent-encoded.

    /// What testers sent of one kind since a moment (parseFeedbackSubmissions()).
    using SubmissionSummary = FeedbackSummary;

    /// Sends `body` as compact JSON with `method` to `path` (beginning "/v1/") with the bearer
    /// token and gives the answer's status, whatever it is; none when nothing was sent or no
    /// HTTP answer came. Every App Store Connect write goes through it.
    [[nodiscard]] QCoro::Task<std::optional<int>> authorizedSend(const QByteArray &method, const QString &path,
                                                                 const QJsonObject &body, const QString &jwt) const;

    /// The app's 20 newest reviews, newest first; none when they could not be read.
    [[nodiscard]] QCoro::Task<std::optional<QList<StoreReview>>> customerReviews(const QString &appID,
                                                                                 const QString &appName,
                                                                                 const QString &jwt) const;
    /// True only when App Store Connect created the response (201).
    [[nodiscard]] QCoro::Task<bool> replyToReview(const QString &reviewID, const QString &text, const QString &jwt) const;

    /// The running or paused phased release of the first version on sale that has one.
    [[nodiscard]] QCoro::Task<ReleaseRead<ASCPhasedRelease>> phasedRelease(const QString &appID,
                                                                           const QString &jwt) const;
    /// Sets the phased release's state; true only for a 200 answer.
    [[nodiscard]] QCoro::Task<bool> updatePhasedRelease(const QString &id, ASCPhasedReleaseState state,
                                                        const QString &jwt) const;
    /// Reads the app's phased release again and sets it to `state` only when it is still
    /// `confirmed`, the release the user saw when they confirmed.
    [[nodiscard]] QCoro::Task<ReleaseChange> changePhasedRelease(const QString &appID, const ASCPhasedRelease &confirmed,
                                                                 ASCPhasedReleaseState state, const QString &jwt) const;

    /// TestFlight crash and screenshot submissions since `since` (100 newest of each kind).
    [[nodiscard]] QCoro::Task<std::optional<BetaFeedback>> betaFeedback(const QString &appID, const QDateTime &since,
                                                                        const QString &jwt) const;

    /// The team's users and open invitations (200 of each); none when the users do not read.
    [[nodiscard]] QCoro::Task<std::optional<TeamRoster>> roster(const QString &jwt) const;

    /// The app's beta groups (first 50), in the service's order.
    [[nodiscard]] QCoro::Task<std::optional<QList<BetaGroup>>> betaGroups(const QString &appID, const QString &jwt) const;
    /// Creates the tester in the group; a tester App Store Connect already knows (409) is looked
    /// up by address and put in the group. Empty names are left out.
    [[nodiscard]] QCoro::Task<BetaTesterInvitation> addBetaTester(const QString &email, const QString &firstName,
                                                                  const QString &lastName, const QString &groupID,
                                                                  const QString &jwt) const;

    /// The identifier of the tester with exactly this address (sent percent-encoded).
    [[nodiscard]] QCoro::Task<std::optional<QString>> betaTesterID(const QString &email, const QString &jwt) const;

    [[nodiscard]] static std::optional<QList<StoreReview>> parseCustomerReviews(QByteArrayView body,
                                                                                const QString &appID,
                                                                                const QString &appName);
    [[nodiscard]] static ReleaseRead<ASCPhasedRelease> parsePhasedRelease(QByteArrayView body);
    [[nodiscard]] static std::optional<SubmissionSummary> parseFeedbackSubmissions(QByteArrayView body,
                                                                                   const QDateTime &since);
    [[nodiscard]] static std::optional<QList<TeamMember>> parseUsers(QByteArrayView body);
    [[nodiscard]] static std::optional<QList<TeamMember>> parseInvitations(QByteArrayView body);
    [[nodiscard]] static std::optional<QList<BetaGroup>> parseBetaGroups(QByteArrayView body);

private:
    /// The address of `path` on the API; invalid unless it stays under "/v1/" once its dot
    /// segments are resolved and the base may carry the token.
    [[nodiscard]] QUrl apiAddress(const QString &path) const;
    QUrl m_baseAddress;
};
