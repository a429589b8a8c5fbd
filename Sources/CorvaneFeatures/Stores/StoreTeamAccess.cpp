// Team access: the rosters of App Store Connect and the Play Console, the external TestFlight
// groups of one app, and inviting a tester.
#include "CorvaneFeatures/Stores/StoreTeamAccess.h"

#include "CorvaneFeatures/Stores/AppStoreConnectStore.h"
#include "CorvaneFeatures/Stores/GooglePlayStore.h"
#include "CorvaneFeatures/Stores/StoreAccountFlows.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvaneServices/Stores/StoreClients.h"

#include <QtCore/QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// The chosen account wins while it is still listed. With accounts A and B, a choice of B gives B;
// a choice of C, no longer listed, gives the selected account, as does no choice.
template <typename Account>
std::optional<Account> accessChosen(const QList<Account> &accounts, const std::optional<QUuid> &chosen,
                                    const std::optional<Account> &selected)
{
    if (chosen) {
        if (const Account *listed = StoreAccountFlows::listedAccount(accounts, *chosen))
            return *listed;
    }
    return selected;
}

// Looks the text up at run time in the "Corvane" context; text without a translation comes back
// unchanged.
QString accessText(const char *text)
{
    return QCoreApplication::translate("Corvane", text);
}

/// The invitation of the add-tester form, its outcome told under the form's request.
QCoro::Task<void> accessInvite(StoreTeamAccess *access, StoresState *state, LivenessToken alive, QString request,
                               QString email, QString firstName, QString lastName, QString groupID)
{
    // The strings are by-value parameters, so the coroutine frame keeps them while this await is
    // pending, long after the caller's own strings may be gone.
    const bool invited = co_await access->addTestFlightTester(email, firstName, lastName, groupID);
    if (!alive)
        co_return;
    // A request "r1" ends as "r1:sent" or "r1:failed". An implausible address, no account, no
    // token and a refusal by the service all count as failed.
    state->setStoreTesterInvite(request + (invited ? u":sent"_s : u":failed"_s));
}

} // namespace

StoreTeamAccess::StoreTeamAccess(StorePartContext shared, StoreParts stores, QObject *parent)
    : QObject(parent)
    , m_shared(shared)
    , m_stores(stores)
{
}

StoreTeamAccess::~StoreTeamAccess() = default;

// Worked out anew on each call, so the answer can differ before and after an await.
// appStoreAccess() therefore keeps one copy for its whole run.
std::optional<ASCAccount> StoreTeamAccess::appStoreAccount() const
{
    return accessChosen(m_shared.state.ascAccounts(), m_shared.state.storeOps().accessASCAccountID,
                        m_stores.appStore.selectedAccount());
}

std::optional<GooglePlayAccount> StoreTeamAccess::playAccount() const
{
    return accessChosen(m_shared.state.gpAccounts(), m_shared.state.storeOps().accessGPAccountID,
                        m_stores.googlePlay.selectedAccount());
}

// The refresh is detached: callers get neither its result nor its end, and follow it through the
// store-operations state.
void StoreTeamAccess::refreshLater()
{
    Async::detach(StoreAccountFlows::later(this, m_liveness.token(), &StoreTeamAccess::refresh));
}

void StoreTeamAccess::chooseAppStoreAccount(const std::optional<QUuid> &id)
{
    // An unchanged choice writes no setting and starts no refresh.
    if (id == m_shared.state.storeOps().accessASCAccountID)
        return;
    // The state changes before the refresh is queued. If a refresh is already running, the queued
    // one can leave at the busy check, and the running one notices the new choice by its tag.
    m_stores.editOps([&](StoreOpsState &ops) { ops.accessASCAccountID = id; });
    if (id)
        m_shared.context.settings.set(SettingKeys::accessASCAccount, StoreAccountFlows::identifierText(*id));
    else
        m_shared.context.settings.remove(SettingKeys::accessASCAccount);
    refreshLater();
}

void StoreTeamAccess::choosePlayAccount(const std::optional<QUuid> &id)
{
    if (id == m_shared.state.storeOps().accessGPAccountID)
        return;
    // The new choice goes through editOps() so that it is part of selectionTag(), which a running
    // refresh compares at its end.
    m_stores.editOps([&](StoreOpsState &ops) { ops.accessGPAccountID = id; });
    if (id)
        m_shared.context.settings.set(SettingKeys::accessGPAccount, StoreAccountFlows::identifierText(*id));
    else
        m_shared.context.settings.remove(SettingKeys::accessGPAccount);
    refreshLater();
}

void StoreTeamAccess::chooseAccessAccount(const QString &store, const QString &id)
{
    // Text that is not a UUID parses to a null one, so malformed text clears the choice just as an
    // empty id does. A store other than the two below changes nothing.
    const QUuid account(id);
    const std::optional<QUuid> chosen = account.isNull() ? std::nullopt : std::optional(account);
    if (store == u"asc"_s)
        chooseAppStoreAccount(chosen);
    else if (store == u"gp"_s)
        choosePlayAccount(chosen);
}

