#include "ICalendar.h"

#include "LibicalLock.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <libical/ical.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace ICalendar {
namespace {

constexpr qint64 secondsPerDay = 86400;
/// Days from the start of the Julian day count to 1970-01-01.
constexpr qint64 unixEpochJulianDay = 2440588;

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

/// A day that exists and, unless the time is a whole day, a clock time that does: libical
/// takes "20240230" or "T250000" as they stand.
bool isReadable(const ICalendarTime &time)
{
    return time.date.isValid() && (time.isDate || time.time.isValid());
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

/// A wall-clock reading as seconds, counted as if it were UTC: ordering and arithmetic on
/// the times of one zone without asking the zone.
qint64 wallSeconds(QDate date, QTime time)
{
    return (date.toJulianDay() - unixEpochJulianDay) * secondsPerDay + (time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0);
}

qint64 wallSeconds(const ICalendarTime &time)
{
    return wallSeconds(time.date, time.isDate ? QTime(0, 0) : time.time);
}

ICalendarTime withWallTime(const ICalendarTime &pattern, qint64 wall)
{
    ICalendarTime time = pattern;
    const qint64 day = wall >= 0 ? wall / secondsPerDay : -((-wall + secondsPerDay - 1) / secondsPerDay);
    time.date = QDate::fromJulianDay(day + unixEpochJulianDay);
    if (!time.isDate)
        time.time = QTime::fromMSecsSinceStartOfDay(int((wall - day * secondsPerDay) * 1000));
    return time;
}

/// A moment in plain UTC: a QDateTime holding a UTC zone object converts through the
/// zone backend each time, which costs more than all the rest of an expansion.
QDateTime utcMoment(qint64 utcSeconds)
{
    return QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::UTC);
}

bool isError(icalproperty *property, icalparameter_xlicerrortype type)
{
    icalparameter *parameter = icalproperty_get_first_parameter(property, ICAL_XLICERRORTYPE_PARAMETER);
    return parameter && icalparameter_get_xlicerrortype(parameter) == type;
}

/// A line libical could not read: not a property at all, or a value it had to drop.
bool isUnreadableLine(icalproperty *property)
{
    return icalproperty_isa(property) == ICAL_XLICERROR_PROPERTY
        && (isError(property, ICAL_XLICERRORTYPE_COMPONENTPARSEERROR)
            || isError(property, ICAL_XLICERRORTYPE_VALUEPARSEERROR));
}

struct EntryRead {
    std::optional<ICalendarEntry> entry;
    int unreadableLines = 0;
    QStringList repeated;
};

EntryRead entryOf(icalcomponent *event)
{
    EntryRead read;
    ICalendarEntry entry;
    bool hasStart = false;
    // A time naming a day that does not exist leaves the event without a place on the calendar.
    bool timesReadable = true;
    auto readTime = [&](const icaltimetype &value, icalproperty *property) {
        const ICalendarTime time = timeOf(value, property);
        timesReadable = timesReadable && isReadable(time);
        return time;
    };
    // Properties the standard allows once: when given twice, the first one counts.
    QSet<int> seen;
    auto first = [&](icalproperty *property) {
        const icalproperty_kind kind = icalproperty_isa(property);
        if (seen.contains(kind)) {
            const QString name = text(icalproperty_kind_to_string(kind));
            if (!read.repeated.contains(name))
                read.repeated.append(name);
            return false;
        }
        seen.insert(kind);
        return true;
    };
    for (icalproperty *property = icalcomponent_get_first_property(event, ICAL_ANY_PROPERTY); property;
         property = icalcomponent_get_next_property(event, ICAL_ANY_PROPERTY)) {
        switch (icalproperty_isa(property)) {
        case ICAL_UID_PROPERTY:
            if (first(property))
                entry.uid = text(icalproperty_get_uid(property));
            break;
        case ICAL_SUMMARY_PROPERTY:
            if (first(property))
                entry.title = text(icalproperty_get_summary(property));
            break;
        case ICAL_LOCATION_PROPERTY:
            if (first(property))
                entry.location = optionalText(icalproperty_get_location(property));
            break;
        case ICAL_DESCRIPTION_PROPERTY:
            if (first(property))
                entry.notes = optionalText(icalproperty_get_description(property));
            break;
        case ICAL_URL_PROPERTY:
            if (!first(property))
                break;
            if (const std::optional<QString> url = optionalText(icalproperty_get_url(property))) {
                const QUrl parsed(url->trimmed());
                if (parsed.isValid() && !parsed.scheme().isEmpty())
                    entry.url = parsed;
            }
            break;
        case ICAL_DTSTART_PROPERTY: {
            if (!first(property))
                break;
            const icaltimetype value = icalproperty_get_dtstart(property);
            if (!icaltime_is_null_time(value) && icaltime_is_valid_time(value)) {
                entry.start = timeOf(value, property);
                hasStart = isReadable(entry.start);
            }
            break;
        }
        case ICAL_DTEND_PROPERTY: {
            if (!first(property))
                break;
            const icaltimetype value = icalproperty_get_dtend(property);
            if (!icaltime_is_null_time(value) && icaltime_is_valid_time(value))
                entry.end = readTime(value, property);
            break;
        }
        case ICAL_DURATION_PROPERTY:
            if (first(property))
                entry.durationSeconds = icaldurationtype_as_int(icalproperty_get_duration(property));
            break;
        case ICAL_RRULE_PROPERTY: {
            if (!first(property))
                break;
            struct icalrecurrencetype rule = icalproperty_get_rrule(property);
            if (rule.freq == ICAL_NO_RECURRENCE)
                break;
            if (!icaltime_is_null_time(rule.until) && !isReadable(timeOf(rule.until, nullptr)))
                timesReadable = false;
            entry.rrule = text(icalrecurrencetype_as_string(&rule));
            break;
        }
        case ICAL_RDATE_PROPERTY: {
            const icaldatetimeperiodtype value = icalproperty_get_rdate(property);
            if (!icaltime_is_null_time(value.time) && icaltime_is_valid_time(value.time))
                entry.rdates.append(readTime(value.time, property));
            break;
        }
        case ICAL_EXDATE_PROPERTY: {
            const icaltimetype value = icalproperty_get_exdate(property);
            if (!icaltime_is_null_time(value) && icaltime_is_valid_time(value))
                entry.exdates.append(readTime(value, property));
            break;
        }
        case ICAL_RECURRENCEID_PROPERTY:
            if (first(property))
                entry.recurrenceId = readTime(icalproperty_get_recurrenceid(property), property);
            break;
        case ICAL_STATUS_PROPERTY:
            if (first(property))
                entry.cancelled = icalproperty_get_status(property) == ICAL_STATUS_CANCELLED;
            break;
        default:
            if (isUnreadableLine(property))
                ++read.unreadableLines;
            break;
        }
    }
    if (hasStart && timesReadable)
        read.entry = std::move(entry);
    return read;
}

void readZone(icalcomponent *definition, ICalendarData &data)
{
    icalproperty *tzid = icalcomponent_get_first_property(definition, ICAL_TZID_PROPERTY);
    const QString name = tzid ? text(icalproperty_get_tzid(tzid)) : QString();
    // The system's database knows the history of the zones it names; files often define
    // only the present rule.
    if (name.isEmpty() || data.zones.contains(name) || systemZone(name))
        return;
    const QByteArray definitionText(icalcomponent_as_ical_string(definition));
    if (std::optional<ICalendarZone> zone = ICalendarZone::fromDefinition(definitionText))
        data.zones.insert(name, std::move(*zone));
}

void readCalendar(icalcomponent *calendar, ICalendarData &data)
{
    for (icalproperty *property = icalcomponent_get_first_property(calendar, ICAL_ANY_PROPERTY); property;
         property = icalcomponent_get_next_property(calendar, ICAL_ANY_PROPERTY)) {
        if (isUnreadableLine(property)) {
            ++data.unreadableLines;
            continue;
        }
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
    for (icalcomponent *zone = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT); zone;
         zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT))
        readZone(zone, data);
    for (icalcomponent *event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        EntryRead read = entryOf(event);
        if (!read.entry) {
            ++data.unreadableEvents;
            continue;
        }
        data.unreadableLines += read.unreadableLines;
        for (const QString &name : std::as_const(read.repeated)) {
            if (!data.repeatedProperties.contains(name))
                data.repeatedProperties.append(name);
        }
        data.entries.append(std::move(*read.entry));
    }
}

