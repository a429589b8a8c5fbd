// The TV remote: the television's address and key, the state read from it and the card's
// commands, each sent to the address the press was made for.
#include "CorvaneFeatures/TVRemote/TVRemoteFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Home/BraviaService.h"
#include "CorvaneServices/Home/TVRemoteService.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// The state object is a child of this feature, so Qt deletes it together with the feature. The
// service is held by reference and has to outlive both.
TVRemoteFeature::TVRemoteFeature(FeatureContext context, TVRemoteService &television, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_television(television)
    , m_state(new TVRemoteFeatureState(this))
{
}

TVRemoteFeature::~TVRemoteFeature()
{
    // Coroutines still waiting on the keyring, the television or the clock hold tokens from this
    // guard. Ending it turns those tokens false, so each returns when it resumes instead of
    // touching members that are gone.
    m_liveness.end();
}

void TVRemoteFeature::load(const SettingsReader &read)
{
    // Only the address is stored; status, key table and applications start empty and are filled by
    // the first refresh, which this call does not start.
    m_state->setTvRemote(TVRemoteState{.host = read.value(SettingKeys::tvRemoteHost)});
}

// Answers from the cache alone, so a key that has not been read yet counts as missing, and so does
// one cached as empty text.
bool TVRemoteFeature::tvRemoteHasKey() const
{
    const CachedSecret known = SecretSlots::tvRemote.cached(m_context.secretCache);
    return known.state == CachedSecret::State::value && !known.value.isEmpty();
}

bool TVRemoteFeature::setTVRemoteHost(const QString &typed)
{
    m_context.traceOperation("setTVRemoteHost"_L1);
    const QString trimmed = typed.trimmed();
    QString host;
    // A blank entry skips the normalisation and leaves the host empty, which is how the address is
    // cleared.
    if (!trimmed.isEmpty()) {
        const std::optional<QString> normalized = BraviaService::normalizedHost(trimmed);
        if (!normalized)
            return false;
        host = *normalized;
    }
    // Compared after normalising, so a different spelling that normalises to the current address
    // is no change and keeps the status, key table and applications already read.
    if (host == m_state->tvRemote().host)
        return true;
    // Replaces the whole state, not just the host, so nothing read from the earlier television
    // stays on the card. This also resets the busy flag, so the refresh below is not turned away
    // by one still running for the old address. The host must be set before that refresh starts,
    // because the refresh reads it from the state.
    m_state->setTvRemote(TVRemoteState{.host = host});
    m_context.settings.set(SettingKeys::tvRemoteHost, host);
    if (!host.isEmpty())
        startTVRemoteRefresh();
    return true;
}

QCoro::Task<QString> TVRemoteFeature::savedKey() const
{
    // Nothing stored and an unreadable keyring alike leave the key empty; nothing of the
    // feature is touched once the read was started.
    co_return (co_await SecretSlots::tvRemote.read(m_context.secrets, m_context.secretCache)).value_or(QString());
}

QCoro::Task<bool> TVRemoteFeature::setTVRemoteKey(QString typed)
{
    m_context.traceOperation("setTVRemoteKey"_L1);
    // Taken before the first wait: afterwards the feature may be gone, and its guard could no
    // longer be asked for a token.
    const LivenessToken alive = m_liveness.token();
    const bool stored = co_await SecretSlots::tvRemote.write(typed.trimmed(), m_context.secrets, m_context.secretCache);
    if (!alive || !stored)
        co_return false;
    // Only started, not awaited: the caller learns that the key was stored, not whether the
    // television accepts it.
    startTVRemoteRefresh();
    co_return true;
}

// Shared by saving and removing; an empty key means removal. The outcome goes from "saving" to
// "saved" or "failed", and the key is taken by value because the coroutine outlives its caller's
// string.
QCoro::Task<void> TVRemoteFeature::storeKey(QString key)
{
    const LivenessToken alive = m_liveness.token();
    m_state->setTvRemoteKeyOutcome(u"saving"_s);
    // Noted before the key is moved into the call below, after which its content can no longer be
    // relied on.
    const bool removing = key.isEmpty();
    const bool stored = co_await setTVRemoteKey(std::move(key));
    if (!alive)
        co_return;
    // After a failure the saved flag keeps its earlier value, since the write did not go through.
    // After a success it is true for a stored key and false for a removed one.
    if (stored)
        m_state->setTvRemoteKeySaved(!removing);
    m_state->setTvRemoteKeyOutcome(stored ? u"saved"_s : u"failed"_s);
}

void TVRemoteFeature::saveTVRemoteKey(const QString &typed)
{
    m_context.traceOperation("saveTVRemoteKey"_L1);
    // Only the remove button removes: an empty or blank key from the field is no key at all.
    if (typed.trimmed().isEmpty())
        return;
    Async::detach(storeKey(typed));
}

void TVRemoteFeature::removeTVRemoteKey()
{
    m_context.traceOperation("removeTVRemoteKey"_L1);
    Async::detach(storeKey(QString()));
}

void TVRemoteFeature::readTVRemoteKeySaved()
{
    // The feature is passed as a parameter rather than captured. A coroutine's parameters are
    // copied into its frame, whereas captures stay in the lambda object, a temporary that is
    // destroyed while the coroutine may still be waiting.
    Async::detach([](TVRemoteFeature *self) -> QCoro::Task<void> {
        const LivenessToken alive = self->m_liveness.token();
        const QString key = co_await self->savedKey();
        if (alive)
            self->m_state->setTvRemoteKeySaved(!key.isEmpty());
    }(this));
}

void TVRemoteFeature::startTVRemoteRefresh()
{
    Async::detach(refreshTVRemote());
}

// Reads the key, then the status, then whichever of key table, model name and applications is
// still lacking. After every wait it checks first that the feature lives and then that the address
// is unchanged; results for another address are dropped.
QCoro::Task<void> TVRemoteFeature::refreshTVRemote()
{
    m_context.traceOperation("refreshTVRemote"_L1);
    const QString host = m_state->tvRemote().host;
    if (host.isEmpty() || m_state->tvRemote().busy)
        co_return;
    // Set before the first wait, so a second call for the same address returns at the check above
    // instead of running alongside this one.
    m_state->editTvRemote([](TVRemoteState &state) { state.busy = true; });
    const LivenessToken alive = m_liveness.token();
    // Whatever the television answers belongs to the address it was asked at.
    const auto current = [this, &host] { return m_state->tvRemote().host == host; };
    const auto edit = [this, &current](auto change) {
        if (current())
            m_state->editTvRemote(change);
    };

    const QString key = co_await savedKey();
    if (!alive)
        co_return;
    // The address may have changed while the key was being read; the television at the old one is
    // then not asked at all.
    if (current()) {
        const BraviaResult<TVStatus> status = co_await m_television.status(host, key);
        if (!alive)
            co_return;
        // A failed status read only sets the message: the last status, the tables and the update
        // time stay as they were, and the remaining reads are skipped.
        if (!status) {
            edit([&](TVRemoteState &state) { state.error = tvRemoteMessage(status.error()); });
        } else if (current()) {
            if (m_state->tvRemote().status != *status)
                m_state->editTvRemote([&](TVRemoteState &state) { state.status = *status; });
            // The table is fetched while it is empty and then kept until the address changes. A
            // failed read leaves it empty, so the next refresh asks again; the model name and the
            // applications follow the same pattern.
            if (m_state->tvRemote().keys.isEmpty()) {
                const BraviaResult<QMap<QString, QString>> keys = co_await m_television.remoteKeys(host, key);
                if (!alive)
                    co_return;
                edit([&](TVRemoteState &state) { state.keys = keys.valueOr({}); });
            }
            if (current() && !m_state->tvRemote().modelName) {
                const BraviaResult<std::optional<QString>> name = co_await m_television.modelName(host, key);
                if (!alive)
                    co_return;
                edit([&](TVRemoteState &state) { state.modelName = name.valueOr(std::nullopt); });
            }
            // Uses the status just received, so a television in standby is not asked for its
            // applications; the list is fetched by a later refresh that finds it on.
            if (current() && m_state->tvRemote().apps.isEmpty() && status->isOn) {
                const BraviaResult<QList<TVApp>> apps = co_await m_television.apps(host, key);
                if (!alive)
                    co_return;
                edit([&](TVRemoteState &state) { state.apps = apps.valueOr({}); });
            }
            const QDateTime updated = m_context.now();
            // Reached once the status was read, even if one of the follow-up reads failed: those
            // failures show no message of their own.
            edit([&](TVRemoteState &state) {
                state.error.reset();
                state.updatedAt = updated;
            });
        }
    }
    // A refresh for an address changed meanwhile leaves the new address's state alone.
    edit([](TVRemoteState &state) { state.busy = false; });
}

QString TVRemoteFeature::tvRemoteMessage(const BraviaError &error)
{
    // Each kind of failure gets one sentence, and an unexpected reply falls through to the last
    // return. A rejection is split by its code: 7 or 40005 says the TV is off or starting up,
    // while any other code, such as 12, says the command wasn't accepted.
    switch (error.kind) {
    case BraviaError::Kind::unreachable:
        return tr("Can't reach the TV. Check it's on and on the same network.");
    case BraviaError::Kind::unauthorized:
        return tr("The TV refused the key. Check the pre-shared key in settings.");
    case BraviaError::Kind::rejected:
        if (error.code == 7 || error.code == 40005)
            return tr("The TV is off or still starting up.");
        return tr("The TV didn't accept that command.");
    case BraviaError::Kind::badResponse:
        break;
    }
    return tr("The TV sent an unexpected reply.");
}

void TVRemoteFeature::runTVCommand(bool refreshAfter, Command command)
{
    const QString host = m_state->tvRemote().host;
    if (host.isEmpty())
        return;
    // The address of the press, whatever happens to it before the key is read.
    Async::detach(runCommand(host, refreshAfter, std::move(command)));
}

// All parameters are taken by value, since the coroutine runs on after runTVCommand has returned.
// The command is called only once the key has been read.
QCoro::Task<void> TVRemoteFeature::runCommand(QString host, bool refreshAfter, Command command)
{
    const LivenessToken alive = m_liveness.token();
    const QString key = co_await savedKey();
    if (!alive)
        co_return;
    const std::optional<BraviaError> failure = co_await command(m_television, host, key);
    if (!alive)
        co_return;
    // A failure of the television at an earlier address is not this one's.
    if (m_state->tvRemote().host == host) {
        // A success clears an error left by an earlier command or refresh, and the state is edited
        // only if there is one to clear.
        if (failure)
            m_state->editTvRemote([&](TVRemoteState &state) { state.error = tvRemoteMessage(*failure); });
        else if (m_state->tvRemote().error)
            m_state->editTvRemote([](TVRemoteState &state) { state.error.reset(); });
    }
    if (!refreshAfter)
        co_return;
    // Failed commands are read back too, so a power, volume or mute state shown ahead of the
    // answer gives way to what the television reports.
    static_cast<void>(co_await Async::sleep(readBackDelay, {}, m_context.clock));
    if (!alive)
        co_return;
    // Reads the address from the state again, so after a change meanwhile it is the new television
    // that is refreshed. It does nothing if a refresh is already under way.
    co_await refreshTVRemote();
}

void TVRemoteFeature::tvTogglePower()
{
    m_context.traceOperation("tvTogglePower"_L1);
    // Without a known status there is no opposite to switch to, so the press is ignored until a
    // refresh has succeeded.
    const std::optional<TVStatus> shown = m_state->tvRemote().status;
    if (!shown || m_state->tvRemote().host.isEmpty())
        return;
    // Starts from a blank status instead of a copy, so the volume and mute shown before the switch
    // are dropped until the read-back brings them again.
    TVStatus next;
    next.isOn = !shown->isOn;
    m_state->editTvRemote([&](TVRemoteState &state) { state.status = next; });
    runTVCommand(true, [on = next.isOn](TVRemoteService &television, QString host, QString key) {
        return television.setPower(std::move(host), std::move(key), on);
    });
}

void TVRemoteFeature::tvStepVolume(bool up)
{
    m_context.traceOperation("tvStepVolume"_L1);
    const std::optional<TVStatus> shown = m_state->tvRemote().status;
    if (shown && shown->volume) {
        TVStatus next = *shown;
        // Keeps the shown volume between 0 and the maximum: with a maximum of 100, 30 up shows 31,
        // 100 up stays at 100 and 0 down stays at 0. The inner max keeps the upper bound from
        // falling below 0, since std::clamp is undefined when its bounds are reversed.
        next.volume = std::clamp(*shown->volume + (up ? 1 : -1), 0, std::max(0, shown->maxVolume));
        next.muted = false;
        m_state->editTvRemote([&](TVRemoteState &state) { state.status = next; });
    }
    // Sent even when no volume is known: the command is a relative step, so only the display ahead
    // of the answer needs the current value.
    runTVCommand(true, [up](TVRemoteService &television, QString host, QString key) {
        return television.stepVolume(std::move(host), std::move(key), up);
    });
}

// Sends the wanted mute state rather than a toggle, which is why it needs a known status. The new
// state is shown at once and corrected by the read-back.
void TVRemoteFeature::tvToggleMute()
{
    m_context.traceOperation("tvToggleMute"_L1);
    const std::optional<TVStatus> shown = m_state->tvRemote().status;
    if (!shown || m_state->tvRemote().host.isEmpty())
        return;
    TVStatus next = *shown;
    next.muted = !shown->muted;
    m_state->editTvRemote([&](TVRemoteState &state) { state.status = next; });
    runTVCommand(true, [muted = next.muted](TVRemoteService &television, QString host, QString key) {
        return television.setMute(std::move(host), std::move(key), muted);
    });
}

void TVRemoteFeature::tvSend(TVRemoteKey key)
{
    m_context.traceOperation("tvSend"_L1);
    const auto found = m_state->tvRemote().keys.constFind(toRaw(key));
    if (found == m_state->tvRemote().keys.cend()) {
        const QString message = tr("This TV doesn't offer that button.");
        m_state->editTvRemote([&](TVRemoteState &state) { state.error = message; });
        return;
    }
    // The code is copied into the command because the key table may be replaced while the stored
    // key is being read. No read-back follows a button press.
    runTVCommand(false, [code = found.value()](TVRemoteService &television, QString host, QString key) {
        return television.send(std::move(host), std::move(key), code);
    });
}

void TVRemoteFeature::tvSend(const QString &key)
{
    // A name that matches no key is dropped without a message, unlike a known key that this
    // television lacks.
    if (const std::optional<TVRemoteKey> known = fromRaw<TVRemoteKey>(key))
        tvSend(*known);
}

void TVRemoteFeature::tvLaunch(const TVApp &app)
{
    m_context.traceOperation("tvLaunch"_L1);
    // The application is captured by value: the caller's object may be gone by the time the
    // command runs.
    runTVCommand(false, [app](TVRemoteService &television, QString host, QString key) {
        return television.launch(std::move(host), std::move(key), app);
    });
}

#include "moc_TVRemoteFeature.cpp"
