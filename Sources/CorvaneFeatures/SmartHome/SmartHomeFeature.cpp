// Smart home: the cloud account and its access token, the refresh of devices, their data points
// and scenes, and the band's commands, scene runs and pins.
#include "CorvaneFeatures/SmartHome/SmartHomeFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Home/TuyaColor.h"
#include "CorvaneServices/Secrets/SecretSlots.h"
#include "CorvaneServices/Home/TuyaControls.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

/// Data points loaded with each refresh: the first notch devices only.
constexpr qsizetype refreshedSpecs = 8;
/// The pause after a scene ran before the devices are read again.
constexpr double sceneSettleSeconds = 2.0;

// A function rather than a constant, so the sentence is translated at each call, in the language
// then in use.
QString missingCredentials()
{
    return SmartHomeFeature::tr("Add your Tuya Cloud project's Access ID and Secret in Settings.");
}

QString unreachableDevice()
{
    return SmartHomeFeature::tr("Couldn't reach that device. It may be offline.");
}

// Gives the position of the device with this id, or -1 when the list has none. The position holds
// only until the list is next replaced, so a coroutine has to look it up again after each
// suspension.
qsizetype indexOf(const QList<TuyaDevice> &devices, const QString &id)
{
    const auto found = std::find_if(devices.cbegin(), devices.cend(),
                                    [&id](const TuyaDevice &device) { return device.id == id; });
    return found == devices.cend() ? -1 : found - devices.cbegin();
}

} // namespace

// The state object is created as a child of the feature, so QObject ownership deletes it together
// with the feature.
SmartHomeFeature::SmartHomeFeature(FeatureContext context, SmartHomeServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new SmartHomeState(this))
{
}

// Ending the guard turns the tokens taken from it false, so an operation resumed later leaves
// before it touches a member.
SmartHomeFeature::~SmartHomeFeature()
{
    m_liveness.end();
}

// Takes over the stored region and pins only. Whether the account counts as connected arrives
// separately through applyStoredCredentials().
void SmartHomeFeature::load(const SettingsReader &read)
{
    m_state->editTuya([&read](TuyaState &state) {
        state.region = read.value(SettingKeys::tuyaRegion);
        state.pinned = read.value(SettingKeys::tuyaPinned);
    });
}

void SmartHomeFeature::applyStoredCredentials(bool stored)
{
    // Edited in place, so each view hears of it even when nothing changed.
    m_state->editTuya([stored](TuyaState &state) { state.connected = stored; });
    // Set after the state edit, so a refresh waiting on this event resumes with the connected flag
    // already in place.
    m_credentialsRead.set();
}

// Binds the client to the region held at the time of the call. A client made before a region
// change keeps addressing the earlier data centre.
TuyaService SmartHomeFeature::tuyaClient(const TuyaCredentials &credentials) const
{
    return TuyaService(m_services.cloudAddress(m_state->tuya().region), credentials.clientID, credentials.secret);
}

// Hands out a client with a usable access token. The credentials are read on each call, the kept
// token is reused while it is valid, and a new one is requested otherwise. Failures come back as
// errors and leave the state untouched, so each caller decides what to show.
QCoro::Task<TuyaResult<TuyaAuth>> SmartHomeFeature::tuyaAuth()
{
    // Taken before the first suspension. After each co_await the token is tested before a member
    // is used, because the feature may have been destroyed in between.
    const LivenessToken alive = m_liveness.token();
    const std::optional<TuyaCredentials> credentials
        = co_await TuyaCredentials::read(m_context.secrets, m_context.secretCache);
    if (!alive)
        co_return TuyaError::unreachable();
    if (!credentials)
        co_return TuyaError::api(missingCredentials());
    const TuyaService client = tuyaClient(*credentials);
    // Validity is measured against the context's clock, the same one handed to the token request
    // below.
    if (m_tuyaToken && m_tuyaToken->isValid(m_context.now()))
        co_return TuyaAuth{client, m_tuyaToken->accessToken};
    // Nothing suspends between building the client and this line, so the remembered region is the
    // one the client addresses.
    const TuyaRegion region = m_state->tuya().region;
    const TuyaResult<TuyaToken> token = co_await client.token([this] { return m_context.now(); });
    if (!alive)
        co_return TuyaError::unreachable();
    if (!token)
        co_return token.error();
    // A token of a data centre left meanwhile is not kept for the new one.
    if (m_state->tuya().region == region)
        m_tuyaToken = *token;
    // Even a token that is not kept goes back to the caller, as it belongs to the client returned
    // with it.
    co_return TuyaAuth{client, token->accessToken};
}

