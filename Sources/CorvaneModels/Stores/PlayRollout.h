#pragma once

#include "GPReleaseStatus.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

/// The staged rollout on an app's Google Play production track.
struct PlayRollout {
    QString packageName;
    QStringList versionCodes; ///< in the store's order; empty when it lists none
    GPReleaseStatus status = GPReleaseStatus::inProgress; ///< in practice inProgress or halted
    std::optional<double> userFraction; ///< share of users, 0 to 1; none when the store gives none

    /// The stages the card offers: 1, 2, 5, 10, 20 and 50 %.
    [[nodiscard]] static QList<double> steps();

    /// The share in whole percent, halves rounded away from zero; 100 without a fraction.
    [[nodiscard]] int percent() const;
    /// The stages above the current fraction; none without a fraction (everyone has it).
    [[nodiscard]] QList<double> nextSteps() const;

    friend bool operator==(const PlayRollout &, const PlayRollout &) = default;
};
