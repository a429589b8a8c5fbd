#pragma once

#include <QtCore/QObject>

/// Changes that make dated content stale: the calendars, the day, the time zone, the clock.
class CalendarChangeSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;

Q_SIGNALS:
    void calendarStoreChanged();
    void calendarDayChanged();
    void timeZoneChanged();
    void clockChanged();
};
