// The revenue card (Polar) and the ad-spend card (Meta ads): connecting with a token checked
// by a live call, forgetting it, the Meta ad account, and the refreshes with their sentences.
// Tokens live in the secret store alone; the model reads them afresh for every call.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Business/BusinessEndpoints.h"
#include "CorvaneServices/Business/MetaAdsService.h"
#include "CorvaneServices/Business/PolarService.h"
#include "CorvaneServices/Secrets/MetaAdsKeychain.h"
#include "CorvaneServices/Secrets/PolarKeychain.h"

#include <QtCore/QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Connects, refreshes and forgets the Polar and Meta ads accounts, turning each service error into
// a sentence for the card's status. The work runs in coroutines that take a liveness token before
// their first wait and test it after each one, before they touch the model again. A refresh or
// connect that finds its card busy returns at once. Meta ads also numbers its refreshes in
// m_metaAdsRefresh, so that changing the account or disconnecting makes a running one drop its
// result. Connecting Meta ads ends in setMetaAdAccount, which starts the first refresh.
QString polarRefreshFailure(PolarError error)
{
    switch (error) {
    case PolarError::unauthorized:
        return u"Polar rejected the token. It may have expired — add a new one in Settings."_s;
    // Leaves the switch instead of returning, so the function still ends in a sentence for a value
    // outside the listed ones. Without a default, a compiler can warn about a new error that has
    // no case.
    case PolarError::network:
        break;
    }
    // "Showing the last update" holds because refreshPolar leaves the snapshot alone on failure;
    // the two must change together.
    return u"Couldn't reach Polar. Showing the last update."_s;
}

// Worded for a token that was just entered and is not stored yet, so it speaks of creating a token
// rather than replacing one.
QString polarConnectFailure(PolarError error)
{
    switch (error) {
    case PolarError::unauthorized:
        return u"Polar rejected this token. Create an organization access token with the metrics:read scope."_s;
    case PolarError::network:
        break;
    }
    return u"Couldn't reach Polar. Check your connection and try again."_s;
}

QString metaAdsRefreshFailure(MetaAdsError error)
{
    switch (error) {
    case MetaAdsError::expired:
        return u"The Meta token expired. Add a new one in Settings."_s;
    case MetaAdsError::unauthorized:
        return u"The token lost access to this ad account."_s;
    case MetaAdsError::network:
        break;
    }
    return u"Couldn't reach Meta. Showing the last update."_s;
}

// The same error reads differently here: connecting lists the accounts, so unauthorized points to
// a missing permission, while a refresh asks about one chosen account and reports lost access to
// it.
QString metaAdsConnectFailure(MetaAdsError error)
{
    switch (error) {
    case MetaAdsError::expired:
        return u"Meta says this token is invalid or expired. Create a new one."_s;
    case MetaAdsError::unauthorized:
        return u"This token is missing the ads_read permission."_s;
    case MetaAdsError::network:
        break;
    }
    return u"Couldn't reach Meta. Check your connection and try again."_s;
}

} // namespace

