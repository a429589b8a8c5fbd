// The store-operation cards: reviews of three stores and the replies to them, the release
// control with its changes, and the vitals.
#include "CorvaneFeatures/Stores/StoreOpsController.h"

#include "CorvaneFeatures/Stores/AppGalleryStore.h"
#include "CorvaneFeatures/Stores/AppStoreConnectStore.h"
#include "CorvaneFeatures/Stores/FirebaseStore.h"
#include "CorvaneFeatures/Stores/GooglePlayStore.h"
#include "CorvaneFeatures/Stores/StoresState.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Stores/StoreClients.h"

#include <QtCore/QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace {

/// A reply the store takes: not blank, and no longer than its limit in characters as the user
/// sees them, as the composer counts them.
bool opsReplyFits(StoreKind store, const QString &text)
{
    // Blankness is judged on the trimmed text, but the count below runs over the text exactly as
    // it will be sent, so leading and trailing spaces use up part of the limit.
    if (text.trimmed().isEmpty())
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype characters = 0;
    // The finder starts at 0 and each successful step ends one grapheme, so "abc" stops at 1, 2
    // and 3 and then gives -1, which counts 3. A letter followed by a combining accent is two code
    // points but counts as 1, where text.size() would give 2.
    while (finder.toNextBoundary() != -1)
        ++characters;
    return characters <= replyLimit(store);
}

// Waits for the context inside its own task, so the caller can start the other stores without
// waiting for this sign-in. The context task and the client are taken by value because the
// coroutine outlives the call expression that made them. An empty result means no context could be
// made or the client gave none; a list with no reviews is still an answer.
QCoro::Task<std::optional<QList<StoreReview>>> opsAppStoreReviews(QCoro::Task<std::optional<AppStoreConnectStore::Context>> context,
                                                                   ASCService client)
{
    const std::optional<AppStoreConnectStore::Context> app = co_await std::move(context);
    if (!app)
        co_return std::nullopt;
    co_return co_await client.customerReviews(app->appID, app->appName, app->jwt);
}

QCoro::Task<std::optional<QList<StoreReview>>> opsPlayReviews(QCoro::Task<std::optional<GooglePlayStore::Context>> context,
                                                               GPService client)
{
    const std::optional<GooglePlayStore::Context> app = co_await std::move(context);
    if (!app)
        co_return std::nullopt;
    co_return co_await client.reviews(app->packageName, app->appName, app->token);
}

// A missing context becomes a failed read, which the caller keeps apart from a read that worked
// and found no rollout: the first leaves the card's rollout as it was, the second clears it.
QCoro::Task<ReleaseRead<PlayRollout>> opsRollout(QCoro::Task<std::optional<GooglePlayStore::Context>> context, GPService client)
{
    const std::optional<GooglePlayStore::Context> app = co_await std::move(context);
    if (!app)
        co_return ReleaseRead<PlayRollout>::failure();
    co_return co_await client.productionRollout(app->packageName, app->token);
}

QCoro::Task<ReleaseRead<ASCPhasedRelease>> opsPhased(QCoro::Task<std::optional<AppStoreConnectStore::Context>> context,
                                                     ASCService client)
{
    const std::optional<AppStoreConnectStore::Context> app = co_await std::move(context);
    if (!app)
        co_return ReleaseRead<ASCPhasedRelease>::failure();
    co_return co_await client.phasedRelease(app->appID, app->jwt);
}

QCoro::Task<std::optional<PlayVitals>> opsVitals(QCoro::Task<std::optional<GooglePlayStore::Context>> context, GPService client)
{
    const std::optional<GooglePlayStore::Context> app = co_await std::move(context);
    if (!app)
        co_return std::nullopt;
    co_return co_await client.vitals(app->packageName, app->token);
}

// The start time is passed in rather than taken here, so both feedback sources of one refresh
// cover the same period.
QCoro::Task<std::optional<BetaFeedback>> opsTestFlight(QCoro::Task<std::optional<AppStoreConnectStore::Context>> context,
                                                       ASCService client, QDateTime since)
{
    const std::optional<AppStoreConnectStore::Context> app = co_await std::move(context);
    if (!app)
        co_return std::nullopt;
    co_return co_await client.betaFeedback(app->appID, since, app->jwt);
}

