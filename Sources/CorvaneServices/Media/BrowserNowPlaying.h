#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// What the system's now-playing player reports: its name, its track and how fast it plays.
/// Every field is absent unless the player gives it.
struct BrowserNowPlaying {
    std::optional<QString> app;    ///< the player's display name
    std::optional<QString> bundle; ///< the player's desktop entry
    std::optional<QString> title;
    std::optional<QString> artist;
    std::optional<QString> album;
    std::optional<double> duration; ///< seconds
    std::optional<double> elapsed;  ///< seconds
    /// The playback rate; 0 while not playing.
    std::optional<double> rate;
    /// The player's own artwork of the track (a local file or a web address).
    std::optional<QUrl> artwork;

    friend bool operator==(const BrowserNowPlaying &, const BrowserNowPlaying &) = default;
};
