#pragma once

// What the four store parts of the stores feature do alike: find the selected account and app,
// store the account list and the summaries, switch the selection, and add, edit and remove an
// account with its secret in the keyring. Each part hands in its `Flow`: its list and selection
// in the state, how the list is stored, what a change of the selected account clears and
// reloads, and its row of the secrets table.

#include "CorvaneFeatures/Stores/StorePartContext.h"
#include "CorvaneFeatures/Stores/StoresState.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/NextTurn.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QUuid>

#include <algorithm>
#include <optional>

namespace StoreAccountFlows {

using namespace Qt::StringLiterals;

/// The upper-case identifier text the stored lists and summaries use.
[[nodiscard]] inline QString identifierText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

/// The account with the selected id, else the first; none for an empty list.
template <typename Account>
std::optional<Account> selectedAccount(const QList<Account> &accounts, const std::optional<QUuid> &selected)
{
    if (selected) {
        for (const Account &account : accounts) {
            if (account.id == *selected)
                return account;
        }
    }
    if (accounts.isEmpty())
        return std::nullopt;
    return accounts.constFirst();
}

/// The app whose `id` is the selected one, else the first; none for an empty list.
template <typename App, typename Id>
std::optional<App> selectedApp(const QList<App> &apps, const std::optional<QString> &selected, Id id)
{
    if (selected) {
        for (const App &app : apps) {
            if (id(app) == *selected)
                return app;
        }
    }
    if (apps.isEmpty())
        return std::nullopt;
    return apps.constFirst();
}

/// The selected id when the list holds it, else the first app's, else none.
template <typename App, typename Id>
std::optional<QString> resolvedSelection(const QList<App> &apps, const std::optional<QString> &selected, Id id)
{
    if (selected && std::any_of(apps.cbegin(), apps.cend(), [&](const App &app) { return id(app) == *selected; }))
        return selected;
    if (apps.isEmpty())
        return std::nullopt;
    return id(apps.constFirst());
}

template <typename Account>
const Account *listedAccount(const QList<Account> &accounts, const QUuid &id)
{
    for (const Account &account : accounts) {
        if (account.id == id)
            return &account;
    }
    return nullptr;
}

template <typename Account>
std::optional<QUuid> accountID(const std::optional<Account> &account)
{
    return account ? std::optional<QUuid>(account->id) : std::nullopt;
}

template <typename Account>
qsizetype accountIndex(const QList<Account> &accounts, const QUuid &id)
{
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        if (accounts.at(i).id == id)
            return i;
    }
    return -1;
}

/// A store family's account list and its selection: a stored UUID wins, whether or not an
/// account has it; otherwise the first account, or none.
template <typename Account>
std::pair<QList<Account>, std::optional<QUuid>> load(const SettingsReader &read, const DataSetting<QList<Account>> &list,
                                                     const TextSetting &selection)
{
    QList<Account> accounts = read.value(list).value_or(QList<Account>());
    std::optional<QUuid> selected = read.identifier(selection);
    if (!selected && !accounts.isEmpty())
        selected = accounts.constFirst().id;
    return {std::move(accounts), selected};
}

/// The summaries stored under the row: a JSON object from account identifier (UUID text) to
/// summary. Empty when absent or when any part does not decode; entries of removed accounts stay.
template <typename Summary>
QMap<QUuid, Summary> loadSummaries(const SettingsStore &defaults, const DataSetting<QMap<QString, Summary>> &row)
{
    const std::optional<QMap<QString, Summary>> stored = SettingsReader(defaults).value(row);
    if (!stored)
        return {};
    QMap<QUuid, Summary> summaries;
    for (auto it = stored->cbegin(); it != stored->cend(); ++it) {
        const QUuid id = QUuid::fromString(it.key());
        if (id.isNull())
            return {};
        summaries.insert(id, it.value());
    }
    return summaries;
}

/// Writes the list, then the selection (removed when none); an unencodable list is left.
template <typename Account>
void persistAccounts(SettingsStore &defaults, const QList<Account> &accounts, const std::optional<QUuid> &selected,
                     const DataSetting<QList<Account>> &list, const TextSetting &selection)
{
    const QByteArray encoded = Json::encodeBytes(accounts);
    if (!encoded.isEmpty())
        defaults.set(list, encoded);
    if (selected)
        defaults.set(selection, identifierText(*selected));
    else
        defaults.remove(selection);
}

