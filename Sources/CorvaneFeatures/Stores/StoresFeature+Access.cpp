// Team access: who can reach the apps in App Store Connect and the Play Console, the external
// TestFlight groups of one app, and inviting a tester. A roster that fails to load stays as it
// was, beside a problem line that says why.
#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/NextTurn.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Stores/StoreClients.h"

#include <QtCore/QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

/// Runs the team access refresh on the next turn, so the setter returns first.
QCoro::Task<void> storeAccessLater(StoresFeature *model, LivenessToken alive)
{
    // The model may be destroyed during this wait, so the pointer is not used until the token has
    // been checked.
    co_await NextTurn();
    if (!alive)
        co_return;
    co_await model->refreshStoreAccess();
}

// Looks for the chosen id among the listed accounts and otherwise gives the selected one. An
// account that leaves the list thus stops being used without its stored choice being cleared.
template <typename Account>
std::optional<Account> storeAccessChosen(const QList<Account> &accounts, const std::optional<QUuid> &chosen,
                                         const std::optional<Account> &selected)
{
    if (chosen) {
        for (const Account &account : accounts) {
            if (account.id == *chosen)
                return account;
        }
    }
    return selected;
}

// Takes its text at run time, so the strings passed in must match the entries of the "Corvane"
// translation context exactly; otherwise they show as written.
QString storeAccessText(const char *text)
{
    return QCoreApplication::translate("Corvane", text);
}

} // namespace

// Depends on three values that can change between turns: the list, the choice and the selection.
// Code that awaits should hold on to the account it got.
std::optional<ASCAccount> StoresFeature::accessASCAccount() const
{
    return storeAccessChosen(m_state->ascAccounts(), m_state->storeOps().accessASCAccountID, selectedASCAccount());
}

std::optional<GooglePlayAccount> StoresFeature::accessGPAccount() const
{
    return storeAccessChosen(m_state->gpAccounts(), m_state->storeOps().accessGPAccountID, selectedGPAccount());
}

void StoresFeature::setAccessASCAccount(const std::optional<QUuid> &id)
{
    // Two empty optionals compare equal, so clearing a choice that is already clear does nothing
    // either.
    if (id == m_state->storeOps().accessASCAccountID)
        return;
    // Must come before the refresh is queued: the refresh reads the account from this state, not
    // from the settings.
    changeStoreOps([&](StoreOpsState &state) { state.accessASCAccountID = id; });
    // The id is stored in upper case without braces, so {0a1b...} is written as 0A1B.... No choice
    // removes the key instead of storing an empty text.
    if (id)
        m_context.settings.set(SettingKeys::accessASCAccount, id->toString(QUuid::WithoutBraces).toUpper());
    else
        m_context.settings.remove(SettingKeys::accessASCAccount);
    Async::detach(storeAccessLater(this, m_liveness.token()));
}

void StoresFeature::setAccessGPAccount(const std::optional<QUuid> &id)
{
    if (id == m_state->storeOps().accessGPAccountID)
        return;
    // A refresh already under way is not stopped by this; it finds a different tag at its end and
    // reads again.
    changeStoreOps([&](StoreOpsState &state) { state.accessGPAccountID = id; });
    if (id)
        m_context.settings.set(SettingKeys::accessGPAccount, id->toString(QUuid::WithoutBraces).toUpper());
    else
        m_context.settings.remove(SettingKeys::accessGPAccount);
    Async::detach(storeAccessLater(this, m_liveness.token()));
}

// Returns the text as kept, so the field can show what was stored: "ID 98-76" gives "9876".
QString StoresFeature::setPlayDeveloperID(const QString &text)
{
    QString digits;
    for (const QChar character : text) {
        if (character.isNumber())
            digits.append(character);
    }
    // Compares after filtering, so typing a space or a letter neither writes the setting nor
    // starts a refresh.
    if (digits == m_state->storeOps().playDeveloperID)
        return digits;
    // An empty result is stored too; playRoster() then reads nothing, and an account in use gets
    // the line asking for the ID.
    changeStoreOps([&](StoreOpsState &state) { state.playDeveloperID = digits; });
    m_context.settings.set(SettingKeys::playDeveloperID, digits);
    Async::detach(storeAccessLater(this, m_liveness.token()));
    return digits;
}