void SmartHomeFeature::connectTuya(const QString &clientID, const QString &secret)
{
    Async::detach(connectingTuya(clientID, secret));
}

// Tries the pair before storing it: a token is requested first, and only an accepted pair reaches
// the keyring. The parameters are taken by value because the coroutine outlives the call in
// connectTuya() that started it.
QCoro::Task<void> SmartHomeFeature::connectingTuya(QString clientID, QString secret)
{
    m_context.traceOperation("connectTuya"_L1);
    const TuyaCredentials credentials{clientID.trimmed(), secret.trimmed()};
    // A second connect while one runs would race it to the keyring.
    if (credentials.clientID.isEmpty() || credentials.secret.isEmpty() || m_state->tuya().busy)
        co_return;
    const LivenessToken alive = m_liveness.token();
    m_state->editTuya([](TuyaState &state) { state.busy = true; });
    const TuyaService client = tuyaClient(credentials);
    const TuyaResult<TuyaToken> token = co_await client.token([this] { return m_context.now(); });
    if (!alive)
        co_return;
    // Cleared before the refresh at the end, since refreshSmartHome() returns at once while the
    // flag is set.
    m_state->editTuya([](TuyaState &state) { state.busy = false; });
    if (!token) {
        const QString message = tr("Tuya didn't accept these credentials (%1). Check the Access ID, Secret and data center.")
                                    .arg(token.error().message());
        m_state->editTuya([&message](TuyaState &state) { state.status = message; });
        co_return;
    }
    const bool stored = co_await TuyaCredentials::write(credentials, m_context.secrets, m_context.secretCache);
    if (!alive)
        co_return;
    if (!stored) {
        // Credentials the keyring did not keep would be gone at the next start.
        const QString message = tr("Couldn't save the Tuya credentials in the keyring. Check that it is unlocked.");
        m_state->editTuya([&message](TuyaState &state) { state.status = message; });
        co_return;
    }
    // Keeping the token just received spares the following refresh a second request as long as it
    // is still valid.
    m_tuyaToken = *token;
    m_state->editTuya([](TuyaState &state) { state.connected = true; });
    co_await refreshSmartHome(true);
}

// The in-memory state is reset at once, while the removal from the keyring runs on by itself.
void SmartHomeFeature::disconnectTuya()
{
    m_context.traceOperation("disconnectTuya"_L1);
    // The lambda captures nothing and gets what it needs as parameters. Its closure object is gone
    // at the end of this statement, whereas parameters live in the coroutine's frame. They are
    // references, so the backend and the cache must outlive the removal.
    Async::detach([](SecretBackend &backend, SecretCache &cache) -> QCoro::Task<void> {
        co_await TuyaCredentials::remove(backend, cache);
    }(m_context.secrets, m_context.secretCache));
    m_context.settings.remove(SettingKeys::tuyaRegion);
    m_context.settings.remove(SettingKeys::tuyaPinned);
    m_tuyaToken.reset();
    // Sends still in flight find no entry here when they finish, and so put no old value back into
    // the fresh state.
    m_tuyaSends.clear();
    m_state->setTuya(TuyaState());
}

void SmartHomeFeature::setTuyaRegion(TuyaRegion region)
{
    // Choosing the current region again must not empty the lists or drop a token that is still
    // good.
    if (region == m_state->tuya().region)
        return;
    m_context.traceOperation("setTuyaRegion"_L1);
    m_state->editTuya([region](TuyaState &state) {
        state.region = region;
        state.devices.clear();
        state.specs.clear();
        // Reset to no value rather than to an empty list, which marks the scenes as never loaded.
        state.scenes.reset();
    });
    m_context.settings.set(SettingKeys::tuyaRegion, region);
    // The kept token was issued by the data centre being left, so tuyaAuth() must not hand it out
    // for the new one.
    m_tuyaToken.reset();
    Async::detach(refreshSmartHome(true));
}