// Once busy is set, each way out clears it again, except where the model is gone. A new early
// return must do the same, or later refreshes and connects would stop at the busy test.
QCoro::Task<void> AppModel::refreshPolar()
{
    trace("refreshPolar"_L1);
    // Taken before the first co_await, since the model may be destroyed while this coroutine is
    // suspended. The token is a local and can still be asked then; members cannot.
    const LivenessToken alive = m_liveness.token();
    co_await awaitSecrets();
    // The order matters: polar() reads the model, so it may be reached only once alive has been
    // tested.
    if (!alive || polar().busy)
        co_return;
    // Nothing waits between the busy test and this line. Of two refreshes that waited for the
    // secrets together, the second to resume finds the flag set and returns.
    editPolar([](PolarState &state) { state.busy = true; });
    const std::optional<QString> token = co_await PolarKeychain::read(m_factory->secretBackend(), m_factory->secretCache());
    if (!alive)
        co_return;
    // No token and an empty token count as the same. Only the status changes, so figures already
    // on the card stay.
    if (!token || token->isEmpty()) {
        editPolar([](PolarState &state) {
            state.status = u"Add a Polar access token in Settings."_s;
            state.busy = false;
        });
        co_return;
    }
    const QUrl base = m_factory->businessEndpoints().polar;
    const Expected<PolarSnapshot, PolarError> result =
        co_await PolarService::snapshot(*token, now(), QTimeZone::systemTimeZone(), base);
    if (!alive)
        co_return;
    const QString sentence = result ? businessUpdateSentence() : polarRefreshFailure(result.error());
    const QDateTime finished = now();
    // A failure keeps the figures, their time and the connection as they were.
    editPolar([&](PolarState &state) {
        // If an update succeeds at 9:00 and the next one fails at 10:00, stale becomes true while
        // updatedAt still says 9:00; a success at 11:00 clears stale and moves the time.
        state.stale = !result;
        if (result) {
            state.snapshot = *result;
            state.updatedAt = finished;
        }
        state.status = sentence;
        state.busy = false;
    });
}

// Checks the token, stores it, and only then marks the card connected. The token is taken by value
// because a coroutine keeps its own copy of such a parameter, while a reference could dangle after
// the first wait.
QCoro::Task<void> AppModel::connectPolar(QString token)
{
    trace("connectPolar"_L1);
    // Spaces or a line break pasted around the token are dropped; input of spaces alone becomes
    // empty and is ignored without a status.
    const QString trimmed = token.trimmed();
    // A second connect while one runs would race it to the keyring.
    if (trimmed.isEmpty() || polar().busy)
        co_return;
    const LivenessToken alive = m_liveness.token();
    editPolar([](PolarState &state) { state.busy = true; });
    const QUrl base = m_factory->businessEndpoints().polar;
    // Fetching the figures doubles as the check of the token. The result is kept and shown at the
    // end, so connecting needs no second call.
    const Expected<PolarSnapshot, PolarError> result =
        co_await PolarService::snapshot(trimmed, now(), QTimeZone::systemTimeZone(), base);
    if (!alive)
        co_return;
    if (!result) {
        const QString sentence = polarConnectFailure(result.error());
        editPolar([&](PolarState &state) {
            state.status = sentence;
            state.busy = false;
        });
        co_return;
    }
    // Reached only with a token Polar has accepted, so a rejected one never replaces the token
    // already in the keyring.
    const bool stored = co_await PolarKeychain::write(trimmed, m_factory->secretBackend(), m_factory->secretCache());
    if (!alive)
        co_return;
    // Without a stored token later refreshes could not read it, so the fetched figures are dropped
    // and connected is left as it was.
    if (!stored) {
        editPolar([](PolarState &state) {
            state.status = QString(keyringRefusedSentence);
            state.busy = false;
        });
        co_return;
    }
    const QString sentence = businessUpdateSentence();
    const QDateTime finished = now();
    editPolar([&](PolarState &state) {
        state.connected = true;
        state.snapshot = *result;
        state.updatedAt = finished;
        state.status = sentence;
        state.busy = false;
    });
}

// Clears the card at once and removes the token afterwards; a failed removal only puts a sentence
// on the emptied card.
void AppModel::disconnectPolar()
{
    trace("disconnectPolar"_L1);
    setPolar(PolarState());
    // The model is passed as a parameter, not captured. The lambda object is gone at the end of
    // this statement while its coroutine may still be suspended; parameters are copied into the
    // coroutine, captures are not.
    Async::detach([](AppModel *model) -> QCoro::Task<void> {
        const LivenessToken alive = model->m_liveness.token();
        const bool removed = co_await PolarKeychain::remove(model->m_factory->secretBackend(),
                                                            model->m_factory->secretCache());
        if (alive && !removed)
            model->editPolar(
                [](PolarState &state) { state.status = u"The token couldn't be removed from your keyring."_s; });
    }(this));
}

