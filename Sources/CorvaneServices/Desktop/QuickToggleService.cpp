/*
 * Combines a desktop settings key, an optional microphone and the power profile into one state.
 * current() reads the sources one after another, afresh on each call. startWatching() joins their
 * change signals into a single changed() that carries no value, so a listener calls current() to
 * learn what is new.
 */
#include "QuickToggleService.h"

#include "CorvanePlatform/Localization/Localization.h"
#include "PowerProfileMonitor.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const auto interfaceSchema = "org.gnome.desktop.interface"_L1;
const auto colorSchemeKey = "color-scheme"_L1;

} // namespace

QuickToggleService::QuickToggleService(std::unique_ptr<MicrophoneControl> microphone, const QDBusConnection &systemBus,
                                       Launcher launcher)
    : m_microphone(std::move(microphone))
    , m_systemBus(systemBus)
    , m_launcher(std::move(launcher))
    , m_interface(interfaceSchema)
{
    // An empty launcher is replaced here, so openBatterySettings() can call m_launcher without a
    // check.
    if (!m_launcher) {
        m_launcher = [](const QString &program, const QStringList &arguments) {
            const QString path = QStandardPaths::findExecutable(program);
            return !path.isEmpty() && QProcess::startDetached(path, arguments);
        };
    }
}

QuickToggleService::~QuickToggleService() = default;

void QuickToggleService::startWatching()
{
    // The monitor doubles as the mark that watching has begun. Without this check a second call
    // would connect the sources again and each change would be told twice.
    if (m_powerProfiles)
        return;
    connect(&m_interface, &DesktopSettings::changed, this, [this](const QString &key) {
        if (key == colorSchemeKey)
            Q_EMIT changed();
    });
    // GSettings tells of a key only after a read.
    static_cast<void>(isDarkMode());
    if (m_microphone)
        connect(m_microphone.get(), &MicrophoneControl::changed, this, &QuickToggleService::changed);
    m_powerProfiles = std::make_unique<PowerProfileMonitor>(m_systemBus);
    // Connected before start(), so a first reading that finds the power-saver profile on is
    // announced too.
    connect(m_powerProfiles.get(), &PowerProfileMonitor::lowPowerChanged, this, &QuickToggleService::changed);
    m_powerProfiles->start();
}

QCoro::Task<QuickToggleState> QuickToggleService::current()
{
    const LivenessToken alive = m_liveness.token();
    QuickToggleState state;
    state.darkMode = isDarkMode();
    const std::optional<bool> muted = co_await microphoneMuted();
    // Once this object is gone, isLowPower() would read a destroyed m_systemBus, so the state
    // returns with only the colour scheme filled in.
    if (!alive)
        co_return state;
    state.microphoneMuted = muted.value_or(false);
    state.lowPower = co_await isLowPower();
    // The last wait needs no such check: only the local state is touched after it.
    co_return state;
}

bool QuickToggleService::isDarkMode() const
{
    // Only this exact value counts as dark; "default" and "prefer-light" both read as false.
    return m_interface.string(colorSchemeKey) == "prefer-dark"_L1;
}

bool QuickToggleService::setDarkMode(bool dark)
{
    return m_interface.setString(colorSchemeKey, dark ? u"prefer-dark"_s : u"default"_s);
}

bool QuickToggleService::setDesktopIconsHidden(bool)
{
    return false;
}

bool QuickToggleService::isDesktopIconsAvailable()
{
    return false;
}

QString QuickToggleService::desktopIconsUnavailableMessage()
{
    return localized(CORVANE_TR_NOOP("Desktop icons are not available on this system"));
}

QCoro::Task<bool> QuickToggleService::setMicrophoneMuted(bool muted)
{
    // This function is no coroutine itself, so a small one supplies the task. Its lambda captures
    // nothing, as the closure is gone once the return statement ends.
    if (!m_microphone)
        return []() -> QCoro::Task<bool> { co_return false; }();
    return m_microphone->setMuted(muted);
}

QCoro::Task<std::optional<bool>> QuickToggleService::microphoneMuted()
{
    if (!m_microphone)
        return []() -> QCoro::Task<std::optional<bool>> { co_return std::nullopt; }();
    return m_microphone->isMuted();
}

QCoro::Task<bool> QuickToggleService::isLowPower()
{
    // Uses the static reading, so it works before startWatching() has made a monitor.
    return PowerProfileMonitor::readLowPower(m_systemBus);
}

bool QuickToggleService::openBatterySettings()
{
    return m_launcher(u"gnome-control-center"_s, {u"power"_s});
}

#include "moc_QuickToggleService.cpp"
