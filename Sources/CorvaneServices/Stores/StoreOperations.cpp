/*
 * Coroutines that call the store clients and publish progress and results through one shared
 * StoreOpsState. They copy m_state, edit the copy and hand it to setState(); after an await they
 * start from a new copy, since other operations may have changed the state meanwhile. Before
 * touching members again they test a liveness token, as the object may be gone by then. Refreshes
 * also compare a generation number, so only the latest one of its kind writes its result.
 */
#include "StoreOperations.h"

#include <QtCore/QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

QString storeOpsText(const char *text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Stands in for a store that is not read, so the caller can await every store in the same way. Its
// empty value looks like a failed read, so the caller must leave it out of the results.
template<typename T>
QCoro::Task<std::optional<T>> storeOpsSkipped()
{
    co_return std::nullopt;
}

// Placeholder for an App Store left out of the refresh; its failure is never applied.
QCoro::Task<ReleaseRead<ASCPhasedRelease>> storeOpsNoRelease()
{
    co_return ReleaseRead<ASCPhasedRelease>::failure();
}

QCoro::Task<ReleaseRead<PlayRollout>> storeOpsNoRollout()
{
    co_return ReleaseRead<PlayRollout>::failure();
}

/// `shown` after a release read: kept on failure, cleared on none, else the one found.
template<typename T>
void storeOpsApply(std::optional<T> &shown, const ReleaseRead<T> &read, bool &failed)
{
    if (read.failed) {
        failed = true;
        return;
    }
    shown = read.found;
}

} // namespace

StoreOperations::StoreOperations(ASCService appStore, GPService googlePlay, HWService appGallery, QObject *parent)
    : QObject(parent)
    , m_appStore(std::move(appStore))
    , m_googlePlay(std::move(googlePlay))
    , m_appGallery(std::move(appGallery))
{
}

