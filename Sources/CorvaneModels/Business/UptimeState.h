#pragma once

#include <QtCore/QString>
#include <QtCore/QList>

#include <optional>

/// The state of the uptime card.
struct UptimeState {
    QList<QString> sites; ///< the watched addresses

    friend bool operator==(const UptimeState &, const UptimeState &) = default;
};
