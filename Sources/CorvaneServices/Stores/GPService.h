#pragma once

#include "PlayEditQueue.h"

#include "CorvaneModels/Stores/GPRelease.h"
#include "CorvaneModels/Stores/GPReviewsSummary.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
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

    /// `host`: scheme, host and port of the API (tests aim it at the loopback server).
    explicit GPService(QUrl host = defaultHost());

    [[nodiscard]] static QUrl defaultHost();
    [[nodiscard]] QUrl host() const { return m_host; }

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
};
