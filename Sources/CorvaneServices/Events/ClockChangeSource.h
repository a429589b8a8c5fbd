#pragma once

#include "CalendarChangeSource.h"

#include <QtCore/QTimer>
#include <QtDBus/QDBusConnection>

class IcsCalendarStore;
class QSocketNotifier;

/// The day, time zone and clock: a timer at the next local midnight, timedated's Timezone
/// property, and a kernel timer that is cancelled when the clock is set. The user's
/// calendars report their changes through calendarStoreChanged() once followed.
class ClockChangeSource : public CalendarChangeSource
{
    Q_OBJECT

public:
    explicit ClockChangeSource(const QDBusConnection &systemBus, QObject *parent = nullptr);
    ~ClockChangeSource() override;

    void start() override;

    /// Passes on the changes of `store` (files written, addresses that gave other events)
    /// as calendarStoreChanged(), for as long as both exist.
    void followCalendarStore(const IcsCalendarStore *store);

private Q_SLOTS:
    void timedatePropertiesChanged(const QString &interface, const QVariantMap &changed,
                                   const QStringList &invalidated);

private:
    void armMidnight();
    void armClockWatch();
    void clockWatchFired();

    QDBusConnection m_systemBus;
    QTimer m_midnight;
    int m_clockFd = -1;
    QSocketNotifier *m_clockNotifier = nullptr;
};
