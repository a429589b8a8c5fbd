#include "AudioSink.h"

#include <algorithm>

using namespace Qt::StringLiterals;

AudioOutputDevice::Transport AudioSink::transport() const
{
    using Transport = AudioOutputDevice::Transport;
    const QString bus = properties.value(u"device.bus"_s);
    const QString api = properties.value(u"device.api"_s);
    if (bus == "bluetooth"_L1 || api.startsWith("bluez"_L1))
        return Transport::bluetooth;
    // ALSA names HDMI and DisplayPort outputs of one card alike ("hdmi-output-0",
    // "HDMI / DisplayPort"); newer servers also type the port.
    const auto namesDisplay = [](const QString &text) {
        return text.contains("hdmi"_L1, Qt::CaseInsensitive) || text.contains("displayport"_L1, Qt::CaseInsensitive);
    };
    if (portIsHdmi || namesDisplay(portName) || namesDisplay(portDescription))
        return Transport::display;
    // PulseAudio's RAOP sinks are named "raop_output.…", PipeWire's carry "raop.*" properties.
    const QList<QString> keys = properties.keys();
    const bool raop = name.startsWith("raop"_L1) || api == "raop"_L1
        || std::any_of(keys.cbegin(), keys.cend(), [](const QString &key) { return key.startsWith("raop."_L1); });
    if (raop)
        return Transport::airPlay;
    if (bus == "pci"_L1 || properties.value(u"device.form_factor"_s) == "internal"_L1)
        return Transport::builtIn;
    return Transport::other;
}