// Reads the credentials, obtains a token, then loads devices, data points and scenes in that
// order. Data points need the device list to know which devices are shown, and scenes need it to
// find an owner's uid. The busy flag is held from the token request to the last step, and each
// exit in a living feature has to clear it.
QCoro::Task<void> SmartHomeFeature::refreshSmartHome(bool includingScenes)
{
    m_context.traceOperation("refreshSmartHome"_L1);
    const LivenessToken alive = m_liveness.token();
    // Without this wait, a refresh at the start could run before it is known whether credentials
    // are stored.
    co_await m_credentialsRead.wait();
    if (!alive || m_state->tuya().busy)
        co_return;
    const std::optional<TuyaCredentials> credentials
        = co_await TuyaCredentials::read(m_context.secrets, m_context.secretCache);
    if (!alive)
        co_return;
    if (!credentials) {
        m_state->editTuya([](TuyaState &state) { state.status = missingCredentials(); });
        co_return;
    }
    // Tested again because reading the credentials suspends, and another refresh or a connect may
    // have set the flag meanwhile.
    if (m_state->tuya().busy)
        co_return;
    m_state->editTuya([](TuyaState &state) { state.busy = true; });
    const auto fail = [this](const TuyaError &error) {
        m_state->editTuya([&error](TuyaState &state) {
            // Devices from an earlier refresh stay on show and are marked stale. With an empty
            // list there is nothing to mark.
            state.stale = !state.devices.isEmpty();
            state.status = error.message();
            state.busy = false;
        });
    };

    const TuyaResult<TuyaAuth> auth = co_await tuyaAuth();
    if (!alive)
        co_return;
    if (!auth) {
        fail(auth.error());
        co_return;
    }
    const TuyaRegion region = m_state->tuya().region;
    const TuyaResult<QList<TuyaDevice>> listed = co_await auth->client.devices(auth->accessToken);
    if (!alive)
        co_return;
    if (m_state->tuya().region != region) {
        // The data centre changed meanwhile: its own refresh fills the state.
        m_state->editTuya([](TuyaState &state) { state.busy = false; });
        co_return;
    }
    if (!listed) {
        // An error reported by the cloud may concern the token, so the next operation requests a
        // new one. Other kinds of error say nothing about the token, and it is kept.
        if (listed.error().kind == TuyaError::Kind::api)
            m_tuyaToken.reset();
        fail(listed.error());
        co_return;
    }

    QList<TuyaDevice> devices = *listed;
    // Taken after the listing arrived, so commands started during the request count as pending
    // too.
    const TuyaState current = m_state->tuya();
    for (TuyaDevice &device : devices) {
        if (!current.isPending(device.id))
            continue;
        const qsizetype shown = indexOf(current.devices, device.id);
        // A device that was not listed before has no shown values to carry over, so the reading is
        // used as it came.
        if (shown < 0)
            continue;
        // A value shown while its command is in flight is not overwritten by an older reading.
        const QMap<QString, TuyaValue> &values = current.devices.at(shown).status;
        // All shown values of a pending device win, not only the one being sent. If brightness 80
        // is shown while its command runs and the listing still says 40, 80 stays; codes found
        // only in the listing are kept.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            device.status.insert(it.key(), it.value());
    }
    const QDateTime updated = m_context.now();
    const QString status = devices.isEmpty()
        ? tr("No devices yet. Link your Smart Life or Tuya app account to the cloud project.")
        : tr("Updated %1").arg(QLocale::system().toString(updated.toLocalTime().time(), QLocale::ShortFormat));
    m_state->editTuya([&](TuyaState &state) {
        if (state.devices != devices)
            state.devices = devices;
        state.updatedAt = updated;
        state.stale = false;
        state.status = status;
    });

    QList<QString> shownIDs;
    // mid() stops at the end of the list: 3 notch devices give 3 ids, 12 give the first 8.
    for (const TuyaDevice &device : m_state->tuya().notchDevices().mid(0, refreshedSpecs))
        shownIDs.append(device.id);
    co_await loadTuyaSpecs(shownIDs, *auth);
    if (!alive)
        co_return;
    // Scenes without a value were never loaded, so even a refresh that didn't ask for them fetches
    // them once. An empty list counts as loaded.
    if (includingScenes || !m_state->tuya().scenes) {
        co_await loadTuyaScenes(*auth);
        if (!alive)
            co_return;
    }
    m_state->editTuya([](TuyaState &state) { state.busy = false; });
}