QCoro::Task<std::optional<BetaFeedback>> opsFirebaseFeedback(QCoro::Task<std::optional<FirebaseStore::Context>> context,
                                                             FBService client, QDateTime since)
{
    const std::optional<FirebaseStore::Context> app = co_await std::move(context);
    if (!app)
        co_return std::nullopt;
    co_return co_await client.feedback(app->appID, since, app->token);
}

/// A change the feature refused itself, as though the store had answered it.
QCoro::Task<std::optional<ReleaseChange>> opsAnswered(ReleaseChange change)
{
    // Wraps a ready value in a task, so that a refusal made without asking a store has the type
    // changeRelease() expects from a send.
    co_return change;
}

/// The composer's reply, its outcome told under the card's request.
QCoro::Task<void> opsReplySend(StoreOpsController *ops, StoresState *state, LivenessToken alive, QString request,
                               StoreReview review, QString text)
{
    // Blank or overlong text, a missing account, a failed sign-in and a refusal by the store all
    // come back as false, so the composer sees one kind of failure. For a request "r7" the outcome
    // is "r7:sent" or "r7:failed".
    const bool sent = co_await ops->replyToReview(std::move(review), std::move(text));
    // The reply may end after the controller is gone; the state pointer is then left alone and no
    // outcome is written.
    if (!alive)
        co_return;
    state->setStoreReplyOutcome(request + (sent ? u":sent"_s : u":failed"_s));
}

} // namespace

StoreOpsController::StoreOpsController(StorePartContext shared, StoreParts stores, QObject *parent)
    : QObject(parent)
    , m_shared(shared)
    , m_stores(stores)
{
}

StoreOpsController::~StoreOpsController() = default;

// Takes the busy flag, asks the stores side by side, then merges the answers into the shown list
// in one edit. Each way out after the flag is set, other than the controller's end, has to clear
// it, or later refreshes would return at once.
QCoro::Task<void> StoreOpsController::refreshReviews()
{
    m_shared.context.traceOperation("refreshStoreReviews"_L1);
    const LivenessToken alive = m_liveness.token();
    StoresState &state = m_shared.state;
    co_await m_shared.services.awaitSecrets();
    // The flag is tested after the wait for the secrets and set with no suspension in between. Two
    // callers that waited together therefore can't both go on: the second finds the flag set.
    if (!alive || state.storeOps().reviewsBusy)
        co_return;
    m_stores.editOps([](StoreOpsState &ops) { ops.reviewsBusy = true; });
    if (!m_stores.hasAnyTeam()) {
        m_stores.editOps([](StoreOpsState &ops) {
            ops.reviewsStatus = u"Connect App Store, Google Play or AppGallery in Settings."_s;
            ops.reviewsBusy = false;
        });
        co_return;
    }
    // Remembers which accounts and apps the requests are made for; it has to be taken before the
    // first request starts and is compared once the answers are in.
    const QString tag = m_stores.selectionTag();
    const StoreClients &clients = m_shared.services.clients();
    // A QCoro task starts running when it is called, so all three reads are under way before the
    // first co_await below, and the wait is about that of the slowest store. The clients reference
    // is not used after that point; the helpers hold their own copies.
    QCoro::Task<std::optional<QList<StoreReview>>> appStore = opsAppStoreReviews(m_stores.appStore.context(), clients.appStore);
    QCoro::Task<std::optional<QList<StoreReview>>> play =
        opsPlayReviews(m_stores.googlePlay.context(GPService::publisherScope()), clients.googlePlay);
    QCoro::Task<std::optional<QList<StoreReview>>> gallery = m_stores.appGallery.reviews();
    std::optional<QList<StoreReview>> appStoreReviews = co_await std::move(appStore);
    std::optional<QList<StoreReview>> playReviews = co_await std::move(play);
    std::optional<QList<StoreReview>> galleryReviews = co_await std::move(gallery);
    if (!alive)
        co_return;
    // Read for an account or app no longer chosen: dropped, and read again for the new one.
    if (tag != m_stores.selectionTag()) {
        // The flag must be cleared before the nested call, which would otherwise find it set and
        // return without reading anything.
        m_stores.editOps([](StoreOpsState &ops) { ops.reviewsBusy = false; });
        co_await refreshReviews();
        co_return;
    }

    // An entry means the store was due to answer, and an empty optional in it means that it
    // failed. Stores that are not connected get no entry, so their missing answer doesn't make the
    // card stale. With App Store answering, Google Play failing and no AppGallery account, the map
    // holds two entries and both stale and someList are true.
    QMap<StoreKind, std::optional<QList<StoreReview>>> fresh;
    if (!state.ascAccounts().isEmpty())
        fresh.insert(StoreKind::appStore, std::move(appStoreReviews));
    if (!state.gpAccounts().isEmpty())
        fresh.insert(StoreKind::googlePlay, std::move(playReviews));
    // AppGallery also needs at least one review country; without one it is left out like a store
    // that isn't connected, not reported as failed.
    if (!state.hwAccounts().isEmpty() && !m_stores.appGallery.reviewCountries().isEmpty())
        fresh.insert(StoreKind::appGallery, std::move(galleryReviews));
    const bool stale = std::any_of(fresh.cbegin(), fresh.cend(), [](const auto &list) { return !list.has_value(); });
    // A list with no reviews still counts as an answer here, so a connected app nobody has
    // reviewed yet doesn't lead to the failure sentence.
    const bool someList = std::any_of(fresh.cbegin(), fresh.cend(), [](const auto &list) { return list.has_value(); });
    const QDateTime at = m_shared.context.now();
    const QString updated = m_shared.updatedSentence();
    m_stores.editOps([&](StoreOpsState &ops) {
        ops.reviews = StoreReview::refreshed(ops.reviews, fresh, 30);
        ops.reviewsStale = stale;
        // The time moves on when at least one store answered. If none did, the earlier time stays,
        // so the card doesn't pass off old reviews as just read.
        if (someList) {
            ops.reviewsUpdatedAt = at;
            ops.reviewsStatus = stale ? u"Some stores couldn't refresh."_s : updated;
        } else {
            ops.reviewsStatus = u"Couldn't load reviews. Check the store keys in Settings."_s;
        }
        ops.reviewsBusy = false;
    });
}