/// `summaries` with `summary` kept for `account`, written under `row`.
template <typename Summary>
QMap<QUuid, Summary> keepSummary(SettingsStore &defaults, QMap<QUuid, Summary> summaries, const QUuid &account,
                                 const Summary &summary, const DataSetting<QMap<QString, Summary>> &row)
{
    summaries.insert(account, summary);
    QMap<QString, Summary> byText;
    for (auto it = summaries.cbegin(); it != summaries.cend(); ++it)
        byText.insert(identifierText(it.key()), it.value());
    const QByteArray encoded = Json::encodeBytes(byText);
    if (!encoded.isEmpty())
        defaults.set(row, encoded);
    return summaries;
}

/// Whether switching to `id` changes anything: it is listed and not the one selected.
template <typename Account>
bool accountSwitches(const QList<Account> &accounts, const std::optional<QUuid> &selected, const QUuid &id)
{
    return listedAccount(accounts, id) && selected != id;
}

template <typename App, typename Id>
bool appSwitches(const QList<App> &apps, const std::optional<QString> &selected, const QString &id, Id appID)
{
    const bool listed = std::any_of(apps.cbegin(), apps.cend(), [&](const App &app) { return appID(app) == id; });
    return listed && selected != id;
}

/// The sentence of a run without an account or credential: add one while the list is empty.
[[nodiscard]] inline QString signInStatus(bool noAccounts, const QString &addSentence, const QString &signInSentence)
{
    return noAccounts ? addSentence : signInSentence;
}

/// Runs `refresh` of `part` on the next turn of the event loop, so the caller returns first.
template <typename Part>
QCoro::Task<void> later(Part *part, LivenessToken alive, QCoro::Task<void> (Part::*refresh)())
{
    co_await NextTurn();
    if (!alive)
        co_return;
    co_await (part->*refresh)();
}

/// "Team 3" for an empty name while two accounts are listed; a name of blanks stays (the
/// record trims it to nothing).
[[nodiscard]] inline QString accountName(const QString &typed, QStringView prefix, qsizetype listed)
{
    if (!typed.isEmpty())
        return typed;
    return prefix.toString() + QString::number(listed + 1);
}

/// The state of `part` and the part itself, through its Flow.
template <typename Flow>
StoresState &stateOf(typename Flow::Part &part)
{
    return (part.*Flow::shared).state;
}

/// Lists `account`, checked already, once the keyring took its secret; it becomes the
/// selected one when none was. An account whose secret the keyring refused could never sign
/// in: nothing is listed then.
template <typename Flow>
QCoro::Task<std::optional<QUuid>> add(typename Flow::Part *part, typename Flow::Account account, QString secret)
{
    const LivenessToken alive = (part->*Flow::liveness).token();
    FeatureContext &context = (part->*Flow::shared).context;
    const bool stored = co_await Flow::keyring.write(account.id, secret, context.secrets, context.secretCache);
    if (!alive || !stored)
        co_return std::nullopt;
    StoresState &state = stateOf<Flow>(*part);
    QList<typename Flow::Account> accounts = (state.*Flow::accounts)();
    accounts.append(account);
    (state.*Flow::setAccounts)(accounts);
    const bool selects = !(state.*Flow::selectedID)();
    if (selects)
        (state.*Flow::setSelectedID)(account.id);
    (part->*Flow::persist)();
    if (selects && Flow::refreshesNewAccount)
        Async::detach(later(part, alive, Flow::refresh));
    co_return account.id;
}

/// Applies `edit`, checked already, to account `id` once the keyring took the new secret (an
/// empty one keeps the stored secret); the selected account's apps are then loaded again.
template <typename Flow, typename Edit>
QCoro::Task<bool> update(typename Flow::Part *part, QUuid id, QString secret, Edit edit)
{
    const LivenessToken alive = (part->*Flow::liveness).token();
    FeatureContext &context = (part->*Flow::shared).context;
    if (!secret.isEmpty()) {
        const bool stored = co_await Flow::keyring.write(id, secret, context.secrets, context.secretCache);
        if (!alive || !stored)
            co_return false;
    }
    // The account may have gone while the keyring answered.
    StoresState &state = stateOf<Flow>(*part);
    QList<typename Flow::Account> accounts = (state.*Flow::accounts)();
    const qsizetype current = accountIndex(accounts, id);
    if (current < 0)
        co_return false;
    edit(accounts[current]);
    (state.*Flow::setAccounts)(accounts);
    (part->*Flow::persist)();
    if ((state.*Flow::selectedID)() == id) {
        (part->*Flow::resetApps)();
        Async::detach(later(part, alive, Flow::refresh));
    }
    co_return true;
}

