#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

/// The clock card's choices by its settings, as the singleton `ClockCardLogic`: the header's
/// symbol and zone badge, and the time line's refresh period and size.
class ClockCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static QString symbol(bool usesUTC);
    Q_INVOKABLE [[nodiscard]] static QString zoneBadge(bool usesUTC);
    /// Seconds between refreshes of the time: 1 with seconds shown, else 20.
    Q_INVOKABLE [[nodiscard]] static double timePeriod(bool showsSeconds) { return showsSeconds ? 1 : 20; }
    /// Seconds between refreshes of the date.
    Q_INVOKABLE [[nodiscard]] static double datePeriod() { return 60; }
    /// The time's type size, points: 19 with seconds, else 23.
    Q_INVOKABLE [[nodiscard]] static double timeSize(bool showsSeconds) { return showsSeconds ? 19 : 23; }
};
