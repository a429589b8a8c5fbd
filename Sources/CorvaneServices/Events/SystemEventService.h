#pragma once

#include "SystemEventSources.h"
#include "CorvaneModels/System/SystemEvent.h"

#include <QtCore/QSet>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>

#include <optional>

/// Turns changes of the computer's state (Bluetooth, charger, screens, sleep and wake, network,
/// focus, audio output and volume, backlights) into notch events, and tells the owner when
/// dated content, wake or the network change. Lives on the GUI thread; every
/// signal reaches the owner in a later turn of the event loop, in order, never inside a
/// platform callback, and none is delivered once the service is gone.
class SystemEventService : public QObject
{
    Q_OBJECT

public:
    /// Registers nothing until start(). The owner passes the sources
    /// (SystemEventSources::platform() for the desktop's own).
    explicit SystemEventService(SystemEventSources sources, QObject *parent = nullptr);
    ~SystemEventService() override;

    /// Starts every source. Called once.
    void start();
    /// Reads the focus state once and reports a change.
    void pollFocusStatus();
    /// Asks for focus access when it was never decided, then polls.
    void requestFocusAccess();
    /// Whether the focus state may be read, as its source says now; denied without a source.
    [[nodiscard]] FocusAuthorization focusAuthorization() const;

    /// Nobody is at the session: it is locked, the screen saver runs, or it has been idle
    /// past the screen's blank. False without a session source.
    [[nodiscard]] bool isUserAway() const;

    /// The keyboard-backlight level the feed believes in, 0 to 1.
    [[nodiscard]] double keyboardBrightness() const { return m_keyboardBrightness; }

Q_SIGNALS:
    /// Every event for the notch.
    void systemEvent(const SystemEvent &event);
    /// The calendars, the day, the time zone or the clock changed.
    void calendarChange();
    /// The computer, its screens or the user's session woke (a single wake may tell it up to
    /// three times).
    void wake();
    /// The network became usable again.
    void reconnect();
    /// The computer is about to sleep (after the "Sleeping" event).
    void systemWillSleep();
    /// The computer woke from sleep (after the "Awake" event, before wake()).
    void systemDidWake();
    /// The user left the session or came back (see isUserAway()).
    void userAwayChanged(bool away);

private:
    void emitEvent(const QString &title, const QString &detail, const QString &symbol,
                   std::optional<double> progress = std::nullopt,
                   std::optional<SystemLevelKind> levelKind = std::nullopt, bool muted = false);
    /// Emits `signal` in a later turn of the event loop, unless the service is gone by then.
    void deliverLater(void (SystemEventService::*signal)());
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
