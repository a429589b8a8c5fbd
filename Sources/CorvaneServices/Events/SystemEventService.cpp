#include "SystemEventService.h"

#include "CorvanePlatform/Localization/Localization.h"

#include <QtCore/QMetaObject>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr float volumeStep = 0.01f;
constexpr double keyboardStep = 0.0625;

QString bluetoothName(const BluetoothPeer &peer)
{
    if (peer.name && !peer.name->isEmpty())
        return *peer.name;
    return localized(CORVANE_TR_NOOP("Bluetooth device"));
}

QString percentText(const char *prefix, qint64 percent)
{
    return localized(prefix) + u' ' + QString::number(percent) + u'%';
}

/// Half away from zero, as the level texts are specified.
qint64 wholePercent(double fraction)
{
    return static_cast<qint64>(std::round(fraction * 100.0));
}

} // namespace

SystemEventService::SystemEventService(SystemEventSources sources, QObject *parent)
    : QObject(parent)
    , m_sources(std::move(sources))
{
}

// The sources are owned here and die with the service, which drops every connection to them.
SystemEventService::~SystemEventService() = default;

void SystemEventService::start()
{
    if (auto *bluetooth = m_sources.bluetooth.get()) {
        connect(bluetooth, &BluetoothConnectionSource::connectedAtStart, this, &SystemEventService::registerDisconnect);
        connect(bluetooth, &BluetoothConnectionSource::connected, this, &SystemEventService::didConnect);
        connect(bluetooth, &BluetoothConnectionSource::disconnected, this, &SystemEventService::didDisconnect);
        bluetooth->start();
    }
    if (auto *audio = m_sources.audio.get()) {
        connect(audio, &AudioOutputSource::defaultOutputChanged, this, &SystemEventService::listenForMuteChanges);
        connect(audio, &AudioOutputSource::volumeChanged, this, &SystemEventService::volumeChanged);
        connect(audio, &AudioOutputSource::muteChanged, this, &SystemEventService::muteChanged);
        audio->start();
        listenForMuteChanges();
    }
    requestFocusAccess();
    startPowerMonitoring();
    if (auto *screens = m_sources.screens.get()) {
        m_lastScreenIDs = screenIDs();
        connect(screens, &ScreenSource::screensChanged, this, &SystemEventService::reportScreenChanges);
    }
    startWorkspaceMonitoring();
    if (auto *calendar = m_sources.calendar.get()) {
        const auto changed = [this] { deliverLater(&SystemEventService::calendarChange); };
        connect(calendar, &CalendarChangeSource::calendarStoreChanged, this, changed);
        connect(calendar, &CalendarChangeSource::calendarDayChanged, this, changed);
        connect(calendar, &CalendarChangeSource::timeZoneChanged, this, changed);
        connect(calendar, &CalendarChangeSource::clockChanged, this, changed);
        calendar->start();
    }
    startNetworkMonitoring();
    startBacklightMonitoring();
}

void SystemEventService::emitEvent(const QString &title, const QString &detail, const QString &symbol,
                                   std::optional<double> progress, std::optional<SystemLevelKind> levelKind,
                                   bool muted)
{
    SystemEvent event;
    event.title = title;
    event.detail = detail;
    event.symbol = symbol;
    event.progress = progress;
    event.levelKind = levelKind;
    event.muted = muted;
    // Queued even from the GUI thread, so the owner never runs inside a platform callback.
    QMetaObject::invokeMethod(
        this, [this, event = std::move(event)] { Q_EMIT systemEvent(event); }, Qt::QueuedConnection);
}

void SystemEventService::deliverLater(void (SystemEventService::*signal)())
{
    QMetaObject::invokeMethod(this, [this, signal] { Q_EMIT(this->*signal)(); }, Qt::QueuedConnection);
}

void SystemEventService::fireWake()
{
    deliverLater(&SystemEventService::wake);
}

// Bluetooth

void SystemEventService::registerDisconnect(const BluetoothPeer &peer)
{
    if (peer.address.isEmpty())
        return;
    m_disconnectWatches.insert(peer.address);
}

void SystemEventService::didConnect(const BluetoothPeer &peer)
{
    registerDisconnect(peer);
    emitEvent(localized(CORVANE_TR_NOOP("Connected")), bluetoothName(peer), u"dot.radiowaves.left.and.right"_s);
}

void SystemEventService::didDisconnect(const BluetoothPeer &peer)
{
    // Only devices seen connected are watched for their disconnection.
    if (peer.address.isEmpty() || !m_disconnectWatches.remove(peer.address))
        return;
    emitEvent(localized(CORVANE_TR_NOOP("Disconnected")), bluetoothName(peer), u"dot.radiowaves.left.and.right"_s);
}

// Power

void SystemEventService::startPowerMonitoring()
{
    auto *power = m_sources.power.get();
    if (!power)
        return;
    connect(power, &PowerSource::started, this, [this] {
        if (m_powerStarted)
            return;
        m_powerStarted = true;
        if (const auto battery = m_sources.power->battery())
            m_lastPluggedIn = battery->isPluggedIn;
    });
    connect(power, &PowerSource::changed, this, &SystemEventService::reportPowerChange);
    power->start();
}

