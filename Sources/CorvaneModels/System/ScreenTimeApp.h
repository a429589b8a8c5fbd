#pragma once

#include <QtCore/QString>

/// One application's foreground time today.
struct ScreenTimeApp {
    /// The application's identifier; also its identity.
    QString bundleID;
    QString name;
    double seconds = 0; ///< time in the foreground

    [[nodiscard]] const QString &id() const { return bundleID; }

    friend bool operator==(const ScreenTimeApp &, const ScreenTimeApp &) = default;
};
