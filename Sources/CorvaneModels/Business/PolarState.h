#pragma once

#include "PolarSnapshot.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>
#include <QtQmlIntegration/qqmlintegration.h>

/// The state of the revenue-metrics card; empty, idle and never updated until it is connected.
struct PolarState {
    Q_GADGET
    QML_VALUE_TYPE(polarState)

public:
    std::optional<PolarSnapshot> snapshot;
    QString status;
    bool busy = false;
    bool connected = false; ///< its access token exists
    std::optional<QDateTime> updatedAt;
    bool stale = false;     ///< the figures shown are from before a failed refresh

    friend bool operator==(const PolarState &, const PolarState &) = default;
};
