#pragma once

#include <QtCore/QString>

/// Whether the camera can be shown in the camera-mirror card.
struct CameraSnapshot {
    bool available = false;  ///< a video input exists
    bool authorized = false; ///< the user allows camera use
    bool inUse = false;      ///< another application uses it (false without a device)

    /// "No camera detected", "Permission needed", "In use" or "Ready", first match wins.
    [[nodiscard]] QString status() const;

    friend bool operator==(const CameraSnapshot &, const CameraSnapshot &) = default;
};