/// How the wall times of one zone become moments.
class Zone
{
public:
    /// UTC.
    Zone() = default;
    static Zone utc() { return Zone(); }
    explicit Zone(QTimeZone system)
        : m_kind(system.isValid() && system != QTimeZone::utc() ? Kind::system : Kind::utc), m_system(std::move(system))
    {
    }
    explicit Zone(ICalendarZone file) : m_kind(Kind::file), m_file(std::move(file)) {}

    /// Seconds east of UTC at `utcSeconds`.
    [[nodiscard]] qint64 offsetAt(qint64 utcSeconds) const
    {
        switch (m_kind) {
        case Kind::utc:
            return 0;
        case Kind::system:
            return m_system.offsetFromUtc(utcMoment(utcSeconds));
        case Kind::file:
            return m_file->offsetAt(utcSeconds);
        }
        return 0;
    }

    /// The moment the clock shows `wall` (seconds as in wallSeconds()): a time in a gap
    /// becomes the end of the gap, one shown twice the first of the two.
    [[nodiscard]] qint64 instant(qint64 wall) const
    {
        if (m_kind == Kind::utc)
            return wall;
        const qint64 before = offsetAt(wall - secondsPerDay);
        const qint64 after = offsetAt(wall + secondsPerDay);
        std::optional<qint64> earliest;
        for (const qint64 offset : {before, offsetAt(wall), after}) {
            const qint64 candidate = wall - offset;
            if (offsetAt(candidate) == offset && (!earliest || candidate < *earliest))
                earliest = candidate;
        }
        if (earliest)
            return *earliest;
        if (after <= before)
            return wall - before;
        // In a gap: the first moment with the later offset is where the clock jumps over it.
        qint64 low = wall - after;
        qint64 high = wall - before;
        while (low < high) {
            const qint64 middle = low + (high - low) / 2;
            if (offsetAt(middle) == after)
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    }

    /// The wall clock at `utcSeconds`, as in wallSeconds().
    [[nodiscard]] qint64 wallAt(qint64 utcSeconds) const { return utcSeconds + offsetAt(utcSeconds); }

    /// How much the offset changes within a day of `utcSeconds`.
    [[nodiscard]] qint64 changeNear(qint64 utcSeconds) const
    {
        if (m_kind == Kind::utc)
            return 0;
        return std::abs(offsetAt(utcSeconds - secondsPerDay) - offsetAt(utcSeconds + secondsPerDay));
    }

private:
    enum class Kind { utc, system, file };

    Kind m_kind = Kind::utc;
    QTimeZone m_system;
    std::optional<ICalendarZone> m_file;
};

/// Zones of one expansion, each name looked up once.
class Zones
{
public:
    Zones(const ICalendarData &data, const QTimeZone &local) : m_data(data), m_local(local) { }

