#pragma once

#include <QtCore/QString>

#include <optional>

/// The state of the M3U player card.
struct M3UState {
    QString source; ///< the playlist's address or file
    std::optional<QString> currentID; ///< the current channel's identifier

    friend bool operator==(const M3UState &, const M3UState &) = default;
};
