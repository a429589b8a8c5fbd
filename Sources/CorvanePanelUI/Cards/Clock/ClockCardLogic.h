#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

/// The clock card's choices by its settings, as the singleton `ClockCardLogic`: the header's
/// symbol and zone badge, and the refresh period and size of its lines.
class ClockCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static QString symbol(bool usesUTC);
    Q_INVOKABLE [[nodiscard]] static QString zoneBadge(bool usesUTC);
    /// Seconds between refreshes of the time and date: 1 with seconds shown, else 60. The ticks
    /// fall on whole seconds or minutes, so the minute (and the date, at midnight) changes on time.
    Q_INVOKABLE [[nodiscard]] static double timePeriod(bool showsSeconds) { return showsSeconds ? 1 : 60; }
    /// The time's type size, points: 19 with seconds, else 23.
    Q_INVOKABLE [[nodiscard]] static double timeSize(bool showsSeconds) { return showsSeconds ? 19 : 23; }
};
