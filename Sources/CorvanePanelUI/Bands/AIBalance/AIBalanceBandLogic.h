#pragma once

#include "AIBalanceBandContent.h"

#include "CorvaneFeatures/AIUsage/AIUsageState.h"
#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

/// The AI balance band's figures: the band's whole content for a moment (the hero, the tiles,
/// the installed tile) and the hero's sparkline for a size, which AIBalanceBandModel hands to
/// the band; the ring's spring for QML, as the singleton `AIBalanceBandLogic`.
class AIBalanceBandLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// How the ring follows a new balance: a critically damped spring of 0.6 s.
    Q_PROPERTY(DeckAnimation ringSpring READ ringSpring CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static DeckAnimation ringSpring();

    /// The band at `now`; `accent` tints the balances that are not low.
    [[nodiscard]] static AIBalanceBandContent content(const AIUsageState &state, const QDateTime &now,
                                                      const QColor &accent);
    /// The hero's sparkline points in a `width` × `height` area; none with fewer than two
    /// points in the last five hours.
    [[nodiscard]] static QList<QPointF> sparkline(const AIUsageState &state, const QString &provider, qreal width,
                                                  qreal height, const QDateTime &now);
};
