#pragma once

#include "PlayEditQueue.h"

#include "CorvaneModels/Stores/GPRelease.h"
#include "CorvaneModels/Stores/GPReviewsSummary.h"
#include "CorvaneModels/Stores/PlayRollout.h"
#include "CorvaneModels/Stores/PlayRolloutChange.h"
#include "CorvaneModels/Stores/PlayVitals.h"
#include "CorvaneModels/Stores/StoreReview.h"
#include "CorvaneModels/Stores/TeamRoster.h"
#include "ReleaseChange.h"
#include "ReleaseRead.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

/// The Google Play Developer API (Android Publisher v3): the authorised request every Play
/// operation goes through, and the edit lifecycle its edit-based reads use. Holds only the
/// API's address (configuration); nothing is cached and every failure gives none, without a
/// message. Calls may overlap and may outlive the service value.
class GPService
{
public:
    /// An HTTP answer as it came, whatever its status.
    struct Answer {
        int status = -1; ///< -1 when the answer was not an HTTP answer
        QByteArray body;
    };

    /// What one details read found; either may be missing once the edit opened.
    struct AppDetails {
        std::optional<QString> title; ///< the first store listing's title, whatever its language
        std::optional<GPRelease> release;

        friend bool operator==(const AppDetails &, const AppDetails &) = default;
    };

    static constexpr std::chrono::seconds requestTimeout{60};

    /// One page of developer-account users (parseUsers()).
    struct UsersPage {
        QList<TeamMember> members;
        std::optional<QString> nextPage;

        friend bool operator==(const UsersPage &, const UsersPage &) = default;
    };

    /// The longest roster read: ten pages of 100 users.
    static constexpr int rosterPageLimit = 10;

    /// `host`: scheme, host and port of the API, `reportingHost` those of the Play Developer
    /// Reporting API (tests aim both at the loopback server).
    explicit GPService(QUrl host = defaultHost(), QUrl reportingHost = defaultReportingHost());

    [[nodiscard]] static QUrl defaultHost();
    [[nodiscard]] static QUrl defaultReportingHost();
    [[nodiscard]] QUrl host() const { return m_host; }
    [[nodiscard]] QUrl reportingHost() const { return m_reportingHost; }

    /// The OAuth scope of tokens for reviews, rollouts and users.
    [[nodiscard]] static QString publisherScope();
    /// The OAuth scope of tokens for vitals().
    [[nodiscard]] static QString reportingScope();

    /// Sends `method` to `url` with the bearer token (and `body` as JSON when given); none when
    /// the address may not carry the token or no complete answer came.
    [[nodiscard]] static QCoro::Task<std::optional<Answer>> send(const QUrl &url, const QByteArray &method,
                                                                 const std::optional<QByteArray> &body,
                                                                 const QString &token);

    /// `packageName` percent-encoded as one path segment; none for an empty name, "." and
    /// "..", which would name another resource.
    [[nodiscard]] static std::optional<QString> packageSegment(const QString &packageName);

    /// Sends `method` to the applications address followed by `path` (beginning "/" and the
    /// encoded package name, taken as encoded) with the bearer token, and `body` as JSON when
    /// given. None when the path leaves the applications (dot segments resolved), the host may
    /// not carry the token, or no complete answer came.
    [[nodiscard]] QCoro::Task<std::optional<Answer>> request(const QString &path, const QByteArray &method,
                                                             const std::optional<QByteArray> &body,
                                                             const QString &token) const;

    /// Opens an edit of `packageName` inside PlayEditQueue::shared(), runs `body` with its id
    /// and deletes the edit (whatever the delete's outcome), giving the body's value. None,
    /// without running the body or deleting, when the edit does not open with status 200 and
    /// an "id".
    template<typename T>
    QCoro::Task<std::optional<T>> withEdit(const QString &packageName, const QString &token,
                                           std::function<QCoro::Task<std::optional<T>>(QString)> body) const
    {
        auto value = std::make_shared<std::optional<T>>();
        std::function<QCoro::Task<>(QString)> job = [body = std::move(body), value](QString edit) -> QCoro::Task<> {
            *value = co_await body(std::move(edit));
        };
        co_await editing(packageName, token, std::move(job));
        co_return std::move(*value);
    }

