#pragma once

#include "DeckSpring.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>


/// One of the deck's animations for QML: run a linear NumberAnimation of a progress from 0 to 1
/// over `duration` and read the eased value with `valueAt(progress)`. Qt 6.4's Easing.BezierSpline
/// crashes on multi-piece curves, so `bezierCurve` is there for a later Qt and not used by the kit.
class DeckAnimation
{
    Q_GADGET
    QML_VALUE_TYPE(deckAnimation)
    Q_PROPERTY(QList<qreal> bezierCurve MEMBER bezierCurve CONSTANT)
    Q_PROPERTY(int duration MEMBER duration CONSTANT)

public:
    /// The eased value at `progress` (0…1 of the duration): 0 at the start, 1 at the end, and a
    /// spring passes 1 on the way when it is underdamped.
    Q_INVOKABLE [[nodiscard]] qreal valueAt(qreal progress) const;

    QList<qreal> bezierCurve; ///< Easing.BezierSpline points, ending at (1, 1)
    int duration = 0;         ///< milliseconds
    /// The spring behind the curve; none for the ease-out.
    std::optional<DeckSpring> spring;

    [[nodiscard]] static DeckAnimation fromSpring(const DeckSpring &spring);
    /// The ease-out curve, cubic Bézier (0, 0) (0.58, 1).
    [[nodiscard]] static DeckAnimation easeOut(int durationMs);

    friend bool operator==(const DeckAnimation &, const DeckAnimation &) = default;
};