void StoreOperations::setState(const StoreOpsState &state)
{
    // Without this test, storing an equal state would still notify every listener.
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

QCoro::Task<void> StoreOperations::refreshReviews(Apps apps)
{
    const LivenessToken alive = m_liveness.token();
    // Makes any review refresh still under way outdated. If refresh 1 is waiting when refresh 2
    // starts, 1 finds the number 2 on waking and drops its lists.
    const quint64 generation = ++m_reviewsGeneration;
    StoreOpsState busy = m_state;
    busy.reviewsBusy = true;
    setState(busy);

    // Used again below: AppGallery's entry may go into `fresh` only if it was really read.
    const bool gallery = apps.appGallery && !apps.appGallery->countries.isEmpty();
    // The three reads start here and run at once.
    QCoro::Task<std::optional<QList<StoreReview>>> appStore =
        apps.appStore ? m_appStore.customerReviews(apps.appStore->appID, apps.appStore->appName, apps.appStore->jwt)
                      : storeOpsSkipped<QList<StoreReview>>();
    QCoro::Task<std::optional<QList<StoreReview>>> play =
        apps.googlePlay
            ? m_googlePlay.reviews(apps.googlePlay->packageName, apps.googlePlay->appName, apps.googlePlay->token)
            : storeOpsSkipped<QList<StoreReview>>();
    QCoro::Task<std::optional<QList<StoreReview>>> galleryReviews =
        gallery ? m_appGallery.reviews(apps.appGallery->appID, apps.appGallery->appName, apps.appGallery->countries,
                                       apps.appGallery->clientID, apps.appGallery->token)
                : storeOpsSkipped<QList<StoreReview>>();
    // Holds only the stores that were asked. An entry without a list means that store's read
    // failed; a missing entry means it was not read.
    QMap<StoreKind, std::optional<QList<StoreReview>>> fresh;
    // The awaits come one after another, but the reads already overlap, so the wait is about as
    // long as the slowest read.
    std::optional<QList<StoreReview>> read = co_await std::move(appStore);
    if (apps.appStore)
        fresh.insert(StoreKind::appStore, std::move(read));
    read = co_await std::move(play);
    if (apps.googlePlay)
        fresh.insert(StoreKind::googlePlay, std::move(read));
    read = co_await std::move(galleryReviews);
    if (gallery)
        fresh.insert(StoreKind::appGallery, std::move(read));

    // A refresh started later owns the list now (another app or account was chosen meanwhile).
    if (!alive || generation != m_reviewsGeneration)
        co_return;
    StoreOpsState next = m_state;
    next.reviews = StoreReview::refreshed(m_state.reviews, fresh);
    next.reviewsBusy = false;
    next.reviewsUpdatedAt = QDateTime::currentDateTimeUtc();
    // One failed store is enough: with the App Store read and Google Play failed, the list is
    // marked stale and the status says so.
    next.reviewsStale = std::any_of(fresh.cbegin(), fresh.cend(), [](const auto &list) { return !list.has_value(); });
    next.reviewsStatus = next.reviewsStale ? storeOpsText("Some stores could not be read; their reviews are older.")
                                           : QString();
    setState(next);
}

QCoro::Task<bool> StoreOperations::replyToReview(StoreReview review, QString text, Apps apps)
{
    const LivenessToken alive = m_liveness.token();
    StoreOpsState refused = m_state;
    if (text.trimmed().isEmpty()) {
        refused.reviewsStatus = storeOpsText("Write a reply first.");
        setState(refused);
        co_return false;
    }
    // A reply of exactly the limit is still sent.
    if (text.size() > replyLimit(review.store)) {
        refused.reviewsStatus = storeOpsText("Replies on %1 can be at most %2 characters.")
                                    .arg(label(review.store))
                                    .arg(replyLimit(review.store));
        setState(refused);
        co_return false;
    }

    // Stays false when `apps` has no entry for the review's store; nothing is sent then, and the
    // status asks the user to try again.
    bool sent = false;
    switch (review.store) {
    case StoreKind::appStore:
        if (apps.appStore)
            sent = co_await m_appStore.replyToReview(review.reviewID, text, apps.appStore->jwt);
        break;
    case StoreKind::googlePlay:
        if (apps.googlePlay)
            sent = co_await m_googlePlay.replyToReview(review.appID, review.reviewID, text, apps.googlePlay->token);
        break;
    case StoreKind::appGallery:
        if (apps.appGallery)
            sent = co_await m_appGallery.replyToReview(review, text, apps.appGallery->clientID, apps.appGallery->token);
        break;
    }
    // The store's answer is still returned when the object has gone; only the state update is
    // skipped.
    if (!alive)
        co_return sent;
    StoreOpsState next = m_state;
    next.reviewsStatus = sent ? QString() : storeOpsText("%1 did not take the reply. Try again.").arg(label(review.store));
    // The list may have been refreshed meanwhile: the reply marks the review wherever it is now.
    for (StoreReview &shown : next.reviews) {
        if (sent && shown.id() == review.id())
            shown.hasReply = true;
    }
    setState(next);
    co_return sent;
}

QCoro::Task<void> StoreOperations::refreshRelease(Apps apps)
{
    const LivenessToken alive = m_liveness.token();
    // Counted apart from the reviews, so a release refresh and a review refresh never cancel each
    // other.
    const quint64 generation = ++m_releaseGeneration;
    StoreOpsState busy = m_state;
    busy.releaseBusy = true;
    setState(busy);

    QCoro::Task<ReleaseRead<ASCPhasedRelease>> phased =
        apps.appStore ? m_appStore.phasedRelease(apps.appStore->appID, apps.appStore->jwt) : storeOpsNoRelease();
    QCoro::Task<ReleaseRead<PlayRollout>> rollout =
        apps.googlePlay ? m_googlePlay.productionRollout(apps.googlePlay->packageName, apps.googlePlay->token)
                        : storeOpsNoRollout();
    const ReleaseRead<ASCPhasedRelease> phasedRead = co_await std::move(phased);
    const ReleaseRead<PlayRollout> rolloutRead = co_await std::move(rollout);

    // As with the reviews, an overtaken refresh returns without clearing releaseBusy, which the
    // newer one does.
    if (!alive || generation != m_releaseGeneration)
        co_return;
    StoreOpsState next = m_state;
    bool failed = false;
    // Only a store that was asked is applied; otherwise its placeholder would count as a failure
    // and mark the release stale.
    if (apps.appStore)
        storeOpsApply(next.phasedRelease, phasedRead, failed);
    if (apps.googlePlay)
        storeOpsApply(next.playRollout, rolloutRead, failed);
    next.releaseBusy = false;
    next.releaseStale = failed;
    next.releaseUpdatedAt = QDateTime::currentDateTimeUtc();
    setState(next);
}

// The arguments are taken by value because they must outlast the awaits, when the caller's own may
// be gone.
QCoro::Task<ReleaseChange> StoreOperations::changePlayRollout(PlayApp app, PlayRollout confirmed, PlayRolloutChange change)
{
    const LivenessToken alive = m_liveness.token();
    StoreOpsState sending = m_state;
    sending.releaseMutating = true;
    setState(sending);
    const ReleaseChange done =
        co_await m_googlePlay.changeProductionRollout(app.packageName, app.token, confirmed, change);
    if (!alive)
        co_return done;
    StoreOpsState next = m_state;
    next.releaseMutating = false;
    // Empty after a success, which also clears the message of an earlier attempt.
    next.releaseStatus = done.sentence();
    setState(next);
    // Show the rollout as it is now: changed by the user, or by someone else.
    Apps again;
    // Only Google Play is filled in, so the phased release on show is kept.
    again.googlePlay = app;
    // Starting this refresh also outdates one begun before the change, so an older read cannot
    // overwrite the new rollout. The caller gets `done` only after the refresh has ended.
    co_await refreshRelease(std::move(again));
    co_return done;
}

// Takes the same steps as changePlayRollout(): raise releaseMutating, send, publish the outcome,
// read again.
QCoro::Task<ReleaseChange> StoreOperations::changePhasedRelease(AppStoreApp app, ASCPhasedRelease confirmed,
                                                                ASCPhasedReleaseState target)
{
    const LivenessToken alive = m_liveness.token();
    StoreOpsState sending = m_state;
    sending.releaseMutating = true;
    setState(sending);
    const ReleaseChange done = co_await m_appStore.changePhasedRelease(app.appID, confirmed, target, app.jwt);
    if (!alive)
        co_return done;
    StoreOpsState next = m_state;
    // Cleared whatever the outcome, so a refused or failed change does not leave the state marked
    // as sending.
    next.releaseMutating = false;
    next.releaseStatus = done.sentence();
    setState(next);
    Apps again;
    // Only the App Store is read again; the Google Play rollout on show stays.
    again.appStore = app;
    co_await refreshRelease(std::move(again));
    co_return done;
}
