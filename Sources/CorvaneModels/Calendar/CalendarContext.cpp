#include "CalendarContext.h"

#include <QtCore/QLocale>

#include <algorithm>

namespace {

constexpr qint64 msecsPerSecond = 1000;
/// Wide enough to hold every offset a zone has ever used (under a day) on both sides.
constexpr qint64 searchWindowMSecs = qint64(2) * 24 * 60 * 60 * msecsPerSecond;

QDateTime utcInstant(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC);
}

qint64 offsetMSecs(const QTimeZone &zone, qint64 msecsSinceEpoch)
{
    return qint64(zone.offsetFromUtc(utcInstant(msecsSinceEpoch))) * msecsPerSecond;
}

} // namespace

CalendarContext CalendarContext::current()
{
    return {QTimeZone::systemTimeZone(), QLocale().firstDayOfWeek()};
}

QTimeZone CalendarContext::effectiveTimeZone() const
{
    return timeZone.isValid() ? timeZone : QTimeZone::utc();
}

QDate CalendarContext::day(const QDateTime &instant) const
{
    if (!instant.isValid())
        return {};
    return instant.toTimeZone(effectiveTimeZone()).date();
}

QTime CalendarContext::timeOfDay(const QDateTime &instant) const
{
    if (!instant.isValid())
        return {};
    return instant.toTimeZone(effectiveTimeZone()).time();
}

std::optional<QDateTime> CalendarContext::instant(QDate day, QTime time) const
{
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    const QTimeZone zone = effectiveTimeZone();
    // The clock reading taken as if it were UTC; each offset the zone uses near it gives one
    // candidate instant, which is real only when the zone uses that offset at that instant.
    const QDateTime wallAsUtc(day, time, QTimeZone::utc());
    if (!wallAsUtc.isValid())
        return std::nullopt;
    const qint64 wall = wallAsUtc.toMSecsSinceEpoch();
    const qint64 windowStart = wall - searchWindowMSecs;
    const QTimeZone::OffsetDataList transitions
        = zone.transitions(utcInstant(windowStart), utcInstant(wall + searchWindowMSecs));

    QList<qint64> offsets{offsetMSecs(zone, windowStart), offsetMSecs(zone, wall)};
    for (const QTimeZone::OffsetData &transition : transitions)
        offsets.append(qint64(transition.offsetFromUtc) * msecsPerSecond);

    std::optional<qint64> earliest;
    for (const qint64 offset : std::as_const(offsets)) {
        const qint64 candidate = wall - offset;
        if (offsetMSecs(zone, candidate) == offset && (!earliest || candidate < *earliest))
            earliest = candidate;
    }
    if (earliest)
        return utcInstant(*earliest);

    // No instant shows this time: it lies in a gap, and the next existing time is the moment
    // the clock jumps over it.
    for (const QTimeZone::OffsetData &transition : transitions) {
        const qint64 at = transition.atUtc.toMSecsSinceEpoch();
        const qint64 before = offsetMSecs(zone, at - 1);
        const qint64 after = qint64(transition.offsetFromUtc) * msecsPerSecond;
        if (at + before <= wall && wall < at + after)
            return utcInstant(at);
    }
    return std::nullopt;
}

std::optional<QDateTime> CalendarContext::startOfDay(QDate day) const
{
    return instant(day, QTime(0, 0));
}

std::optional<QDateTime> CalendarContext::addingDays(const QDateTime &instant, qint64 days) const
{
    if (!instant.isValid())
        return std::nullopt;
    const QDateTime local = instant.toTimeZone(effectiveTimeZone());
    return this->instant(local.date().addDays(days), local.time());
}
#include "moc_CalendarCase.cpp"
#include "moc_CalendarState.cpp"
