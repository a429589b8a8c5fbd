#pragma once

/// The video inputs the camera status looks at.
class CameraDevices
{
public:
    virtual ~CameraDevices() = default;

    /// Whether the system lists at least one video input.
    [[nodiscard]] virtual bool hasVideoInput() const = 0;
};
