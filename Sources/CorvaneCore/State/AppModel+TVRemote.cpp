// The TV remote: the television's address and key, the state read from it and the card's
// commands, each through a client made for that use.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Secrets/TVRemoteKeychain.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// The pause between a power, volume or mute command's answer and the read-back.
constexpr double readBackDelay = 0.35;

} // namespace

// Answers without waiting by asking the secret cache alone, so it is false until a value has been
// cached, even if a key is stored. A cached empty value counts as no key too.
bool AppModel::tvRemoteHasKey() const
{
    const IntegrationSecretKeychain keychain(TVRemoteKeychain::service.toString(), m_factory->secretBackend(),
                                             m_factory->secretCache());
    const CachedSecret known = m_factory->secretCache().cached(keychain.cacheKey(TVRemoteKeychain::identifier));
    return known.state == CachedSecret::State::value && !known.value.isEmpty();
}

// Returns false only when the typed text can't be normalized, and then the old address stays.
// Blank text is valid and clears the address. Typing the address already in use returns true
// without a new refresh.
bool AppModel::setTVRemoteHost(const QString &typed)
{
    trace("setTVRemoteHost"_L1);
    const QString trimmed = typed.trimmed();
    QString host;
    if (!trimmed.isEmpty()) {
        const std::optional<QString> normalized = BraviaService::normalizedHost(trimmed);
        if (!normalized)
            return false;
        host = *normalized;
    }
    if (host == tvRemote().host)
        return true;
    // The whole state is replaced, so status, keys, apps, model name and error of the previous
    // television go with its address. busy is cleared as well, which lets the refresh below start
    // even if one for the old address is still waiting. The new host must be in place first,
    // because refreshTVRemote reads it from the state.
    setTvRemote(TVRemoteState{.host = host});
    defaults().set(SettingKeys::tvRemoteHost, host);
    if (!host.isEmpty())
        startTVRemoteRefresh();
    return true;
}

// Saves the trimmed key and, once it is stored, starts a refresh so that the new key is tried at
// once. removeTVRemoteKey calls it with an empty string, so blank text must be stopped by the
// caller if it isn't meant as a removal, as saveTVRemoteKey does.
QCoro::Task<bool> AppModel::setTVRemoteKey(QString typed)
{
    trace("setTVRemoteKey"_L1);
    const LivenessToken alive = m_liveness.token();
    const bool stored = co_await TVRemoteKeychain::saveKey(typed.trimmed(), m_factory->secretBackend(),
                                                           m_factory->secretCache());
    // alive is tested before anything touches the model again: it may have been destroyed during
    // the wait, and startTVRemoteRefresh needs it.
    if (!alive || !stored)
        co_return false;
    startTVRemoteRefresh();
    co_return true;
}

void AppModel::saveTVRemoteKey(const QString &typed)
{
    trace("saveTVRemoteKey"_L1);
    // Only the remove button removes: an empty or blank key from the field is no key at all.
    if (typed.trimmed().isEmpty())
        return;
    // The lambda captures nothing and takes the model and key as parameters. Parameters are kept
    // in the coroutine's own frame, while captures would die with the temporary lambda at the
    // first suspension.
    Async::detach([](AppModel *self, QString key) -> QCoro::Task<void> {
        const LivenessToken alive = self->m_liveness.token();
        self->setTvRemoteKeyOutcome(u"saving"_s);
        const bool stored = co_await self->setTVRemoteKey(key);
        if (!alive)
            co_return;
        if (stored)
            self->setTvRemoteKeySaved(true);
        self->setTvRemoteKeyOutcome(stored ? u"saved"_s : u"failed"_s);
    }(this, typed));
}

// Removal is a save of an empty key, so it passes through the same outcomes as saving: "saving",
// then "saved" or "failed". The saved flag drops only after the removal succeeded.
void AppModel::removeTVRemoteKey()
{
    trace("removeTVRemoteKey"_L1);
    Async::detach([](AppModel *self) -> QCoro::Task<void> {
        const LivenessToken alive = self->m_liveness.token();
        self->setTvRemoteKeyOutcome(u"saving"_s);
        const bool removed = co_await self->setTVRemoteKey(QString());
        if (!alive)
            co_return;
        if (removed)
            self->setTvRemoteKeySaved(false);
        self->setTvRemoteKeyOutcome(removed ? u"saved"_s : u"failed"_s);
    }(this));
}

// Reads the key through the keychain helper and publishes only whether there is one; the key
// itself never enters the model's state.
void AppModel::readTVRemoteKeySaved()
{
    Async::detach([](AppModel *self) -> QCoro::Task<void> {
        const LivenessToken alive = self->m_liveness.token();
        const QString key = co_await TVRemoteKeychain::savedKey(self->m_factory->secretBackend(),
                                                                self->m_factory->secretCache());
        if (alive)
            self->setTvRemoteKeySaved(!key.isEmpty());
    }(this));
}