    const Zone &of(const ICalendarTime &time)
    {
        if (time.isUtc)
            return m_utc;
        if (time.isDate || time.tzid.isEmpty())
            return m_local;
        auto found = m_named.find(time.tzid);
        if (found == m_named.end()) {
            const auto file = m_data.zones.constFind(time.tzid);
            if (const std::optional<QTimeZone> system = systemZone(time.tzid))
                found = m_named.emplace(time.tzid, Zone(*system)).first;
            else if (file != m_data.zones.constEnd())
                found = m_named.emplace(time.tzid, Zone(*file)).first;
            else
                found = m_named.emplace(time.tzid, Zone::utc()).first;
        }
        return found->second;
    }

    qint64 instant(const ICalendarTime &time) { return of(time).instant(wallSeconds(time)); }

private:
    const ICalendarData &m_data;
    Zone m_local;
    Zone m_utc;
    /// A map, so the zones handed out stay where they are as others are added.
    std::map<QString, Zone> m_named;
};

/// How long each occurrence of an entry lasts: whole days for all-day entries, else seconds.
struct Length {
    qint64 days = 0;
    qint64 seconds = 0;
};

Length lengthOf(const ICalendarEntry &entry, Zones &zones)
{
    Length length;
    if (entry.start.isDate) {
        if (entry.end && entry.end->date.isValid())
            length.days = entry.start.date.daysTo(entry.end->date);
        else if (entry.durationSeconds)
            length.days = *entry.durationSeconds / secondsPerDay;
        // A whole-day event lasts at least its day.
        length.days = std::clamp<qint64>(length.days, 1, maxEventSeconds / secondsPerDay);
        length.seconds = length.days * secondsPerDay;
    } else if (entry.end) {
        length.seconds = zones.instant(*entry.end) - zones.instant(entry.start);
    } else if (entry.durationSeconds) {
        length.seconds = *entry.durationSeconds;
    }
    length.seconds = std::clamp<qint64>(length.seconds, 0, maxEventSeconds);
    return length;
}

/// What the caps of one expansion leave.
struct Budget {
    int steps = maxRuleSteps;
    bool cut = false;
};

/// Calls `visit` with the starts of a repeating entry in its own wall time from `first` to
/// `last` (wall seconds, both inclusive), in order, its own start included, until `visit`
/// gives false. The walk begins at `first`, not at the entry's start.
template<class Visit>
void walkRule(const ICalendarEntry &entry, qint64 first, qint64 last, const Zone &zone, Budget &budget, Visit visit)
{
    const qint64 startWall = wallSeconds(entry.start);
    if (startWall > last)
        return;
    if (startWall >= first && !visit(entry.start))
        return;
    if (entry.rrule.isEmpty())
        return;
    const QMutexLocker locker(&libicalLock());
    const QByteArray ruleText = entry.rrule.toUtf8();
    struct icalrecurrencetype rule = icalrecurrencetype_from_string(ruleText.constData());
    if (rule.freq == ICAL_NO_RECURRENCE)
        return;
    // The iterator counts in the start's wall time; a UTC end of the rule is read in it too.
    if (!icaltime_is_null_time(rule.until)) {
        qint64 until = wallSeconds(QDate(rule.until.year, rule.until.month, rule.until.day),
                                   QTime(rule.until.hour, rule.until.minute, rule.until.second));
        if (icaltime_is_utc(rule.until) && !entry.start.isUtc && !entry.start.isDate) {
            until = zone.wallAt(until);
            rule.until = icalTimeOf(withWallTime(entry.start, until));
        }
        if (until < first)
            return;
    }
    const std::unique_ptr<icalrecur_iterator, void (*)(icalrecur_iterator *)> iterator(
        icalrecur_iterator_new(rule, icalTimeOf(entry.start)), icalrecur_iterator_free);
    if (!iterator)
        return;
    // Rules with a count must be walked from their start; the others start at the window.
    if (first > startWall && rule.count == 0) {
        ICalendarTime from = withWallTime(entry.start, first);
        if (from.isDate)
            from.date = from.date.addDays(-1);
        icalrecur_iterator_set_start(iterator.get(), icalTimeOf(from));
    }
    while (true) {
        if (budget.steps <= 0) {
            budget.cut = true;
            return;
        }
        --budget.steps;
        const icaltimetype next = icalrecur_iterator_next(iterator.get());
        const QDate day(next.year, next.month, next.day);
        if (icaltime_is_null_time(next) || !day.isValid())
            return;
        const qint64 wall = wallSeconds(day, QTime(next.hour, next.minute, next.second));
        if (wall > last)
            return;
        if (wall >= first && wall != startWall && !visit(withWallTime(entry.start, wall)))
            return;
    }
}

/// Moments that an entry's occurrences must not start at: exception dates, or the occurrences
/// that edited ones replace. Whole days match every occurrence on that day.
struct Exceptions {
    QSet<qint64> instants;
    QSet<QDate> days;

