/*
 * Reads a date-time with a fixed pattern, checks the ranges the pattern cannot express and
 * converts the result to UTC. Text that fails any step gives nothing.
 */
#include "InternetDateTime.h"

#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;

namespace InternetDateTime {

std::optional<QDateTime> read(QStringView text)
{
    static const QRegularExpression form(
        u"^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})(?:(Z)|([+-])([0-9]{2}):?([0-9]{2}))$"_s);
    // "$" alone would also match before a final line break.
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch() || match.capturedEnd() != text.size())
        return std::nullopt;
    const auto number = [&match](int group) { return match.capturedView(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const int hour = number(4);
    const int minute = number(5);
    const int second = number(6);
    // The pattern checks digits only, so "2024-02-30" and hour 24 are refused here, as is a leap
    // second written as 60.
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    int offsetSeconds = 0;
    // Group 7 is the "Z"; without it, groups 8 to 10 hold sign, hours and minutes. "+01:00" gives
    // 3600 seconds, so 14:00 there becomes 13:00 UTC.
    if (!match.hasCaptured(7)) {
        const int offsetHours = number(9);
        const int offsetMinutes = number(10);
        if (offsetHours > 23 || offsetMinutes > 59)
            return std::nullopt;
        offsetSeconds = (offsetHours * 3600 + offsetMinutes * 60) * (match.capturedView(8) == u"-" ? -1 : 1);
    }
    const QDateTime local(date, QTime(hour, minute, second), Qt::OffsetFromUTC, offsetSeconds);
    if (!local.isValid())
        return std::nullopt;
    return local.toUTC();
}

} // namespace InternetDateTime