QString StoreTeamAccess::setPlayDeveloperID(const QString &text)
{
    // Separators and letters fall away: "12-34 id 56" becomes "123456".
    QString digits;
    for (const QChar character : text) {
        if (character.isNumber())
            digits.append(character);
    }
    // The comparison uses the filtered digits, so an edit that only adds a dash stores nothing,
    // yet the caller still gets the cleaned text to show.
    if (digits == m_shared.state.storeOps().playDeveloperID)
        return digits;
    m_stores.editOps([&](StoreOpsState &ops) { ops.playDeveloperID = digits; });
    m_shared.context.settings.set(SettingKeys::playDeveloperID, digits);
    refreshLater();
    return digits;
}

// Gathers the roster, the external groups and the app's name for one account. Without an account
// or a token all three stay empty; later failures leave just their own part empty.
QCoro::Task<StoreTeamAccess::AppStoreAccess> StoreTeamAccess::appStoreAccess()
{
    const std::optional<ASCAccount> account = appStoreAccount();
    if (!account)
        co_return AppStoreAccess{};
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> jwt = co_await m_stores.appStore.jwt(account->id);
    if (!alive || !jwt)
        co_return AppStoreAccess{};
    const ASCService client = m_shared.services.clients().appStore;
    // A QCoro task starts running when it is created, so the roster loads while the apps and
    // groups are read below.
    QCoro::Task<std::optional<TeamRoster>> rosterRead = client.roster(*jwt);

    QList<ASCApp> apps;
    const std::optional<ASCAccount> selected = m_stores.appStore.selectedAccount();
    // The apps in the state are those of the selected account. They are reused only if team access
    // works with that same account; otherwise its own list is fetched.
    if (selected && selected->id == account->id && !m_shared.state.ascApps().isEmpty()) {
        apps = m_shared.state.ascApps();
    } else {
        apps = (co_await client.apps(*jwt)).value_or(QList<ASCApp>());
        if (!alive) {
            // The roster read was started with this frame's client and token, so it is awaited
            // before they are destroyed, and its result is dropped.
            co_await std::move(rosterRead);
            co_return AppStoreAccess{};
        }
    }
    AppStoreAccess access;
    if (!apps.isEmpty()) {
        const std::optional<QString> chosen = m_shared.state.selectedASCAppID();
        // With no chosen app, or one this account does not have, no id matches and the first app
        // stands in: apps A and B with C chosen give A.
        const auto found = std::find_if(apps.cbegin(), apps.cend(), [&](const ASCApp &app) { return app.id == chosen; });
        const ASCApp app = found != apps.cend() ? *found : apps.constFirst();
        // A failed read counts as no groups. Past this await only locals are used, so the object's
        // liveness is left for the caller to check.
        const QList<BetaGroup> groups = (co_await client.betaGroups(app.id, *jwt)).value_or(QList<BetaGroup>());
        for (const BetaGroup &group : groups) {
            if (!group.isInternal)
                access.groups.append(group);
        }
        access.appName = app.name;
    }
    access.roster = co_await std::move(rosterRead);
    co_return access;
}

// Empty stands for a missing developer ID, account or token as well as a failed read; refresh()
// looks at the state again to choose the problem line.
QCoro::Task<std::optional<TeamRoster>> StoreTeamAccess::playRoster()
{
    const QString developerID = m_shared.state.storeOps().playDeveloperID;
    if (developerID.isEmpty())
        co_return std::nullopt;
    const std::optional<GooglePlayAccount> account = playAccount();
    if (!account)
        co_return std::nullopt;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> token = co_await m_stores.googlePlay.token(account->id, GPService::publisherScope());
    if (!alive || !token)
        co_return std::nullopt;
    const GPService client = m_shared.services.clients().googlePlay;
    co_return co_await client.roster(developerID, *token);
}

