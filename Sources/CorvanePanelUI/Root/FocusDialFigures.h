#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

/// The compact focus dial at one tick of its clock.
struct FocusDialFigures {
    /// The part of the period done, 0 to 1.
    double progress = 0;
    /// Seconds left, 0 to the period's length.
    double remaining = 0;
    /// "0:ss" under a minute, else whole minutes rounded up.
    QString text;
    /// What assistive technologies read: the whole seconds left.
    QString accessibilityValue;

    /// The dial for a period ending at `until` and lasting `duration` seconds, at `now`.
    [[nodiscard]] static FocusDialFigures at(const std::optional<QDateTime> &until, double duration,
                                             const QDateTime &now);

    friend bool operator==(const FocusDialFigures &, const FocusDialFigures &) = default;
};
