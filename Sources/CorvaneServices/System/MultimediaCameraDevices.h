#pragma once

#include "System/CameraDevices.h"

/// The video inputs QtMultimedia lists (QMediaDevices).
class MultimediaCameraDevices final : public CameraDevices
{
public:
    [[nodiscard]] bool hasVideoInput() const override;
};