// Makes a client from the current host and the saved key, or nothing when no host is set. An empty
// key still gives a client. The host is copied before the wait, so a change of address meanwhile
// doesn't reach this client, and nothing of the model is used after the wait.
QCoro::Task<std::optional<BraviaService>> AppModel::bravia() const
{
    const QString host = tvRemote().host;
    if (host.isEmpty())
        co_return std::nullopt;
    QString key = co_await TVRemoteKeychain::savedKey(m_factory->secretBackend(), m_factory->secretCache());
    co_return BraviaService(host, std::move(key));
}

void AppModel::startTVRemoteRefresh()
{
    Async::detach(refreshTVRemote());
}

// Asks for the status first and stops there if that fails. Keys, model name and apps are asked for
// only while they are missing, so a later refresh usually costs one request. After each wait the
// model must still be alive and the address unchanged before anything is written.
QCoro::Task<void> AppModel::refreshTVRemote()
{
    trace("refreshTVRemote"_L1);
    const QString host = tvRemote().host;
    // A refresh asked for while one is running is dropped, not queued.
    if (host.isEmpty() || tvRemote().busy)
        co_return;
    // Set before the first wait, so that a second call arriving during it sees the flag and
    // leaves.
    editTvRemote([](TVRemoteState &state) { state.busy = true; });
    const LivenessToken alive = m_liveness.token();
    // Whatever the television answers belongs to the address it was asked at.
    const auto current = [this, &host] { return tvRemote().host == host; };

    const std::optional<BraviaService> client = co_await bravia();
    if (!alive)
        co_return;
    if (client && client->host() == host) {
        const BraviaResult<TVStatus> status = co_await client->status();
        if (!alive)
            co_return;
        // A failed status request changes only the error; the last known status stays on the card.
        if (!status) {
            if (current())
                editTvRemote([&](TVRemoteState &state) { state.error = tvRemoteMessage(status.error()); });
        } else if (current()) {
            // The comparison spares an edit of the state when the television reports what is
            // already shown. A state with no status yet differs from any answer, so the first one
            // is stored.
            if (tvRemote().status != *status)
                editTvRemote([&](TVRemoteState &state) { state.status = *status; });
            // A failed request stores an empty map, which leaves the condition true, so the next
            // refresh asks again. The model name and the apps below retry in the same way.
            if (tvRemote().keys.isEmpty()) {
                const BraviaResult<QMap<QString, QString>> keys = co_await client->remoteKeys();
                if (!alive)
                    co_return;
                if (current())
                    editTvRemote([&](TVRemoteState &state) { state.keys = keys.valueOr({}); });
            }
            if (current() && !tvRemote().modelName) {
                const BraviaResult<std::optional<QString>> name = co_await client->modelName();
                if (!alive)
                    co_return;
                if (current())
                    editTvRemote([&](TVRemoteState &state) { state.modelName = name.valueOr(std::nullopt); });
            }
            // The apps are requested only from a television that reports itself on. One that was
            // off at the first refresh gets its list filled by a later one.
            if (current() && tvRemote().apps.isEmpty() && status->isOn) {
                const BraviaResult<QList<TVApp>> apps = co_await client->apps();
                if (!alive)
                    co_return;
                if (current())
                    editTvRemote([&](TVRemoteState &state) { state.apps = apps.valueOr({}); });
            }
            // Reaching this point means the status was read, so an earlier error is cleared, even
            // if the keys, name or apps could not be fetched.
            if (current()) {
                const QDateTime updated = now();
                editTvRemote([&](TVRemoteState &state) {
                    state.error.reset();
                    state.updatedAt = updated;
                });
            }
        }
    }
    // A refresh for an address changed meanwhile leaves the new address's state alone.
    if (current())
        editTvRemote([](TVRemoteState &state) { state.busy = false; });
}