/// Deletes account `id`'s secret and only then unlists the account; when it was the selected
/// one, the first account left is selected and loaded. A key the keyring keeps leaves the
/// account listed, so it can still be removed once the keyring lets it, and the card says so.
template <typename Flow>
QCoro::Task<void> remove(typename Flow::Part *part, QUuid id)
{
    const LivenessToken alive = (part->*Flow::liveness).token();
    FeatureContext &context = (part->*Flow::shared).context;
    const bool deleted = co_await Flow::keyring.remove(id, context.secrets, context.secretCache);
    if (!alive)
        co_return;
    StoresState &state = stateOf<Flow>(*part);
    const QString store = Flow::code.toString();
    if (!deleted) {
        state.setStoreAccountRemovalProblem(
            store + u":The key couldn\u2019t be removed from your keyring, so the account stays listed. "
                    "Unlock the keyring (or start it) and remove the account again."_s);
        co_return;
    }
    if (state.storeAccountRemovalProblem().startsWith(store + u':'))
        state.setStoreAccountRemovalProblem(QString());
    QList<typename Flow::Account> accounts = (state.*Flow::accounts)();
    accounts.removeIf([&](const typename Flow::Account &account) { return account.id == id; });
    (state.*Flow::setAccounts)(accounts);
    if ((state.*Flow::selectedID)() == id) {
        (state.*Flow::setSelectedID)(accounts.isEmpty() ? std::nullopt : std::optional(accounts.constFirst().id));
        (part->*Flow::resetApps)();
        if ((state.*Flow::selectedID)())
            Async::detach(later(part, alive, Flow::refresh));
    }
    (part->*Flow::persist)();
}

/// Switches to account `id` when it is listed and not selected: stores the choice, clears the
/// shown apps and loads the new account's. The stored selected app is left for the refresh.
template <typename Flow>
void select(typename Flow::Part *part, const QUuid &id)
{
    StoresState &state = stateOf<Flow>(*part);
    if (!accountSwitches((state.*Flow::accounts)(), (state.*Flow::selectedID)(), id))
        return;
    (state.*Flow::setSelectedID)(id);
    (part->*Flow::resetApps)();
    (part->*Flow::persist)();
    Async::detach(later(part, (part->*Flow::liveness).token(), Flow::refresh));
}

/// Tracks `text`, trimmed, under the selected account and loads it; empty or tracked
/// already: nothing.
template <typename Flow>
void track(typename Flow::Part *part, const QString &text)
{
    StoresState &state = stateOf<Flow>(*part);
    const QString tracked = text.trimmed();
    const std::optional<typename Flow::Account> account = selectedAccount((state.*Flow::accounts)(), (state.*Flow::selectedID)());
    if (tracked.isEmpty() || !account || ((*account).*Flow::tracked).contains(tracked))
        return;
    QList<typename Flow::Account> accounts = (state.*Flow::accounts)();
    (accounts[accountIndex(accounts, account->id)].*Flow::tracked).append(tracked);
    (state.*Flow::setAccounts)(accounts);
    (part->*Flow::persist)();
    Async::detach(later(part, (part->*Flow::liveness).token(), Flow::refresh));
}

/// Stops tracking `text` under the selected account; the app shown goes with it.
template <typename Flow>
void untrack(typename Flow::Part *part, const QString &text)
{
    StoresState &state = stateOf<Flow>(*part);
    const std::optional<typename Flow::Account> account = selectedAccount((state.*Flow::accounts)(), (state.*Flow::selectedID)());
    if (!account)
        return;
    QList<typename Flow::Account> accounts = (state.*Flow::accounts)();
    (accounts[accountIndex(accounts, account->id)].*Flow::tracked).removeAll(text);
    (state.*Flow::setAccounts)(accounts);
    if ((state.*Flow::selectedAppID)() == text)
        (part->*Flow::resetApps)();
    (part->*Flow::persist)();
}

/// The identifiers of the listed accounts.
template <typename Account>
QList<QUuid> identifiers(const QList<Account> &accounts)
{
    QList<QUuid> ids;
    ids.reserve(accounts.size());
    for (const Account &account : accounts)
        ids.append(account.id);
    return ids;
}

/// Reads the secrets of the accounts `ids` of one slot into the cache, one after another.
/// Arguments by value: the backend and the cache are the application's and outlive the call.
inline QCoro::Task<void> readSecrets(SecretSlot slot, QList<QUuid> ids, SecretBackend *backend, SecretCache *cache)
{
    for (const QUuid &id : std::as_const(ids))
        co_await slot.read(id, *backend, *cache);
}

} // namespace StoreAccountFlows