// Follows the same steps as refreshReviews(), with a busy flag of its own. That flag is separate
// from releaseMutating, so changeRelease() can run this read while its change is still marked as
// going on.
QCoro::Task<void> StoreOpsController::refreshReleaseControl()
{
    m_shared.context.traceOperation("refreshReleaseControl"_L1);
    const LivenessToken alive = m_liveness.token();
    StoresState &state = m_shared.state;
    co_await m_shared.services.awaitSecrets();
    if (!alive || state.storeOps().releaseBusy)
        co_return;
    m_stores.editOps([](StoreOpsState &ops) { ops.releaseBusy = true; });
    if (state.ascAccounts().isEmpty() && state.gpAccounts().isEmpty()) {
        m_stores.editOps([](StoreOpsState &ops) {
            ops.releaseStatus = u"Connect App Store or Google Play in Settings."_s;
            ops.releaseBusy = false;
        });
        co_return;
    }
    const QString tag = m_stores.selectionTag();
    const StoreClients &clients = m_shared.services.clients();
    QCoro::Task<ReleaseRead<PlayRollout>> rollout =
        opsRollout(m_stores.googlePlay.context(GPService::publisherScope()), clients.googlePlay);
    QCoro::Task<ReleaseRead<ASCPhasedRelease>> phased = opsPhased(m_stores.appStore.context(), clients.appStore);
    const ReleaseRead<PlayRollout> rolloutRead = co_await std::move(rollout);
    const ReleaseRead<ASCPhasedRelease> phasedRead = co_await std::move(phased);
    if (!alive)
        co_return;
    if (tag != m_stores.selectionTag()) {
        m_stores.editOps([](StoreOpsState &ops) { ops.releaseBusy = false; });
        co_await refreshReleaseControl();
        co_return;
    }

    // A failed read counts only for a store that has an account. With Google Play alone connected,
    // the phased read fails for want of a context, yet the card is not stale.
    const bool stale = (!state.gpAccounts().isEmpty() && rolloutRead.failed)
        || (!state.ascAccounts().isEmpty() && phasedRead.failed);
    const QDateTime at = m_shared.context.now();
    const QString updated = m_shared.updatedSentence();
    m_stores.editOps([&](StoreOpsState &ops) {
        // A read that worked is stored even when it found nothing, which takes an ended rollout
        // off the card. A failed read changes nothing: if Google Play fails and App Store finds no
        // release, the old rollout stays and the phased release is cleared.
        if (!rolloutRead.failed)
            ops.playRollout = rolloutRead.found;
        if (!phasedRead.failed)
            ops.phasedRelease = phasedRead.found;
        ops.releaseStale = stale;
        if (!rolloutRead.failed || !phasedRead.failed)
            ops.releaseUpdatedAt = at;
        // Staleness is tested first, so "No staged rollout right now." is never said while a
        // connected store's read has failed and the answer is not known.
        if (stale)
            ops.releaseStatus = u"Couldn't refresh. Showing the last known state."_s;
        else if (!ops.playRollout && !ops.phasedRelease)
            ops.releaseStatus = u"No staged rollout right now."_s;
        else
            ops.releaseStatus = updated;
        ops.releaseBusy = false;
    });
}

