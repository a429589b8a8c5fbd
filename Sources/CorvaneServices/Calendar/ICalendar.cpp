#include "ICalendar.h"

#include "CorvaneModels/Calendar/CalendarContext.h"

#include <QtCore/QMutex>
#include <QtCore/QHash>

#include <libical/ical.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace ICalendar {
namespace {

// libical keeps error state and text buffers per process; one parse at a time.
QMutex &libicalLock()
{
    static QMutex lock;
    return lock;
}

struct ComponentDeleter {
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};

QString text(const char *value)
{
    return value ? QString::fromUtf8(value) : QString();
}

std::optional<QString> optionalText(const char *value)
{
    if (!value || *value == '\0')
        return std::nullopt;
    return QString::fromUtf8(value);
}

ICalendarTime timeOf(const icaltimetype &value, icalproperty *property)
{
    ICalendarTime time;
    time.date = QDate(value.year, value.month, value.day);
    time.isDate = value.is_date != 0;
    if (!time.isDate)
        time.time = QTime(value.hour, value.minute, value.second);
    time.isUtc = icaltime_is_utc(value) != 0;
    if (icalparameter *tzid = property ? icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER) : nullptr)
        time.tzid = text(icalparameter_get_tzid(tzid));
    return time;
}

icaltimetype icalTimeOf(const ICalendarTime &time)
{
    icaltimetype value = icaltime_null_time();
    value.year = time.date.year();
    value.month = time.date.month();
    value.day = time.date.day();
    value.is_date = time.isDate ? 1 : 0;
    if (!time.isDate) {
        value.hour = time.time.hour();
        value.minute = time.time.minute();
        value.second = time.time.second();
    }
    return value;
}

ICalendarTime withWallTime(const ICalendarTime &pattern, const icaltimetype &value)
{
    ICalendarTime time = pattern;
    time.date = QDate(value.year, value.month, value.day);
    if (!time.isDate)
        time.time = QTime(value.hour, value.minute, value.second);
    return time;
}

std::optional<ICalendarEntry> entryOf(icalcomponent *event)
{
    ICalendarEntry entry;
    bool hasStart = false;
    for (icalproperty *property = icalcomponent_get_first_property(event, ICAL_ANY_PROPERTY); property;
         property = icalcomponent_get_next_property(event, ICAL_ANY_PROPERTY)) {
        switch (icalproperty_isa(property)) {
        case ICAL_UID_PROPERTY:
            entry.uid = text(icalproperty_get_uid(property));
            break;
        case ICAL_SUMMARY_PROPERTY:
            entry.title = text(icalproperty_get_summary(property));
            break;
        case ICAL_LOCATION_PROPERTY:
            entry.location = optionalText(icalproperty_get_location(property));
            break;
        case ICAL_DESCRIPTION_PROPERTY:
            entry.notes = optionalText(icalproperty_get_description(property));
            break;
        case ICAL_URL_PROPERTY:
            if (const std::optional<QString> url = optionalText(icalproperty_get_url(property))) {
                const QUrl parsed(url->trimmed());
                if (parsed.isValid() && !parsed.scheme().isEmpty())
                    entry.url = parsed;
            }
            break;
        case ICAL_DTSTART_PROPERTY: {
            const icaltimetype value = icalproperty_get_dtstart(property);
            if (!icaltime_is_null_time(value) && icaltime_is_valid_time(value)) {
                entry.start = timeOf(value, property);
                hasStart = entry.start.date.isValid();
            }
            break;
        }
        case ICAL_DTEND_PROPERTY: {
            const icaltimetype value = icalproperty_get_dtend(property);
            if (!icaltime_is_null_time(value) && icaltime_is_valid_time(value))
                entry.end = timeOf(value, property);
            break;
        }
        case ICAL_DURATION_PROPERTY:
            entry.durationSeconds = icaldurationtype_as_int(icalproperty_get_duration(property));
            break;
        case ICAL_RRULE_PROPERTY: {
            struct icalrecurrencetype rule = icalproperty_get_rrule(property);
            if (rule.freq != ICAL_NO_RECURRENCE)
                entry.rrule = text(icalrecurrencetype_as_string(&rule));
            break;
        }
        case ICAL_RDATE_PROPERTY: {
            const icaldatetimeperiodtype value = icalproperty_get_rdate(property);
            if (!icaltime_is_null_time(value.time))
                entry.rdates.append(timeOf(value.time, property));
            break;
        }
        case ICAL_EXDATE_PROPERTY:
            entry.exdates.append(timeOf(icalproperty_get_exdate(property), property));
            break;
        case ICAL_RECURRENCEID_PROPERTY:
            entry.recurrenceId = timeOf(icalproperty_get_recurrenceid(property), property);
            break;
        case ICAL_STATUS_PROPERTY:
            entry.cancelled = icalproperty_get_status(property) == ICAL_STATUS_CANCELLED;
            break;
        default:
            break;
        }
    }
    if (!hasStart)
        return std::nullopt;
    return entry;
}