    void add(const ICalendarTime &time, Zones &zones)
    {
        if (time.isDate)
            days.insert(time.date);
        else
            instants.insert(zones.instant(time));
    }
    [[nodiscard]] bool contains(const ICalendarTime &time, qint64 instant) const
    {
        return (!days.isEmpty() && days.contains(time.date)) || instants.contains(instant);
    }
};

bool overlaps(qint64 occurrenceStart, qint64 occurrenceEnd, qint64 start, qint64 end)
{
    if (occurrenceEnd == occurrenceStart)
        return occurrenceStart >= start && occurrenceStart < end;
    return occurrenceEnd > start && occurrenceStart < end;
}

/// Where the value of the content line `line` begins: after its first colon outside a quoted
/// parameter value; -1 when it has none.
qsizetype valueStart(QByteArrayView line)
{
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        if (line[at] == '"')
            quoted = !quoted;
        else if (line[at] == ':' && !quoted)
            return at + 1;
    }
    return -1;
}

/// Whether the unfolded content line `line` is a property whose value is empty and may be: a
/// TEXT value may have no characters at all ("X-WR-CALDESC:", "LOCATION:", as calendar services
/// export them), and so may a value of a type nobody here knows, which is kept uninterpreted.
/// libical drops such a property and reports it as a value it could not read.
bool isEmptyText(QByteArrayView line)
{
    const qsizetype start = valueStart(line);
    if (start < 0 || start < line.size())
        return false;
    const QByteArrayView head = line.first(start - 1);
    QList<QByteArrayView> parts;
    bool quoted = false;
    qsizetype from = 0;
    for (qsizetype at = 0; at <= head.size(); ++at) {
        if (at < head.size() && head[at] == '"')
            quoted = !quoted;
        if (at == head.size() || (head[at] == ';' && !quoted)) {
            parts.append(head.sliced(from, at - from));
            from = at + 1;
        }
    }
    const QByteArray name = parts.constFirst().toByteArray().toUpper();
    if (name.isEmpty() || name == "BEGIN" || name == "END")
        return false;
    for (qsizetype index = 1; index < parts.size(); ++index) {
        const QByteArrayView parameter = parts.at(index);
        if (parameter.size() > 6 && parameter.first(6).compare("VALUE=", Qt::CaseInsensitive) == 0) {
            const QByteArray type = parameter.sliced(6).toByteArray().toUpper();
            const icalvalue_kind kind = icalvalue_string_to_kind(type.constData());
            return kind == ICAL_TEXT_VALUE || kind == ICAL_NO_VALUE || kind == ICAL_X_VALUE;
        }
    }
    const icalproperty_kind kind = icalproperty_string_to_kind(name.constData());
    if (kind == ICAL_X_PROPERTY || kind == ICAL_NO_PROPERTY)
        return true;
    return icalproperty_kind_to_value_kind(kind) == ICAL_TEXT_VALUE;
}

