#pragma once

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The sideways travel of a shaken view, as the singleton `ShakeEffect`: two full sine periods
/// of 4 points for each whole step of the trigger, at rest on every whole number.
class ShakeEffect : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr double amplitude = 4;

    using QObject::QObject;

    /// Points to the right (negative: to the left) at `trigger`.
    Q_INVOKABLE [[nodiscard]] static double offset(double trigger);
};
