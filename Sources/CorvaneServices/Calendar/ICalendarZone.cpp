#include "ICalendarZone.h"

#include "LibicalLock.h"

#include <libical/ical.h>

namespace {

/// The Gregorian calendar repeats itself, weekdays included, every 400 years.
constexpr qint64 secondsPer400Years = 146097LL * 86400;
/// libical works out a zone's changes year by year up to the asked moment: later moments
/// are asked at the same point of an earlier 400-year cycle, which has the same rule.
constexpr qint64 latestAsked = 4102444800LL; // 2100-01-01

} // namespace

struct ICalendarZone::Zone {
    icaltimezone *zone = nullptr;
    ~Zone()
    {
        const QMutexLocker locker(&libicalLock());
        icaltimezone_free(zone, 1);
    }
};

ICalendarZone::ICalendarZone(QByteArray definition, std::shared_ptr<Zone> zone)
    : m_definition(std::move(definition)), m_zone(std::move(zone))
{
}

std::optional<ICalendarZone> ICalendarZone::fromDefinition(const QByteArray &vtimezone)
{
    const QMutexLocker locker(&libicalLock());
    icalcomponent *component = icalparser_parse_string(vtimezone.constData());
    if (!component)
        return std::nullopt;
    if (icalcomponent_isa(component) != ICAL_VTIMEZONE_COMPONENT
        || (!icalcomponent_get_first_component(component, ICAL_XSTANDARD_COMPONENT)
            && !icalcomponent_get_first_component(component, ICAL_XDAYLIGHT_COMPONENT))) {
        icalcomponent_free(component);
        return std::nullopt;
    }
    auto zone = std::make_shared<Zone>();
    zone->zone = icaltimezone_new();
    // The zone owns the component from here.
    if (!icaltimezone_set_component(zone->zone, component)) {
        icalcomponent_free(component);
        return std::nullopt;
    }
    return ICalendarZone(vtimezone, std::move(zone));
}

int ICalendarZone::offsetAt(qint64 utcSeconds) const
{
    if (utcSeconds > latestAsked)
        utcSeconds -= ((utcSeconds - latestAsked) / secondsPer400Years + 1) * secondsPer400Years;
    const QMutexLocker locker(&libicalLock());
    icaltimetype time = icaltime_from_timet_with_zone(static_cast<time_t>(utcSeconds), 0,
                                                      icaltimezone_get_utc_timezone());
    int daylight = 0;
    return icaltimezone_get_utc_offset_of_utc_time(m_zone->zone, &time, &daylight);
}
