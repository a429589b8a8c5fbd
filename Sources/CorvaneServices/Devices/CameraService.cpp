#include "CameraService.h"

#include "MultimediaCameraDevices.h"

CameraService::CameraService(std::unique_ptr<CameraDevices> devices)
    : m_devices(devices ? std::move(devices) : std::make_unique<MultimediaCameraDevices>())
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