/// `text` as libical reads it best: a byte order mark before it dropped, folded lines unfolded
/// (a fold may split a UTF-8 character; its bytes join again here), every line ended by CRLF,
/// its empty lines left out, and properties with an empty text value left out, which read as
/// no value. Calendars exported from the web have empty lines, also inside a folded line,
/// where libical would end the fold and reject its continuation; and files of other systems
/// end their lines with a LF or a CR alone, also mixed with CRLF within one file. A CR or LF
/// alone ends a line as CRLF does: the standard allows neither inside a line.
QByteArray contentLines(QByteArrayView text)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    QByteArray kept;
    kept.reserve(text.size() + text.size() / 16);
    QByteArray logical;
    const auto flush = [&] {
        if (!logical.isEmpty() && !isEmptyText(logical)) {
            kept.append(logical);
            kept.append("\r\n", 2);
        }
        logical.clear();
    };
    const char *at = text.data();
    const char *const end = at + text.size();
    while (at < end) {
        const char *lineEnd = std::find_if(at, end, [](char c) { return c == '\r' || c == '\n'; });
        if (lineEnd > at) {
            if ((*at == ' ' || *at == '\t') && !logical.isEmpty()) {
                logical.append(at + 1, lineEnd - at - 1);
            } else {
                flush();
                logical.append(at, lineEnd - at);
            }
        }
        if (lineEnd == end)
            break;
        at = lineEnd + (*lineEnd == '\r' && lineEnd + 1 < end && lineEnd[1] == '\n' ? 2 : 1);
    }
    flush();
    return kept;
}