QCoro::Task<void> StoreOpsController::refreshVitals()
{
    m_shared.context.traceOperation("refreshStoreVitals"_L1);
    const LivenessToken alive = m_liveness.token();
    StoresState &state = m_shared.state;
    co_await m_shared.services.awaitSecrets();
    if (!alive || state.storeOps().vitalsBusy)
        co_return;
    m_stores.editOps([](StoreOpsState &ops) { ops.vitalsBusy = true; });
    if (!m_stores.hasAnyTeam()) {
        m_stores.editOps([](StoreOpsState &ops) {
            ops.vitalsStatus = u"Connect Google Play, App Store or Firebase in Settings."_s;
            ops.vitalsBusy = false;
        });
        co_return;
    }
    const QString tag = m_stores.selectionTag();
    // Seven days back, 7 × 86400 seconds. It bounds the two feedback reads; the vitals request
    // takes no start time.
    const QDateTime since = m_shared.context.now().addSecs(-604800);
    const StoreClients &clients = m_shared.services.clients();
    // The vitals need a token for the reporting scope, unlike the reviews and the rollout, which
    // use the publisher scope.
    QCoro::Task<std::optional<PlayVitals>> vitals =
        opsVitals(m_stores.googlePlay.context(GPService::reportingScope()), clients.googlePlay);
    QCoro::Task<std::optional<BetaFeedback>> testFlight = opsTestFlight(m_stores.appStore.context(), clients.appStore, since);
    QCoro::Task<std::optional<BetaFeedback>> firebase =
        opsFirebaseFeedback(m_stores.firebase.context(), clients.firebase, since);
    const std::optional<PlayVitals> playVitals = co_await std::move(vitals);
    const std::optional<BetaFeedback> testFlightFeedback = co_await std::move(testFlight);
    const std::optional<BetaFeedback> firebaseFeedback = co_await std::move(firebase);
    if (!alive)
        co_return;
    if (tag != m_stores.selectionTag()) {
        m_stores.editOps([](StoreOpsState &ops) { ops.vitalsBusy = false; });
        co_await refreshVitals();
        co_return;
    }

    const bool stale = (!state.gpAccounts().isEmpty() && !playVitals) || (!state.ascAccounts().isEmpty() && !testFlightFeedback)
        || (!state.fbAccounts().isEmpty() && !firebaseFeedback);
    const bool some = playVitals || testFlightFeedback || firebaseFeedback;
    const QDateTime at = m_shared.context.now();
    const QString updated = m_shared.updatedSentence();
    m_stores.editOps([&](StoreOpsState &ops) {
        // An empty value here means that the source gave no answer, so the last known one is kept.
        // This differs from the release control, where a successful read can clear what was shown.
        if (playVitals)
            ops.playVitals = playVitals;
        if (testFlightFeedback)
            ops.testFlightFeedback = testFlightFeedback;
        if (firebaseFeedback)
            ops.firebaseFeedback = firebaseFeedback;
        ops.vitalsStale = stale;
        if (some)
            ops.vitalsUpdatedAt = at;
        // The case where no source answered comes first, because it usually makes the card stale
        // too and would otherwise read as a partial failure. With vitals read and Firebase
        // failing, some and stale are both true and the second sentence is chosen.
        if (!some)
            ops.vitalsStatus = u"Couldn't load vitals. Check the store keys in Settings."_s;
        else if (stale)
            ops.vitalsStatus = u"Some sources couldn't refresh."_s;
        else
            ops.vitalsStatus = updated;
        ops.vitalsBusy = false;
    });
}

void StoreOpsController::refreshReleaseControlNow()
{
    // The button doesn't wait for the result; progress and outcome reach the card through the
    // store state.
    Async::detach(refreshReleaseControl());
}

