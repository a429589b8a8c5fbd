// The store-operation cards: reviews of three stores, the release controls and the vitals. Each
// fetch starts from a store context (account, app and a fresh credential) made at the moment of
// the call; the stores of one card are asked at once and merged into what the card showed.
#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/NextTurn.h"

#include "CorvaneServices/Stores/StoreClients.h"
#include "CorvaneServices/Stores/StoreOperations.h"

using namespace Qt::StringLiterals;

namespace {

/// A store whose context could not be made: no result, at once.
template <typename T>
QCoro::Task<std::optional<T>> storeOpsNothing()
{
    co_return std::nullopt;
}

/// A release read of a store with no context counts as failed.
template <typename T>
QCoro::Task<ReleaseRead<T>> storeOpsFailedRead()
{
    co_return ReleaseRead<T>::failure();
}

} // namespace

// The first call hands the state held here to the service and then follows its changes; later
// calls just return the service. Seeding comes before connecting, so the seed isn't sent back
// through the new connection. With this object as the connection's context, Qt drops the
// connection when the feature is destroyed.
StoreOperations &StoresFeature::storeOperations()
{
    StoreOperations &operations = m_services.operations();
    if (!m_storeOperationsFollowed) {
        m_storeOperationsFollowed = true;
        operations.setState(m_state->storeOps());
        connect(&operations, &StoreOperations::stateChanged, this,
                [this, &operations] { m_state->setStoreOps(operations.state()); });
    }
    return operations;
}

// The single path by which these methods edit the card state: copy, edit, then publish to both the
// service and m_state. The edit runs once, before this returns, so callers may capture locals by
// reference. An edit must not wait, and it sees the state as it is at the call, not as it was
// before an earlier wait.
void StoresFeature::changeStoreOps(const std::function<void(StoreOpsState &)> &edit)
{
    StoreOpsState next = m_state->storeOps();
    edit(next);
    storeOperations().setState(next);
    // The service held this value already when it came from somewhere else first.
    m_state->setStoreOps(next);
}

// An empty result means that AppGallery reviews are not asked for, and refreshStoreReviews then
// doesn't count that store as failed.
QString StoresFeature::huaweiReviewCountries() const
{
    return SettingsReader(m_context.settings).value(SettingKeys::hwReviewCountries);
}

// Keeps each run of exactly two letters, in upper case and in the order typed. "de, fr;usa gb1"
// gives "DE,FR,GB": "usa" is too long, and the digit ends the run "gb". Repeats stay, and the
// codes aren't compared with a list of real countries.
QString StoresFeature::huaweiCountryList(const QString &text)
{
    QStringList codes;
    QString run;
    const QString upper = text.toUpper();
    const auto close = [&] {
        // The run is cleared whether or not it was kept, so a dropped word can't leak into the
        // next code.
        if (run.size() == 2)
            codes.append(run);
        run.clear();
    };
    for (const QChar character : upper) {
        if (character.isLetter())
            run.append(character);
        else
            close();
    }
    // A code at the very end has no separator after it; without this call "de, fr" would lose FR.
    close();
    return codes.join(u',');
}

// Stores the reduced list and returns it, so the caller can show what was kept. Text without a
// two-letter run stores an empty list, which turns the AppGallery reviews off.
QString StoresFeature::setHuaweiReviewCountries(const QString &text)
{
    const QString countries = huaweiCountryList(text);
    m_context.settings.set(SettingKeys::hwReviewCountries, countries);
    return countries;
}

// Gathers the app and a credential for one call. Empty when no account is selected, no credential
// comes back, the app list can't be read or holds nothing, or the feature is gone after a wait.
// Callers needn't tell these cases apart.
QCoro::Task<std::optional<StoresFeature::AppStoreContext>> StoresFeature::ascContext()
{
    const std::optional<ASCAccount> account = selectedASCAccount();
    if (!account)
        co_return std::nullopt;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> jwt = co_await ascJWT(account->id);
    if (!alive || !jwt)
        co_return std::nullopt;
    QList<ASCApp> apps = m_state->ascApps();
    // The list is fetched when the state holds none, and it stays local: m_state isn't filled from
    // here, so the next call fetches again if the state is still empty.
    if (apps.isEmpty()) {
        const ASCService client = m_services.clients().appStore;
        const std::optional<QList<ASCApp>> fetched = co_await client.apps(*jwt);
        if (!alive || !fetched)
            co_return std::nullopt;
        apps = *fetched;
    }
    // Must come before the choice below, because constFirst needs a list with at least one
    // element.
    if (apps.isEmpty())
        co_return std::nullopt;
    // Without a selection, or with one that isn't in the list, the first app is taken. An empty
    // optional equals no id, so both cases end in the same fallback.
    const std::optional<QString> chosen = m_state->selectedASCAppID();
    const auto found = std::find_if(apps.cbegin(), apps.cend(), [&](const ASCApp &app) { return app.id == chosen; });
    const ASCApp &app = found != apps.cend() ? *found : apps.constFirst();
    co_return AppStoreContext{app.id, app.name, *jwt};
}