// Reads what one App Store account can show. The roster and the groups succeed or fail
// independently, so a key that cannot read the roster can still bring groups.
QCoro::Task<StoresFeature::AppStoreAccess> StoresFeature::ascAccess()
{
    const std::optional<ASCAccount> account = accessASCAccount();
    if (!account)
        co_return AppStoreAccess{};
    const LivenessToken alive = m_liveness.token();
    // The account was copied above, so a change of choice during this await cannot mix two
    // accounts in one read.
    const std::optional<QString> jwt = co_await ascJWT(account->id);
    if (!alive || !jwt)
        co_return AppStoreAccess{};
    const ASCService client = m_services.clients().appStore;
    // Started here and awaited at the end: QCoro tasks begin at creation, so the roster read
    // overlaps those of the apps and groups.
    QCoro::Task<std::optional<TeamRoster>> rosterRead = client.roster(*jwt);

    QList<ASCApp> apps;
    const std::optional<ASCAccount> selected = selectedASCAccount();
    // The loaded app list serves only its own account. Another account, or a list still empty,
    // needs a request of its own.
    if (selected && selected->id == account->id && !m_state->ascApps().isEmpty()) {
        apps = m_state->ascApps();
    } else {
        // A failed request becomes an empty list, which skips the groups but still lets the roster
        // through.
        apps = (co_await client.apps(*jwt)).value_or(QList<ASCApp>());
        if (!alive) {
            // Lets the pending read finish while the client and token it was given are still in
            // this frame; the result is no longer wanted.
            co_await std::move(rosterRead);
            co_return AppStoreAccess{};
        }
    }
    AppStoreAccess access;
    if (!apps.isEmpty()) {
        const std::optional<QString> chosen = m_state->selectedASCAppID();
        // An empty choice equals no id, so the search ends without a match and the next line takes
        // the first app. The outer check guarantees that there is one.
        const auto found = std::find_if(apps.cbegin(), apps.cend(), [&](const ASCApp &app) { return app.id == chosen; });
        const ASCApp app = found != apps.cend() ? *found : apps.constFirst();
        const QList<BetaGroup> groups = (co_await client.betaGroups(app.id, *jwt)).value_or(QList<BetaGroup>());
        for (const BetaGroup &group : groups) {
            // Internal groups are left out, so a tester is offered external groups alone.
            if (!group.isInternal)
                access.groups.append(group);
        }
        // Set even when the app has no external groups or their read failed, so the name alone
        // does not show that groups were read.
        access.appName = app.name;
    }
    access.roster = co_await std::move(rosterRead);
    co_return access;
}

// Needs a developer ID, an account and a token, checked in that order; the first one lacking ends
// the read with nothing, before the roster is requested.
QCoro::Task<std::optional<TeamRoster>> StoresFeature::playRoster()
{
    // A copy, so the request below uses the ID this run began with even if the user edits it
    // during the token await.
    const QString developerID = m_state->storeOps().playDeveloperID;
    if (developerID.isEmpty())
        co_return std::nullopt;
    const std::optional<GooglePlayAccount> account = accessGPAccount();
    if (!account)
        co_return std::nullopt;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> token = co_await gpToken(account->id, GPService::publisherScope());
    if (!alive || !token)
        co_return std::nullopt;
    const GPService client = m_services.clients().googlePlay;
    co_return co_await client.roster(developerID, *token);
}

