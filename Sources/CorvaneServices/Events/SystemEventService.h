#pragma once

#include "SystemEventSources.h"
#include "CorvaneModels/System/SystemEvent.h"

#include <QtCore/QSet>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

/// Turns changes of the computer's state (Bluetooth, charger, screens, sleep and wake, network,
/// focus, audio output and volume, backlights) into notch events, and calls the owner back when
/// media players, dated content, wake or the network change. Lives on the GUI thread; every
/// event and callback reaches the owner in a later turn of the event loop, in order.
class SystemEventService : public QObject
{
    Q_OBJECT

public:
    using EventCallback = std::function<void(const SystemEvent &)>;
    using Callback = std::function<void()>;

    /// Registers nothing until start().
    explicit SystemEventService(EventCallback onEvent, SystemEventSources sources = SystemEventSources::platform(),
                                QObject *parent = nullptr);
    ~SystemEventService() override;

    /// Starts every source. Called once.
    void start();
    /// Reads the focus state once and reports a change.
    void pollFocusStatus();
    /// Asks for focus access when it was never decided, then polls.
    void requestFocusAccess();

    /// A media player appeared, quit or changed its playback.
    Callback onMediaChange;
    /// The calendars, the day, the time zone or the clock changed.
    Callback onCalendarChange;
    /// The computer, its screens or the user's session woke.
    Callback onWake;
    /// The network became usable again.
    Callback onReconnect;

    /// The keyboard-backlight level the feed believes in, 0 to 1.
    [[nodiscard]] double keyboardBrightness() const { return m_keyboardBrightness; }

private:
    void emitEvent(const QString &title, const QString &detail, const QString &symbol,
                   std::optional<double> progress = std::nullopt,
                   std::optional<SystemLevelKind> levelKind = std::nullopt);
    void runCallback(const Callback SystemEventService::*callback);
    void notifyMediaChange();
    void fireWake();

    void registerDisconnect(const BluetoothPeer &peer);
    void didConnect(const BluetoothPeer &peer);
    void didDisconnect(const BluetoothPeer &peer);

    void startPowerMonitoring();
    void reportPowerChange();
    [[nodiscard]] QStringList screenIDs() const;
    void reportScreenChanges();
    void startWorkspaceMonitoring();
    void startNetworkMonitoring();
    void pathUpdated(bool satisfied);

    void listenForMuteChanges();
    void reportOutputChange();
    [[nodiscard]] std::optional<float> currentVolume() const;
    [[nodiscard]] bool isMuted() const;
    void volumeChanged(quint32 device);
    void muteChanged(quint32 device);
    void emitVolume(float volume, bool muted);

    void startBacklightMonitoring();
    void reportDisplayBrightness();
    void reportKeyboardLevel(double level);

    EventCallback m_onEvent;
    SystemEventSources m_sources;
    QSet<QString> m_disconnectWatches; ///< addresses whose disconnection is reported
    quint32 m_outputDevice = 0;
    quint32 m_lastOutputDevice = 0;
    bool m_muteBound = false;
    bool m_volumeBound = false;
    std::optional<float> m_lastVolume;
    std::optional<bool> m_lastPluggedIn;
    bool m_powerStarted = false;
    QStringList m_lastScreenIDs;
    double m_keyboardBrightness = 0.5;
    std::optional<bool> m_lastPathSatisfied;
    std::optional<bool> m_lastFocusState;
};