// The caller picks the scope: vitals use the reporting scope, reviews and rollouts the publisher
// one. The package is the selected one or else the account's first, and it is settled before the
// credential is requested, so an account without packages costs no request.
QCoro::Task<std::optional<StoresFeature::PlayContext>> StoresFeature::gpContext(QString scope)
{
    const std::optional<GooglePlayAccount> account = selectedGPAccount();
    if (!account)
        co_return std::nullopt;
    std::optional<QString> package = m_state->selectedGPAppID();
    if (!package && !account->packageNames.isEmpty())
        package = account->packageNames.constFirst();
    if (!package)
        co_return std::nullopt;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> token = co_await gpToken(std::nullopt, scope);
    if (!alive || !token)
        co_return std::nullopt;
    // The package name stands in as the title when the app list doesn't hold the package, so a
    // missing list doesn't stop the read.
    QString name = *package;
    for (const GPApp &app : m_state->gpApps()) {
        if (app.packageName == *package) {
            name = app.title;
            break;
        }
    }
    co_return PlayContext{*package, name, *token};
}

// Built like gpContext, with the app id as the fallback name. The client id travels along because
// the review call needs it beside the token.
QCoro::Task<std::optional<StoresFeature::GalleryContext>> StoresFeature::hwContext()
{
    const std::optional<HuaweiAccount> account = selectedHWAccount();
    if (!account)
        co_return std::nullopt;
    std::optional<QString> appID = m_state->selectedHWAppID();
    if (!appID && !account->appIDs.isEmpty())
        appID = account->appIDs.constFirst();
    if (!appID)
        co_return std::nullopt;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> token = co_await hwAccessToken(account->id);
    if (!alive || !token)
        co_return std::nullopt;
    QString name = *appID;
    for (const HWApp &app : m_state->hwApps()) {
        if (app.appID == *appID) {
            name = app.name;
            break;
        }
    }
    co_return GalleryContext{*appID, name, account->clientID, *token};
}

// Unlike the Play and AppGallery contexts, the fallback app comes from the app list and not from
// the account, so an empty list is fetched first, using the project id. The credential has to come
// before that fetch.
QCoro::Task<std::optional<StoresFeature::FirebaseContext>> StoresFeature::fbContext()
{
    const std::optional<FirebaseAccount> account = selectedFBAccount();
    if (!account)
        co_return std::nullopt;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> token = co_await fbAccessToken(account->id);
    if (!alive || !token)
        co_return std::nullopt;
    QList<FBApp> apps = m_state->fbApps();
    if (apps.isEmpty()) {
        const FBService client = m_services.clients().firebase;
        const std::optional<QList<FBApp>> fetched = co_await client.apps(account->projectID, *token);
        if (!alive || !fetched)
            co_return std::nullopt;
        apps = *fetched;
    }
    if (apps.isEmpty())
        co_return std::nullopt;
    const std::optional<QString> chosen = m_state->selectedFBAppID();
    const auto found = std::find_if(apps.cbegin(), apps.cend(), [&](const FBApp &app) { return app.id == chosen; });
    co_return FirebaseContext{found != apps.cend() ? found->id : apps.constFirst().id, *token};
}

QCoro::Task<std::optional<QList<StoreReview>>> StoresFeature::huaweiReviews()
{
    const QString countries = huaweiReviewCountries();
    // Tested before the context is made, so that without countries no credential is requested.
    if (countries.isEmpty())
        co_return std::nullopt;
    const LivenessToken alive = m_liveness.token();
    const std::optional<GalleryContext> context = co_await hwContext();
    if (!alive || !context)
        co_return std::nullopt;
    const HWService client = m_services.clients().appGallery;
    co_return co_await client.reviews(context->appID, context->appName, countries, context->clientID, context->token,
                                      m_context.now());
}

