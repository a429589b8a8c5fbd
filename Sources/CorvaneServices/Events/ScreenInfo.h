#pragma once

#include <QtCore/QString>

/// One connected screen.
struct ScreenInfo {
    /// Stable while the screen stays connected (the connector name).
    QString id;
    /// The name shown to the user.
    QString name;

    friend bool operator==(const ScreenInfo &, const ScreenInfo &) = default;
};
