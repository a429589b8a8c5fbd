#include "WidgetSnapshot.h"

#include "CorvanePlatform/Json/Json.h"

using namespace Qt::StringLiterals;

namespace {

// The parts with instants are coded through these stored forms, in which the instants are
// their ISO 8601 texts; the codec checks presence and types as for every stored value.

struct StoredEvent {
    QString title;
    QString calendar;
    QString start;
    QString end;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("title", &StoredEvent::title), Json::field("calendar", &StoredEvent::calendar),
                          Json::field("start", &StoredEvent::start), Json::field("end", &StoredEvent::end)};
    }
};

struct StoredPrayer {
    QString name;
    QString time;
    QString date;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("name", &StoredPrayer::name), Json::field("time", &StoredPrayer::time),
                          Json::field("date", &StoredPrayer::date)};
    }
};

Json::Result<QDateTime> readInstant(const QString &text, QLatin1StringView key)
{
    if (std::optional<QDateTime> instant = WidgetSnapshot::instant(text))
        return *std::move(instant);
    return Json::DecodeError{Json::DecodeError::Kind::dataCorrupted, key,
                             u"Expected date string to be ISO8601-formatted."_s};
}

/// The digits of text[from, from + count) as a number; -1 when any is not a digit.
int digits(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + int(c - u'0');
    }
    return value;
}

bool hasAt(QStringView text, qsizetype index, char16_t c)
{
    return index < text.size() && text[index] == c;
}

} // namespace

std::optional<QString> WidgetSnapshot::instantText(const QDateTime &instant)
{
    if (!instant.isValid())
        return std::nullopt;
    const QDateTime utc = instant.toUTC();
    const QDate date = utc.date();
    const QTime time = utc.time();
    if (date.year() < 1 || date.year() > 9999)
        return std::nullopt;
    const auto two = [](int value) { return u"%1"_s.arg(value, 2, 10, QLatin1Char('0')); };
    return u"%1-%2-%3T%4:%5:%6Z"_s.arg(u"%1"_s.arg(date.year(), 4, 10, QLatin1Char('0')), two(date.month()),
                                       two(date.day()), two(time.hour()), two(time.minute()), two(time.second()));
}

std::optional<QDateTime> WidgetSnapshot::instant(QStringView text)
{
    // yyyy-MM-ddTHH:mm:ss[.fraction](Z|±hh:mm)
    if (text.size() < 20 || !hasAt(text, 4, u'-') || !hasAt(text, 7, u'-') || !hasAt(text, 10, u'T')
        || !hasAt(text, 13, u':') || !hasAt(text, 16, u':'))
        return std::nullopt;
    const int year = digits(text, 0, 4);
    const int month = digits(text, 5, 2);
    const int day = digits(text, 8, 2);
    const int hour = digits(text, 11, 2);
    const int minute = digits(text, 14, 2);
    const int second = digits(text, 17, 2);
    qsizetype at = 19;
    // The fraction is dropped as writing drops it, so what is read is what a write keeps.
    if (hasAt(text, at, u'.')) {
        const qsizetype first = ++at;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9')
            ++at;
        const qsizetype count = at - first;
        if (count == 0 || count > 9)
            return std::nullopt;
    }
    int offsetSeconds = 0;
    if (hasAt(text, at, u'Z')) {
        ++at;
    } else if (hasAt(text, at, u'+') || hasAt(text, at, u'-')) {
        const bool behind = text[at] == u'-';
        if (text.size() != at + 6 || !hasAt(text, at + 3, u':'))
            return std::nullopt;
        const int offsetHours = digits(text, at + 1, 2);
        const int offsetMinutes = digits(text, at + 4, 2);
        if (offsetHours < 0 || offsetHours > 23 || offsetMinutes < 0 || offsetMinutes > 59)
            return std::nullopt;
        offsetSeconds = (offsetHours * 3600 + offsetMinutes * 60) * (behind ? -1 : 1);
        at += 6;
    } else {
        return std::nullopt;
    }
    if (at != text.size() || year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime result = QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
    // An offset may carry the instant past a year the written form can hold.
    if (!instantText(result))
        return std::nullopt;
    return result;
}

QJsonValue WidgetSnapshot::UpcomingEvent::jsonEncode(const UpcomingEvent &event)
{
    const std::optional<QString> start = instantText(event.start);
    const std::optional<QString> end = instantText(event.end);
    if (!start || !end)
        return QJsonValue(QJsonValue::Undefined);
    return Json::encode(StoredEvent{event.title, event.calendar, *start, *end});
}

Json::Result<WidgetSnapshot::UpcomingEvent> WidgetSnapshot::UpcomingEvent::jsonDecode(const QJsonValue &json)
{
    const Json::Result<StoredEvent> stored = Json::decode<StoredEvent>(json);
    if (!stored)
        return stored.error();
    const Json::Result<QDateTime> start = readInstant(stored->start, "start"_L1);
    if (!start)
        return start.error();
    const Json::Result<QDateTime> end = readInstant(stored->end, "end"_L1);
    if (!end)
        return end.error();
    return UpcomingEvent{stored->title, stored->calendar, *start, *end};
}

QJsonValue WidgetSnapshot::Prayer::jsonEncode(const Prayer &prayer)
{
    const std::optional<QString> date = instantText(prayer.date);
    if (!date)
        return QJsonValue(QJsonValue::Undefined);
    return Json::encode(StoredPrayer{prayer.name, prayer.time, *date});
}

Json::Result<WidgetSnapshot::Prayer> WidgetSnapshot::Prayer::jsonDecode(const QJsonValue &json)
{
    const Json::Result<StoredPrayer> stored = Json::decode<StoredPrayer>(json);
    if (!stored)
        return stored.error();
    const Json::Result<QDateTime> date = readInstant(stored->date, "date"_L1);
    if (!date)
        return date.error();
    return Prayer{stored->name, stored->time, *date};
}
