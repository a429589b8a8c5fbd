#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QString>

/// The state of a Pages deployment's latest stage; the raw value is the service's text.
enum class CloudflareDeployStatus {
    success,
    idle,
    active,
    failure,
    canceled,
    skipped,
};

template <>
struct EnumTable<CloudflareDeployStatus> {
    static constexpr EnumEntry<CloudflareDeployStatus> entries[] = {
        {CloudflareDeployStatus::success, "success"}, {CloudflareDeployStatus::idle, "idle"},
        {CloudflareDeployStatus::active, "active"},   {CloudflareDeployStatus::failure, "failure"},
        {CloudflareDeployStatus::canceled, "canceled"}, {CloudflareDeployStatus::skipped, "skipped"},
    };
};

[[nodiscard]] inline bool cloudflareIsBuilding(CloudflareDeployStatus status)
{
    return status == CloudflareDeployStatus::idle || status == CloudflareDeployStatus::active;
}

/// "Live", "Building", "Failed", "Canceled" or "Skipped", translated.
[[nodiscard]] QString cloudflareDeployStatusLabel(CloudflareDeployStatus status);
