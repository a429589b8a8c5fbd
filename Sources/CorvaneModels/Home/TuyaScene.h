#pragma once

#include <QtCore/QString>

/// A tap-to-run scene of one of the user's homes.
struct TuyaScene {
    QString id;
    QString name;
    QString homeID; ///< the home it belongs to; needed to run it

    friend bool operator==(const TuyaScene &, const TuyaScene &) = default;
};
