#pragma once

// A Qt header first: moc reads standard headers badly when they open a file it parses.
#include <QtCore/QStringList>

#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Audio/MicrophoneControl.h"
#include "DesktopSettings.h"
#include "QuickToggleState.h"

#include <QtDBus/QDBusConnection>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class PowerProfileMonitor;

/// Reads and flips the system switches of the quick-toggles card: the desktop's colour scheme
/// (GSettings org.gnome.desktop.interface color-scheme), the default input's mute (the sound
/// server), and, read only, the power-saver profile (power-profiles-daemon). Hiding desktop
/// icons has no counterpart here and says so. Nothing waits on the caller's thread: what
/// needs the sound server or the bus answers as a task. Once watching, it tells `changed`
/// when a source announces a change, so nobody needs to read again on a timer. GUI thread.
class QuickToggleService : public QObject
{
    Q_OBJECT

public:
    /// Starts a program with arguments; true when it started.
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;

    /// `microphone` is the default input (the application passes the one on its shared
    /// sound-server connection); `systemBus` carries power-profiles-daemon; `launcher`
    /// starts the power settings (default: a detached child process).
    QuickToggleService(std::unique_ptr<MicrophoneControl> microphone, const QDBusConnection &systemBus,
                       Launcher launcher = {});
    ~QuickToggleService() override;

    /// Starts following the sources: the colour scheme's key, the input's announcements and
    /// the power daemon's profile. Later calls do nothing.
    void startWatching();

    /// Everything unreadable reads as false.
    [[nodiscard]] QCoro::Task<QuickToggleState> current();

    /// Sets the colour scheme to "prefer-dark" or "default"; false when it was not stored.
    bool setDarkMode(bool dark);
    /// Always false: this desktop has no switch for icons on the desktop.
    bool setDesktopIconsHidden(bool hidden);
    /// Whether the desktop-icons switch exists here (it does not).
    [[nodiscard]] static bool isDesktopIconsAvailable();
    /// The user-facing sentence for the missing desktop-icons switch.
    [[nodiscard]] static QString desktopIconsUnavailableMessage();
    /// Mutes or unmutes the default input; false without one or when the change failed.
    [[nodiscard]] QCoro::Task<bool> setMicrophoneMuted(bool muted);
    /// The default input's mute; none when there is no input or it cannot be read.
    [[nodiscard]] QCoro::Task<std::optional<bool>> microphoneMuted();
    /// Opens the desktop's power settings; false when none could be started.
    bool openBatterySettings();

Q_SIGNALS:
    /// A switch may have changed (told only while watching): current() may read otherwise.
    void changed();

private:
    [[nodiscard]] bool isDarkMode() const;
    [[nodiscard]] QCoro::Task<bool> isLowPower();

    std::unique_ptr<MicrophoneControl> m_microphone;
    QDBusConnection m_systemBus;
    Launcher m_launcher;
    DesktopSettings m_interface;
    std::unique_ptr<PowerProfileMonitor> m_powerProfiles; ///< made when watching starts
    LivenessGuard m_liveness; // last: the first member gone
};
