// The staged rollout of the Google Play production track: read and changed in edits, one at a
// time through PlayEditQueue.
#include "GPService.h"

#include "StorePath.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Json/JsonValueCodec.h"
#include "CorvanePlatform/Json/Lenient.h"
#include "CorvaneServices/Networking/ReplyJson.h"

#include <QtCore/QJsonArray>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The typed view that parseRollout reads. The optional members may be absent from a release:
// missing version codes become an empty list there, while a missing fraction is handed on as
// missing.
struct GPRolloutRelease {
    std::optional<QStringList> versionCodes;
    QString status;
    std::optional<double> userFraction;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("versionCodes", &GPRolloutRelease::versionCodes),
                          Json::field("status", &GPRolloutRelease::status),
                          Json::field("userFraction", &GPRolloutRelease::userFraction)};
    }
};

// The optional list keeps a track without releases apart from an unreadable body: parseRollout
// answers none() to the first and failure() to the second.
struct GPRolloutTrack {
    std::optional<QList<GPRolloutRelease>> releases;
    static constexpr auto jsonFields() { return std::tuple{Json::field("releases", &GPRolloutTrack::releases)}; }
};

/// The track's releases kept whole, so a change sends back every member it does not touch.
struct GPTrackReleases {
    QList<QJsonObject> releases;
    static constexpr auto jsonFields() { return std::tuple{Json::field("releases", &GPTrackReleases::releases)}; }
};

// Lenient because gpStatusOf dereferences the decoded result unchecked, and applying calls that
// for releases it only passes through. A strict member could turn an odd status in one of them
// into a failed decode.
struct GPReleaseStatus {
    Json::Lenient<QString> status;
    static constexpr auto jsonFields() { return std::tuple{Json::fieldOr("status", &GPReleaseStatus::status)}; }
};

/// A release's status when it is text.
std::optional<QString> gpStatusOf(const QJsonObject &release)
{
    return ReplyJson::decode<GPReleaseStatus>(release)->status.value;
}

struct GPNewEdit {
    QString id;
    static constexpr auto jsonFields() { return std::tuple{Json::field("id", &GPNewEdit::id)}; }
};

// Shared by parseRollout and applying, so the release shown to a caller and the release changed
// are picked by one rule. Halted counts as staged, otherwise a resume would find no target.
bool gpIsStaged(QStringView status)
{
    return status == "inProgress"_L1 || status == "halted"_L1;
}

/// One edit of one package: its paths, already encoded.
struct GPEdit {
    QString package; ///< "/" and the encoded package name
    QString edit;    ///< package, "/edits/" and the encoded edit identifier

    [[nodiscard]] QString track() const { return edit + u"/tracks/production"_s; }
};

// Opens an edit and builds its paths; no answer, a status other than 200 or an unusable identifier
// gives none. With package "/com.example.app" and identifier "42", the edit path is
// "/com.example.app/edits/42".
QCoro::Task<std::optional<GPEdit>> gpInsertEdit(GPService service, QString package, QString token)
{
    const std::optional<GPService::Answer> answer =
        co_await service.request(package + u"/edits"_s, "POST"_ba, std::optional<QByteArray>("{}"_ba), token);
    if (!answer || answer->status != 200)
        co_return std::nullopt;
    const Json::Result<GPNewEdit> edit = ReplyJson::decodeBytes<GPNewEdit>(answer->body);
    // The identifier comes from the reply and becomes part of every later path, so it is encoded
    // once here and the other steps append to it as it is.
    const std::optional<QString> id = edit ? StorePath::segment(edit->id) : std::nullopt;
    if (!id)
        co_return std::nullopt;
    co_return GPEdit{package, package + u"/edits/"_s + *id};
}

// The answer is ignored, so a failed delete never alters the result its caller already has.
QCoro::Task<void> gpDeleteEdit(GPService service, GPEdit edit, QString token)
{
    co_await service.request(edit.edit, "DELETE"_ba, std::nullopt, token);
}

/// The production track's body within `edit`; none unless it was answered with 200.
QCoro::Task<std::optional<QByteArray>> gpReadTrack(GPService service, GPEdit edit, QString token)
{
    const std::optional<GPService::Answer> answer = co_await service.request(edit.track(), "GET"_ba, std::nullopt, token);
    if (!answer || answer->status != 200)
        co_return std::nullopt;
    co_return answer->body;
}

// Even a plain read needs an edit of its own, which is opened, read from and dropped without a
// commit.
QCoro::Task<ReleaseRead<PlayRollout>> gpReadRollout(GPService service, QString package, QString packageName,
                                                    QString token)
{
    const std::optional<GPEdit> edit = co_await gpInsertEdit(service, package, token);
    if (!edit)
        co_return ReleaseRead<PlayRollout>::failure();
    const std::optional<QByteArray> track = co_await gpReadTrack(service, *edit, token);
    // Deleted before the track is checked, so that a failed read drops its edit too.
    co_await gpDeleteEdit(service, *edit, token);
    if (!track)
        co_return ReleaseRead<PlayRollout>::failure();
    co_return GPService::parseRollout(*track, packageName);
}