// The entry for callers without a token: it obtains one and hands over to the overload below. A
// failure there ends the load without a message.
QCoro::Task<void> SmartHomeFeature::loadTuyaSpecs(QList<QString> deviceIDs)
{
    const LivenessToken alive = m_liveness.token();
    const TuyaResult<TuyaAuth> auth = co_await tuyaAuth();
    if (!alive || !auth)
        co_return;
    co_await loadTuyaSpecs(std::move(deviceIDs), *auth);
}

QCoro::Task<void> SmartHomeFeature::loadTuyaSpecs(QList<QString> deviceIDs, TuyaAuth auth)
{
    QList<QString> missing;
    for (const QString &id : deviceIDs) {
        // Ids with loaded data points are skipped, and an id given twice is requested once.
        if (!m_state->tuya().specs.contains(id) && !missing.contains(id))
            missing.append(id);
    }
    if (missing.isEmpty())
        co_return;
    const LivenessToken alive = m_liveness.token();
    // Compared after the answers have come, so data points from one data centre are not merged
    // into the state of another.
    const TuyaRegion region = m_state->tuya().region;
    // Every request goes out at once; the answers are merged once the last has come.
    std::vector<QCoro::Task<std::optional<TuyaSpec>>> requests;
    for (const QString &id : missing)
        requests.push_back(auth.client.dataPoints(id, auth.accessToken));
    QHash<QString, TuyaSpec> loaded;
    // Awaited in the order of sending, so each answer pairs with the id at the same index,
    // whichever arrives first. An id without an answer is left out and therefore counts as missing
    // again at the next load.
    for (qsizetype index = 0; index < qsizetype(requests.size()); ++index) {
        const std::optional<TuyaSpec> spec = co_await std::move(requests[size_t(index)]);
        if (spec)
            loaded.insert(missing.at(index), *spec);
    }
    if (!alive || loaded.isEmpty() || m_state->tuya().region != region)
        co_return;
    m_state->editTuya([&loaded](TuyaState &state) { state.specs.insert(loaded); });
}

// Scenes are requested by user, not by device: the uid of the first device that has one stands for
// the account.
QCoro::Task<void> SmartHomeFeature::loadTuyaScenes(TuyaAuth auth)
{
    const QList<TuyaDevice> &devices = m_state->tuya().devices;
    const auto owner = std::find_if(devices.cbegin(), devices.cend(),
                                    [](const TuyaDevice &device) { return device.uid.has_value(); });
    if (owner == devices.cend()) {
        // Without an owner the scenes become an empty list, so later refreshes don't take them for
        // never loaded. Scenes already held are left as they are.
        if (!m_state->tuya().scenes)
            m_state->editTuya([](TuyaState &state) { state.scenes = QList<TuyaScene>(); });
        co_return;
    }
    // Copied before the suspension, as the device list it points into may be replaced while the
    // request runs.
    const QString uid = *owner->uid;
    const LivenessToken alive = m_liveness.token();
    const TuyaRegion region = m_state->tuya().region;
    const std::optional<QList<TuyaScene>> scenes = co_await auth.client.scenes(uid, auth.accessToken);
    // A failed request keeps the scenes on show, and an unchanged list causes no edit.
    if (!alive || !scenes || m_state->tuya().region != region || m_state->tuya().scenes == scenes)
        co_return;
    m_state->editTuya([&scenes](TuyaState &state) { state.scenes = scenes; });
}

QCoro::Task<void> SmartHomeFeature::toggleTuyaDevice(QString deviceID)
{
    m_context.traceOperation("toggleTuyaDevice"_L1);
    const qsizetype index = indexOf(m_state->tuya().devices, deviceID);
    if (index < 0)
        co_return;
    const TuyaDevice &device = m_state->tuya().devices.at(index);
    const std::optional<QString> code = device.switchCode();
    const std::optional<bool> on = device.isOn();
    // A device without a switch, or one whose switch state is unknown, offers nothing to invert.
    if (!code || !on)
        co_return;
    co_await setTuyaValue(deviceID, *code, TuyaValue::fromBool(!*on));
}

