#pragma once

#include <QtCore/QString>

#include <optional>

/// The state of the revenue-metrics card.
struct PolarState {
    bool connected = false; ///< its access token exists

    friend bool operator==(const PolarState &, const PolarState &) = default;
};
