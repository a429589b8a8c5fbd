// The store cards' refreshes: a fresh credential for the selected account, its apps, the newest
// data of the selected app, a status sentence and a small summary kept per account. A run that
// the user overtook by choosing another account or app keeps only the summary of the account
// it started with, then runs again for the new choice.
#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"


#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Stores/StoreClients.h"

using namespace Qt::StringLiterals;

namespace {

const QString storeNoAppStoreTeam = u"Add a team to see builds and reviews."_s;
const QString storeNoReleaseTeam = u"Add a team to see release status."_s;
const QString storeNoFirebaseProject = u"Add a project to see the latest distributed build."_s;
const QString storeTeamSignIn = u"Couldn't sign in — check this team's key."_s;
const QString storeProjectSignIn = u"Couldn't sign in — check this project's key."_s;

/// The sentence of a run without an account or credential: add one while the list is empty.
QString storeSignInStatus(bool noAccounts, const QString &addSentence, const QString &signInSentence)
{
    return noAccounts ? addSentence : signInSentence;
}

// Writes the whole map as one settings row, so callers pass the complete map from the state; a map
// of one account would drop the others. Each id becomes upper-case text without braces, so one
// ending in 0a1b is stored ending in 0A1B. If the encoding comes back empty, the row keeps what it
// held.
template <typename Summary>
void storePersistSummaries(SettingsStore &defaults, const QMap<QUuid, Summary> &summaries,
                           const DataSetting<QMap<QString, Summary>> &row)
{
    QMap<QString, Summary> byText;
    for (auto it = summaries.cbegin(); it != summaries.cend(); ++it)
        byText.insert(it.key().toString(QUuid::WithoutBraces).toUpper(), it.value());
    const QByteArray encoded = Json::encodeBytes(byText);
    if (!encoded.isEmpty())
        defaults.set(row, encoded);
}

template <typename Summary>
QMap<QUuid, Summary> storeWithSummary(QMap<QUuid, Summary> summaries, const QUuid &account, const Summary &summary)
{
    summaries.insert(account, summary);
    return summaries;
}

// The three overloads reduce an app to the text its selection is compared with: the id here and
// for Firebase, the package name for Google Play. No app gives none, which differs from any id a
// run started with, so an app that vanished meanwhile counts as overtaken.
std::optional<QString> storeShownAppID(const std::optional<ASCApp> &app)
{
    return app ? std::optional<QString>(app->id) : std::nullopt;
}

std::optional<QString> storeShownAppID(const std::optional<GPApp> &app)
{
    return app ? std::optional<QString>(app->packageName) : std::nullopt;
}

std::optional<QString> storeShownAppID(const std::optional<FBApp> &app)
{
    return app ? std::optional<QString>(app->id) : std::nullopt;
}

// Gives none when no account is selected, which is unequal to the id a run started with, so
// removing the account during a run is treated like choosing another.
template <typename Account>
std::optional<QUuid> storeAccountID(const std::optional<Account> &account)
{
    return account ? std::optional<QUuid>(account->id) : std::nullopt;
}

/// The selected id when the list holds it, else the first app's, else none.
template <typename App, typename Id>
std::optional<QString> storeResolvedSelection(const QList<App> &apps, const std::optional<QString> &selected, Id id)
{
    // With apps a and b, a selection of b stays b, while a selection of c, which the list does not
    // hold, becomes a.
    if (selected && std::any_of(apps.cbegin(), apps.cend(), [&](const App &app) { return id(app) == *selected; }))
        return selected;
    if (apps.isEmpty())
        return std::nullopt;
    return id(apps.constFirst());
}

// Parts that could not be read leave their fields at the summary's defaults. The callers make a
// summary only when a build or a version arrived.
ASCAccountSummary storeAppStoreSummary(const QString &appName, const std::optional<ASCBuild> &build,
                                       const std::optional<ASCAppVersion> &version,
                                       const std::optional<ASCReviewsSummary> &reviews)
{
    ASCAccountSummary summary;
    summary.appName = appName;
    if (build) {
        summary.buildVersion = build->version;
        summary.buildStateLabel = label(build->processingState);
    }
    if (version) {
        summary.versionString = version->versionString;
        summary.versionStateLabel = version->stateLabel();
    }
    if (reviews)
        summary.rating = reviews->averageRating;
    return summary;
}

// The release is required, as track, status and version code come from it, so callers check for
// one first. Only the rating may be left out.
GPAccountSummary storePlaySummary(const QString &title, const GPRelease &release,
                                  const std::optional<GPReviewsSummary> &reviews)
{
    GPAccountSummary summary;
    summary.appTitle = title;
    summary.track = release.track;
    summary.statusLabel = gpReleaseStatusLabel(release.status);
    summary.versionCode = release.versionCode;
    if (reviews)
        summary.rating = reviews->averageRating;
    return summary;
}

// The values go in by position, here and in the Firebase summary below, so they must follow the
// member order of the summary types.
HWAccountSummary storeGallerySummary(const HWApp &app)
{
    return HWAccountSummary{app.name, app.versionNumber, app.isLive()};
}

FBAccountSummary storeFirebaseSummary(const FBApp &app, const FBRelease &release)
{
    return FBAccountSummary{app.name, app.platform, release.displayVersion, release.buildVersion, release.createTime};
}

} // namespace