// Turns an error into the sentence shown on the card. Of the rejections, codes 7 and 40005 get a
// message of their own and other codes the general one. A bad response leaves the switch for the
// last return.
QString AppModel::tvRemoteMessage(const BraviaError &error)
{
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

// Runs one command with a client of its own and does nothing without a host. The result sets or
// clears the card's error. With refreshAfter the state is then read back, also after a failure, so
// a value shown ahead of the answer gives way to what the television reports.
void AppModel::runTVCommand(bool refreshAfter,
                            std::function<QCoro::Task<std::optional<BraviaError>>(const BraviaService &)> operation)
{
    const QString host = tvRemote().host;
    if (host.isEmpty())
        return;
    // The address of the press, whatever happens to it before the key is read.
    Async::detach([](AppModel *self, QString host, bool refreshAfter,
                     std::function<QCoro::Task<std::optional<BraviaError>>(const BraviaService &)> operation)
                      -> QCoro::Task<void> {
        const LivenessToken alive = self->m_liveness.token();
        QString key = co_await TVRemoteKeychain::savedKey(self->m_factory->secretBackend(),
                                                          self->m_factory->secretCache());
        if (!alive)
            co_return;
        const BraviaService client(host, std::move(key));
        // The client and the operation both live in this coroutine's frame, so the references the
        // command holds stay valid until it has finished.
        const std::optional<BraviaError> failure = co_await operation(client);
        if (!alive)
            co_return;
        // A failure of the television at an earlier address is not this one's.
        if (self->tvRemote().host == host) {
            if (failure)
                self->editTvRemote([&](TVRemoteState &state) { state.error = tvRemoteMessage(*failure); });
            else if (self->tvRemote().error)
                self->editTvRemote([](TVRemoteState &state) { state.error.reset(); });
        }
        if (!refreshAfter)
            co_return;
        // The result of the pause is ignored on purpose: however it ends, the read-back follows if
        // the model is still alive.
        static_cast<void>(co_await Async::sleep(readBackDelay, {}, self->m_clock));
        if (!alive)
            co_return;
        // This reads whichever address is current by now, and is dropped if another refresh is
        // already under way.
        co_await self->refreshTVRemote();
    }(this, host, refreshAfter, std::move(operation)));
}

// Shows the new power state before the television has answered. It needs a known status, since
// there is nothing to invert otherwise.
void AppModel::tvTogglePower()
{
    trace("tvTogglePower"_L1);
    const std::optional<TVStatus> shown = tvRemote().status;
    if (!shown || tvRemote().host.isEmpty())
        return;
    // Starts from a fresh status rather than a copy, so volume and mute from before the switch are
    // not carried over; the read-back supplies them.
    TVStatus next;
    next.isOn = !shown->isOn;
    editTvRemote([&](TVRemoteState &state) { state.status = next; });
    runTVCommand(true, [on = next.isOn](const BraviaService &client) { return client.setPower(on); });
}

// Moves the shown volume at once if it is known, but sends the command either way, because a step
// needs no starting value.
void AppModel::tvStepVolume(bool up)
{
    trace("tvStepVolume"_L1);
    const std::optional<TVStatus> shown = tvRemote().status;
    if (shown && shown->volume) {
        TVStatus next = *shown;
        // Keeps the shown value in range: with a maximum of 100, up from 100 stays 100, and down
        // from 0 stays 0. The inner max guards against a negative maximum, since std::clamp
        // requires the low bound not to exceed the high one.
        next.volume = std::clamp(*shown->volume + (up ? 1 : -1), 0, std::max(0, shown->maxVolume));
        next.muted = false;
        editTvRemote([&](TVRemoteState &state) { state.status = next; });
    }
    runTVCommand(true, [up](const BraviaService &client) { return client.stepVolume(up); });
}

// Sends the wanted mute state rather than a toggle, so the television ends up as the card shows
// even if the shown state was out of date.
void AppModel::tvToggleMute()
{
    trace("tvToggleMute"_L1);
    const std::optional<TVStatus> shown = tvRemote().status;
    if (!shown || tvRemote().host.isEmpty())
        return;
    TVStatus next = *shown;
    next.muted = !shown->muted;
    editTvRemote([&](TVRemoteState &state) { state.status = next; });
    runTVCommand(true, [muted = next.muted](const BraviaService &client) { return client.setMute(muted); });
}

// Looks up the button's code in the keys refreshTVRemote fetched. Until those have arrived each
// button ends in the error message and nothing is sent. No read-back follows a button press.
void AppModel::tvSend(TVRemoteKey key)
{
    trace("tvSend"_L1);
    const auto found = tvRemote().keys.constFind(toRaw(key));
    if (found == tvRemote().keys.cend()) {
        const QString message = tr("This TV doesn't offer that button.");
        editTvRemote([&](TVRemoteState &state) { state.error = message; });
        return;
    }
    runTVCommand(false, [code = found.value()](const BraviaService &client) { return client.send(code); });
}

// Takes the key by its raw name; a name that matches no key is ignored without an error.
void AppModel::tvSend(const QString &key)
{
    if (const std::optional<TVRemoteKey> known = fromRaw<TVRemoteKey>(key))
        tvSend(*known);
}

void AppModel::tvLaunch(const TVApp &app)
{
    trace("tvLaunch"_L1);
    // The app is captured by value because the command runs on after this call has returned and
    // the caller's reference may be gone.
    runTVCommand(false, [app](const BraviaService &client) { return client.launch(app); });
}