// Claims the busy flag, reads both stores side by side, then writes the outcome in one edit,
// unless the choices changed meanwhile, in which case it starts over.
QCoro::Task<void> StoreTeamAccess::refresh()
{
    m_shared.context.traceOperation("refreshStoreAccess"_L1);
    const LivenessToken alive = m_liveness.token();
    StoresState &state = m_shared.state;
    co_await m_shared.services.awaitSecrets();
    // The flag is checked after the wait, with no suspension before it is set below. Two calls
    // that waited together thus cannot both go on: the second finds it set.
    if (!alive || state.storeOps().accessBusy)
        co_return;
    m_stores.editOps([](StoreOpsState &ops) { ops.accessBusy = true; });
    if (state.ascAccounts().isEmpty() && state.gpAccounts().isEmpty()) {
        m_stores.editOps([](StoreOpsState &ops) {
            ops.accessStatus = u"Connect App Store or Google Play in Settings."_s;
            ops.accessBusy = false;
        });
        co_return;
    }
    // Taken before either read starts and with no await in between, so the tag describes the
    // choices that both reads begin with.
    const QString tag = m_stores.selectionTag();
    // Both tasks run from here on; awaiting them in turn takes about as long as the slower one, so
    // reads of 2 and 3 seconds take about 3.
    QCoro::Task<AppStoreAccess> appStore = appStoreAccess();
    QCoro::Task<std::optional<TeamRoster>> play = playRoster();
    const AppStoreAccess appStoreTeam = co_await std::move(appStore);
    const std::optional<TeamRoster> playTeam = co_await std::move(play);
    if (!alive)
        co_return;
    // Read with a key, account or developer ID no longer chosen: read again with the new ones.
    if (tag != m_stores.selectionTag()) {
        // The flag has to be cleared first, or the refresh() below would leave at its own busy
        // check and the new choices would stay unread.
        m_stores.editOps([](StoreOpsState &ops) { ops.accessBusy = false; });
        co_await refresh();
        co_return;
    }

    // These tell a store without an account, which gets no problem line, from one whose roster did
    // not arrive.
    const bool hasAppStoreKey = appStoreAccount().has_value();
    const bool hasPlayAccount = playAccount().has_value();
    const QDateTime at = m_shared.context.now();
    const QString updated = m_shared.updatedSentence();
    m_stores.editOps([&](StoreOpsState &ops) {
        if (appStoreTeam.roster)
            ops.ascRoster = appStoreTeam.roster;
        // Groups and app name change together. A roster with no groups clears the old groups; with
        // neither a roster nor groups, the earlier pair stays.
        if (appStoreTeam.roster || !appStoreTeam.groups.isEmpty()) {
            ops.betaGroups = appStoreTeam.groups;
            ops.betaAppName = appStoreTeam.appName;
        }
        if (playTeam)
            ops.playRoster = playTeam;
        ops.ascAccessProblem = hasAppStoreKey && !appStoreTeam.roster
            ? std::optional<QString>(accessText("Needs an Admin key"))
            : std::nullopt;
        // The order matters: the developer ID is asked for only once there is an account, and the
        // service account is blamed only once there is an ID.
        if (!hasPlayAccount)
            ops.playAccessProblem = std::nullopt;
        else if (ops.playDeveloperID.isEmpty())
            ops.playAccessProblem = accessText("Add developer account ID");
        else if (!playTeam)
            ops.playAccessProblem = accessText("Needs an Admin service account");
        else
            ops.playAccessProblem = std::nullopt;
        // One roster is enough to move the time, even if the other store reports a problem.
        if (appStoreTeam.roster || playTeam)
            ops.accessUpdatedAt = at;
        QStringList parts;
        if (ops.ascAccessProblem)
            parts.append(u"App Store: "_s + *ops.ascAccessProblem + u'.');
        if (ops.playAccessProblem)
            parts.append(u"Google Play: "_s + *ops.playAccessProblem + u'.');
        // Two problems read, untranslated, "App Store: Needs an Admin key. Google Play: Add
        // developer account ID."; with none, the line tells the time.
        ops.accessStatus = parts.isEmpty() ? updated : parts.join(u' ');
        // Cleared in the same edit as the results, so no reader sees an idle card with the
        // previous outcome.
        ops.accessBusy = false;
    });
}

QCoro::Task<bool> StoreTeamAccess::addTestFlightTester(QString email, QString firstName, QString lastName, QString groupID)
{
    m_shared.context.traceOperation("addTestFlightTester"_L1);
    // An implausible address ends here, before any token is asked for.
    if (!isPlausibleEmail(email))
        co_return false;
    const std::optional<ASCAccount> account = appStoreAccount();
    if (!account)
        co_return false;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> jwt = co_await m_stores.appStore.jwt(account->id);
    if (!alive || !jwt)
        co_return false;
    const ASCService client = m_shared.services.clients().appStore;
    const BetaTesterInvitation invitation = co_await client.addBetaTester(email, firstName, lastName, groupID, *jwt);
    co_return invitation.succeeded();
}

bool StoreTeamAccess::isPlausibleEmail(const QString &text)
{
    const QStringList pieces = text.split(u'@', Qt::KeepEmptyParts);
    if (pieces.size() != 2 || pieces.at(0).isEmpty())
        return false;
    const QString &domain = pieces.at(1);
    if (!domain.contains(u'.') || domain.startsWith(u'.') || domain.endsWith(u'.'))
        return false;
    return std::none_of(text.cbegin(), text.cend(), [](QChar character) { return character.isSpace(); });
}

void StoreTeamAccess::inviteTestFlightTester(const QString &request, const QString &email, const QString &firstName,
                                             const QString &lastName, const QString &groupID)
{
    Async::detach(accessInvite(this, &m_shared.state, m_liveness.token(), request, email, firstName, lastName, groupID));
}

// Gives back the stored id without checking that the group is still among those loaded.
QString StoreTeamAccess::lastBetaGroupID() const
{
    return m_shared.context.settings.string(SettingKeys::lastBetaGroupID).value_or(QString());
}

void StoreTeamAccess::rememberBetaGroup(const QString &id)
{
    m_shared.context.settings.set(SettingKeys::lastBetaGroupID, id);
}

#include "moc_StoreTeamAccess.cpp"