// Shows the value first and sends it afterwards, keeping count of overlapping sends so that a
// failure restores the right value. With 10 shown, sending 20 and then 30 records 10 as settled.
// If both fail in that order, the first changes no value and the second restores 10; if 20 is
// confirmed first and 30 then fails, 20 returns.
QCoro::Task<void> SmartHomeFeature::setTuyaValue(QString deviceID, QString code, TuyaValue value)
{
    m_context.traceOperation("setTuyaValue"_L1);
    const qsizetype index = indexOf(m_state->tuya().devices, deviceID);
    if (index < 0 || !m_state->tuya().devices.at(index).online)
        co_return;
    const QMap<QString, TuyaValue> &shown = m_state->tuya().devices.at(index).status;
    // No value here means the device showed none for this code, and a failed send then removes the
    // entry instead of restoring one.
    const std::optional<TuyaValue> remembered
        = shown.contains(code) ? std::optional<TuyaValue>(shown.value(code)) : std::nullopt;
    // Sends of one data point settle in order of starting: only the newest in flight puts a
    // value back, and it puts back the last one the cloud confirmed.
    const QString sendKey = deviceID + u'\n' + code;
    // One counter serves all data points and is not reset on disconnect, so a late answer can't be
    // mistaken for the newest send of an entry created afterwards.
    const quint64 sendNumber = ++m_tuyaSendCount;
    auto known = m_tuyaSends.find(sendKey);
    if (known == m_tuyaSends.end())
        known = m_tuyaSends.insert(sendKey, TuyaSendState{sendNumber, remembered});
    else
        known->newest = sendNumber;
    // The state holds the status form, while the command below sends the value as it was given.
    const TuyaValue statusForm = value.statusForm();
    m_state->editTuya([&](TuyaState &state) {
        // The index is still good, because nothing has suspended since it was looked up.
        state.devices[index].status.insert(code, statusForm);
        state.pending[deviceID] += 1;
    });

    const LivenessToken alive = m_liveness.token();
    bool confirmed = false;
    const TuyaResult<TuyaAuth> auth = co_await tuyaAuth();
    if (!alive)
        co_return;
    if (auth) {
        const TuyaService::Commands commands{{code, value}};
        confirmed = co_await auth->client.send(commands, deviceID, auth->accessToken);
        if (!alive)
            co_return;
    }

    // Looked up afresh, since an iterator taken before the suspension may be invalid once other
    // sends have changed the hash.
    const auto sends = m_tuyaSends.find(sendKey);
    const bool newest = sends != m_tuyaSends.end() && sends->newest == sendNumber;
    std::optional<TuyaValue> fallback;
    if (sends != m_tuyaSends.end()) {
        if (confirmed)
            sends->settled = statusForm;
        // Copied out before the entry is erased, because the edit below still needs it.
        fallback = sends->settled;
        if (newest)
            m_tuyaSends.erase(sends);
    }
    m_state->editTuya([&](TuyaState &state) {
        // Two sends to one device count 2, then 1, and the second answer removes the entry. After
        // a disconnect the missing entry starts at 0, drops to -1 and is removed as well.
        if (--state.pending[deviceID] <= 0)
            state.pending.remove(deviceID);
        if (confirmed)
            return;
        state.status = unreachableDevice();
        // The list may have been refreshed or emptied during the send, so the device can sit
        // elsewhere or be gone.
        const qsizetype still = indexOf(state.devices, deviceID);
        if (!newest || still < 0)
            return;
        if (fallback)
            state.devices[still].status.insert(code, *fallback);
        else
            state.devices[still].status.remove(code);
    });
}

// The id in runningScene doubles as the lock: while it is set, further runs are turned away. It
// stays set through the pause and the refresh that follow, and is cleared on failure too. The
// scene is taken by value, as the list it came from may change meanwhile.
QCoro::Task<void> SmartHomeFeature::runTuyaScene(TuyaScene scene)
{
    m_context.traceOperation("runTuyaScene"_L1);
    if (m_state->tuya().runningScene)
        co_return;
    m_state->editTuya([&scene](TuyaState &state) { state.runningScene = scene.id; });
    const LivenessToken alive = m_liveness.token();
    const TuyaResult<TuyaAuth> auth = co_await tuyaAuth();
    if (!alive)
        co_return;
    bool ran = false;
    if (auth) {
        ran = co_await auth->client.triggerScene(scene, auth->accessToken);
        if (!alive)
            co_return;
    }
    if (!ran) {
        const QString message
            = tr("Couldn't run %1. Scenes need the Smart Home Scene Linkage service on the cloud project.").arg(scene.name);
        m_state->editTuya([&message](TuyaState &state) {
            state.status = message;
            state.runningScene.reset();
        });
        co_return;
    }
    static_cast<void>(co_await Async::sleep(sceneSettleSeconds, {}, m_context.clock));
    if (!alive)
        co_return;
    co_await refreshSmartHome(false);
    if (!alive)
        co_return;
    m_state->editTuya([](TuyaState &state) { state.runningScene.reset(); });
}

