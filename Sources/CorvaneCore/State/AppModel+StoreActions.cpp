// Replies to customer reviews and changes of the shown release. A release change is sent only
// when the store still holds the release the user confirmed; either way the release is read
// again afterwards, so the card shows what the store has.
#include "AppModel.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Stores/StoreClients.h"

using namespace Qt::StringLiterals;

// Picks the credential by the review's store, sends the reply and then marks the review as
// answered. False covers a missing account, a missing token and a refused reply alike; none of
// these changes the review list.
QCoro::Task<bool> AppModel::replyToReview(StoreReview review, QString text)
{
    trace("replyToReview"_L1);
    const LivenessToken alive = m_liveness.token();
    // Copied up front, so the sends after the waits below do not go through the model's factory.
    const StoreClients clients = m_factory->storeClients();
    bool sent = false;
    switch (review.store) {
    case StoreKind::appStore: {
        const std::optional<ASCAccount> account = selectedASCAccount();
        if (!account)
            co_return false;
        const std::optional<QString> jwt = co_await ascJWT(account->id);
        if (!alive || !jwt)
            co_return false;
        sent = co_await clients.appStore.replyToReview(review.reviewID, text, *jwt);
        break;
    }
    case StoreKind::googlePlay: {
        // The review's own package, whichever account lists it.
        const std::optional<QString> token = co_await gpToken(std::nullopt, GPService::publisherScope());
        if (!alive || !token)
            co_return false;
        sent = co_await clients.googlePlay.replyToReview(review.appID, review.reviewID, text, *token);
        break;
    }
    case StoreKind::appGallery: {
        // Held by value across the wait, because the client id sent with the reply has to belong
        // to the account the token was made for.
        const std::optional<HuaweiAccount> account = selectedHWAccount();
        if (!account)
            co_return false;
        const std::optional<QString> token = co_await hwAccessToken(account->id);
        if (!alive || !token)
            co_return false;
        sent = co_await clients.appGallery.replyToReview(review, text, account->clientID, *token);
        break;
    }
    }
    // A reply that went out still counts as sent when the model is gone; only the marking is
    // skipped.
    if (!alive || !sent)
        co_return sent;
    // The feed may have been read again meanwhile: the review is marked wherever it is now.
    const QString id = review.id();
    // Looked up first, so the state is left alone when the review has dropped out of the list.
    const QList<StoreReview> &shown = storeOps().reviews;
    if (std::any_of(shown.cbegin(), shown.cend(), [&](const StoreReview &each) { return each.id() == id; })) {
        changeStoreOps([&](StoreOpsState &state) {
            for (StoreReview &each : state.reviews) {
                if (each.id() == id) {
                    each.hasReply = true;
                    break;
                }
            }
        });
    }
    co_return true;
}

// This and the three methods below only name the change; changePlayRollout holds the checks and
// the sending for all of them.
QCoro::Task<void> AppModel::setPlayRollout(double fraction)
{
    co_await changePlayRollout(PlayRolloutChange::toFraction(fraction));
}

QCoro::Task<void> AppModel::haltPlayRollout()
{
    co_await changePlayRollout(PlayRolloutChange::halting());
}

QCoro::Task<void> AppModel::resumePlayRollout()
{
    co_await changePlayRollout(PlayRolloutChange::resuming());
}

QCoro::Task<void> AppModel::completePlayRollout()
{
    co_await changePlayRollout(PlayRolloutChange::completing());
}