/// "1 event in Work.ics could not be read." or "2 events in …".
QString countedSentence(int count, const QString &one, const QString &many, const QString &name)
{
    return count == 1 ? one.arg(name) : many.arg(QString::number(count), name);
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
    const QByteArray lines = contentLines(text);
    const std::unique_ptr<icalcomponent, ComponentDeleter> root(icalparser_parse_string(lines.constData()));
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

    // Zone names that neither the file nor the system knows, each once; each name is looked
    // up once, as the system's lookup is not cheap.
    QSet<QString> checked;
    auto note = [&](const ICalendarTime &time) {
        if (time.isUtc || time.isDate || time.tzid.isEmpty() || checked.contains(time.tzid))
            return;
        checked.insert(time.tzid);
        if (!data.zones.contains(time.tzid) && !systemZone(time.tzid))
            data.unknownZones.append(time.tzid);
    };
    for (const ICalendarEntry &entry : std::as_const(data.entries)) {
        note(entry.start);
        if (entry.end)
            note(*entry.end);
        if (entry.recurrenceId)
            note(*entry.recurrenceId);
        std::for_each(entry.rdates.begin(), entry.rdates.end(), note);
        std::for_each(entry.exdates.begin(), entry.exdates.end(), note);
    }
    return data;
}

std::optional<QTimeZone> systemZone(const QString &tzid)
{
    // "right/" zones count leap seconds, which calendar times never do.
    auto unfoldered = [](QByteArray id) {
        for (const char *folder : {"posix/", "right/"}) {
            if (id.startsWith(folder))
                return id.mid(qstrlen(folder));
        }
        return id;
    };
    const QByteArray id = unfoldered(tzid.trimmed().toUtf8());
    if (id.isEmpty())
        return std::nullopt;
    if (QTimeZone::isTimeZoneIdAvailable(id))
        return QTimeZone(id);
    const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(id);
    if (!iana.isEmpty())
        return QTimeZone(iana);
    // A program's own path before the Olson name: the longest known tail is the zone.
    for (qsizetype slash = id.indexOf('/'); slash >= 0; slash = id.indexOf('/', slash + 1)) {
        const QByteArray tail = unfoldered(id.mid(slash + 1));
        if (!tail.isEmpty() && QTimeZone::isTimeZoneIdAvailable(tail))
            return QTimeZone(tail);
    }
    return std::nullopt;
}