void SmartHomeFeature::setTuyaPinned(const QString &deviceID, bool pinned)
{
    QList<QString> pins = m_state->tuya().pinned;
    if (pinned && !pins.contains(deviceID))
        pins.append(deviceID);
    else if (!pinned)
        pins.removeAll(deviceID);
    // Pinning a pinned device or unpinning one that isn't pinned ends here, without an edit or a
    // write to the settings.
    if (pins == m_state->tuya().pinned)
        return;
    m_context.traceOperation("setTuyaPinned"_L1);
    m_state->editTuya([&pins](TuyaState &state) { state.pinned = pins; });
    m_context.settings.set(SettingKeys::tuyaPinned, QStringList(pins));
}

void SmartHomeFeature::chooseTuyaRegion(const QString &region)
{
    if (const std::optional<TuyaRegion> chosen = fromRaw<TuyaRegion>(region))
        setTuyaRegion(*chosen);
}

void SmartHomeFeature::refreshSmartHomeDevices()
{
    Async::detach(refreshSmartHome(false));
}

void SmartHomeFeature::startSmartHomeRefresh()
{
    Async::detach(refreshSmartHome(true));
}

void SmartHomeFeature::startTuyaSpecLoad(const QString &deviceID)
{
    Async::detach(loadTuyaSpecs(QList<QString>{deviceID}));
}

void SmartHomeFeature::startTuyaToggle(const QString &deviceID)
{
    Async::detach(toggleTuyaDevice(deviceID));
}

// Finds the scene by id among those loaded. Before scenes were loaded, or with an unknown id,
// nothing runs.
void SmartHomeFeature::startTuyaScene(const QString &sceneID)
{
    const std::optional<QList<TuyaScene>> &scenes = m_state->tuya().scenes;
    if (!scenes)
        return;
    for (const TuyaScene &scene : *scenes) {
        if (scene.id == sceneID) {
            Async::detach(runTuyaScene(scene));
            return;
        }
    }
}

void SmartHomeFeature::startTuyaLevel(const QString &deviceID, const QString &code, double value)
{
    // The conversion cuts off the fraction, so 42.9 is sent as 42.
    Async::detach(setTuyaValue(deviceID, code, TuyaValue::fromInt(qint64(value))));
}

void SmartHomeFeature::startTuyaChoice(const QString &deviceID, const QString &code, const QString &option)
{
    Async::detach(setTuyaValue(deviceID, code, TuyaValue::fromString(option)));
}

void SmartHomeFeature::startTuyaSwitch(const QString &deviceID, const QString &code, bool on)
{
    Async::detach(setTuyaValue(deviceID, code, TuyaValue::fromBool(on)));
}

// The data points must be loaded first, since the device's controls are built from them. Only a
// colour control with the given code is used.
void SmartHomeFeature::startTuyaColor(const QString &deviceID, const QString &code, double hue)
{
    const qsizetype index = indexOf(m_state->tuya().devices, deviceID);
    const auto spec = m_state->tuya().specs.constFind(deviceID);
    if (index < 0 || spec == m_state->tuya().specs.cend())
        return;
    // The chosen hue at full saturation, keeping the brightness the device shows.
    for (const TuyaControl &control : TuyaControls::build(m_state->tuya().devices.at(index), *spec)) {
        if (const auto *color = std::get_if<TuyaColor>(&control.payload); color && color->code == code) {
            Async::detach(setTuyaValue(deviceID, code, color->value(hue, 1, color->brightness)));
            return;
        }
    }
}

// The result is dropped on purpose: what counts is the secrets cache, which applyStoredSecrets()
// looks at afterwards.
QCoro::Task<void> SmartHomeFeature::readStoredSecrets()
{
    co_await TuyaCredentials::read(m_context.secrets, m_context.secretCache);
}

// Only the cache is consulted, so this has to follow readStoredSecrets(). One cached key without
// the other counts as not connected.
void SmartHomeFeature::applyStoredSecrets()
{
    applyStoredCredentials(SecretSlots::tuyaClientID.isCached(m_context.secretCache)
                           && SecretSlots::tuyaClientSecret.isCached(m_context.secretCache));
}

#include "moc_SmartHomeFeature.cpp"
