#pragma once

/// Reads what the followed player plays and carries out player commands.
class MediaService
{
public:
    virtual ~MediaService() = default;

    /// Forgets the last browser sample and when the browser was last asked, so the next read
    /// asks the browser again.
    virtual void invalidateBrowserCache() = 0;

protected:
    MediaService() = default;
};