QList<CalendarStoreEvent> expand(const ICalendarData &data, const QString &calendarTitle, const QDateTime &start,
                                 const QDateTime &end, const QTimeZone &local, bool *cut)
{
    Zones zones(data, local);
    const qint64 windowStart = start.toSecsSinceEpoch();
    const qint64 windowEnd = end.toSecsSinceEpoch();

    // Edited occurrences replace the ones they name.
    QHash<QString, Exceptions> edited;
    for (const ICalendarEntry &entry : data.entries) {
        if (entry.recurrenceId)
            edited[entry.uid].add(*entry.recurrenceId, zones);
    }

    Budget budget;
    QList<CalendarStoreEvent> result;
    for (const ICalendarEntry &entry : data.entries) {
        if (entry.cancelled)
            continue;
        if (result.size() >= maxEventsPerWindow && budget.cut)
            break;
        const Zone &zone = zones.of(entry.start);
        const Length length = lengthOf(entry, zones);
        Exceptions exceptions;
        for (const ICalendarTime &exception : entry.exdates)
            exceptions.add(exception, zones);
        const Exceptions replaced = entry.recurrenceId ? Exceptions() : edited.value(entry.uid);

        // Adds the occurrence starting at `time` when it is one and overlaps the window;
        // false once the window is full.
        auto add = [&](const ICalendarTime &time) {
            const qint64 begin = zones.instant(time);
            if (exceptions.contains(time, begin) || replaced.contains(time, begin))
                return true;
            qint64 finish = begin + length.seconds;
            if (time.isDate) {
                ICalendarTime last = time;
                last.date = time.date.addDays(length.days);
                finish = zones.instant(last);
            }
            if (!overlaps(begin, finish, windowStart, windowEnd))
                return true;
            if (result.size() >= maxEventsPerWindow) {
                budget.cut = true;
                return false;
            }
            CalendarStoreEvent event;
            event.title = entry.title;
            event.startDate = utcMoment(begin);
            event.endDate = utcMoment(finish);
            event.calendarTitle = calendarTitle;
            event.url = entry.url;
            event.location = entry.location;
            event.notes = entry.notes;
            event.isAllDay = entry.start.isDate;
            event.calendarColor = data.color;
            result.append(std::move(event));
            return true;
        };

        if (entry.recurrenceId) {
            add(entry.start);
            continue;
        }
        // Candidates are chosen in the entry's wall time, widened where the zone's offset
        // changes near an end; the exact test is add()'s.
        const qint64 earliest = windowStart - length.seconds;
        const qint64 first = zone.wallAt(earliest) - zone.changeNear(earliest);
        const qint64 last = zone.wallAt(windowEnd) + zone.changeNear(windowEnd);
        QSet<qint64> ruled;
        bool open = true;
        walkRule(entry, first, last, zone, budget, [&](const ICalendarTime &time) {
            ruled.insert(wallSeconds(time));
            open = add(time);
            return open;
        });
        for (ICalendarTime extra : entry.rdates) {
            if (!open)
                break;
            if (extra.isDate && !entry.start.isDate) {
                // A date alone repeats the event at its usual time.
                extra.isDate = false;
                extra.time = entry.start.time;
                extra.isUtc = entry.start.isUtc;
                extra.tzid = entry.start.tzid;
            } else if (!extra.isDate && entry.start.isDate) {
                extra = ICalendarTime{extra.date, {}, true, false, {}};
            }
            const bool likeStart = extra.isDate == entry.start.isDate && extra.isUtc == entry.start.isUtc
                && extra.tzid == entry.start.tzid;
            if (likeStart && ruled.contains(wallSeconds(extra)))
                continue;
            open = add(extra);
        }
    }
    if (cut)
        *cut = budget.cut;
    return result;
}

QStringList problems(const ICalendarData &data, const QString &name)
{
    QStringList result;
    if (data.unreadableEvents > 0)
        result.append(countedSentence(data.unreadableEvents, u"1 event in %1 could not be read."_s,
                                      u"%1 events in %2 could not be read."_s, name));
    if (data.unreadableLines > 0)
        result.append(countedSentence(data.unreadableLines, u"1 line in %1 could not be read."_s,
                                      u"%1 lines in %2 could not be read."_s, name));
    if (!data.repeatedProperties.isEmpty())
        result.append(u"%1 is malformed: an event gives %2 more than once; the first one is used."_s.arg(
            name, data.repeatedProperties.join(u", "_s)));
    if (!data.unknownZones.isEmpty())
        result.append(u"%1 names time zones that are not known (%2); their times are read as UTC."_s.arg(
            name, data.unknownZones.join(u", "_s)));
    return result;
}

QString cutProblem(const QString &name)
{
    return u"%1 has more events in this period than can be shown; only the first %2 are shown."_s.arg(name).arg(
        maxEventsPerWindow);
}

} // namespace ICalendar
