#pragma once

#include "CameraDevices.h"

#include <QtCore/QString>

/// The video capture devices the kernel lists (Video4Linux), read from sysfs and from udev's
/// record of each device, the way the desktop's media frameworks find cameras, but without
/// starting one: asking QtMultimedia would load GStreamer and, in a new home, build its plugin
/// registry first. A device udev has no record of is asked for its capabilities directly.
class V4L2CameraDevices final : public CameraDevices
{
public:
    /// The folders are the system's own; tests give folders of their own.
    explicit V4L2CameraDevices(QString classFolder = QStringLiteral("/sys/class/video4linux"),
                               QString udevDataFolder = QStringLiteral("/run/udev/data"),
                               QString deviceFolder = QStringLiteral("/dev"));

    [[nodiscard]] bool hasVideoInput() const override;

private:
    QString m_classFolder;
    QString m_udevDataFolder;
    QString m_deviceFolder;
};
