#pragma once

#include "PlayerSource.h"

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// The now-playing state at one moment. Default-constructed it is the empty snapshot: no
/// source, empty texts, zero times.
struct MediaSnapshot {
    /// Absent when nothing is playing.
    std::optional<PlayerSource> source;
    QString title;
    QString artist;
    QString album;
    double duration = 0; ///< seconds
    double position = 0; ///< seconds from the start, at the moment of the snapshot
    bool isPlaying = false;
    std::optional<QUrl> artworkURL;
    /// The application actually playing (a browser or another client), when known.
    std::optional<QString> clientBundleID;
    std::optional<QString> clientDisplayName;
    /// The player takes a new position (MPRIS CanSeek).
    bool canSeek = false;

    /// A source and a non-empty title.
    [[nodiscard]] bool isAvailable() const;
    /// "artist::title::album", joined as is: equal for every snapshot of one track, whatever
    /// its position, state, artwork, client or source.
    [[nodiscard]] QString identity() const;
    /// The client's identifier, else the source's; none when neither gives one.
    [[nodiscard]] std::optional<QString> effectiveBundleID() const;
    /// The client's name, else the source's display name; "Offline" without a source.
    [[nodiscard]] QString sourceLabel() const;

    /// Field by field: a snapshot whose position moved is a different snapshot.
    friend bool operator==(const MediaSnapshot &, const MediaSnapshot &) = default;
};
