#include "CameraService.h"

#include "V4L2CameraDevices.h"

CameraService::CameraService(std::unique_ptr<CameraDevices> devices)
    : m_devices(devices ? std::move(devices) : std::make_unique<V4L2CameraDevices>())
{
}

CameraService::~CameraService() = default;

CameraSnapshot CameraService::snapshot() const
{
    const bool available = m_devices->hasVideoInput();
    return CameraSnapshot{available, available, false};
}

bool CameraService::requestAccess()
{
    return true;
}