void readCalendar(icalcomponent *calendar, ICalendarData &data)
{
    for (icalproperty *property = icalcomponent_get_first_property(calendar, ICAL_ANY_PROPERTY); property;
         property = icalcomponent_get_next_property(calendar, ICAL_ANY_PROPERTY)) {
        const QString name = text(icalproperty_get_property_name(property)).toUpper();
        const QString value = text(icalproperty_get_value_as_string(property)).trimmed();
        if ((name == "X-WR-CALNAME"_L1 || name == "NAME"_L1) && data.title.isEmpty())
            data.title = value;
        else if ((name == "COLOR"_L1 || name == "X-APPLE-CALENDAR-COLOR"_L1) && !data.color) {
            // Colours may come as #RRGGBBAA; the alpha is not part of the calendar's colour.
            const QString rgb = value.size() == 9 && value.startsWith(u'#') ? value.left(7) : value;
            const QColor color = QColor::fromString(rgb);
            if (color.isValid())
                data.color = color;
        }
    }
    for (icalcomponent *event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        if (std::optional<ICalendarEntry> entry = entryOf(event))
            data.entries.append(std::move(*entry));
    }
}

struct Occurrence {
    QDateTime start;
    QDateTime end;
};

/// How long each occurrence of an entry lasts: whole days for all-day entries, else seconds.
struct Length {
    qint64 days = 0;
    qint64 seconds = 0;
};

Length lengthOf(const ICalendarEntry &entry, const QTimeZone &local)
{
    Length length;
    if (entry.start.isDate) {
        if (entry.end && entry.end->date.isValid())
            length.days = entry.start.date.daysTo(entry.end->date);
        else if (entry.durationSeconds)
            length.days = *entry.durationSeconds / 86400;
        // A whole-day event lasts at least its day.
        length.days = std::max<qint64>(length.days, 1);
        length.seconds = length.days * 86400;
    } else if (entry.end) {
        const QDateTime begin = toDateTime(entry.start, local);
        const QDateTime finish = toDateTime(*entry.end, local);
        if (begin.isValid() && finish.isValid())
            length.seconds = std::max<qint64>(begin.secsTo(finish), 0);
    } else if (entry.durationSeconds) {
        length.seconds = std::max<qint64>(*entry.durationSeconds, 0);
    }
    return length;
}

Occurrence occurrence(const ICalendarTime &start, const Length &length, const QTimeZone &local)
{
    const QDateTime begin = toDateTime(start, local);
    if (!start.isDate)
        return {begin, begin.addSecs(length.seconds)};
    ICalendarTime last = start;
    last.date = start.date.addDays(length.days);
    return {begin, toDateTime(last, local)};
}

bool overlaps(const Occurrence &occurrence, const QDateTime &start, const QDateTime &end)
{
    if (occurrence.end == occurrence.start)
        return occurrence.start >= start && occurrence.start < end;
    return occurrence.end > start && occurrence.start < end;
}

