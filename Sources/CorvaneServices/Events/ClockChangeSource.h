#pragma once

#include "CalendarChangeSource.h"

#include <QtCore/QTimer>
#include <QtDBus/QDBusConnection>

class QSocketNotifier;

/// The day, time zone and clock: a timer at the next local midnight, timedated's Timezone
/// property, and a kernel timer that is cancelled when the clock is set. Calendar sources
/// report their own changes through calendarStoreChanged().
class ClockChangeSource : public CalendarChangeSource
{
    Q_OBJECT

public:
    explicit ClockChangeSource(const QDBusConnection &systemBus, QObject *parent = nullptr);
    ~ClockChangeSource() override;

    void start() override;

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
