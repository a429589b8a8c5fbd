#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The compact focus dial at one tick of its clock.
struct FocusDialFigures {
    Q_GADGET
    QML_VALUE_TYPE(focusDialFigures)
    Q_PROPERTY(double progress MEMBER progress CONSTANT FINAL)
    Q_PROPERTY(double remaining MEMBER remaining CONSTANT FINAL)
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(QString accessibilityValue MEMBER accessibilityValue CONSTANT FINAL)

public:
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
