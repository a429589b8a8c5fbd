// Revenue and ad spend: a token is kept only after its service took it, every refresh words
// its outcome, and a failure keeps the figures, their time and the connection as they were.
#include "CorvaneFeatures/Revenue/RevenueFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Business/MetaAdsService.h"
#include "CorvaneServices/Business/PolarService.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// Said when the keyring refuses to keep a checked token; nothing is stored elsewhere.
constexpr QLatin1StringView keyringRefusedSentence{
    "The token couldn't be saved in your keyring, so it isn't kept. Unlock the keyring and try again."};

// Wording for a refresh that failed while older figures may still be on the card. The switch has
// no default, so a compiler can warn when PolarError gains a value; network breaks out to the
// return at the end.
QString polarRefreshFailure(PolarError error)
{
    switch (error) {
    case PolarError::unauthorized:
        return u"Polar rejected the token. It may have expired — add a new one in Settings."_s;
    case PolarError::network:
        break;
    }
    return u"Couldn't reach Polar. Showing the last update."_s;
}

// The same errors as in polarRefreshFailure(), worded for a token just entered: unauthorized names
// the scope the token needs, and network speaks of no earlier update.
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

// A token that ran out and one that lost its rights need different steps from the user, so each
// has its own sentence; network reaches the last return.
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

// While connecting, expired also stands for a token that was never valid, and unauthorized for a
// missing permission rather than lost access.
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

