#pragma once

#include "AudioOutputSource.h"
#include "BacklightSource.h"
#include "BluetoothConnectionSource.h"
#include "CalendarChangeSource.h"
#include "FocusSource.h"
#include "NetworkSource.h"
#include "PowerSource.h"
#include "ScreenSource.h"
#include "SessionSource.h"

#include <QtDBus/QDBusConnection>

#include <memory>

class FirstFrameGate;
class PulseSinkClient;

/// The platform sources the system-events feed watches. A missing source silences its events
/// and nothing else.
struct SystemEventSources {
    std::unique_ptr<BluetoothConnectionSource> bluetooth;
    std::unique_ptr<AudioOutputSource> audio;
    std::unique_ptr<FocusSource> focus;
    std::unique_ptr<PowerSource> power;
    std::unique_ptr<ScreenSource> screens;
    std::unique_ptr<SessionSource> session;
    std::unique_ptr<CalendarChangeSource> calendar;
    std::unique_ptr<NetworkSource> network;
    std::unique_ptr<BacklightSource> backlight;

    /// The desktop's own services: `systemBus` for BlueZ, UPower, logind and timedated,
    /// `sessionBus` for the screen saver, `sinks` (the application's one sound-server client)
    /// for the default output; the network's state is followed once `firstFrame` opens.
    [[nodiscard]] static SystemEventSources platform(const QDBusConnection &systemBus,
                                                     const QDBusConnection &sessionBus,
                                                     std::shared_ptr<PulseSinkClient> sinks,
                                                     FirstFrameGate &firstFrame);
};
