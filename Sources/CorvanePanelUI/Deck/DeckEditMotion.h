#pragma once

#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

/// The two animations of the deck's editing and paging controls beside the kit's own: a
/// carousel's programmatic page change and the fade of grips and grabbers.
class DeckEditMotion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// A page change by a chevron, dot or adjust action: spring 0.3 s, damping 0.85.
    Q_PROPERTY(DeckAnimation paging READ paging CONSTANT FINAL)
    /// Grips, grabbers and chips appearing or lighting up: ease-out over 0.12 s.
    Q_PROPERTY(DeckAnimation fade READ fade CONSTANT FINAL)
    /// The fade's curve as Easing.BezierSpline takes it: easing.bezierCurve is a QVariantList,
    /// and Qt 6.4's compiler cannot bind a typed list of numbers to it.
    Q_PROPERTY(QVariantList fadeCurve READ fadeCurve CONSTANT FINAL)

public:
    static constexpr DeckSpring pagingSpring{0.3, 0.85};
    static constexpr int fadeMs = 120;

    using QObject::QObject;

    [[nodiscard]] static DeckAnimation paging() { return DeckAnimation::fromSpring(pagingSpring); }
    [[nodiscard]] static DeckAnimation fade() { return DeckAnimation::easeOut(fadeMs); }
    [[nodiscard]] static QVariantList fadeCurve()
    {
        QVariantList curve;
        for (qreal value : fade().bezierCurve)
            curve.append(value);
        return curve;
    }
};
