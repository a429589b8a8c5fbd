#pragma once

#include "CorvaneServices/Audio/MicrophoneControl.h"
#include "QuickToggleState.h"

#include <QtCore/QStringList>
#include <QtDBus/QDBusConnection>

#include <functional>
#include <memory>
#include <optional>

/// Reads and flips the system switches of the quick-toggles card: the desktop's colour scheme
/// (GSettings org.gnome.desktop.interface color-scheme), the default input's mute (the sound
/// server), and, read only, the power-saver profile (power-profiles-daemon). Hiding desktop
/// icons has no counterpart here and says so. Each call answers at once or within about a
/// second; GUI thread.
class QuickToggleService
{
public:
    /// Starts a program with arguments; true when it started.
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;

    /// `microphone` defaults to the sound server; `systemBus` carries power-profiles-daemon;
    /// `launcher` starts the power settings (default: a detached child process).
    explicit QuickToggleService(std::unique_ptr<MicrophoneControl> microphone = {},
                                const QDBusConnection &systemBus = QDBusConnection::systemBus(),
                                Launcher launcher = {});
    ~QuickToggleService();

    /// Everything unreadable reads as false.
    [[nodiscard]] QuickToggleState current();

    /// Sets the colour scheme to "prefer-dark" or "default"; false when it was not stored.
    bool setDarkMode(bool dark);
    /// Always false: this desktop has no switch for icons on the desktop.
    bool setDesktopIconsHidden(bool hidden);
    /// Whether the desktop-icons switch exists here (it does not).
    [[nodiscard]] static bool isDesktopIconsAvailable();
    /// The user-facing sentence for the missing desktop-icons switch.
    [[nodiscard]] static QString desktopIconsUnavailableMessage();
    /// Mutes or unmutes the default input; false without one or when the change failed.
    bool setMicrophoneMuted(bool muted);
    /// The default input's mute; none when there is no input or it cannot be read.
    [[nodiscard]] std::optional<bool> microphoneMuted();
    /// Opens the desktop's power settings; false when none could be started.
    bool openBatterySettings();

private:
    [[nodiscard]] bool isDarkMode() const;
    [[nodiscard]] bool isLowPower() const;

    std::unique_ptr<MicrophoneControl> m_microphone;
    QDBusConnection m_systemBus;
    Launcher m_launcher;
};
