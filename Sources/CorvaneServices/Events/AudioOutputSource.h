#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <optional>

/// The default audio output device, its name, volume and mute state. Devices are numbered;
/// 0 is no device. Reads never block.
class AudioOutputSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;

    /// None when it cannot be read.
    [[nodiscard]] virtual std::optional<quint32> defaultOutputDevice() const = 0;
    /// False when the name cannot be read; `name` is left empty when the device has none.
    [[nodiscard]] virtual bool readName(quint32 device, std::optional<QString> &name) const = 0;
    [[nodiscard]] virtual bool hasMute(quint32 device) const = 0;
    [[nodiscard]] virtual bool hasVolume(quint32 device) const = 0;
    /// The volume from 0 to 1; none when it cannot be read.
    [[nodiscard]] virtual std::optional<float> volume(quint32 device) const = 0;
    /// None when it cannot be read.
    [[nodiscard]] virtual std::optional<bool> isMuted(quint32 device) const = 0;

Q_SIGNALS:
    void defaultOutputChanged();
    void volumeChanged(quint32 device);
    void muteChanged(quint32 device);
};