/// Steps 2 to 7 of a change in an open edit; Outcome::applied once committed.
QCoro::Task<ReleaseChange::Outcome> gpChangeInEdit(GPService service, GPEdit edit, QString packageName, QString token,
                                                   PlayRolloutChange change, std::optional<PlayRollout> confirmed)
{
    // Read inside the edit that will carry the write, so the comparison below and the rewritten
    // track start from the same body.
    const std::optional<QByteArray> body = co_await gpReadTrack(service, edit, token);
    if (!body)
        co_return ReleaseChange::Outcome::failed;
    // Without a confirmed rollout the comparison is skipped and the change applies to whichever
    // release is staged now.
    if (confirmed) {
        const ReleaseRead<PlayRollout> now = GPService::parseRollout(*body, packageName);
        if (now.failed)
            co_return ReleaseChange::Outcome::failed;
        // Kept apart from failed: the read worked, but the rollout is no longer the one the caller
        // confirmed. Nothing has been written at this point.
        if (now.found != *confirmed)
            co_return ReleaseChange::Outcome::releaseChanged;
    }
    // The same body is decoded again as a raw object, because PlayRollout holds only a few of its
    // members and the PUT has to carry the rest back.
    const Json::Result<QJsonObject> track = ReplyJson::decodeBytes<QJsonObject>(*body);
    if (!track)
        co_return ReleaseChange::Outcome::failed;
    // None when no release is staged or the fraction is out of range; leaving here means no PUT is
    // sent.
    const std::optional<QJsonObject> rewritten = GPService::applying(change, *track);
    if (!rewritten)
        co_return ReleaseChange::Outcome::failed;
    const std::optional<QByteArray> put(Json::encodeBytes(*rewritten));
    // This replaces the track within the edit only; the live track stays as it was until the
    // commit.
    const std::optional<GPService::Answer> replaced = co_await service.request(edit.track(), "PUT"_ba, put, token);
    if (!replaced || replaced->status != 200)
        co_return ReleaseChange::Outcome::failed;
    // The suffix joins the already encoded path, so its colon stays literal, as in
    // "/com.example.app/edits/42:commit".
    const std::optional<GPService::Answer> committed =
        co_await service.request(edit.edit + u":commit"_s, "POST"_ba, std::nullopt, token);
    if (!committed || committed->status != 200)
        co_return ReleaseChange::Outcome::failed;
    co_return ReleaseChange::Outcome::applied;
}

// Owns the edit from insert to end: gpChangeInEdit may return at any step without cleaning up,
// because the delete happens here for every outcome but applied.
QCoro::Task<ReleaseChange::Outcome> gpCommitRolloutChange(GPService service, QString package, QString packageName,
                                                          QString token, PlayRolloutChange change,
                                                          std::optional<PlayRollout> confirmed)
{
    const std::optional<GPEdit> edit = co_await gpInsertEdit(service, package, token);
    if (!edit)
        co_return ReleaseChange::Outcome::failed;
    const ReleaseChange::Outcome outcome =
        co_await gpChangeInEdit(service, *edit, packageName, token, change, std::move(confirmed));
    // A committed edit is gone; any other is dropped, so nothing half-done stays open.
    if (outcome != ReleaseChange::Outcome::applied)
        co_await gpDeleteEdit(service, *edit, token);
    co_return outcome;
}

// Encodes the package name before queueing, so a name that cannot be a path segment fails without
// taking a turn. Insert, read, write and commit form one queued operation, which keeps other
// queued edits from coming in between.
QCoro::Task<ReleaseChange> gpQueuedChange(GPService service, QString packageName, QString token,
                                          PlayRolloutChange change, std::optional<PlayRollout> confirmed)
{
    const QString store = u"Google Play"_s;
    const std::optional<QString> package = GPService::packageSegment(packageName);
    if (!package)
        co_return ReleaseChange{ReleaseChange::Outcome::failed, store};
    // The lambda is no coroutine itself: it copies its captures into the by-value parameters of
    // gpCommitRolloutChange, so the running task does not depend on the lambda staying alive.
    std::function<QCoro::Task<ReleaseChange::Outcome>()> operation = [service, package = u"/"_s + *package, packageName,
                                                                      token, change, confirmed] {
        return gpCommitRolloutChange(service, package, packageName, token, change, confirmed);
    };
    const ReleaseChange::Outcome outcome = co_await PlayEditQueue::shared().run(std::move(operation));
    co_return ReleaseChange{outcome, store};
}

// Takes the task by value, so this coroutine's frame owns it until it has finished, and reduces
// its result to a yes or no.
QCoro::Task<bool> gpApplied(QCoro::Task<ReleaseChange> change)
{
    const ReleaseChange done = co_await std::move(change);
    co_return done.applied();
}

