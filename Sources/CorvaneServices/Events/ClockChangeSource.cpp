#include "ClockChangeSource.h"

#include "CorvaneServices/Calendar/IcsCalendarStore.h"

#include <QtCore/QDateTime>
#include <QtCore/QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

using namespace Qt::StringLiterals;

ClockChangeSource::ClockChangeSource(const QDBusConnection &systemBus, QObject *parent)
    : CalendarChangeSource(parent)
    , m_systemBus(systemBus)
{
    m_midnight.setSingleShot(true);
    m_midnight.setTimerType(Qt::CoarseTimer);
    connect(&m_midnight, &QTimer::timeout, this, [this] {
        Q_EMIT calendarDayChanged();
        armMidnight();
    });
}

ClockChangeSource::~ClockChangeSource()
{
    delete m_clockNotifier;
    if (m_clockFd >= 0)
        ::close(m_clockFd);
}

void ClockChangeSource::start()
{
    m_systemBus.connect(u"org.freedesktop.timedate1"_s, u"/org/freedesktop/timedate1"_s,
                        u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s, this,
                        SLOT(timedatePropertiesChanged(QString, QVariantMap, QStringList)));
    armMidnight();
    armClockWatch();
}

void ClockChangeSource::followCalendarStore(const IcsCalendarStore *store)
{
    connect(store, &IcsCalendarStore::calendarsChanged, this, &CalendarChangeSource::calendarStoreChanged);
}

void ClockChangeSource::armMidnight()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime midnight = now.date().addDays(1).startOfDay();
    // A second late, so the day has surely turned; re-armed from the new date.
    m_midnight.start(std::max<qint64>(now.msecsTo(midnight), 0) + 1000);
}

void ClockChangeSource::armClockWatch()
{
    m_clockFd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_clockFd < 0)
        return;
    // An absolute timer far in the future that the kernel cancels whenever the clock is set.
    itimerspec farFuture{};
    farFuture.it_value.tv_sec = std::numeric_limits<time_t>::max() / 2;
    if (::timerfd_settime(m_clockFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &farFuture, nullptr) < 0) {
        ::close(m_clockFd);
        m_clockFd = -1;
        return;
    }
    m_clockNotifier = new QSocketNotifier(m_clockFd, QSocketNotifier::Read, this);
    connect(m_clockNotifier, &QSocketNotifier::activated, this, &ClockChangeSource::clockWatchFired);
}

void ClockChangeSource::clockWatchFired()
{
    quint64 expirations = 0;
    const ssize_t read = ::read(m_clockFd, &expirations, sizeof expirations);
    if (read < 0 && errno == ECANCELED) {
        Q_EMIT clockChanged();
        armMidnight();
        // The cancelled timer must be set again to keep watching.
        itimerspec farFuture{};
        farFuture.it_value.tv_sec = std::numeric_limits<time_t>::max() / 2;
        ::timerfd_settime(m_clockFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &farFuture, nullptr);
    }
}

void ClockChangeSource::timedatePropertiesChanged(const QString &interface, const QVariantMap &changed,
                                                  const QStringList &invalidated)
{
    if (interface != u"org.freedesktop.timedate1")
        return;
    if (changed.contains(u"Timezone"_s) || invalidated.contains(u"Timezone"_s)) {
        armMidnight();
        Q_EMIT timeZoneChanged();
    }
}

#include "moc_ClockChangeSource.cpp"
