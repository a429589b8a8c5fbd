#include "SystemEventSources.h"

#include "BluezConnectionSource.h"
#include "ClockChangeSource.h"
#include "LinuxBacklightSource.h"
#include "LogindSessionSource.h"
#include "PulseAudioOutputSource.h"
#include "QtNetworkSource.h"
#include "QtScreenSource.h"
#include "UPowerPowerSource.h"

SystemEventSources SystemEventSources::platform(const QDBusConnection &systemBus, const QDBusConnection &sessionBus,
                                                std::shared_ptr<PulseSinkClient> sinks, FirstFrameGate &firstFrame)
{
    SystemEventSources sources;
    sources.bluetooth = std::make_unique<BluezConnectionSource>(systemBus);
    sources.audio = std::make_unique<PulseAudioOutputSource>(std::move(sinks));
    // The desktops share no do-not-disturb interface: no focus events here.
    sources.power = std::make_unique<UPowerPowerSource>(systemBus);
    sources.screens = std::make_unique<QtScreenSource>();
    sources.session = std::make_unique<LogindSessionSource>(systemBus, sessionBus);
    sources.calendar = std::make_unique<ClockChangeSource>(systemBus);
    sources.network = std::make_unique<QtNetworkSource>(firstFrame);
    sources.backlight = std::make_unique<LinuxBacklightSource>(systemBus);
    return sources;
}
#include "moc_PowerSource.cpp"
