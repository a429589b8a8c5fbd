#pragma once

#include "CorvaneModels/Media/AudioOutputDevice.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <optional>

/// One output (sink) as the sound server describes it.
struct AudioSink {
    quint32 index = 0; ///< the server's number of the sink
    QString name; ///< the server's name of it, by which it becomes the default
    QString description; ///< what people read; may be empty
    /// Its text properties ("device.bus", "device.api", "device.form_factor", …).
    QHash<QString, QString> properties;
    /// The active port: its name and description, and whether the server types it HDMI.
    QString portName;
    QString portDescription;
    bool portIsHdmi = false;
    /// The loudest channel as a share of the normal level (1 = 100 %); none when unknown.
    std::optional<float> volume;
    bool muted = false;
    /// Whether the server takes a new volume for it.
    bool volumeSettable = true;

    /// The kind of connection: a Bluetooth bus; an HDMI or DisplayPort port; an AirPlay
    /// (RAOP) sink; an internal (PCI) card; anything else (USB, network, virtual) is other.
    [[nodiscard]] AudioOutputDevice::Transport transport() const;

    friend bool operator==(const AudioSink &, const AudioSink &) = default;
};
