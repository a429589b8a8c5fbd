#pragma once

#include <QtCore/QString>

/// A TestFlight beta group of an App Store Connect app.
struct BetaGroup {
    QString id;
    QString name;
    bool isInternal = false;

    friend bool operator==(const BetaGroup &, const BetaGroup &) = default;
};