void StoreOpsController::refreshVitalsNow()
{
    Async::detach(refreshVitals());
}

// Checks the text, gets a credential for the review's store, sends, and marks the review in the
// shown list. Both arguments are taken by value because they are used after suspensions, when the
// caller's own objects may be gone.
QCoro::Task<bool> StoreOpsController::replyToReview(StoreReview review, QString text)
{
    m_shared.context.traceOperation("replyToReview"_L1);
    if (!opsReplyFits(review.store, text))
        co_return false;
    const LivenessToken alive = m_liveness.token();
    // Copied, not referenced as in the refreshes, because the clients are used after the wait for
    // a credential.
    const StoreClients clients = m_shared.services.clients();
    bool sent = false;
    switch (review.store) {
    case StoreKind::appStore: {
        // The account is held by value, so a new selection during the sign-in doesn't change which
        // account this reply goes out with.
        const std::optional<ASCAccount> account = m_stores.appStore.selectedAccount();
        if (!account)
            co_return false;
        const std::optional<QString> jwt = co_await m_stores.appStore.jwt(account->id);
        if (!alive || !jwt)
            co_return false;
        sent = co_await clients.appStore.replyToReview(review.reviewID, text, *jwt);
        break;
    }
    case StoreKind::googlePlay: {
        // The review's own package, whichever account lists it.
        const std::optional<QString> token = co_await m_stores.googlePlay.token(std::nullopt, GPService::publisherScope());
        if (!alive || !token)
            co_return false;
        sent = co_await clients.googlePlay.replyToReview(review.appID, review.reviewID, text, *token);
        break;
    }
    case StoreKind::appGallery: {
        const std::optional<HuaweiAccount> account = m_stores.appGallery.selectedAccount();
        if (!account)
            co_return false;
        const std::optional<QString> token = co_await m_stores.appGallery.accessToken(account->id);
        if (!alive || !token)
            co_return false;
        // The client ID goes with the token and must come from the same account that the token was
        // made for.
        sent = co_await clients.appGallery.replyToReview(review, text, account->clientID, *token);
        break;
    }
    }
    // If the store took the reply but the controller is gone, the result is still true; just the
    // marking of the list is skipped.
    if (!alive || !sent)
        co_return sent;
    // The feed may have been read again meanwhile: the review is marked wherever it is now.
    const QString id = review.id();
    const QList<StoreReview> &shown = m_shared.state.storeOps().reviews;
    // Looks before editing, so no edit is made when the review has left the list. The reply still
    // counts as sent in that case.
    if (std::any_of(shown.cbegin(), shown.cend(), [&](const StoreReview &each) { return each.id() == id; })) {
        m_stores.editOps([&](StoreOpsState &ops) {
            for (StoreReview &each : ops.reviews) {
                if (each.id() == id) {
                    each.hasReply = true;
                    break;
                }
            }
        });
    }
    co_return true;
}

void StoreOpsController::sendReviewReply(const QString &request, const StoreReview &review, const QString &text)
{
    // The references are copied into the task's own parameters, so the caller's strings and review
    // need not outlive this call.
    Async::detach(opsReplySend(this, &m_shared.state, m_liveness.token(), request, review, text));
}

// Doesn't test releaseMutating itself: callers must do so first, with no suspension before this
// call. The task runs at once up to its first wait, so the flag is set before a second request can
// pass the callers' test.
QCoro::Task<void> StoreOpsController::changeRelease(ReleaseSend send, ReleaseWords words)
{
    const LivenessToken alive = m_liveness.token();
    m_stores.editOps([](StoreOpsState &ops) { ops.releaseMutating = true; });
    // The callable is a parameter and so lives in this coroutine's frame, which keeps its captures
    // valid while the send runs.
    const std::optional<ReleaseChange> done = co_await send();
    if (!alive)
        co_return;
    // No credential means that nothing was sent and the release can't have changed through this
    // call, so it isn't read again.
    if (!done) {
        m_stores.editOps([&](StoreOpsState &ops) {
            ops.releaseStatus = words.signInFailed;
            ops.releaseMutating = false;
        });
        co_return;
    }
    QString sentence;
    switch (done->outcome) {
    case ReleaseChange::Outcome::applied:
        sentence = words.applied;
        break;
    case ReleaseChange::Outcome::releaseChanged:
        sentence = done->sentence();
        break;
    case ReleaseChange::Outcome::failed:
        sentence = words.rejected;
        break;
    }
    // Shown while the release is read again. A read that runs to its end writes its own status
    // over this one, which is why the refusal has to be put back afterwards.
    m_stores.editOps([&](StoreOpsState &ops) { ops.releaseStatus = sentence; });
    co_await refreshReleaseControl();
    if (!alive)
        co_return;
    m_stores.editOps([&](StoreOpsState &ops) {
        // Nothing was sent: the refusal stays in view beside the release as it is now.
        if (done->outcome == ReleaseChange::Outcome::releaseChanged)
            ops.releaseStatus = sentence;
        // Cleared after the read, not after the send, so the next change starts from the release
        // as it was read back and not from the one before this change.
        ops.releaseMutating = false;
    });
}

