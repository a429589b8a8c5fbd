#pragma once

#include "ASCPhasedReleaseState.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

/// The seven-day phased release of the App Store version on sale.
struct ASCPhasedRelease {
    QString id; ///< the phased-release resource an update addresses
    QString versionString;
    ASCPhasedReleaseState state = ASCPhasedReleaseState::inactive;
    std::optional<qint64> currentDayNumber; ///< 1 to 7 while it runs, as the store reports it

    /// The share of users in percent on days 1 to 7.
    [[nodiscard]] static QList<int> percentByDay();

    /// 100 once complete; else the share of the current day, none without a day from 1 to 7.
    [[nodiscard]] std::optional<int> percent() const;

    friend bool operator==(const ASCPhasedRelease &, const ASCPhasedRelease &) = default;
};