// One run at a time, guarded by accessBusy. Each way out that finds the model alive after setting
// the flag clears it again; one that did not would block every later refresh.
QCoro::Task<void> StoresFeature::refreshStoreAccess()
{
    m_context.traceOperation("refreshStoreAccess"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await m_services.awaitSecrets();
    // Checked after the wait because another call may have set the flag meanwhile. No await lies
    // between this check and the set below.
    if (!alive || m_state->storeOps().accessBusy)
        co_return;
    changeStoreOps([](StoreOpsState &state) { state.accessBusy = true; });
    // Without accounts in either store there is nothing to read; the status says so, and rosters
    // from before stay in the state.
    if (m_state->ascAccounts().isEmpty() && m_state->gpAccounts().isEmpty()) {
        changeStoreOps([](StoreOpsState &state) {
            state.accessStatus = u"Connect App Store or Google Play in Settings."_s;
            state.accessBusy = false;
        });
        co_return;
    }
    // Remembers the choices before the reads begin. Account B chosen while A's roster loads
    // changes the tag, and A's result is dropped below.
    const QString tag = storeSelectionTag();
    // Neither task waits for the other: both are started before the first is awaited.
    QCoro::Task<AppStoreAccess> appStore = ascAccess();
    QCoro::Task<std::optional<TeamRoster>> play = playRoster();
    const AppStoreAccess appStoreAccess = co_await std::move(appStore);
    const std::optional<TeamRoster> playTeam = co_await std::move(play);
    if (!alive)
        co_return;
    // Read with a key, account or developer ID no longer chosen: read again with the new ones.
    if (tag != storeSelectionTag()) {
        // Releases the flag so the nested run can claim it; that run takes a new tag and repeats
        // this check for itself.
        changeStoreOps([](StoreOpsState &state) { state.accessBusy = false; });
        co_await refreshStoreAccess();
        co_return;
    }

    // Asked again after the reads, since an empty roster alone does not tell whether there was an
    // account to read with.
    const bool hasAppStoreKey = accessASCAccount().has_value();
    const bool hasPlayAccount = accessGPAccount().has_value();
    const QDateTime at = m_context.now();
    const QString updated = storeUpdatedSentence();
    // One edit carries rosters, problems, status and flag, so readers never meet a half-written
    // outcome.
    changeStoreOps([&](StoreOpsState &state) {
        if (appStoreAccess.roster)
            state.ascRoster = appStoreAccess.roster;
        // An empty group list counts as an answer only if the roster arrived too. Otherwise it may
        // come from a failed read, and the earlier groups and name stay.
        if (appStoreAccess.roster || !appStoreAccess.groups.isEmpty()) {
            state.betaGroups = appStoreAccess.groups;
            state.betaAppName = appStoreAccess.appName;
        }
        if (playTeam)
            state.playRoster = playTeam;
        state.ascAccessProblem = hasAppStoreKey && !appStoreAccess.roster
            ? std::optional<QString>(storeAccessText("Needs an Admin key"))
            : std::nullopt;
        // The first case that applies wins: no account, then no ID, then no roster. A store that
        // is not in use thus shows no problem.
        if (!hasPlayAccount)
            state.playAccessProblem = std::nullopt;
        else if (state.playDeveloperID.isEmpty())
            state.playAccessProblem = storeAccessText("Add developer account ID");
        else if (!playTeam)
            state.playAccessProblem = storeAccessText("Needs an Admin service account");
        else
            state.playAccessProblem = std::nullopt;
        // Stays at its old value when neither roster arrived, so it tells the age of what is
        // shown.
        if (appStoreAccess.roster || playTeam)
            state.accessUpdatedAt = at;
        QStringList parts;
        if (state.ascAccessProblem)
            parts.append(u"App Store: "_s + *state.ascAccessProblem + u'.');
        if (state.playAccessProblem)
            parts.append(u"Google Play: "_s + *state.playAccessProblem + u'.');
        // Any problem replaces the "Updated" sentence, even when the other store was read well.
        state.accessStatus = parts.isEmpty() ? updated : parts.join(u' ');
        state.accessBusy = false;
    });
}

// The strings come by value because the coroutine still needs them after the token await. False
// covers every failure without telling them apart.
QCoro::Task<bool> StoresFeature::addTestFlightTester(QString email, QString firstName, QString lastName, QString groupID)
{
    m_context.traceOperation("addTestFlightTester"_L1);
    if (!isPlausibleEmail(email))
        co_return false;
    const std::optional<ASCAccount> account = accessASCAccount();
    if (!account)
        co_return false;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> jwt = co_await ascJWT(account->id);
    if (!alive || !jwt)
        co_return false;
    const ASCService client = m_services.clients().appStore;
    const BetaTesterInvitation invitation = co_await client.addBetaTester(email, firstName, lastName, groupID, *jwt);
    co_return invitation.succeeded();
}

bool StoresFeature::isPlausibleEmail(const QString &text)
{
    // Exactly two pieces means exactly one "@". Keeping empty parts makes "a@" give an empty
    // domain, which then fails for lack of a dot.
    const QStringList pieces = text.split(u'@', Qt::KeepEmptyParts);
    if (pieces.size() != 2 || pieces.at(0).isEmpty())
        return false;
    const QString &domain = pieces.at(1);
    // The dot has to lie inside the domain: "x.org" passes, while ".org", "x." and "org" do not.
    if (!domain.contains(u'.') || domain.startsWith(u'.') || domain.endsWith(u'.'))
        return false;
    return std::none_of(text.cbegin(), text.cend(), [](QChar character) { return character.isSpace(); });
}

namespace {

/// The invitation of the add-tester form, its outcome told under the form's request.
QCoro::Task<void> storeAccessInvite(StoresFeature *model, LivenessToken alive, QString request, QString email,
                                    QString firstName, QString lastName, QString groupID)
{
    const bool invited = co_await model->addTestFlightTester(email, firstName, lastName, groupID);
    // The state is reached through the model, so the token is checked first; if the model is gone,
    // the form's request gets no outcome.
    if (!alive)
        co_return;
    model->state()->setStoreTesterInvite(request + (invited ? u":sent"_s : u":failed"_s));
}

} // namespace

void StoresFeature::inviteTestFlightTester(const QString &request, const QString &email, const QString &firstName,
                                      const QString &lastName, const QString &groupID)
{
    // The references are copied into the coroutine's own parameters, so the caller's strings may
    // go as soon as this returns.
    Async::detach(storeAccessInvite(this, m_liveness.token(), request, email, firstName, lastName, groupID));
}

QString StoresFeature::lastBetaGroupID() const
{
    return m_context.settings.string(SettingKeys::lastBetaGroupID).value_or(QString());
}

// Stored as given; an empty id reads back the same as none remembered.
void StoresFeature::rememberBetaGroup(const QString &id)
{
    m_context.settings.set(SettingKeys::lastBetaGroupID, id);
}