// Signs in, loads the app list if there is none, reads build, version and reviews side by side,
// then stores them and the account's summary. After a wait it checks that the feature still lives
// before touching a member, and after the store's replies that the user's choice still stands. An
// overtaken run clears the busy flag and awaits a new run in its place.
QCoro::Task<void> StoresFeature::refreshAppStoreConnect()
{
    m_context.traceOperation("refreshAppStoreConnect"_L1);
    // Taken before the first wait: while the coroutine is suspended the feature may be destroyed,
    // and the token in the coroutine's frame can still be asked.
    const LivenessToken alive = m_liveness.token();
    co_await m_services.awaitSecrets();
    if (!alive)
        co_return;
    // The token is signed before the busy check, as the card's sign-in state shows at once.
    const std::optional<ASCAccount> account = selectedASCAccount();
    std::optional<QString> jwt;
    if (account)
        jwt = co_await ascJWT(account->id);
    if (!alive)
        co_return;
    // Leaves the busy flag alone, as this run has not set it yet and another run may hold it.
    if (!account || !jwt) {
        m_state->setAscStatus(storeSignInStatus(m_state->ascAccounts().isEmpty(), storeNoAppStoreTeam, storeTeamSignIn));
        co_return;
    }
    // Nothing waits between this check and setting the flag, so of two runs that signed in at the
    // same time only the first goes on.
    if (m_state->ascBusy())
        co_return;
    // From here each exit with the feature alive has to clear the flag, or later refreshes of this
    // card would stop at the check above.
    m_state->setAscBusy(true);
    const ASCService client = m_services.clients().appStore;
    // Until the run has picked an app there is only the account to compare, so the app id is
    // optional.
    const auto overtaken = [&](const std::optional<QString> &appID) {
        return storeAccountID(selectedASCAccount()) != account->id
            || (appID && storeShownAppID(selectedASCApp()) != *appID);
    };

    if (m_state->ascApps().isEmpty()) {
        const std::optional<QList<ASCApp>> apps = co_await client.apps(*jwt);
        if (!alive)
            co_return;
        // Checked before the apps are stored, or one team's apps would land under another's.
        if (overtaken(std::nullopt)) {
            // The new run would stop at its own busy check if the flag were still set.
            m_state->setAscBusy(false);
            co_await refreshAppStoreConnect();
            co_return;
        }
        // None means the read failed; an empty list is a valid answer and is reported further down
        // as no apps found.
        if (!apps) {
            m_state->setAscStatus(u"Couldn't reach App Store Connect."_s);
            m_state->setAscBusy(false);
            co_return;
        }
        m_state->setAscApps(*apps);
        m_state->setSelectedASCAppID(storeResolvedSelection(*apps, m_state->selectedASCAppID(), [](const ASCApp &app) { return app.id; }));
    }
    const std::optional<ASCApp> app = selectedASCApp();
    if (!app) {
        m_state->setAscStatus(u"No apps found for this team."_s);
        m_state->setAscBusy(false);
        co_return;
    }

    // QCoro tasks start running when they are called, so the three requests are under way together
    // and the waits below only collect the answers. Awaiting each call in turn would add up their
    // times.
    QCoro::Task<std::optional<ASCBuild>> buildRead = client.latestBuild(app->id, *jwt);
    QCoro::Task<std::optional<ASCAppVersion>> versionRead = client.latestVersion(app->id, *jwt);
    QCoro::Task<std::optional<ASCReviewsSummary>> reviewsRead = client.reviewsSummary(app->id, *jwt);
    const std::optional<ASCBuild> build = co_await std::move(buildRead);
    const std::optional<ASCAppVersion> version = co_await std::move(versionRead);
    const std::optional<ASCReviewsSummary> reviews = co_await std::move(reviewsRead);
    if (!alive)
        co_return;

    // Reviews don't count: a run that gets reviews but neither build nor version reports that the
    // store can't be reached. A build alone is enough.
    const bool obtained = build || version;
    // The answers belong to the starting account, so its summary is kept, but the card's build,
    // version and reviews are left to the new run.
    if (overtaken(app->id)) {
        if (obtained) {
            m_state->setAscAccountSummaries(storeWithSummary(m_state->ascAccountSummaries(), account->id,
                                                    storeAppStoreSummary(app->name, build, version, reviews)));
            storePersistSummaries(m_context.settings, m_state->ascAccountSummaries(), SettingKeys::ascAccountSummaries);
        }
        m_state->setAscBusy(false);
        co_await refreshAppStoreConnect();
        co_return;
    }
    // Missing parts are stored as none too, so the card drops an older value instead of showing it
    // beside new ones.
    m_state->setAscLatestBuild(build);
    m_state->setAscLatestVersion(version);
    m_state->setAscReviews(reviews);
    m_state->setAscStatus(obtained ? storeUpdatedSentence() : u"Couldn't reach App Store Connect."_s);
    // A failed run skips this, so the account's last summary stays in the state and in the
    // settings.
    if (const std::optional<ASCApp> shown = selectedASCApp(); shown && obtained) {
        m_state->setAscAccountSummaries(storeWithSummary(m_state->ascAccountSummaries(), account->id,
                                                storeAppStoreSummary(shown->name, build, version, reviews)));
        storePersistSummaries(m_context.settings, m_state->ascAccountSummaries(), SettingKeys::ascAccountSummaries);
    }
    m_state->setAscBusy(false);
}