// Only a reference to the event is kept, so it must outlive the feature. The state is a QObject
// child of the feature and is deleted with it.
RevenueFeature::RevenueFeature(FeatureContext context, RevenueEndpoints endpoints, OneShotEvent &secretsRead,
                               QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_endpoints(std::move(endpoints))
    , m_secretsRead(secretsRead)
    , m_state(new RevenueState(this))
{
}

RevenueFeature::~RevenueFeature()
{
    // Ended before any member is destroyed, so a coroutine that resumes later finds its token
    // false and returns without touching the feature.
    m_liveness.end();
}

QString RevenueFeature::updateSentence() const
{
    // The time comes from the context's clock and is made local before formatting: 12:05 UTC at
    // two hours ahead reads "Updated 14:05" where the short form uses 24 hours.
    return u"Updated "_s + QLocale::system().toString(m_context.now().toLocalTime().time(), QLocale::ShortFormat);
}

void RevenueFeature::load(const SettingsReader &read)
{
    // With nothing stored the state stays as it is. The one-entry list matters: reloadMetaAds()
    // looks for accountID among the accounts and would otherwise ask the user to choose one.
    if (const std::optional<MetaAdAccount> account = read.value(SettingKeys::metaAdAccount)) {
        m_state->editMetaAds([&](MetaAdsState &ads) {
            ads.accounts = {*account};
            ads.accountID = account->id;
        });
    }
}

void RevenueFeature::applyStoredTokens(bool polarStored, bool metaAdsStored)
{
    // Edited in place, so each card hears of it even when nothing changed.
    m_state->editPolar([polarStored](PolarState &state) { state.connected = polarStored; });
    m_state->editMetaAds([metaAdsStored](MetaAdsState &state) { state.connected = metaAdsStored; });
}

void RevenueFeature::refreshPolar()
{
    Async::detach(reloadPolar());
}

QCoro::Task<void> RevenueFeature::reloadPolar()
{
    m_context.traceOperation("refreshPolar"_L1);
    // Every wait below is followed by a check of this token, since the feature can be destroyed
    // while the coroutine is suspended.
    const LivenessToken alive = m_liveness.token();
    co_await m_secretsRead.wait();
    // Busy is tested after the wait, and nothing suspends between the test and setting it. If two
    // reloads wait for the secrets at start, the first to resume sets busy and the second returns.
    if (!alive || m_state->polar().busy)
        co_return;
    m_state->editPolar([](PolarState &state) { state.busy = true; });
    const std::optional<QString> token = co_await SecretSlots::polar.read(m_context.secrets, m_context.secretCache);
    if (!alive)
        co_return;
    // A missing token and an empty one are treated alike. Busy has to be cleared on this way out
    // too, or every later reload and connect would return early.
    if (!token || token->isEmpty()) {
        m_state->editPolar([](PolarState &state) {
            state.status = u"Add a Polar access token in Settings."_s;
            state.busy = false;
        });
        co_return;
    }
    const Expected<PolarSnapshot, PolarError> result =
        co_await PolarService::snapshot(*token, m_context.now(), QTimeZone::systemTimeZone(), m_endpoints.polar);
    if (!alive)
        co_return;
    // Both the sentence and the time are taken after the call, so they tell when the figures
    // arrived, not when they were asked for.
    const QString sentence = result ? updateSentence() : polarRefreshFailure(result.error());
    const QDateTime finished = m_context.now();
    // A failure keeps the figures, their time and the connection as they were.
    m_state->editPolar([&](PolarState &state) {
        // After a network failure, for example, stale turns true and the status changes, while
        // snapshot and updatedAt keep their last values. The next success sets stale back to
        // false.
        state.stale = !result;
        if (result) {
            state.snapshot = *result;
            state.updatedAt = finished;
        }
        state.status = sentence;
        state.busy = false;
    });
}

void RevenueFeature::connectPolar(const QString &token)
{
    // The coroutine takes its token by value, so its own copy lives on after the caller's string
    // is gone.
    Async::detach(connectPolarToken(token));
}

QCoro::Task<void> RevenueFeature::connectPolarToken(QString token)
{
    m_context.traceOperation("connectPolar"_L1);
    // Pasted text often carries spaces or a line break; the trimmed form is both what Polar checks
    // and what the keyring gets. Text of blanks alone ends here without a message.
    const QString trimmed = token.trimmed();
    // A second connect while one runs would race it to the keyring.
    if (trimmed.isEmpty() || m_state->polar().busy)
        co_return;
    const LivenessToken alive = m_liveness.token();
    // Set before the first wait, so a refresh or second connect started meanwhile sees it and
    // returns.
    m_state->editPolar([](PolarState &state) { state.busy = true; });
    const Expected<PolarSnapshot, PolarError> result =
        co_await PolarService::snapshot(trimmed, m_context.now(), QTimeZone::systemTimeZone(), m_endpoints.polar);
    if (!alive)
        co_return;
    // Nothing has been written yet, so a token stored earlier stays in the keyring, and connected
    // and the figures keep their values.
    if (!result) {
        const QString sentence = polarConnectFailure(result.error());
        m_state->editPolar([&](PolarState &state) {
            state.status = sentence;
            state.busy = false;
        });
        co_return;
    }
    // Reached only with a token Polar has just accepted. Busy stays set during the write, which
    // keeps a reload from reading the slot halfway through.
    const bool stored = co_await SecretSlots::polar.write(trimmed, m_context.secrets, m_context.secretCache);
    if (!alive)
        co_return;
    if (!stored) {
        m_state->editPolar([](PolarState &state) {
            state.status = QString(keyringRefusedSentence);
            state.busy = false;
        });
        co_return;
    }
    const QString sentence = updateSentence();
    const QDateTime finished = m_context.now();
    // The snapshot that proved the token also fills the card, so no second request is needed. All
    // fields change in one edit, and connected turns true only after the keyring has taken the
    // token.
    m_state->editPolar([&](PolarState &state) {
        state.connected = true;
        state.snapshot = *result;
        state.updatedAt = finished;
        state.status = sentence;
        state.busy = false;
    });
}

void RevenueFeature::disconnectPolar()
{
    m_context.traceOperation("disconnectPolar"_L1);
    // The card is emptied at once, without waiting for the keyring; a removal that fails only adds
    // its sentence afterwards.
    m_state->setPolar(PolarState());
    // The feature is passed as a parameter, not captured: the lambda object dies at the end of
    // this statement, while parameters are copied into the coroutine's frame and survive its
    // waits.
    Async::detach([](RevenueFeature *feature) -> QCoro::Task<void> {
        const LivenessToken alive = feature->m_liveness.token();
        const bool removed = co_await SecretSlots::polar.remove(feature->m_context.secrets, feature->m_context.secretCache);
        if (alive && !removed)
            feature->m_state->editPolar(
                [](PolarState &state) { state.status = u"The token couldn't be removed from your keyring."_s; });
    }(this));
}

void RevenueFeature::refreshMetaAds()
{
    Async::detach(reloadMetaAds());
}

QCoro::Task<void> RevenueFeature::reloadMetaAds()
{
    m_context.traceOperation("refreshMetaAds"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await m_secretsRead.wait();
    if (!alive || m_state->metaAds().busy)
        co_return;
    // Tagged, so that a change of account or a disconnect drops what this run brings back.
    const quint64 run = ++m_metaAdsRefresh;
    m_state->editMetaAds([](MetaAdsState &state) { state.busy = true; });
    const std::optional<QString> token = co_await SecretSlots::metaAds.read(m_context.secrets, m_context.secretCache);
    // If this run is 3 and a disconnect raises the counter to 4, the run ends here. It leaves busy
    // alone, because the state by then belongs to whoever raised the counter.
    if (!alive || run != m_metaAdsRefresh)
        co_return;
    // Shared end for the cases where no request can be made: it words the reason and clears busy
    // together, leaving figures and connection untouched.
    const auto stop = [this](const QString &sentence) {
        m_state->editMetaAds([&](MetaAdsState &state) {
            state.status = sentence;
            state.busy = false;
        });
    };
    if (!token || token->isEmpty()) {
        stop(u"Add a Meta access token in Settings."_s);
        co_return;
    }
    // A copy of the state, read after the token arrived, so the choice is the current one and the
    // iterators below stay valid whatever happens to the live state.
    const MetaAdsState current = m_state->metaAds();
    const auto chosen = std::find_if(current.accounts.cbegin(), current.accounts.cend(),
                                     [&](const MetaAdAccount &account) { return account.id == current.accountID; });
    // Also reached when an account is chosen but absent from the list, as after
    // reloadMetaAdAccounts() brought a list without it.
    if (chosen == current.accounts.cend()) {
        stop(u"Choose an ad account in Settings."_s);
        co_return;
    }
    // Kept by value across the request, so that its id can be compared with the account chosen
    // when the answer comes.
    const MetaAdAccount account = *chosen;
    const Expected<MetaAdsSnapshot, MetaAdsError> result = co_await MetaAdsService::snapshot(
        account, *token, m_context.now(), QTimeZone::systemTimeZone(), m_endpoints.metaAds);
    // Figures of the account chosen before would show under the new one's name; that
    // account's own refresh already runs.
    if (!alive || run != m_metaAdsRefresh || m_state->metaAds().accountID != account.id)
        co_return;
    const QString sentence = result ? updateSentence() : metaAdsRefreshFailure(result.error());
    const QDateTime finished = m_context.now();
    m_state->editMetaAds([&](MetaAdsState &state) {
        // Same rule as for Polar: only a success replaces the figures and their time, and a
        // failure marks them stale.
        state.stale = !result;
        if (result) {
            state.snapshot = *result;
            state.updatedAt = finished;
        }
        state.status = sentence;
        state.busy = false;
    });
}

void RevenueFeature::connectMetaAds(const QString &token)
{
    Async::detach(connectMetaAdsToken(token));
}

QCoro::Task<void> RevenueFeature::connectMetaAdsToken(QString token)
{
    m_context.traceOperation("connectMetaAds"_L1);
    const QString trimmed = token.trimmed();
    // A second connect while one runs would race it to the keyring.
    if (trimmed.isEmpty() || m_state->metaAds().busy)
        co_return;
    const LivenessToken alive = m_liveness.token();
    m_state->editMetaAds([](MetaAdsState &state) { state.busy = true; });
    // Listing the accounts serves as the check of the token and supplies the picker's choices in
    // one call.
    const Expected<QList<MetaAdAccount>, MetaAdsError> result =
        co_await MetaAdsService::accounts(trimmed, m_endpoints.metaAds);
    if (!alive)
        co_return;
    m_state->editMetaAds([](MetaAdsState &state) { state.busy = false; });
    if (!result) {
        const QString sentence = metaAdsConnectFailure(result.error());
        m_state->editMetaAds([&](MetaAdsState &state) { state.status = sentence; });
        co_return;
    }
    const QList<MetaAdAccount> &accounts = *result;
    // Meta accepted the token here, but without an account there is nothing to show, so it isn't
    // stored. This return also guarantees that constFirst() below has an element.
    if (accounts.isEmpty()) {
        m_state->editMetaAds([](MetaAdsState &state) {
            state.status = u"This token can't see any ad accounts. Give it ads_read on the account you want."_s;
        });
        co_return;
    }
    const bool stored = co_await SecretSlots::metaAds.write(trimmed, m_context.secrets, m_context.secretCache);
    if (!alive)
        co_return;
    if (!stored) {
        m_state->editMetaAds([](MetaAdsState &state) { state.status = QString(keyringRefusedSentence); });
        co_return;
    }
    // The new list must be in the state before setMetaAdAccount() runs, since that method looks
    // the id up there and returns without storing or refreshing when it isn't found.
    m_state->editMetaAds([&](MetaAdsState &state) {
        state.connected = true;
        state.accounts = accounts;
    });
    // A new token that still sees the chosen account keeps it.
    const QString current = m_state->metaAds().accountID;
    // With "act_2" chosen, a list of act_1 and act_2 keeps act_2, while a list of act_1 and act_3
    // falls back to act_1, the first.
    const bool stillSeen = std::any_of(accounts.cbegin(), accounts.cend(),
                                       [&](const MetaAdAccount &account) { return account.id == current; });
    // Goes through the ordinary choice even when the account is unchanged, because that also saves
    // it and starts the refresh that brings the figures.
    setMetaAdAccount(stillSeen ? current : accounts.constFirst().id);
}

void RevenueFeature::disconnectMetaAds()
{
    m_context.traceOperation("disconnectMetaAds"_L1);
    // Without this, load() would put the forgotten account back at the next start.
    m_context.settings.remove(SettingKeys::metaAdAccount);
    // Raised so that a refresh waiting on the keyring or on Meta drops its result instead of
    // filling the emptied card.
    ++m_metaAdsRefresh;
    m_state->setMetaAds(MetaAdsState());
    Async::detach([](RevenueFeature *feature) -> QCoro::Task<void> {
        const LivenessToken alive = feature->m_liveness.token();
        const bool removed =
            co_await SecretSlots::metaAds.remove(feature->m_context.secrets, feature->m_context.secretCache);
        if (alive && !removed)
            feature->m_state->editMetaAds(
                [](MetaAdsState &state) { state.status = u"The token couldn't be removed from your keyring."_s; });
    }(this));
}

void RevenueFeature::setMetaAdAccount(const QString &id)
{
    m_context.traceOperation("setMetaAdAccount"_L1);
    // A local copy, because found points into it and is still used after the state has been
    // edited.
    const QList<MetaAdAccount> accounts = m_state->metaAds().accounts;
    const auto found = std::find_if(accounts.cbegin(), accounts.cend(),
                                    [&](const MetaAdAccount &account) { return account.id == id; });
    if (found == accounts.cend())
        return;
    // Worked out before the edit below, which overwrites accountID and would make the comparison
    // true every time.
    const bool unchanged = id == m_state->metaAds().accountID;
    // A refresh still running for the account chosen before is dropped, and this account's
    // own starts at once instead of waiting for it.
    if (!unchanged)
        ++m_metaAdsRefresh;
    m_state->editMetaAds([&](MetaAdsState &state) {
        state.accountID = id;
        // Another account's figures must not show under this one.
        if (!unchanged) {
            // Clearing busy goes with raising the counter: the dropped run won't clear it, and
            // reloadMetaAds() below would return at once if it were still set.
            state.snapshot.reset();
            state.busy = false;
        }
    });
    // The whole account is stored, not just its id, so load() can restore it without asking Meta.
    // An empty encoding is not written, which leaves the earlier setting in place.
    const QByteArray stored = Json::encodeBytes(*found);
    if (!stored.isEmpty())
        m_context.settings.set(SettingKeys::metaAdAccount, stored);
    // For an unchanged account a refresh already running keeps busy set, so this call is dropped
    // and the running one delivers.
    Async::detach(reloadMetaAds());
}

void RevenueFeature::loadMetaAdAccounts()
{
    Async::detach(reloadMetaAdAccounts());
}

QCoro::Task<void> RevenueFeature::reloadMetaAdAccounts()
{
    m_context.traceOperation("loadMetaAdAccounts"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await m_secretsRead.wait();
    if (!alive)
        co_return;
    const std::optional<QString> token = co_await SecretSlots::metaAds.read(m_context.secrets, m_context.secretCache);
    // The picker's list is an extra, so a missing token ends quietly here, as a failed request
    // does below; neither touches status or busy, and the old list stays.
    if (!alive || !token || token->isEmpty())
        co_return;
    const Expected<QList<MetaAdAccount>, MetaAdsError> result =
        co_await MetaAdsService::accounts(*token, m_endpoints.metaAds);
    if (!alive || !result)
        co_return;
    const QList<MetaAdAccount> accounts = *result;
    // Only the list is replaced. If the chosen account is no longer in it, accountID still stays,
    // and the next refresh asks the user to choose.
    m_state->editMetaAds([&](MetaAdsState &state) { state.accounts = accounts; });
}

QCoro::Task<void> RevenueFeature::readStoredPolarToken()
{
    // The value read is dropped on purpose: what counts is the cache it leaves filled for
    // applyStoredSecrets().
    co_await SecretSlots::polar.read(m_context.secrets, m_context.secretCache);
}

QCoro::Task<void> RevenueFeature::readStoredMetaAdsToken()
{
    co_await SecretSlots::metaAds.read(m_context.secrets, m_context.secretCache);
}

void RevenueFeature::applyStoredSecrets()
{
    // Asks the cache alone, so the two reads must have finished first. Connected then means that a
    // token was found, not that its service still accepts it.
    applyStoredTokens(SecretSlots::polar.isCached(m_context.secretCache),
                      SecretSlots::metaAds.isCached(m_context.secretCache));
}

#include "moc_RevenueFeature.cpp"
