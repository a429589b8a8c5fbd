#pragma once

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The Dashboard's named lengths, in points, as the QML singleton `DashboardMetrics`.
class DashboardMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal cardRadius MEMBER cardRadius CONSTANT FINAL)
    Q_PROPERTY(qreal cardPadding MEMBER cardPadding CONSTANT FINAL)
    Q_PROPERTY(qreal cardInnerRadius MEMBER cardInnerRadius CONSTANT FINAL)
    Q_PROPERTY(qreal tileRadius MEMBER tileRadius CONSTANT FINAL)

public:
    using QObject::QObject;

    static constexpr qreal cardRadius = 22;
    static constexpr qreal cardPadding = 16;
    static constexpr qreal cardInnerRadius = 6;
    static constexpr qreal tileRadius = 16;
};