// Follows the App Store run with two differences: the busy flag covers the sign-in as well, and
// the app list comes from the account's package names rather than from the store. The run counts
// as updated only when a release arrives; title and reviews are extras.
QCoro::Task<void> StoresFeature::refreshGooglePlay()
{
    m_context.traceOperation("refreshGooglePlay"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await m_services.awaitSecrets();
    if (!alive || m_state->gpBusy())
        co_return;
    // Set before the token is awaited, so a second call returns at once while this one signs in.
    m_state->setGpBusy(true);
    const std::optional<GooglePlayAccount> account = selectedGPAccount();
    std::optional<QString> token;
    if (account)
        token = co_await gpAccessToken(account->id);
    if (!alive)
        co_return;
    if (!account || !token) {
        m_state->setGpStatus(storeSignInStatus(m_state->gpAccounts().isEmpty(), storeNoReleaseTeam, storeTeamSignIn));
        m_state->setGpBusy(false);
        co_return;
    }
    const auto overtaken = [&](const std::optional<QString> &package) {
        return storeAccountID(selectedGPAccount()) != account->id
            || (package && storeShownAppID(selectedGPApp()) != *package);
    };
    // The sign-in is a wait too, so the account may have changed already; checking here keeps one
    // account's packages from replacing another's list.
    if (overtaken(std::nullopt)) {
        m_state->setGpBusy(false);
        co_await refreshGooglePlay();
        co_return;
    }
    if (account->packageNames.isEmpty()) {
        m_state->setGpStatus(u"Add a package name to track."_s);
        m_state->setGpBusy(false);
        co_return;
    }
    // Rebuilds the list in the account's order and keeps titles learnt earlier. With packages a
    // and b, where only a is known, as Notes, the list is Notes and b: the package name serves as
    // title until the store gives one.
    QList<GPApp> apps;
    for (const QString &name : account->packageNames) {
        const QList<GPApp> known = m_state->gpApps();
        const auto found = std::find_if(known.cbegin(), known.cend(), [&](const GPApp &app) { return app.packageName == name; });
        apps.append(found != known.cend() ? *found : GPApp{name, name});
    }
    m_state->setGpApps(apps);
    m_state->setSelectedGPAppID(storeResolvedSelection(apps, m_state->selectedGPAppID(), [](const GPApp &app) { return app.packageName; }));
    // The account has at least one package, so the selection just resolved names an app in the
    // list just stored; the dereference depends on both.
    const GPApp app = *selectedGPApp();

    const GPService client = m_services.clients().googlePlay;
    QCoro::Task<std::optional<GPService::AppDetails>> detailsRead = client.appDetails(app.packageName, *token);
    QCoro::Task<std::optional<GPReviewsSummary>> reviewsRead = client.reviewsSummary(app.packageName, *token);
    const std::optional<GPService::AppDetails> details = co_await std::move(detailsRead);
    const std::optional<GPReviewsSummary> reviews = co_await std::move(reviewsRead);
    if (!alive)
        co_return;

    const std::optional<GPRelease> release = details ? details->release : std::nullopt;
    if (overtaken(app.packageName)) {
        if (release) {
            const QString title = details->title.value_or(app.title);
            m_state->setGpAccountSummaries(storeWithSummary(m_state->gpAccountSummaries(), account->id, storePlaySummary(title, *release, reviews)));
            storePersistSummaries(m_context.settings, m_state->gpAccountSummaries(), SettingKeys::gpAccountSummaries);
        }
        m_state->setGpBusy(false);
        co_await refreshGooglePlay();
        co_return;
    }
    if (details && details->title) {
        m_state->editGpApps([&](QList<GPApp> &shown) {
            for (GPApp &each : shown) {
                if (each.packageName == app.packageName)
                    each.title = *details->title;
            }
        });
    }
    // Stored even when there is none, so a failed run clears the old release from the card.
    m_state->setGpLatestRelease(release);
    m_state->setGpReviews(reviews);
    if (!release) {
        m_state->setGpStatus(u"Couldn't reach Google Play."_s);
    } else {
        m_state->setGpStatus(storeUpdatedSentence());
        const std::optional<GPApp> shown = selectedGPApp();
        // The shown title already carries the edit above. Without a shown app the details are
        // used, and they exist here because a release can only come from them.
        const QString title = shown ? shown->title : details->title.value_or(app.title);
        m_state->setGpAccountSummaries(storeWithSummary(m_state->gpAccountSummaries(), account->id, storePlaySummary(title, *release, reviews)));
        storePersistSummaries(m_context.settings, m_state->gpAccountSummaries(), SettingKeys::gpAccountSummaries);
    }
    m_state->setGpBusy(false);
}

// Reads the tracked App IDs in turn into a local list, and the state's app list is untouched until
// the loop ends. One success is enough for the run to count as loaded: with three ids of which two
// fail, the status still says updated.
QCoro::Task<void> StoresFeature::refreshHuaweiAppGallery()
{
    m_context.traceOperation("refreshHuaweiAppGallery"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await m_services.awaitSecrets();
    if (!alive || m_state->hwBusy())
        co_return;
    m_state->setHwBusy(true);
    const std::optional<HuaweiAccount> account = selectedHWAccount();
    std::optional<QString> token;
    if (account)
        token = co_await hwAccessToken(account->id);
    if (!alive)
        co_return;
    if (!account || !token) {
        m_state->setHwStatus(storeSignInStatus(m_state->hwAccounts().isEmpty(), storeNoReleaseTeam, storeTeamSignIn));
        m_state->setHwBusy(false);
        co_return;
    }
    if (account->appIDs.isEmpty()) {
        m_state->setHwStatus(u"Add an App ID to track."_s);
        m_state->setHwBusy(false);
        co_return;
    }
    // One request at a time, as AppGallery Connect limits a client's rate.
    const HWService client = m_services.clients().appGallery;
    QList<HWApp> entries;
    bool loaded = false;
    for (const QString &appID : account->appIDs) {
        const std::optional<HWApp> read = co_await client.app(appID, account->clientID, *token);
        if (!alive)
            co_return;
        if (read) {
            entries.append(*read);
            loaded = true;
            continue;
        }
        // A failed read keeps the entry known so far. An id not seen before gets an entry made of
        // the id itself with the other fields empty, so each tracked id has its place in the list.
        const QList<HWApp> known = m_state->hwApps();
        const auto found = std::find_if(known.cbegin(), known.cend(), [&](const HWApp &app) { return app.appID == appID; });
        entries.append(found != known.cend() ? *found : HWApp{appID, appID, std::nullopt, std::nullopt, std::nullopt});
    }
    // Resolved after the loop, so an app chosen while the reads ran is the one used.
    const std::optional<QString> selection =
        storeResolvedSelection(entries, m_state->selectedHWAppID(), [](const HWApp &app) { return app.appID; });
    // Looks in the local entries because in an overtaken run the state's apps may belong to
    // another account.
    const auto selectedEntry = [&]() -> std::optional<HWApp> {
        for (const HWApp &entry : entries) {
            if (selection && entry.appID == *selection)
                return entry;
        }
        return std::nullopt;
    };
    // Only the account is compared: the loop went through all of its tracked apps, so a new app
    // choice needs no second run.
    if (storeAccountID(selectedHWAccount()) != account->id) {
        if (loaded) {
            if (const std::optional<HWApp> entry = selectedEntry()) {
                m_state->setHwAccountSummaries(storeWithSummary(m_state->hwAccountSummaries(), account->id, storeGallerySummary(*entry)));
                storePersistSummaries(m_context.settings, m_state->hwAccountSummaries(), SettingKeys::hwAccountSummaries);
            }
        }
        m_state->setHwBusy(false);
        co_await refreshHuaweiAppGallery();
        co_return;
    }
    // Stored even when nothing loaded, so newly tracked ids appear beside the error.
    m_state->setHwApps(entries);
    m_state->setSelectedHWAppID(selection);
    if (!loaded) {
        m_state->setHwStatus(u"Couldn't reach AppGallery Connect."_s);
        m_state->setHwBusy(false);
        co_return;
    }
    m_state->setHwStatus(storeUpdatedSentence());
    if (const std::optional<HWApp> shown = selectedHWApp()) {
        m_state->setHwAccountSummaries(storeWithSummary(m_state->hwAccountSummaries(), account->id, storeGallerySummary(*shown)));
        storePersistSummaries(m_context.settings, m_state->hwAccountSummaries(), SettingKeys::hwAccountSummaries);
    }
    m_state->setHwBusy(false);
}

// Takes the path of the App Store run, but sets the busy flag before the sign-in, as Google Play
// does. A single read gives the newest release, and without it the run reports that Firebase can't
// be reached.
QCoro::Task<void> StoresFeature::refreshFirebaseDistribution()
{
    m_context.traceOperation("refreshFirebaseDistribution"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await m_services.awaitSecrets();
    if (!alive || m_state->fbBusy())
        co_return;
    m_state->setFbBusy(true);
    const std::optional<FirebaseAccount> account = selectedFBAccount();
    std::optional<QString> token;
    if (account)
        token = co_await fbAccessToken(account->id);
    if (!alive)
        co_return;
    if (!account || !token) {
        m_state->setFbStatus(storeSignInStatus(m_state->fbAccounts().isEmpty(), storeNoFirebaseProject, storeProjectSignIn));
        m_state->setFbBusy(false);
        co_return;
    }
    const FBService client = m_services.clients().firebase;
    const auto overtaken = [&](const std::optional<QString> &appID) {
        return storeAccountID(selectedFBAccount()) != account->id
            || (appID && storeShownAppID(selectedFBApp()) != *appID);
    };
    // The project's apps are kept once read; while the list has entries, only the release is read
    // again.
    if (m_state->fbApps().isEmpty()) {
        const std::optional<QList<FBApp>> apps = co_await client.apps(account->projectID, *token);
        if (!alive)
            co_return;
        if (overtaken(std::nullopt)) {
            m_state->setFbBusy(false);
            co_await refreshFirebaseDistribution();
            co_return;
        }
        if (!apps) {
            m_state->setFbStatus(u"Couldn't reach Firebase."_s);
            m_state->setFbBusy(false);
            co_return;
        }
        m_state->setFbApps(*apps);
        m_state->setSelectedFBAppID(storeResolvedSelection(*apps, m_state->selectedFBAppID(), [](const FBApp &app) { return app.id; }));
    }
    const std::optional<FBApp> app = selectedFBApp();
    if (!app) {
        m_state->setFbStatus(u"No apps found for this project."_s);
        m_state->setFbBusy(false);
        co_return;
    }
    const std::optional<FBRelease> release = co_await client.latestRelease(app->id, *token);
    if (!alive)
        co_return;
    // The release is filed under the starting account with the app it was read for, and the card's
    // own release is left to the new run.
    if (overtaken(app->id)) {
        if (release) {
            m_state->setFbAccountSummaries(storeWithSummary(m_state->fbAccountSummaries(), account->id, storeFirebaseSummary(*app, *release)));
            storePersistSummaries(m_context.settings, m_state->fbAccountSummaries(), SettingKeys::fbAccountSummaries);
        }
        m_state->setFbBusy(false);
        co_await refreshFirebaseDistribution();
        co_return;
    }
    m_state->setFbLatestRelease(release);
    if (!release) {
        m_state->setFbStatus(u"Couldn't reach Firebase."_s);
    } else {
        m_state->setFbStatus(storeUpdatedSentence());
        // The app copied before the read is still the selected one, as the check above has just
        // passed, so its name fits the release.
        m_state->setFbAccountSummaries(storeWithSummary(m_state->fbAccountSummaries(), account->id, storeFirebaseSummary(*app, *release)));
        storePersistSummaries(m_context.settings, m_state->fbAccountSummaries(), SettingKeys::fbAccountSummaries);
    }
    m_state->setFbBusy(false);
}