    /// The listing title and the release the deck shows, read in one edit (queued). None only
    /// when the edit does not open.
    [[nodiscard]] QCoro::Task<std::optional<AppDetails>> appDetails(const QString &packageName,
                                                                    const QString &token) const;
    /// The mean star rating of the 20 newest reviews, from each review's first comment when it
    /// is the user's; none when the read fails or no rating was found. Not queued.
    [[nodiscard]] QCoro::Task<std::optional<GPReviewsSummary>> reviewsSummary(const QString &packageName,
                                                                              const QString &token) const;

    // Store operations. Package names, edit and review identifiers and page tokens go into
    // addresses percent-encoded.

    /// The staged rollout of the production track, read in an edit that is then deleted (queued).
    [[nodiscard]] QCoro::Task<ReleaseRead<PlayRollout>> productionRollout(const QString &packageName,
                                                                          const QString &token) const;
    /// Applies `change` to the production track in an edit and commits it (queued); true once
    /// committed. On any failure the edit is deleted.
    [[nodiscard]] QCoro::Task<bool> updateProductionRollout(const QString &packageName, const QString &token,
                                                            const PlayRolloutChange &change) const;
    /// updateProductionRollout(), refused with nothing changed when the track, read in the same
    /// edit, no longer holds `confirmed`, the rollout the user saw when they confirmed.
    [[nodiscard]] QCoro::Task<ReleaseChange> changeProductionRollout(const QString &packageName, const QString &token,
                                                                     const PlayRollout &confirmed,
                                                                     const PlayRolloutChange &change) const;

    /// The 50 newest reviews with a user comment; none when they could not be read. Not queued.
    [[nodiscard]] QCoro::Task<std::optional<QList<StoreReview>>> reviews(const QString &packageName,
                                                                         const QString &appName,
                                                                         const QString &token) const;
    /// True only when Google Play took the reply (200).
    [[nodiscard]] QCoro::Task<bool> replyToReview(const QString &packageName, const QString &reviewID,
                                                  const QString &text, const QString &token) const;

    /// The user-perceived crash and ANR rates of the latest complete day, looked up at once;
    /// none only when both lookups fail.
    [[nodiscard]] QCoro::Task<std::optional<PlayVitals>> vitals(const QString &packageName, const QString &token) const;

    /// The developer account's users, page after page (at most rosterPageLimit); none when any
    /// page fails. A roster cut at the limit says so (TeamRoster::truncated()).
    [[nodiscard]] QCoro::Task<std::optional<TeamRoster>> roster(const QString &developerID, const QString &token) const;

    [[nodiscard]] static ReleaseRead<PlayRollout> parseRollout(QByteArrayView body, const QString &packageName);
    /// `track` rewritten for `change`: the first inProgress or halted release changed, the rest
    /// and every other member kept. None when no release can take the change.
    [[nodiscard]] static std::optional<QJsonObject> applying(const PlayRolloutChange &change, QJsonObject track);
    [[nodiscard]] static std::optional<QList<StoreReview>> parseReviews(QByteArrayView body, const QString &packageName,
                                                                        const QString &appName);
    /// The "latestEndTime" of the first DAILY freshness entry.
    [[nodiscard]] static std::optional<QDate> parseFreshness(QByteArrayView body);
    /// The calendar day before `date`.
    [[nodiscard]] static std::optional<QDate> dayBefore(QDate date);
    /// The decimal value of `metric` in the last row.
    [[nodiscard]] static std::optional<double> parseMetric(QByteArrayView body, const QString &metric);
    [[nodiscard]] static std::optional<UsersPage> parseUsers(QByteArrayView body);

    /// The title of the first listing of a listings answer.
    [[nodiscard]] static std::optional<QString> parseTitle(QByteArrayView body);
    /// The release of a track answer: its first release, when that has version codes.
    [[nodiscard]] static std::optional<GPRelease> parseTrackRelease(QByteArrayView body, const QString &track);
    /// Count and mean of the user ratings of a reviews answer; none when there is none.
    [[nodiscard]] static std::optional<GPReviewsSummary> parseReviewsSummary(QByteArrayView body);

private:
    /// The edit lifecycle around `job`, queued; true when the edit opened and `job` ran.
    [[nodiscard]] QCoro::Task<bool> editing(const QString &packageName, const QString &token,
                                            std::function<QCoro::Task<>(QString)> job) const;

    QUrl m_host;
    QUrl m_reportingHost;
};
