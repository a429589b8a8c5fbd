#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

/// The state of the store-operations cards; starts empty.
struct StoreOpsState {
    std::optional<QUuid> accessASCAccountID; ///< App Store Connect account chosen for team access
    std::optional<QUuid> accessGPAccountID; ///< Google Play account chosen for team access
    QString playDeveloperID;

    friend bool operator==(const StoreOpsState &, const StoreOpsState &) = default;
};
