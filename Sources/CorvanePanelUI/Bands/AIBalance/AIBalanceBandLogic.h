#pragma once

#include "AIBalanceBandContent.h"

#include "CorvaneFeatures/AIUsage/AIUsageState.h"
#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

/// The AI balance band's figures for QML, as the singleton `AIBalanceBandLogic`: the band's
/// whole content for a moment (the hero, the tiles, the installed tile), and the
/// hero's sparkline for a size. The meters are values QML has no type for, so they are read
/// here from the band's state.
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

    /// The band at `now`.
    Q_INVOKABLE [[nodiscard]] static AIBalanceBandContent content(AIUsageState *state, const QDateTime &now);
    /// The hero's sparkline points in a `width` × `height` area; none with fewer than two
    /// points in the last five hours.
    Q_INVOKABLE [[nodiscard]] static QVariantList sparkline(AIUsageState *state, const QString &provider,
                                                            qreal width, qreal height, const QDateTime &now);
    /// The colour of a tint name ("accent", "orange", "red", "green").
    Q_INVOKABLE [[nodiscard]] static QColor tintColor(const QString &tint, const QColor &accent);
};
