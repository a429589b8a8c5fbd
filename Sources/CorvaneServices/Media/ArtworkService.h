#pragma once

/// Finds the album artwork of the playing track.
/// The model owns one for the whole run; what it offers comes with its feature.
class ArtworkService
{
public:
    virtual ~ArtworkService() = default;

protected:
    ArtworkService() = default;
    ArtworkService(const ArtworkService &) = default;
    ArtworkService &operator=(const ArtworkService &) = default;
};
