#pragma once

#include "CameraDevices.h"
#include "CameraSnapshot.h"

#include <memory>

/// Reports whether the camera can be shown. Linux asks no camera permission of applications,
/// so a present camera is always authorised; whether another application uses it cannot be
/// told, so it reads as not in use. GUI thread.
class CameraService
{
public:
    /// `devices` defaults to the kernel's list of video capture devices.
    explicit CameraService(std::unique_ptr<CameraDevices> devices = {});
    ~CameraService();

    [[nodiscard]] CameraSnapshot snapshot() const;
    /// Whether camera use is allowed: always, as nothing is asked here.
    bool requestAccess();

private:
    std::unique_ptr<CameraDevices> m_devices;
};