void SystemEventService::reportPowerChange()
{
    const auto battery = m_sources.power->battery();
    if (!battery)
        return;
    if (m_lastPluggedIn == battery->isPluggedIn)
        return;
    m_lastPluggedIn = battery->isPluggedIn;
    const QString detail = percentText(CORVANE_TR_NOOP("Battery"), battery->level);
    if (battery->isPluggedIn)
        emitEvent(localized(CORVANE_TR_NOOP("Charger connected")), detail, u"battery.100percent.bolt"_s);
    else
        emitEvent(localized(CORVANE_TR_NOOP("Charger disconnected")), detail, u"battery.75percent"_s);
}

// Screens

QStringList SystemEventService::screenIDs() const
{
    QStringList ids;
    for (const ScreenInfo &screen : m_sources.screens->screens()) {
        if (!ids.contains(screen.id))
            ids.append(screen.id);
    }
    return ids;
}

void SystemEventService::reportScreenChanges()
{
    const QList<ScreenInfo> screens = m_sources.screens->screens();
    QStringList current;
    for (const ScreenInfo &screen : screens) {
        if (!current.contains(screen.id))
            current.append(screen.id);
    }
    QStringList added;
    for (const QString &id : current) {
        if (!m_lastScreenIDs.contains(id))
            added.append(id);
    }
    bool removed = false;
    for (const QString &id : std::as_const(m_lastScreenIDs))
        removed = removed || !current.contains(id);
    m_lastScreenIDs = current;

    if (!added.isEmpty()) {
        QString name = localized(CORVANE_TR_NOOP("External display"));
        for (const ScreenInfo &screen : screens) {
            if (screen.id == added.first()) {
                if (!screen.name.isEmpty())
                    name = screen.name;
                break;
            }
        }
        emitEvent(localized(CORVANE_TR_NOOP("Display connected")), name, u"display.2"_s);
    } else if (removed) {
        emitEvent(localized(CORVANE_TR_NOOP("Display disconnected")), localized(CORVANE_TR_NOOP("External display")),
                  u"display.2"_s);
    }
}

// Sleep, wake and session

void SystemEventService::startWorkspaceMonitoring()
{
    auto *session = m_sources.session.get();
    if (!session)
        return;
    connect(session, &SessionSource::willSleep, this, [this] {
        emitEvent(localized(CORVANE_TR_NOOP("Sleeping")), localized(CORVANE_TR_NOOP("Playback position frozen")),
                  u"moon.fill"_s);
        deliverLater(&SystemEventService::systemWillSleep);
    });
    connect(session, &SessionSource::didWake, this, [this] {
        emitEvent(localized(CORVANE_TR_NOOP("Awake")), localized(CORVANE_TR_NOOP("Refreshing")), u"sun.max.fill"_s);
        deliverLater(&SystemEventService::systemDidWake);
        fireWake();
    });
    connect(session, &SessionSource::screensDidWake, this, &SystemEventService::fireWake);
    connect(session, &SessionSource::userAwayChanged, this, [this](bool away) {
        QMetaObject::invokeMethod(this, [this, away] { Q_EMIT userAwayChanged(away); }, Qt::QueuedConnection);
    });
    connect(session, &SessionSource::sessionDidBecomeActive, this, &SystemEventService::fireWake);
    session->start();
}

bool SystemEventService::isUserAway() const
{
    return m_sources.session && m_sources.session->isUserAway();
}

// Network

void SystemEventService::startNetworkMonitoring()
{
    auto *network = m_sources.network.get();
    if (!network)
        return;
    m_lastPathSatisfied.reset();
    connect(network, &NetworkSource::pathUpdated, this, &SystemEventService::pathUpdated);
    network->start();
}

void SystemEventService::pathUpdated(bool satisfied)
{
    const std::optional<bool> previous = m_lastPathSatisfied;
    m_lastPathSatisfied = satisfied;
    if (previous != false || !satisfied)
        return;
    emitEvent(localized(CORVANE_TR_NOOP("Back online")), localized(CORVANE_TR_NOOP("Refreshing")), u"wifi"_s);
    deliverLater(&SystemEventService::reconnect);
}

// Focus

void SystemEventService::pollFocusStatus()
{
    const auto *focus = m_sources.focus.get();
    if (!focus || focus->authorization() != FocusAuthorization::authorized)
        return;
    const std::optional<bool> focused = focus->isFocused();
    if (!focused)
        return;
    if (!m_lastFocusState) {
        m_lastFocusState = focused;
        return;
    }
    if (*m_lastFocusState == *focused)
        return;
    m_lastFocusState = focused;
    if (*focused)
        emitEvent(localized(CORVANE_TR_NOOP("Focus on")), localized(CORVANE_TR_NOOP("Notifications silenced")),
                  u"moon.fill"_s);
    else
        emitEvent(localized(CORVANE_TR_NOOP("Focus off")), localized(CORVANE_TR_NOOP("Notifications allowed")),
                  u"bell.fill"_s);
}