// Sends one change for the release now shown, then reads the release again. The releaseMutating
// flag admits one change at a time and is shared with setPhasedRelease, so a rollout and a phased
// release cannot be changed together either.
QCoro::Task<void> AppModel::changePlayRollout(PlayRolloutChange change)
{
    trace("changePlayRollout"_L1);
    if (storeOps().releaseMutating || !storeOps().playRollout)
        co_return;
    // A copy, because the state may be refreshed during the waits. The client needs the release as
    // it was when the user confirmed.
    const PlayRollout confirmed = *storeOps().playRollout;
    const LivenessToken alive = m_liveness.token();
    // Set before the first co_await: a second click while the token is fetched then ends at the
    // test above.
    changeStoreOps([](StoreOpsState &state) { state.releaseMutating = true; });
    const std::optional<QString> token = co_await gpToken(std::nullopt, GPService::publisherScope());
    // The flag is not reset here, since it belongs to the model that is gone. Every exit with a
    // living model must clear it, or later changes would be turned away.
    if (!alive)
        co_return;
    // Nothing was sent, so the release is not read again.
    if (!token) {
        changeStoreOps([](StoreOpsState &state) {
            state.releaseStatus = u"Couldn't sign in to Google Play."_s;
            state.releaseMutating = false;
        });
        co_return;
    }
    const GPService client = m_factory->storeClients().googlePlay;
    const ReleaseChange done = co_await client.changeProductionRollout(confirmed.packageName, *token, confirmed, change);
    if (!alive)
        co_return;
    // Every outcome gets a sentence. For a changed release the result supplies its own.
    QString sentence;
    switch (done.outcome) {
    case ReleaseChange::Outcome::applied:
        sentence = u"Rollout updated."_s;
        break;
    case ReleaseChange::Outcome::releaseChanged:
        sentence = done.sentence();
        break;
    case ReleaseChange::Outcome::failed:
        sentence = u"Google Play rejected the change. Check the service account can manage releases."_s;
        break;
    }
    // Shown before the new reading, so the user sees the outcome while it runs.
    changeStoreOps([&](StoreOpsState &state) { state.releaseStatus = sentence; });
    co_await refreshReleaseControl();
    if (!alive)
        co_return;
    // The flag is cleared only after the reading, so no new change can start from the old release.
    // For the other outcomes the status is left as it stands after the refresh.
    changeStoreOps([&](StoreOpsState &state) {
        // Nothing was sent: the refusal stays in view beside the release as it is now.
        if (done.outcome == ReleaseChange::Outcome::releaseChanged)
            state.releaseStatus = sentence;
        state.releaseMutating = false;
    });
}

// Follows the same steps as changePlayRollout, with the same flag, for the App Store's phased
// release.
QCoro::Task<void> AppModel::setPhasedRelease(ASCPhasedReleaseState target)
{
    trace("setPhasedRelease"_L1);
    if (storeOps().releaseMutating || !storeOps().phasedRelease)
        co_return;
    const ASCPhasedRelease confirmed = *storeOps().phasedRelease;
    const LivenessToken alive = m_liveness.token();
    changeStoreOps([](StoreOpsState &state) { state.releaseMutating = true; });
    // The app whose phased release the card shows, to read it again before the change.
    const std::optional<AppStoreContext> app = co_await ascContext();
    if (!alive)
        co_return;
    // The context carries both the app id and the token, so without it there is neither an app to
    // read nor a way to sign in.
    if (!app) {
        changeStoreOps([](StoreOpsState &state) {
            state.releaseStatus = u"Couldn't sign in to App Store Connect."_s;
            state.releaseMutating = false;
        });
        co_return;
    }
    const ASCService client = m_factory->storeClients().appStore;
    // Takes the confirmed release along with the target, so the release can be compared before the
    // change is sent.
    const ReleaseChange done = co_await client.changePhasedRelease(app->appID, confirmed, target, app->jwt);
    if (!alive)
        co_return;
    QString sentence;
    switch (done.outcome) {
    case ReleaseChange::Outcome::applied:
        sentence = u"Phased release updated."_s;
        break;
    case ReleaseChange::Outcome::releaseChanged:
        sentence = done.sentence();
        break;
    case ReleaseChange::Outcome::failed:
        sentence = u"App Store Connect rejected the change. The key needs the Admin or App Manager role."_s;
        break;
    }
    changeStoreOps([&](StoreOpsState &state) { state.releaseStatus = sentence; });
    co_await refreshReleaseControl();
    if (!alive)
        co_return;
    changeStoreOps([&](StoreOpsState &state) {
        if (done.outcome == ReleaseChange::Outcome::releaseChanged)
            state.releaseStatus = sentence;
        // Cleared last here too, after the refresh.
        state.releaseMutating = false;
    });
}

namespace {

/// The composer's reply, its outcome told under the card's request.
QCoro::Task<void> storeReplySend(AppModel *model, LivenessToken alive, QString request, StoreReview review,
                                 QString text)
{
    // The reply's own parameters are moved on, since only the request is needed afterwards.
    const bool sent = co_await model->replyToReview(std::move(review), std::move(text));
    if (!alive)
        co_return;
    // The request is put in front so the outcome can be matched to it: request "r7" ends as
    // "r7:sent" or "r7:failed".
    model->setStoreReplyOutcome(request + (sent ? u":sent"_s : u":failed"_s));
}

} // namespace

// Returns at once. The references are copied into the coroutine's parameters, so the caller's
// objects may go away while the reply is under way.
void AppModel::sendReviewReply(const QString &request, const StoreReview &review, const QString &text)
{
    Async::detach(storeReplySend(this, m_liveness.token(), request, review, text));
}