namespace {

// Waits for the context, then reads with it. It works on its own values and touches no member of
// the feature, so it needs no liveness test; a feature destroyed earlier shows up as an empty
// context.
QCoro::Task<std::optional<QList<StoreReview>>> storeOpsAppStoreReviews(QCoro::Task<std::optional<StoresFeature::AppStoreContext>> context,
                                                                        ASCService client)
{
    const std::optional<StoresFeature::AppStoreContext> app = co_await std::move(context);
    if (!app)
        co_return std::nullopt;
    co_return co_await client.customerReviews(app->appID, app->appName, app->jwt);
}

QCoro::Task<std::optional<QList<StoreReview>>> storeOpsPlayReviews(QCoro::Task<std::optional<StoresFeature::PlayContext>> context,
                                                                    GPService client)
{
    const std::optional<StoresFeature::PlayContext> app = co_await std::move(context);
    if (!app)
        co_return std::nullopt;
    co_return co_await client.reviews(app->packageName, app->appName, app->token);
}

} // namespace

// Asks the stores together, then publishes one edit with the lists, the status and the lowered
// busy flag. A store that failed is passed on as failed, not as a store without reviews.
QCoro::Task<void> StoresFeature::refreshStoreReviews()
{
    m_context.traceOperation("refreshStoreReviews"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await m_services.awaitSecrets();
    // The busy flag is tested after the wait for secrets. Two calls may wait there at the same
    // time; with the test before it, both would go on to read.
    if (!alive || m_state->storeOps().reviewsBusy)
        co_return;
    changeStoreOps([](StoreOpsState &state) { state.reviewsBusy = true; });
    if (!hasAnyStoreTeam()) {
        changeStoreOps([](StoreOpsState &state) {
            state.reviewsStatus = u"Connect App Store, Google Play or AppGallery in Settings."_s;
            state.reviewsBusy = false;
        });
        co_return;
    }
    // Notes which accounts and apps are chosen now, to be compared once the answers are in.
    const QString tag = storeSelectionTag();
    const StoreClients &clients = m_services.clients();
    // A QCoro task starts running when it is created, so the three reads overlap and the awaits
    // below just collect them. Awaiting each one where it is created would make the stores wait
    // for each other.
    QCoro::Task<std::optional<QList<StoreReview>>> appStore = storeOpsAppStoreReviews(ascContext(), clients.appStore);
    QCoro::Task<std::optional<QList<StoreReview>>> play =
        storeOpsPlayReviews(gpContext(GPService::publisherScope()), clients.googlePlay);
    QCoro::Task<std::optional<QList<StoreReview>>> gallery = huaweiReviews();
    std::optional<QList<StoreReview>> appStoreReviews = co_await std::move(appStore);
    std::optional<QList<StoreReview>> playReviews = co_await std::move(play);
    std::optional<QList<StoreReview>> galleryReviews = co_await std::move(gallery);
    if (!alive)
        co_return;
    // Read for an account or app no longer chosen: dropped, and read again for the new one.
    if (tag != storeSelectionTag()) {
        // The flag has to fall before the new call, which would otherwise find it up and return
        // without reading.
        changeStoreOps([](StoreOpsState &state) { state.reviewsBusy = false; });
        co_await refreshStoreReviews();
        co_return;
    }

    // A key in the map means that the store is connected, and an empty value means that its read
    // failed. With App Store read, Google Play failed and no Huawei account, the map has two
    // entries and both stale and someList are true.
    QMap<StoreKind, std::optional<QList<StoreReview>>> fresh;
    if (!m_state->ascAccounts().isEmpty())
        fresh.insert(StoreKind::appStore, std::move(appStoreReviews));
    if (!m_state->gpAccounts().isEmpty())
        fresh.insert(StoreKind::googlePlay, std::move(playReviews));
    // The same countries test as in huaweiReviews: without it, a skipped store would look like a
    // failed one.
    if (!m_state->hwAccounts().isEmpty() && !huaweiReviewCountries().isEmpty())
        fresh.insert(StoreKind::appGallery, std::move(galleryReviews));
    const bool stale = std::any_of(fresh.cbegin(), fresh.cend(), [](const auto &list) { return !list.has_value(); });
    const bool someList = std::any_of(fresh.cbegin(), fresh.cend(), [](const auto &list) { return list.has_value(); });
    const QDateTime at = m_context.now();
    const QString updated = storeUpdatedSentence();
    changeStoreOps([&](StoreOpsState &state) {
        state.reviews = StoreReview::refreshed(state.reviews, fresh, 30);
        state.reviewsStale = stale;
        // When no store gave a list, the time of the last successful read stays.
        if (someList) {
            state.reviewsUpdatedAt = at;
            state.reviewsStatus = stale ? u"Some stores couldn't refresh."_s : updated;
        } else {
            state.reviewsStatus = u"Couldn't load reviews. Check the store keys in Settings."_s;
        }
        state.reviewsBusy = false;
    });
}

namespace {

// A missing context counts as a failed read. An empty success would tell refreshReleaseControl
// that there is no rollout, and the card would drop the one it shows.
QCoro::Task<ReleaseRead<PlayRollout>> storeOpsRollout(QCoro::Task<std::optional<StoresFeature::PlayContext>> context,
                                                      GPService client)
{
    const std::optional<StoresFeature::PlayContext> app = co_await std::move(context);
    if (!app)
        co_return ReleaseRead<PlayRollout>::failure();
    co_return co_await client.productionRollout(app->packageName, app->token);
}

QCoro::Task<ReleaseRead<ASCPhasedRelease>> storeOpsPhased(QCoro::Task<std::optional<StoresFeature::AppStoreContext>> context,
                                                          ASCService client)
{
    const std::optional<StoresFeature::AppStoreContext> app = co_await std::move(context);
    if (!app)
        co_return ReleaseRead<ASCPhasedRelease>::failure();
    co_return co_await client.phasedRelease(app->appID, app->jwt);
}

} // namespace

// Reads the rollout and the phased release together. It is also called by the release changes
// while releaseMutating is up, so it must not test that flag; its own guard is releaseBusy.
QCoro::Task<void> StoresFeature::refreshReleaseControl()
{
    m_context.traceOperation("refreshReleaseControl"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await m_services.awaitSecrets();
    if (!alive || m_state->storeOps().releaseBusy)
        co_return;
    changeStoreOps([](StoreOpsState &state) { state.releaseBusy = true; });
    if (m_state->ascAccounts().isEmpty() && m_state->gpAccounts().isEmpty()) {
        changeStoreOps([](StoreOpsState &state) {
            state.releaseStatus = u"Connect App Store or Google Play in Settings."_s;
            state.releaseBusy = false;
        });
        co_return;
    }
    const QString tag = storeSelectionTag();
    const StoreClients &clients = m_services.clients();
    QCoro::Task<ReleaseRead<PlayRollout>> rollout =
        storeOpsRollout(gpContext(GPService::publisherScope()), clients.googlePlay);
    QCoro::Task<ReleaseRead<ASCPhasedRelease>> phased = storeOpsPhased(ascContext(), clients.appStore);
    const ReleaseRead<PlayRollout> rolloutRead = co_await std::move(rollout);
    const ReleaseRead<ASCPhasedRelease> phasedRead = co_await std::move(phased);
    if (!alive)
        co_return;
    // The selection changed during the reads, so the answers belong to another app. They are
    // dropped, and the flag is lowered so that the repeated call can pass the guard.
    if (tag != storeSelectionTag()) {
        changeStoreOps([](StoreOpsState &state) { state.releaseBusy = false; });
        co_await refreshReleaseControl();
        co_return;
    }

    // A failure counts only for a store with an account. With Google Play alone connected, the
    // phased read fails for want of a context, yet stale stays false.
    const bool stale = (!m_state->gpAccounts().isEmpty() && rolloutRead.failed) || (!m_state->ascAccounts().isEmpty() && phasedRead.failed);
    const QDateTime at = m_context.now();
    const QString updated = storeUpdatedSentence();
    changeStoreOps([&](StoreOpsState &state) {
        // A failed read keeps the release on show, while a successful one replaces it even when
        // nothing was found, so a finished rollout leaves the card.
        if (!rolloutRead.failed)
            state.playRollout = rolloutRead.found;
        if (!phasedRead.failed)
            state.phasedRelease = phasedRead.found;
        state.releaseStale = stale;
        if (!rolloutRead.failed || !phasedRead.failed)
            state.releaseUpdatedAt = at;
        // Staleness is tested first, so "No staged rollout" isn't claimed after a failed read. The
        // second test looks at the state as just edited above.
        if (stale)
            state.releaseStatus = u"Couldn't refresh. Showing the last known state."_s;
        else if (!state.playRollout && !state.phasedRelease)
            state.releaseStatus = u"No staged rollout right now."_s;
        else
            state.releaseStatus = updated;
        state.releaseBusy = false;
    });
}

namespace {

QCoro::Task<std::optional<PlayVitals>> storeOpsVitals(QCoro::Task<std::optional<StoresFeature::PlayContext>> context,
                                                      GPService client)
{
    const std::optional<StoresFeature::PlayContext> app = co_await std::move(context);
    if (!app)
        co_return std::nullopt;
    co_return co_await client.vitals(app->packageName, app->token);
}

QCoro::Task<std::optional<BetaFeedback>> storeOpsTestFlight(QCoro::Task<std::optional<StoresFeature::AppStoreContext>> context,
                                                            ASCService client, QDateTime since)
{
    const std::optional<StoresFeature::AppStoreContext> app = co_await std::move(context);
    if (!app)
        co_return std::nullopt;
    co_return co_await client.betaFeedback(app->appID, since, app->jwt);
}

// An empty result means not read, which the caller keeps apart from feedback that was read and
// holds nothing.
QCoro::Task<std::optional<BetaFeedback>> storeOpsFirebaseFeedback(QCoro::Task<std::optional<StoresFeature::FirebaseContext>> context,
                                                                  FBService client, QDateTime since)
{
    const std::optional<StoresFeature::FirebaseContext> app = co_await std::move(context);
    if (!app)
        co_return std::nullopt;
    co_return co_await client.feedback(app->appID, since, app->token);
}

} // namespace

// Works like refreshStoreReviews for three sources, each of which keeps its own last value. It has
// its own busy flag, so it can run beside the review and release reads.
QCoro::Task<void> StoresFeature::refreshStoreVitals()
{
    m_context.traceOperation("refreshStoreVitals"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await m_services.awaitSecrets();
    if (!alive || m_state->storeOps().vitalsBusy)
        co_return;
    changeStoreOps([](StoreOpsState &state) { state.vitalsBusy = true; });
    if (!hasAnyStoreTeam()) {
        changeStoreOps([](StoreOpsState &state) {
            state.vitalsStatus = u"Connect Google Play, App Store or Firebase in Settings."_s;
            state.vitalsBusy = false;
        });
        co_return;
    }
    const QString tag = storeSelectionTag();
    // 604800 seconds are 7 × 24 × 3600, so both feedback reads start from the same moment seven
    // days ago.
    const QDateTime since = m_context.now().addSecs(-604800);
    const StoreClients &clients = m_services.clients();
    QCoro::Task<std::optional<PlayVitals>> vitals = storeOpsVitals(gpContext(GPService::reportingScope()), clients.googlePlay);
    QCoro::Task<std::optional<BetaFeedback>> testFlight = storeOpsTestFlight(ascContext(), clients.appStore, since);
    QCoro::Task<std::optional<BetaFeedback>> firebase = storeOpsFirebaseFeedback(fbContext(), clients.firebase, since);
    const std::optional<PlayVitals> playVitals = co_await std::move(vitals);
    const std::optional<BetaFeedback> testFlightFeedback = co_await std::move(testFlight);
    const std::optional<BetaFeedback> firebaseFeedback = co_await std::move(firebase);
    if (!alive)
        co_return;
    if (tag != storeSelectionTag()) {
        changeStoreOps([](StoreOpsState &state) { state.vitalsBusy = false; });
        co_await refreshStoreVitals();
        co_return;
    }

    // Sources without an account are left out, as in refreshReleaseControl. With Google Play and
    // Firebase connected and only the Firebase read failing, stale and some are both true: the new
    // vitals are shown and the old Firebase feedback stays.
    const bool stale = (!m_state->gpAccounts().isEmpty() && !playVitals) || (!m_state->ascAccounts().isEmpty() && !testFlightFeedback)
        || (!m_state->fbAccounts().isEmpty() && !firebaseFeedback);
    const bool some = playVitals || testFlightFeedback || firebaseFeedback;
    const QDateTime at = m_context.now();
    const QString updated = storeUpdatedSentence();
    changeStoreOps([&](StoreOpsState &state) {
        // Each source is replaced by its own successful read, so one failure doesn't clear what
        // the others or an earlier refresh brought.
        if (playVitals)
            state.playVitals = playVitals;
        if (testFlightFeedback)
            state.testFlightFeedback = testFlightFeedback;
        if (firebaseFeedback)
            state.firebaseFeedback = firebaseFeedback;
        state.vitalsStale = stale;
        if (some)
            state.vitalsUpdatedAt = at;
        // Tested before stale, because a refresh in which every connected source failed is stale
        // too and would otherwise be described as a partial failure.
        if (!some)
            state.vitalsStatus = u"Couldn't load vitals. Check the store keys in Settings."_s;
        else if (stale)
            state.vitalsStatus = u"Some sources couldn't refresh."_s;
        else
            state.vitalsStatus = updated;
        state.vitalsBusy = false;
    });
}
