#pragma once

#include <QtCore/QString>

/// The App Store version an App Store Connect app lists first.
struct ASCAppVersion {
    QString versionString;
    QString appStoreState; ///< the service's state name as sent, "READY_FOR_SALE"

    /// The state in plain English: a known state's own label, any other name with "_" made a
    /// space and each word capitalised ("NOT_APPLICABLE" is "Not Applicable").
    [[nodiscard]] QString stateLabel() const;

    friend bool operator==(const ASCAppVersion &, const ASCAppVersion &) = default;
};