// Reads share the queue with changes because they open an edit as well.
QCoro::Task<ReleaseRead<PlayRollout>> gpQueuedRead(GPService service, QString packageName, QString token)
{
    const std::optional<QString> package = GPService::packageSegment(packageName);
    if (!package)
        co_return ReleaseRead<PlayRollout>::failure();
    std::function<QCoro::Task<ReleaseRead<PlayRollout>>()> operation = [service, package = u"/"_s + *package,
                                                                        packageName, token] {
        return gpReadRollout(service, package, packageName, token);
    };
    co_return co_await PlayEditQueue::shared().run(std::move(operation));
}

} // namespace

// An ordinary function, not a coroutine: the service and both strings are copied into gpQueuedRead
// before it returns, so the caller's references need not outlive the call.
QCoro::Task<ReleaseRead<PlayRollout>> GPService::productionRollout(const QString &packageName, const QString &token) const
{
    return gpQueuedRead(*this, packageName, token);
}

// Passes no confirmed rollout, so the change goes to the release that is staged when its turn
// comes.
QCoro::Task<bool> GPService::updateProductionRollout(const QString &packageName, const QString &token,
                                                     const PlayRolloutChange &change) const
{
    return gpApplied(gpQueuedChange(*this, packageName, token, change, std::nullopt));
}

// The change is made only if the track still matches `confirmed` once its turn comes; otherwise
// the outcome is releaseChanged.
QCoro::Task<ReleaseChange> GPService::changeProductionRollout(const QString &packageName, const QString &token,
                                                              const PlayRollout &confirmed,
                                                              const PlayRolloutChange &change) const
{
    return gpQueuedChange(*this, packageName, token, change, confirmed);
}

ReleaseRead<PlayRollout> GPService::parseRollout(QByteArrayView body, const QString &packageName)
{
    const Json::Result<GPRolloutTrack> track = ReplyJson::decodeBytes<GPRolloutTrack>(body);
    if (!track)
        return ReleaseRead<PlayRollout>::failure();
    if (!track->releases)
        return ReleaseRead<PlayRollout>::none();
    // The first staged release in list order wins. For a completed release followed by one in
    // progress at 0.1, the second is returned with its fraction of 0.1.
    for (const GPRolloutRelease &release : *track->releases) {
        if (!gpIsStaged(release.status))
            continue;
        return ReleaseRead<PlayRollout>::of(PlayRollout{packageName, release.versionCodes.value_or(QStringList()),
                                                        *gpReleaseStatus(release.status), release.userFraction});
    }
    return ReleaseRead<PlayRollout>::none();
}

// Works on its own copy of the track and sends nothing; none means the change cannot be made.
std::optional<QJsonObject> GPService::applying(const PlayRolloutChange &change, QJsonObject track)
{
    const Json::Result<GPTrackReleases> read = ReplyJson::decode<GPTrackReleases>(track);
    if (!read || read->releases.isEmpty())
        return std::nullopt;
    const QList<QJsonObject> &releases = read->releases;
    // Stays -1 until a staged release is found, which also ends the loop, so the choice matches
    // that of parseRollout.
    qsizetype target = -1;
    for (qsizetype i = 0; i < releases.size() && target < 0; ++i) {
        const std::optional<QString> status = gpStatusOf(releases.at(i));
        if (status && gpIsStaged(*status))
            target = i;
    }
    if (target < 0)
        return std::nullopt;
    // Both ends are excluded: 0.5 passes, 0 and 1 do not, and a full rollout goes through
    // Kind::complete. Written as a negated range, the test also refuses NaN, for which both
    // comparisons are false.
    if (change.kind == PlayRolloutChange::Kind::fraction && !(change.value > 0 && change.value < 1))
        return std::nullopt;

    QJsonObject release = releases.at(target);
    switch (change.kind) {
    // Setting the status as well means that a new fraction also restarts a halted release.
    case PlayRolloutChange::Kind::fraction:
        release.insert(u"status"_s, u"inProgress"_s);
        release.insert(u"userFraction"_s, change.value);
        break;
    // The fraction stays in place, so a release halted at 0.2 resumes at 0.2.
    case PlayRolloutChange::Kind::halt:
        release.insert(u"status"_s, u"halted"_s);
        break;
    case PlayRolloutChange::Kind::resume:
        release.insert(u"status"_s, u"inProgress"_s);
        break;
    // The fraction goes, since it belongs only to a release in progress or halted.
    case PlayRolloutChange::Kind::complete:
        release.insert(u"status"_s, u"completed"_s);
        release.remove(u"userFraction"_s);
        break;
    }
    QJsonArray rewritten;
    for (qsizetype i = 0; i < releases.size(); ++i) {
        // The target is appended before the filter below. Completing [10 completed, 11 inProgress,
        // 12 draft] gives [11 completed, 12 draft].
        if (i == target) {
            rewritten.append(release);
            continue;
        }
        // Completing leaves one completed release: the one that was rolling out.
        if (change.kind == PlayRolloutChange::Kind::complete && gpStatusOf(releases.at(i)) == u"completed"_s)
            continue;
        rewritten.append(releases.at(i));
    }
    // Only the list is replaced; the track's other members go back as they were read.
    track.insert(u"releases"_s, rewritten);
    return track;
}
