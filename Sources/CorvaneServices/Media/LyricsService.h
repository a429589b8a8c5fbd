#pragma once

/// Finds the synced lyrics of the playing track.
/// The model owns one for the whole run; what it offers comes with its feature.
class LyricsService
{
public:
    virtual ~LyricsService() = default;

protected:
    LyricsService() = default;
    LyricsService(const LyricsService &) = default;
    LyricsService &operator=(const LyricsService &) = default;
};
