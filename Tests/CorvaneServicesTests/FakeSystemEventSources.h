/*
 * Gives tests hand-driven replacements for the system event sources: state sits in public members,
 * and the overrides answer from it. The setters store the new value before they emit the matching
 * change signal, so a directly connected slot that reads the source back sees the new state. State
 * written straight into a member stays silent. Two sources emit from start(), so their listeners
 * must be connected and their members filled before that call; the other start() overrides do
 * nothing.
 */
#pragma once

#include "CorvaneServices/Events/SystemEventSources.h"

#include <QtCore/QHash>

// In-memory sources for the feed's rules: each holds the state a test sets and emits the
// source's signals on request.

class FakeBluetoothSource : public BluetoothConnectionSource
{
public:
    void start() override
    {
        for (const BluetoothPeer &peer : std::as_const(connectedNow))
            Q_EMIT connectedAtStart(peer);
    }
    QList<BluetoothPeer> connectedNow;
};

class FakePowerSource : public PowerSource
{
public:
    bool start() override
    {
        // With emitStarted off, start() still returns true but the started signal is held back,
        // which lets a test look at the time between the two.
        if (emitStarted)
            Q_EMIT started();
        return true;
    }
    std::optional<BatterySnapshot> battery() const override { return reading; }
    void set(std::optional<BatterySnapshot> value)
    {
        reading = value;
        Q_EMIT changed();
    }
    std::optional<BatterySnapshot> reading;
    bool emitStarted = true;
};

class FakeScreenSource : public ScreenSource
{
public:
    QList<ScreenInfo> screens() const override { return current; }
    void set(QList<ScreenInfo> value)
    {
        current = std::move(value);
        Q_EMIT screensChanged();
    }
    QList<ScreenInfo> current;
};

class FakeSessionSource : public SessionSource
{
public:
    void start() override {}
};

class FakeCalendarChangeSource : public CalendarChangeSource
{
public:
    void start() override {}
};

class FakeNetworkSource : public NetworkSource
{
public:
    void start() override {}
};

class FakeFocusSource : public FocusSource
{
public:
    FocusAuthorization authorization() const override { return status; }
    void requestAuthorization(std::function<void()> done) override
    {
        ++requests;
        // The callback is kept, not run: a test sets `status` to the answer and then calls
        // `pending` itself. A second request replaces the callback of the first, while `requests`
        // counts both.
        pending = std::move(done);
    }
    std::optional<bool> isFocused() const override { return focused; }

    FocusAuthorization status = FocusAuthorization::authorized;
    std::optional<bool> focused;
    std::function<void()> pending;
    int requests = 0;
};

class FakeAudioSource : public AudioOutputSource
{
public:
    struct Device {
        std::optional<QString> name;
        bool nameReadable = true;
        bool hasMute = true;
        bool hasVolume = true;
        std::optional<float> volume;
        bool muted = false;
    };

    void start() override {}
    std::optional<quint32> defaultOutputDevice() const override { return defaultDevice; }
    bool readName(quint32 device, std::optional<QString> &name) const override
    {
        // False means the name could not be read, and `name` is left as it was; a readable device
        // without a name gives true and an empty optional.
        if (!devices.contains(device) || !devices[device].nameReadable)
            return false;
        name = devices[device].name;
        return true;
    }
    // QHash::value() gives a default Device for an unknown id, so hasMute() and hasVolume() answer
    // true for it while isMuted() answers none.
    bool hasMute(quint32 device) const override { return devices.value(device).hasMute; }
    bool hasVolume(quint32 device) const override { return devices.value(device).hasVolume; }
    std::optional<float> volume(quint32 device) const override { return devices.value(device).volume; }
    std::optional<bool> isMuted(quint32 device) const override
    {
        if (!devices.contains(device))
            return std::nullopt;
        return devices[device].muted;
    }

    void setVolume(quint32 device, std::optional<float> value)
    {
        devices[device].volume = value;
        Q_EMIT volumeChanged(device);
    }
    void setMuted(quint32 device, bool muted)
    {
        devices[device].muted = muted;
        Q_EMIT muteChanged(device);
    }
    void switchTo(std::optional<quint32> device)
    {
        defaultDevice = device;
        Q_EMIT defaultOutputChanged();
    }

    std::optional<quint32> defaultDevice;
    QHash<quint32, Device> devices;
};

class FakeBacklightSource : public BacklightSource
{
public:
    void start() override {}
    std::optional<float> displayBrightness() const override { return brightness; }
    void setDisplay(std::optional<float> value)
    {
        brightness = value;
        Q_EMIT displayBrightnessChanged();
    }
    std::optional<float> brightness;
};
