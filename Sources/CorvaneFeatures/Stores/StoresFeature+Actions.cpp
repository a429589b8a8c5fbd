// Replies to customer reviews and changes of the shown release. A release change is sent only
// when the store still holds the release the user confirmed; either way the release is read
// again afterwards, so the card shows what the store has.
#include "CorvaneFeatures/Stores/StoresFeature.h"


#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Stores/StoreClients.h"

using namespace Qt::StringLiterals;

// Returns true when the chosen store's client reports the reply as sent. False covers a missing
// account, a missing credential and a send the client turned down, and the caller can't tell these
// apart. The parameters are values because the coroutine outlives the call that started it, so
// references could dangle after a wait.
QCoro::Task<bool> StoresFeature::replyToReview(StoreReview review, QString text)
{
    m_context.traceOperation("replyToReview"_L1);
    // Taken before the first wait and tested after each one, since the feature may be destroyed
    // while a credential or a reply is under way. Once it reads false, no member may be touched.
    const LivenessToken alive = m_liveness.token();
    const StoreClients clients = m_services.clients();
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
    // A reply that went out still counts as sent when the feature is gone by now; only the marking
    // of the feed is skipped.
    if (!alive || !sent)
        co_return sent;
    // The feed may have been read again meanwhile: the review is marked wherever it is now.
    const QString id = review.id();
    const QList<StoreReview> &shown = m_state->storeOps().reviews;
    // A review that has left the feed needs no edit, so no unchanged state is published.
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

// The fraction goes on as given. The comparison with the share now shown is made in
// applyShownReleaseChange, before this is called.
QCoro::Task<void> StoresFeature::setPlayRollout(double fraction)
{
    co_await changePlayRollout(PlayRolloutChange::toFraction(fraction));
}

QCoro::Task<void> StoresFeature::haltPlayRollout()
{
    co_await changePlayRollout(PlayRolloutChange::halting());
}

QCoro::Task<void> StoresFeature::resumePlayRollout()
{
    co_await changePlayRollout(PlayRolloutChange::resuming());
}

QCoro::Task<void> StoresFeature::completePlayRollout()
{
    co_await changePlayRollout(PlayRolloutChange::completing());
}

// Copies the release, raises releaseMutating, gets a credential, sends the change and reads the
// release again before lowering the flag. Each exit with the feature still alive has to lower it,
// or later changes would return at the guard.
QCoro::Task<void> StoresFeature::changePlayRollout(PlayRolloutChange change)
{
    m_context.traceOperation("changePlayRollout"_L1);
    // The flag is shared with setPhasedRelease, so a change in one store also holds off a change
    // in the other. No wait lies between this test and raising the flag, so two calls can't both
    // get through.
    if (m_state->storeOps().releaseMutating || !m_state->storeOps().playRollout)
        co_return;
    // A copy, because a refresh may replace the held rollout while the credential is fetched, and
    // the client must compare the store with what was confirmed.
    const PlayRollout confirmed = *m_state->storeOps().playRollout;
    const LivenessToken alive = m_liveness.token();
    changeStoreOps([](StoreOpsState &state) { state.releaseMutating = true; });
    const std::optional<QString> token = co_await gpToken(std::nullopt, GPService::publisherScope());
    if (!alive)
        co_return;
    if (!token) {
        changeStoreOps([](StoreOpsState &state) {
            state.releaseStatus = u"Couldn't sign in to Google Play."_s;
            state.releaseMutating = false;
        });
        co_return;
    }
    const GPService client = m_services.clients().googlePlay;
    const ReleaseChange done = co_await client.changeProductionRollout(confirmed.packageName, *token, confirmed, change);
    if (!alive)
        co_return;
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
    // Shown while the re-read runs. A re-read that completes writes its own status over this one,
    // which is why a refusal is set once more below.
    changeStoreOps([&](StoreOpsState &state) { state.releaseStatus = sentence; });
    co_await refreshReleaseControl();
    if (!alive)
        co_return;
    changeStoreOps([&](StoreOpsState &state) {
        // Nothing was sent: the refusal stays in view beside the release as it is now.
        if (done.outcome == ReleaseChange::Outcome::releaseChanged)
            state.releaseStatus = sentence;
        // Lowered after the re-read, so that the next change starts from the newer release and not
        // from the one just changed.
        state.releaseMutating = false;
    });
}

// Follows the same steps as changePlayRollout, with the target state in place of a rollout change.
// Without a phased release in the state it returns and leaves the status as it was.
QCoro::Task<void> StoresFeature::setPhasedRelease(ASCPhasedReleaseState target)
{
    m_context.traceOperation("setPhasedRelease"_L1);
    if (m_state->storeOps().releaseMutating || !m_state->storeOps().phasedRelease)
        co_return;
    const ASCPhasedRelease confirmed = *m_state->storeOps().phasedRelease;
    const LivenessToken alive = m_liveness.token();
    changeStoreOps([](StoreOpsState &state) { state.releaseMutating = true; });
    // The app whose phased release the card shows, to read it again before the change.
    const std::optional<AppStoreContext> app = co_await ascContext();
    if (!alive)
        co_return;
    // The flag is already up, so this early exit has to lower it together with setting the status.
    if (!app) {
        changeStoreOps([](StoreOpsState &state) {
            state.releaseStatus = u"Couldn't sign in to App Store Connect."_s;
            state.releaseMutating = false;
        });
        co_return;
    }
    const ASCService client = m_services.clients().appStore;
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
        state.releaseMutating = false;
    });
}