FocusAuthorization SystemEventService::focusAuthorization() const
{
    const auto *focus = m_sources.focus.get();
    return focus ? focus->authorization() : FocusAuthorization::denied;
}

void SystemEventService::requestFocusAccess()
{
    auto *focus = m_sources.focus.get();
    if (!focus)
        return;
    if (focus->authorization() != FocusAuthorization::notDetermined) {
        pollFocusStatus();
        return;
    }
    focus->requestAuthorization([self = QPointer<SystemEventService>(this)] {
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
                if (self)
                    self->pollFocusStatus();
            },
            Qt::QueuedConnection);
    });
}

// Audio output

void SystemEventService::listenForMuteChanges()
{
    auto *audio = m_sources.audio.get();
    const quint32 old = m_outputDevice;
    if (old != 0) {
        m_muteBound = false;
        m_volumeBound = false;
    }
    const std::optional<quint32> device = audio->defaultOutputDevice();
    if (!device || *device == 0)
        return;
    m_outputDevice = *device;
    if (old != 0 && old != m_outputDevice)
        reportOutputChange();
    m_lastOutputDevice = m_outputDevice;
    m_muteBound = audio->hasMute(m_outputDevice);
    m_volumeBound = audio->hasVolume(m_outputDevice);
}

void SystemEventService::reportOutputChange()
{
    std::optional<QString> name;
    if (!m_sources.audio->readName(m_outputDevice, name))
        return;
    emitEvent(localized(CORVANE_TR_NOOP("Audio output changed")),
              name && !name->isEmpty() ? *name : localized(CORVANE_TR_NOOP("Audio device")), u"headphones"_s);
}

std::optional<float> SystemEventService::currentVolume() const
{
    const std::optional<float> volume = m_sources.audio->volume(m_outputDevice);
    if (!volume)
        return std::nullopt;
    return std::round(*volume * 100.0f) / 100.0f;
}

bool SystemEventService::isMuted() const
{
    return m_sources.audio->isMuted(m_outputDevice).value_or(false);
}

void SystemEventService::volumeChanged(quint32 device)
{
    // Reports of a device no longer bound are stale.
    if (!m_volumeBound || device != m_outputDevice)
        return;
    const std::optional<float> volume = currentVolume();
    if (!volume)
        return;
    if (!m_lastVolume) {
        m_lastVolume = volume;
        return;
    }
    // In single precision on purpose: a step of one hundredth may fall on either side.
    if (std::fabs(*volume - *m_lastVolume) < volumeStep)
        return;
    m_lastVolume = volume;
    emitVolume(*volume, isMuted());
}

void SystemEventService::muteChanged(quint32 device)
{
    if (!m_muteBound || device != m_outputDevice)
        return;
    const float volume = currentVolume().value_or(m_lastVolume.value_or(0.0f));
    emitVolume(volume, isMuted());
}

void SystemEventService::emitVolume(float volume, bool muted)
{
    const QString detail = localized(CORVANE_TR_NOOP("System audio"));
    if (muted) {
        emitEvent(localized(CORVANE_TR_NOOP("Muted")), detail, SystemEvent::volumeSymbol(0, true), 0.0,
                  SystemLevelKind::volume, true);
        return;
    }
    const double level = volume;
    emitEvent(percentText(CORVANE_TR_NOOP("Volume"), wholePercent(level)), detail,
              SystemEvent::volumeSymbol(level, false), level, SystemLevelKind::volume);
}

// Backlights

void SystemEventService::startBacklightMonitoring()
{
    auto *backlight = m_sources.backlight.get();
    if (!backlight)
        return;
    connect(backlight, &BacklightSource::displayBrightnessChanged, this, &SystemEventService::reportDisplayBrightness);
    connect(backlight, &BacklightSource::keyboardBrightnessChanged, this, &SystemEventService::reportKeyboardLevel);
    connect(backlight, &BacklightSource::keyboardKeyPressed, this, [this](bool up) {
        reportKeyboardLevel(m_keyboardBrightness + (up ? keyboardStep : -keyboardStep));
    });
    backlight->start();
}

void SystemEventService::reportDisplayBrightness()
{
    const std::optional<float> brightness = m_sources.backlight->displayBrightness();
    if (!brightness)
        return;
    const auto percent = static_cast<qint64>(std::round(*brightness * 100.0f));
    emitEvent(percentText(CORVANE_TR_NOOP("Brightness"), percent), localized(CORVANE_TR_NOOP("Display")),
              u"sun.max.fill"_s, static_cast<double>(*brightness), SystemLevelKind::brightness);
}

void SystemEventService::reportKeyboardLevel(double level)
{
    if (!(level > 0)) // also NaN
        level = 0;
    else if (level > 1)
        level = 1;
    m_keyboardBrightness = level;
    emitEvent(percentText(CORVANE_TR_NOOP("Keyboard"), wholePercent(level)),
              localized(CORVANE_TR_NOOP("Keyboard backlight")), u"keyboard.badge.ellipsis"_s, level,
              SystemLevelKind::keyboard);
}

#include "moc_SystemEventService.cpp"
