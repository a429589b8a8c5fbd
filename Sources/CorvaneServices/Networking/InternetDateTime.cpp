#include "InternetDateTime.h"


namespace InternetDateTime {

namespace {

/// Reads exactly `count` ASCII digits at `at` and moves past them.
std::optional<int> digits(QStringView text, qsizetype &at, int count)
{
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (int index = 0; index < count; ++index) {
        const char16_t c = text[at + index].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    at += count;
    return value;
}

bool literal(QStringView text, qsizetype &at, char16_t expected)
{
    if (at >= text.size() || text[at].unicode() != expected)
        return false;
    ++at;
    return true;
}

/// The zone's offset from UTC in seconds: "Z", "+hh:mm", "+hhmm" (or "-").
std::optional<int> offsetSeconds(QStringView text, qsizetype &at)
{
    if (literal(text, at, u'Z'))
        return 0;
    int sign = 1;
    if (literal(text, at, u'-'))
        sign = -1;
    else if (!literal(text, at, u'+'))
        return std::nullopt;
    const std::optional<int> hours = digits(text, at, 2);
    if (!hours)
        return std::nullopt;
    literal(text, at, u':');
    const std::optional<int> minutes = digits(text, at, 2);
    if (!minutes || *hours > 23 || *minutes > 59)
        return std::nullopt;
    return sign * (*hours * 3600 + *minutes * 60);
}

} // namespace

std::optional<QDateTime> read(QStringView text)
{
    qsizetype at = 0;
    const std::optional<int> year = digits(text, at, 4);
    if (!year || !literal(text, at, u'-'))
        return std::nullopt;
    const std::optional<int> month = digits(text, at, 2);
    if (!month || !literal(text, at, u'-'))
        return std::nullopt;
    const std::optional<int> day = digits(text, at, 2);
    if (!day || !literal(text, at, u'T'))
        return std::nullopt;
    const std::optional<int> hour = digits(text, at, 2);
    if (!hour || !literal(text, at, u':'))
        return std::nullopt;
    const std::optional<int> minute = digits(text, at, 2);
    if (!minute || !literal(text, at, u':'))
        return std::nullopt;
    const std::optional<int> second = digits(text, at, 2);
    if (!second)
        return std::nullopt;

    int milliseconds = 0;
    if (literal(text, at, u'.')) {
        // At least one digit; digits past the millisecond are read and dropped.
        int read = 0;
        while (at < text.size() && text[at].isDigit() && text[at].unicode() < 0x80) {
            if (read < 3)
                milliseconds = milliseconds * 10 + (text[at].unicode() - u'0');
            ++read;
            ++at;
        }
        if (read == 0)
            return std::nullopt;
        for (; read < 3; ++read)
            milliseconds *= 10;
    }

    const std::optional<int> offset = offsetSeconds(text, at);
    if (!offset || at != text.size())
        return std::nullopt;

    const QDate date(*year, *month, *day);
    if (!date.isValid() || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    // The wall time as if in UTC, then moved by the zone's offset.
    const QDateTime instant = QDateTime(date, QTime(*hour, *minute, *second, milliseconds), Qt::UTC).addSecs(-*offset);
    if (!instant.isValid())
        return std::nullopt;
    return instant;
}

} // namespace InternetDateTime
