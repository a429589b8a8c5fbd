#pragma once

#include "CameraDevices.h"

/// The video inputs QtMultimedia lists (QMediaDevices).
class MultimediaCameraDevices final : public CameraDevices
{
public:
    [[nodiscard]] bool hasVideoInput() const override;
};
