#pragma once

#include "ScreenTimeApp.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// Today's foreground time per application. QML passes it whole to the helpers that word it.
struct ScreenTimeSnapshot {
    Q_GADGET
    QML_VALUE_TYPE(screenTimeSnapshot)

public:
    /// The application with the most time, when there is one.
    std::optional<QString> topAppName;
    double topAppSeconds = 0;
    double totalSeconds = 0;
    QList<ScreenTimeApp> apps;
    /// The application in front now, when known.
    std::optional<QString> foregroundAppName;

    /// No applications and no time; the same as a default-constructed snapshot.
    [[nodiscard]] static ScreenTimeSnapshot empty() { return {}; }

    /// "2h 5m" from an hour on, else "59m"; whole minutes, rounded down; 0m when negative.
    [[nodiscard]] static QString durationText(double seconds);

    friend bool operator==(const ScreenTimeSnapshot &, const ScreenTimeSnapshot &) = default;
};