QCoro::Task<void> AppModel::refreshMetaAds()
{
    trace("refreshMetaAds"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await awaitSecrets();
    if (!alive || metaAds().busy)
        co_return;
    // Tagged, so that a change of account or a disconnect drops what this run brings back.
    const quint64 run = ++m_metaAdsRefresh;
    editMetaAds([](MetaAdsState &state) { state.busy = true; });
    const std::optional<QString> token =
        co_await MetaAdsKeychain::read(m_factory->secretBackend(), m_factory->secretCache());
    // If this run is number 5 and the account changes, setMetaAdAccount raises the counter to 6
    // and its own refresh to 7, so 5 no longer matches. Busy is not cleared here: whoever raised
    // the counter has already reset it, and it may now belong to the newer run.
    if (!alive || run != m_metaAdsRefresh)
        co_return;
    const auto stop = [this](const QString &sentence) {
        editMetaAds([&](MetaAdsState &state) {
            state.status = sentence;
            state.busy = false;
        });
    };
    if (!token || token->isEmpty()) {
        stop(u"Add a Meta access token in Settings."_s);
        co_return;
    }
    // One copy of the state, so that the begin, the end and the chosen id compared below belong
    // together.
    const MetaAdsState current = metaAds();
    const auto chosen = std::find_if(current.accounts.cbegin(), current.accounts.cend(),
                                     [&](const MetaAdAccount &account) { return account.id == current.accountID; });
    // Also the case while the account list is still empty, even if an account id is set.
    if (chosen == current.accounts.cend()) {
        stop(u"Choose an ad account in Settings."_s);
        co_return;
    }
    const MetaAdAccount account = *chosen;
    const QUrl base = m_factory->businessEndpoints().metaAds;
    const Expected<MetaAdsSnapshot, MetaAdsError> result =
        co_await MetaAdsService::snapshot(account, *token, now(), QTimeZone::systemTimeZone(), base);
    // Figures of the account chosen before would show under the new one's name; that
    // account's own refresh already runs.
    if (!alive || run != m_metaAdsRefresh || metaAds().accountID != account.id)
        co_return;
    const QString sentence = result ? businessUpdateSentence() : metaAdsRefreshFailure(result.error());
    const QDateTime finished = now();
    editMetaAds([&](MetaAdsState &state) {
        state.stale = !result;
        if (result) {
            state.snapshot = *result;
            state.updatedAt = finished;
        }
        state.status = sentence;
        state.busy = false;
    });
}

// Checks the token by listing its accounts, because no account need be chosen yet. The figures
// follow from the refresh that setMetaAdAccount starts.
QCoro::Task<void> AppModel::connectMetaAds(QString token)
{
    trace("connectMetaAds"_L1);
    const QString trimmed = token.trimmed();
    // A second connect while one runs would race it to the keyring.
    if (trimmed.isEmpty() || metaAds().busy)
        co_return;
    const LivenessToken alive = m_liveness.token();
    editMetaAds([](MetaAdsState &state) { state.busy = true; });
    const QUrl base = m_factory->businessEndpoints().metaAds;
    const Expected<QList<MetaAdAccount>, MetaAdsError> result = co_await MetaAdsService::accounts(trimmed, base);
    if (!alive)
        co_return;
    // Must be cleared before the last line: the refresh started there returns on a busy card, and
    // setMetaAdAccount clears the flag itself only when the account changes.
    editMetaAds([](MetaAdsState &state) { state.busy = false; });
    if (!result) {
        const QString sentence = metaAdsConnectFailure(result.error());
        editMetaAds([&](MetaAdsState &state) { state.status = sentence; });
        co_return;
    }
    const QList<MetaAdAccount> &accounts = *result;
    // A valid token without accounts is not stored. This test also guarantees that constFirst
    // below has an element.
    if (accounts.isEmpty()) {
        editMetaAds([](MetaAdsState &state) {
            state.status = u"This token can't see any ad accounts. Give it ads_read on the account you want."_s;
        });
        co_return;
    }
    const bool stored = co_await MetaAdsKeychain::write(trimmed, m_factory->secretBackend(), m_factory->secretCache());
    if (!alive)
        co_return;
    if (!stored) {
        editMetaAds([](MetaAdsState &state) { state.status = QString(keyringRefusedSentence); });
        co_return;
    }
    // The list has to be in the state before setMetaAdAccount runs, which looks the id up there
    // and does nothing when it is missing.
    editMetaAds([&](MetaAdsState &state) {
        state.connected = true;
        state.accounts = accounts;
    });
    // A new token that still sees the chosen account keeps it.
    const QString current = metaAds().accountID;
    // With account b chosen, a new list of a and b keeps b, while a list of a and c switches to a,
    // the first.
    const bool stillSeen = std::any_of(accounts.cbegin(), accounts.cend(),
                                       [&](const MetaAdAccount &account) { return account.id == current; });
    setMetaAdAccount(stillSeen ? current : accounts.constFirst().id);
}

void AppModel::disconnectMetaAds()
{
    trace("disconnectMetaAds"_L1);
    defaults().remove(SettingKeys::metaAdAccount);
    // Without this, a refresh still waiting for its token would carry on and write its status to
    // the cleared card.
    ++m_metaAdsRefresh;
    setMetaAds(MetaAdsState());
    Async::detach([](AppModel *model) -> QCoro::Task<void> {
        const LivenessToken alive = model->m_liveness.token();
        const bool removed = co_await MetaAdsKeychain::remove(model->m_factory->secretBackend(),
                                                              model->m_factory->secretCache());
        if (alive && !removed)
            model->editMetaAds(
                [](MetaAdsState &state) { state.status = u"The token couldn't be removed from your keyring."_s; });
    }(this));
}

void AppModel::setMetaAdAccount(const QString &id)
{
    trace("setMetaAdAccount"_L1);
    // A local copy keeps the found entry valid across the edit below, as it is still needed for
    // storing.
    const QList<MetaAdAccount> accounts = metaAds().accounts;
    const auto found = std::find_if(accounts.cbegin(), accounts.cend(),
                                    [&](const MetaAdAccount &account) { return account.id == id; });
    if (found == accounts.cend())
        return;
    // Worked out before the edit, which overwrites the id it compares with.
    const bool unchanged = id == metaAds().accountID;
    // A refresh still running for the account chosen before is dropped, and this account's
    // own starts at once instead of waiting for it.
    if (!unchanged)
        ++m_metaAdsRefresh;
    editMetaAds([&](MetaAdsState &state) {
        state.accountID = id;
        // Another account's figures must not show under this one.
        if (!unchanged) {
            state.snapshot.reset();
            state.busy = false;
        }
    });
    // The whole account is stored, not just its id; if encoding gives nothing, the earlier stored
    // value stays.
    const QByteArray stored = Json::encodeBytes(*found);
    if (!stored.isEmpty())
        defaults().set(SettingKeys::metaAdAccount, stored);
    // Also runs when the same account is chosen again; if a refresh is under way then, the new one
    // stops at the busy test.
    Async::detach(refreshMetaAds());
}

// Replaces the account list alone, leaving the chosen account and figures as they are. A missing
// token or a failed call changes nothing and shows no sentence.
QCoro::Task<void> AppModel::loadMetaAdAccounts()
{
    trace("loadMetaAdAccounts"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await awaitSecrets();
    if (!alive)
        co_return;
    const std::optional<QString> token =
        co_await MetaAdsKeychain::read(m_factory->secretBackend(), m_factory->secretCache());
    if (!alive || !token || token->isEmpty())
        co_return;
    const QUrl base = m_factory->businessEndpoints().metaAds;
    const Expected<QList<MetaAdAccount>, MetaAdsError> result = co_await MetaAdsService::accounts(*token, base);
    if (!alive || !result)
        co_return;
    const QList<MetaAdAccount> accounts = *result;
    editMetaAds([&](MetaAdsState &state) { state.accounts = accounts; });
}