/// A wall-clock reading as if it were UTC, to order the times of one zone cheaply.
QDateTime wallClock(const ICalendarTime &time)
{
    return QDateTime(time.date, time.isDate ? QTime(0, 0) : time.time, QTimeZone::utc());
}

QDateTime wallClock(const QDateTime &instant, const QTimeZone &zone)
{
    const QDateTime there = instant.toTimeZone(zone);
    return QDateTime(there.date(), there.time(), QTimeZone::utc());
}

/// Starts of a repeating entry in its own wall time, from `first` to `last` (both inclusive).
QList<ICalendarTime> ruleStarts(const ICalendarEntry &entry, const QDateTime &first, const QDateTime &last,
                                const QTimeZone &local)
{
    QList<ICalendarTime> starts;
    if (wallClock(entry.start) >= first && wallClock(entry.start) <= last)
        starts.append(entry.start);
    if (entry.rrule.isEmpty())
        return starts;
    const QMutexLocker locker(&libicalLock());
    const QByteArray ruleText = entry.rrule.toUtf8();
    struct icalrecurrencetype rule = icalrecurrencetype_from_string(ruleText.constData());
    if (rule.freq == ICAL_NO_RECURRENCE)
        return starts;
    // The iterator counts in the start's wall time; a UTC end of the rule is read in it too.
    if (!icaltime_is_null_time(rule.until) && icaltime_is_utc(rule.until) && !entry.start.isUtc
        && !entry.start.isDate) {
        const QDateTime until(QDate(rule.until.year, rule.until.month, rule.until.day),
                              QTime(rule.until.hour, rule.until.minute, rule.until.second), QTimeZone::utc());
        const QDateTime wall = until.toTimeZone(zoneOf(entry.start, local));
        if (wall.isValid()) {
            ICalendarTime pattern = entry.start;
            pattern.date = wall.date();
            pattern.time = wall.time();
            rule.until = icalTimeOf(pattern);
        }
    }
    icalrecur_iterator *iterator = icalrecur_iterator_new(rule, icalTimeOf(entry.start));
    if (!iterator)
        return starts;
    for (int count = 0; count < maxOccurrences; ++count) {
        const icaltimetype next = icalrecur_iterator_next(iterator);
        if (icaltime_is_null_time(next))
            break;
        const ICalendarTime time = withWallTime(entry.start, next);
        const QDateTime wall = wallClock(time);
        if (wall > last)
            break;
        if (wall >= first && time != entry.start)
            starts.append(time);
    }
    icalrecur_iterator_free(iterator);
    return starts;
}

bool matches(const ICalendarTime &exception, const ICalendarTime &time, const QTimeZone &local)
{
    if (exception.isDate)
        return exception.date == time.date;
    return toDateTime(exception, local) == toDateTime(time, local);
}

} // namespace

std::optional<ICalendarData> parse(const QByteArray &text, QString *error)
{
    auto fail = [&](const QString &reason) -> std::optional<ICalendarData> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    if (!QLatin1StringView(text).contains("BEGIN:VCALENDAR"_L1, Qt::CaseInsensitive))
        return fail(u"It is not an iCalendar file."_s);
    const QMutexLocker locker(&libicalLock());
    const std::unique_ptr<icalcomponent, ComponentDeleter> root(icalparser_parse_string(text.constData()));
    if (!root)
        return fail(u"It could not be read as an iCalendar file."_s);
    ICalendarData data;
    bool found = false;
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        readCalendar(root.get(), data);
        found = true;
    } else {
        for (icalcomponent *calendar = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
             calendar; calendar = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT)) {
            readCalendar(calendar, data);
            found = true;
        }
    }
    if (!found)
        return fail(u"It could not be read as an iCalendar file."_s);
    return data;
}