// Passes on the release the user confirmed, not the one held when the token arrives. An empty
// result stands for a failed sign-in and makes changeRelease() show the signInFailed sentence.
QCoro::Task<std::optional<ReleaseChange>> StoreOpsController::sendPlayChange(PlayRollout confirmed, PlayRolloutChange change)
{
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> token = co_await m_stores.googlePlay.token(std::nullopt, GPService::publisherScope());
    if (!alive || !token)
        co_return std::nullopt;
    const GPService client = m_shared.services.clients().googlePlay;
    co_return co_await client.changeProductionRollout(confirmed.packageName, *token, confirmed, change);
}

QCoro::Task<std::optional<ReleaseChange>> StoreOpsController::sendPhasedChange(ASCPhasedRelease confirmed,
                                                                              ASCPhasedReleaseState target)
{
    // The app whose phased release the card shows, to read it again before the change.
    const LivenessToken alive = m_liveness.token();
    const std::optional<AppStoreConnectStore::Context> app = co_await m_stores.appStore.context();
    if (!alive || !app)
        co_return std::nullopt;
    const ASCService client = m_shared.services.clients().appStore;
    co_return co_await client.changePhasedRelease(app->appID, confirmed, target, app->jwt);
}

QCoro::Task<void> StoreOpsController::changePlayRollout(PlayRolloutChange change)
{
    m_shared.context.traceOperation("changePlayRollout"_L1);
    const StoreOpsState &ops = m_shared.state.storeOps();
    if (ops.releaseMutating || !ops.playRollout)
        co_return;
    // A copy, because a refresh may replace or clear the held rollout while the change is on its
    // way.
    const PlayRollout confirmed = *ops.playRollout;
    // Filled by position: sign-in failed, applied, rejected. Reordering the fields of ReleaseWords
    // would swap the sentences without a compile error.
    const ReleaseWords words{u"Couldn't sign in to Google Play."_s, u"Rollout updated."_s,
                             u"Google Play rejected the change. Check the service account can manage releases."_s};
    co_await changeRelease([this, confirmed, change] { return sendPlayChange(confirmed, change); }, words);
}

QCoro::Task<void> StoreOpsController::setPlayRollout(double fraction)
{
    // The fraction goes on as given; the test that a raise is above the held share is made in
    // applyShownReleaseChange().
    co_await changePlayRollout(PlayRolloutChange::toFraction(fraction));
}

QCoro::Task<void> StoreOpsController::haltPlayRollout()
{
    co_await changePlayRollout(PlayRolloutChange::halting());
}

QCoro::Task<void> StoreOpsController::resumePlayRollout()
{
    co_await changePlayRollout(PlayRolloutChange::resuming());
}

QCoro::Task<void> StoreOpsController::completePlayRollout()
{
    co_await changePlayRollout(PlayRolloutChange::completing());
}

QCoro::Task<void> StoreOpsController::setPhasedRelease(ASCPhasedReleaseState target)
{
    m_shared.context.traceOperation("setPhasedRelease"_L1);
    const StoreOpsState &ops = m_shared.state.storeOps();
    // The same flag guards both stores, so a phased release can't be changed while a Google Play
    // change is running, and the reverse.
    if (ops.releaseMutating || !ops.phasedRelease)
        co_return;
    const ASCPhasedRelease confirmed = *ops.phasedRelease;
    const ReleaseWords words{u"Couldn't sign in to App Store Connect."_s, u"Phased release updated."_s,
                             u"App Store Connect rejected the change. The key needs the Admin or App Manager role."_s};
    co_await changeRelease([this, confirmed, target] { return sendPhasedChange(confirmed, target); }, words);
}

