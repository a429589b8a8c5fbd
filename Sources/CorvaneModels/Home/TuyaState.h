#pragma once

#include <QtCore/QString>
#include <QtCore/QList>
#include "TuyaRegion.h"

#include <optional>

/// The state of the smart-home band.
struct TuyaState {
    bool connected = false; ///< both cloud credentials exist
    TuyaRegion region = TuyaRegion::singapore;
    QList<QString> pinned;

    friend bool operator==(const TuyaState &, const TuyaState &) = default;
};