QDateTime toDateTime(const ICalendarTime &time, const QTimeZone &local)
{
    // Wall times in a daylight-saving gap or overlap follow the calendar's one rule.
    const CalendarContext calendar{zoneOf(time, local), Qt::Monday};
    const std::optional<QDateTime> instant
        = time.isDate ? calendar.startOfDay(time.date) : calendar.instant(time.date, time.time);
    return instant.value_or(QDateTime());
}

QTimeZone zoneOf(const ICalendarTime &time, const QTimeZone &local)
{
    if (time.isUtc)
        return QTimeZone::utc();
    if (time.isDate || time.tzid.isEmpty())
        return local;
    // Some writers prefix the zone with a path ("/freeassociation.sourceforge.net/...").
    QByteArray id = time.tzid.toUtf8();
    if (!QTimeZone::isTimeZoneIdAvailable(id) && id.count('/') > 1)
        id = id.mid(id.indexOf('/', id.indexOf('/', 1) + 1) + 1);
    if (QTimeZone::isTimeZoneIdAvailable(id))
        return QTimeZone(id);
    const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(time.tzid.toUtf8());
    if (!iana.isEmpty())
        return QTimeZone(iana);
    return local;
}

QList<CalendarStoreEvent> expand(const ICalendarData &data, const QString &calendarTitle, const QDateTime &start,
                                 const QDateTime &end, const QTimeZone &local)
{
    // Edited occurrences replace the ones they name.
    QHash<QString, QList<ICalendarTime>> edited;
    for (const ICalendarEntry &entry : data.entries) {
        if (entry.recurrenceId)
            edited[entry.uid].append(*entry.recurrenceId);
    }

    QList<CalendarStoreEvent> result;
    for (const ICalendarEntry &entry : data.entries) {
        if (entry.cancelled)
            continue;
        const Length length = lengthOf(entry, local);
        QList<ICalendarTime> starts;
        if (entry.recurrenceId) {
            starts.append(entry.start);
        } else {
            // Candidates are chosen in the entry's wall time with a day of slack each side,
            // which covers any offset change; the exact test follows below.
            const QTimeZone zone = zoneOf(entry.start, local);
            const QDateTime first = wallClock(start, zone).addDays(-1).addSecs(-length.seconds);
            const QDateTime last = wallClock(end, zone).addDays(1);
            starts = ruleStarts(entry, first, last, local);
            for (ICalendarTime extra : entry.rdates) {
                if (extra.isDate && !entry.start.isDate) {
                    // A date alone repeats the event at its usual time.
                    extra.isDate = false;
                    extra.time = entry.start.time;
                    extra.isUtc = entry.start.isUtc;
                    extra.tzid = entry.start.tzid;
                } else if (!extra.isDate && entry.start.isDate) {
                    extra = ICalendarTime{extra.date, {}, true, false, {}};
                }
                if (!starts.contains(extra))
                    starts.append(extra);
            }
        }
        const QList<ICalendarTime> replaced = entry.recurrenceId ? QList<ICalendarTime>() : edited.value(entry.uid);
        for (const ICalendarTime &time : std::as_const(starts)) {
            auto excluded = [&](const ICalendarTime &exception) { return matches(exception, time, local); };
            if (std::any_of(entry.exdates.begin(), entry.exdates.end(), excluded)
                || std::any_of(replaced.begin(), replaced.end(), excluded))
                continue;
            const Occurrence span = occurrence(time, length, local);
            if (!span.start.isValid() || !span.end.isValid() || !overlaps(span, start, end))
                continue;
            CalendarStoreEvent event;
            event.title = entry.title;
            event.startDate = span.start;
            event.endDate = span.end;
            event.calendarTitle = calendarTitle;
            event.url = entry.url;
            event.location = entry.location;
            event.notes = entry.notes;
            event.isAllDay = entry.start.isDate;
            event.calendarColor = data.color;
            result.append(std::move(event));
        }
    }
    return result;
}

} // namespace ICalendar