namespace {

/// The composer's reply, its outcome told under the card's request.
QCoro::Task<void> storeReplySend(StoresFeature *model, LivenessToken alive, QString request, StoreReview review,
                                 QString text)
{
    // The request, review and text are held by value because nobody waits for this detached task.
    // The model is a plain pointer, valid after the wait only while the token holds.
    const bool sent = co_await model->replyToReview(std::move(review), std::move(text));
    if (!alive)
        co_return;
    // The request leads the outcome, so a reader can tell which reply it belongs to: "r7" becomes
    // "r7:sent" or "r7:failed".
    model->state()->setStoreReplyOutcome(request + (sent ? u":sent"_s : u":failed"_s));
}

} // namespace

// Returns at once; the result arrives later through setStoreReplyOutcome. The arguments are copied
// into the task as it is created, so the caller's references needn't last.
void StoresFeature::sendReviewReply(const QString &request, const StoreReview &review, const QString &text)
{
    Async::detach(storeReplySend(this, m_liveness.token(), request, review, text));
}

// Text that changes whenever a compared field of the rollout changes. Package "app.demo" with
// version codes 41 and 42 at a share of 0.25 gives "play|app.demo|41,42|", then the status, then
// "|0.25". No rollout gives an empty key.
QString StoresFeature::shownReleaseKey(const std::optional<PlayRollout> &rollout)
{
    if (!rollout)
        return {};
    // Seventeen significant digits tell any two different doubles apart, so a slightly moved share
    // changes the key. A dash marks a missing share and can't be confused with 0.
    const QString share = rollout->userFraction ? QString::number(*rollout->userFraction, 'g', 17) : u"-"_s;
    return u"play|"_s + rollout->packageName + u'|' + rollout->versionCodes.join(u',') + u'|'
        + gpReleaseStatusRawValue(rollout->status) + u'|' + share;
}

// The day number is part of the key, so a release that moved from day 3 to day 4 after the
// question no longer matches. The "phased" prefix keeps these keys apart from the Play ones.
QString StoresFeature::shownReleaseKey(const std::optional<ASCPhasedRelease> &release)
{
    if (!release)
        return {};
    const QString day = release->currentDayNumber ? QString::number(*release->currentDayNumber) : u"-"_s;
    return u"phased|"_s + release->id + u'|' + release->versionString + u'|'
        + QString::number(int(release->state)) + u'|' + day;
}

// Takes the key of the release the user saw and one of seven words for the change; the fraction
// matters for "raise" alone. An unknown word returns without a status.
QCoro::Task<void> StoresFeature::applyShownReleaseChange(QString shown, QString change, double fraction)
{
    m_context.traceOperation("changeShownRelease"_L1);
    // Tested here as well as in the methods called below, because the refusal path raises and
    // lowers the flag itself and would otherwise end the hold of a change still running.
    if (m_state->storeOps().releaseMutating)
        co_return;
    const bool play = change == "raise"_L1 || change == "halt"_L1 || change == "resume"_L1 || change == "complete"_L1;
    const bool phased = change == "pause"_L1 || change == "resumePhased"_L1 || change == "completePhased"_L1;
    if (!play && !phased)
        co_return;
    // A refresh between the question and the answer may have brought another release or
    // share: the user agreed to change what was shown, so nothing else is changed.
    const std::optional<PlayRollout> rollout = m_state->storeOps().playRollout;
    const QString held = play ? shownReleaseKey(rollout) : shownReleaseKey(m_state->storeOps().phasedRelease);
    // A raise must go above the present share: from 0.2, a request for 0.2 or 0.1 is refused and
    // 0.5 goes on. A rollout without a share can't be raised either.
    const bool notAbove = change == "raise"_L1 && (!rollout || !rollout->userFraction || fraction <= *rollout->userFraction);
    // The empty test is needed on its own: with no release held, an empty shown key would
    // otherwise count as a match.
    if (held.isEmpty() || held != shown || notAbove) {
        const ReleaseChange refused{ReleaseChange::Outcome::releaseChanged, play ? u"Google Play"_s : u"App Store"_s};
        const QString sentence = refused.sentence();
        const LivenessToken alive = m_liveness.token();
        changeStoreOps([](StoreOpsState &state) { state.releaseMutating = true; });
        co_await refreshReleaseControl();
        if (!alive)
            co_return;
        // Set after the re-read, which would have replaced the sentence with its own status.
        changeStoreOps([&](StoreOpsState &state) {
            state.releaseStatus = sentence;
            state.releaseMutating = false;
        });
        co_return;
    }
    // Nothing waits between the key check and the copy that the called method takes, so the
    // release compared here is the one it treats as confirmed. The last branch can only be
    // "completePhased", as other words returned above.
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
