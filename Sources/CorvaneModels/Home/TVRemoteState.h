#pragma once

#include <QtCore/QString>

#include <optional>

/// The state of the TV remote card.
struct TVRemoteState {
    QString host; ///< the television's address; empty when none is stored

    friend bool operator==(const TVRemoteState &, const TVRemoteState &) = default;
};