QString StoreOpsController::shownReleaseKey(const std::optional<PlayRollout> &rollout)
{
    if (!rollout)
        return {};
    // Seventeen significant digits tell any two different doubles apart, so 0.5 gives "0.5" and
    // 0.1 gives "0.10000000000000001". The dash keeps a rollout without a share distinct from one
    // at 0.
    const QString share = rollout->userFraction ? QString::number(*rollout->userFraction, 'g', 17) : u"-"_s;
    // Status and share are part of the key, so a halt or raise made elsewhere makes an earlier
    // confirmation void once a refresh has brought it in. Versions 41 and 42 at half the users
    // give "play|", the package, "|41,42|", the status and "|0.5".
    return u"play|"_s + rollout->packageName + u'|' + rollout->versionCodes.join(u',') + u'|'
        + gpReleaseStatusRawValue(rollout->status) + u'|' + share;
}

QString StoreOpsController::shownReleaseKey(const std::optional<ASCPhasedRelease> &release)
{
    if (!release)
        return {};
    // With the day in the key, a confirmation given on day 3 no longer matches once a refresh has
    // brought day 4.
    const QString day = release->currentDayNumber ? QString::number(*release->currentDayNumber) : u"-"_s;
    return u"phased|"_s + release->id + u'|' + release->versionString + u'|' + QString::number(int(release->state)) + u'|'
        + day;
}

void StoreOpsController::changeShownRelease(const QString &shown, const QString &change, double fraction)
{
    Async::detach(applyShownReleaseChange(shown, change, fraction));
}

QCoro::Task<void> StoreOpsController::applyShownReleaseChange(QString shown, QString change, double fraction)
{
    m_shared.context.traceOperation("changeShownRelease"_L1);
    const StoreOpsState &ops = m_shared.state.storeOps();
    // A change already running drops this one without a sentence, since the status line belongs to
    // the running change.
    if (ops.releaseMutating)
        co_return;
    // The word also picks which store's release is compared with the shown key. An unknown word
    // ends the call before anything is sent or shown.
    const bool play = change == "raise"_L1 || change == "halt"_L1 || change == "resume"_L1 || change == "complete"_L1;
    const bool phased = change == "pause"_L1 || change == "resumePhased"_L1 || change == "completePhased"_L1;
    if (!play && !phased)
        co_return;
    // A refresh between the question and the answer may have brought another release or
    // share: the user agreed to change what was shown, so nothing else is changed.
    const std::optional<PlayRollout> rollout = ops.playRollout;
    const QString held = play ? shownReleaseKey(rollout) : shownReleaseKey(ops.phasedRelease);
    // A raise must be strictly above the held share: with 0.2 held, 0.2 is refused and 0.5 goes
    // on. A rollout without a share has nothing to compare with, so a raise of it is refused too.
    const bool notAbove = change == "raise"_L1 && (!rollout || !rollout->userFraction || fraction <= *rollout->userFraction);
    // The empty test is needed beside the comparison: with no release held and an empty key handed
    // in, the two would be equal and the change would pass.
    if (held.isEmpty() || held != shown || notAbove) {
        const ReleaseChange refused{ReleaseChange::Outcome::releaseChanged, play ? u"Google Play"_s : u"App Store"_s};
        // Going through changeRelease() gives the refusal the same busy flag and fresh read as a
        // real change. The sentences can be left empty because this outcome brings its own and the
        // send always yields a value.
        co_await changeRelease([refused] { return opsAnswered(refused); }, {});
        co_return;
    }
    // There is no suspension between the key test and the point where the called method copies the
    // held release, so what gets sent as confirmed is the release that was just compared.
    if (change == "raise"_L1)
        co_await setPlayRollout(fraction);
    else if (change == "halt"_L1)
        co_await haltPlayRollout();
    else if (change == "resume"_L1)
        co_await resumePlayRollout();
    else if (change == "complete"_L1)
        co_await completePlayRollout();
    else if (change == "pause"_L1)
        co_await setPhasedRelease(ASCPhasedReleaseState::paused);
    else if (change == "resumePhased"_L1)
        co_await setPhasedRelease(ASCPhasedReleaseState::active);
    else
        co_await setPhasedRelease(ASCPhasedReleaseState::complete);
}

#include "moc_StoreOpsController.cpp"
