/*
 * Turns the date text of a feed item into an instant in UTC, trying a mail-style pattern, then a
 * numeric one, then the internet date-time reader. Each pattern moves its own Cursor from left to
 * right and must reach the end of the text, so trailing characters make it fail. A failed step may
 * already have moved the Cursor, so a reader gives up at the first failure and the next one starts
 * afresh. Both hand their numbers to one function that checks the ranges and applies the zone's
 * offset.
 */
#include "FeedDate.h"

#include "CorvaneServices/Networking/InternetDateTime.h"

#include <QtCore/QTimeZone>

#include <array>

using namespace Qt::StringLiterals;

namespace FeedDate {

namespace {

constexpr std::array<QStringView, 7> shortDays{u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat", u"Sun"};
constexpr std::array<QStringView, 7> longDays{u"Monday", u"Tuesday", u"Wednesday", u"Thursday",
                                              u"Friday", u"Saturday", u"Sunday"};
// Both month lists must keep the same order, because Cursor::name returns the index in whichever
// list matched.
constexpr std::array<QStringView, 12> shortMonths{u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                  u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
constexpr std::array<QStringView, 12> longMonths{u"January", u"February", u"March",     u"April",
                                                 u"May",     u"June",     u"July",      u"August",
                                                 u"September", u"October", u"November", u"December"};

/// Reads one pattern over a text from the left; every step fails once anything is off.
class Cursor
{
public:
    // The cursor keeps a view, so the text must outlive it.
    explicit Cursor(QStringView text) : m_text(text) {}

    [[nodiscard]] bool atEnd() const { return m_at == m_text.size(); }

    // The position moves only on a match, so this also serves to try an optional character, such
    // as the "." before a fraction or the "Z" of a zone.
    bool literal(QChar c)
    {
        if (atEnd() || m_text[m_at] != c)
            return false;
        ++m_at;
        return true;
    }

    /// A pattern's space: one or more blanks.
    bool blanks()
    {
        const qsizetype start = m_at;
        while (!atEnd() && (m_text[m_at] == u' ' || m_text[m_at] == u'\t'))
            ++m_at;
        return m_at > start;
    }

    /// Between `least` and `most` ASCII digits, as many as there are.
    std::optional<int> number(int least, int most)
    {
        int value = 0;
        int digits = 0;
        // Digits beyond `most` stay unread: two digits at most on "123" gives 12, and the "3" then
        // fails the next step. Callers ask for four at most, so the value cannot overflow.
        while (digits < most && !atEnd() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9') {
            value = value * 10 + (m_text[m_at].unicode() - u'0');
            ++digits;
            ++m_at;
        }
        if (digits < least)
            return std::nullopt;
        return value;
    }

    /// A fraction of a second of any length, cut to the millisecond.
    std::optional<int> milliseconds()
    {
        int value = 0;
        int digits = 0;
        while (!atEnd() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9') {
            // Later digits are read past but not counted, so the zone can follow and a long
            // fraction cannot overflow: "123456" gives 123, cut and not rounded.
            if (digits < 3)
                value = value * 10 + (m_text[m_at].unicode() - u'0');
            ++digits;
            ++m_at;
        }
        if (digits == 0)
            return std::nullopt;
        // Short fractions are filled up to three places: "5" becomes 500 and "05" becomes 50.
        for (int place = digits; place < 3; ++place)
            value *= 10;
        return value;
    }

    /// The index of the longest name of either list that the text starts with, any case.
    template<std::size_t N>
    std::optional<int> name(const std::array<QStringView, N> &full, const std::array<QStringView, N> &abbreviated)
    {
        // Full names go first, or "Monday" would match "Mon" and leave "day" behind. "Sept"
        // matches only "Sep", and the "t" left over makes the caller's next step fail.
        for (const auto *names : {&full, &abbreviated}) {
            for (std::size_t index = 0; index < N; ++index) {
                const QStringView candidate = (*names)[index];
                if (m_text.mid(m_at).startsWith(candidate, Qt::CaseInsensitive)) {
                    m_at += candidate.size();
                    return int(index);
                }
            }
        }
        return std::nullopt;
    }

    /// Seconds east of UTC.
    std::optional<int> zone()
    {
        if (literal(u'Z'))
            return 0;
        // "UTC" must come before "UT", which would match it too and leave a "C" unread. Unlike the
        // names of days and months, these prefixes must be in upper case.
        for (const QStringView prefix : {u"GMT", u"UTC", u"UT"}) {
            if (m_text.mid(m_at).startsWith(prefix)) {
                m_at += prefix.size();
                // A bare prefix means an offset of zero. Whatever follows it is left for the
                // caller's end-of-text check to refuse.
                if (atEnd() || (m_text[m_at] != u'+' && m_text[m_at] != u'-'))
                    return 0;
                return offset(1);
            }
        }
        // Without a prefix the hour needs two digits, so "+1" is refused here while "GMT+1" is
        // accepted.
        return offset(2);
    }

private:
    /// "+hhmm", "+hh:mm", or after "GMT" also "+h" and "+h:mm".
    std::optional<int> offset(int leastHourDigits)
    {
        if (atEnd() || (m_text[m_at] != u'+' && m_text[m_at] != u'-'))
            return std::nullopt;
        const int sign = m_text[m_at] == u'-' ? -1 : 1;
        ++m_at;
        // Remembered to count the hour's digits below: minutes without a colon are read only after
        // a two-digit hour. "GMT+130" reads 13 as the hour, finds one digit for the minutes and
        // fails.
        const qsizetype start = m_at;
        std::optional<int> hours = number(leastHourDigits, 2);
        if (!hours)
            return std::nullopt;
        int minutes = 0;
        if (literal(u':')) {
            const std::optional<int> read = number(2, 2);
            if (!read)
                return std::nullopt;
            minutes = *read;
        } else if (m_at - start == 2 && !atEnd()) {
            const std::optional<int> read = number(2, 2);
            if (!read)
                return std::nullopt;
            minutes = *read;
        } else if (leastHourDigits == 2) {
            return std::nullopt; // "+01" alone is no offset of these patterns
        }
        if (*hours > 23 || minutes > 59)
            return std::nullopt;
        // "+0530" gives 5 * 3600 + 30 * 60 = 19800, and "-03:30" gives -12600. The sign covers the
        // minutes as well as the hours.
        return sign * (*hours * 3600 + minutes * 60);
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

std::optional<QDateTime> instant(int year, int month, int day, int hour, int minute, int second, int millisecond,
                                 int offsetSeconds)
{
    // QDate refuses days that do not exist, such as 30 February, and months outside 1 to 12.
    const QDate date(year, month, day);
    // A leap second written as 60 is refused too. No lower bounds are needed, since Cursor::number
    // reads no sign.
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // An offset that QTimeZone does not accept makes this date-time invalid, which the next check
    // turns into nothing.
    const QDateTime local(date, QTime(hour, minute, second, millisecond), QTimeZone(offsetSeconds));
    if (!local.isValid())
        return std::nullopt;
    // The date may change here: 01:00 on 1 January at +02:00 becomes 23:00 on 31 December.
    return local.toUTC();
}

/// "EEE, d MMM yyyy HH:mm:ss Z" (and its "dd" form, which reads the same texts).
std::optional<QDateTime> readMailStyle(QStringView text)
{
    Cursor at(text);
    if (!at.name(longDays, shortDays) || !at.literal(u',') || !at.blanks())
        return std::nullopt;
    const std::optional<int> day = at.number(1, 2);
    if (!day || !at.blanks())
        return std::nullopt;
    const std::optional<int> month = at.name(longMonths, shortMonths);
    if (!month || !at.blanks())
        return std::nullopt;
    const std::optional<int> year = at.number(4, 4);
    if (!year || !at.blanks())
        return std::nullopt;
    const std::optional<int> hour = at.number(1, 2);
    if (!hour || !at.literal(u':'))
        return std::nullopt;
    const std::optional<int> minute = at.number(1, 2);
    if (!minute || !at.literal(u':'))
        return std::nullopt;
    const std::optional<int> second = at.number(1, 2);
    if (!second || !at.blanks())
        return std::nullopt;
    const std::optional<int> zone = at.zone();
    if (!zone || !at.atEnd())
        return std::nullopt;
    // The month is an index from 0, hence the 1 added. "Tue, 2 Jan 2024 08:05:00 +0800" becomes
    // 00:05 UTC on the same day.
    return instant(*year, *month + 1, *day, *hour, *minute, *second, 0, *zone);
}

/// "yyyy-MM-dd'T'HH:mm:ssZ" and "yyyy-MM-dd'T'HH:mm:ss.SSSZ".
std::optional<QDateTime> readNumeric(QStringView text)
{
    Cursor at(text);
    const std::optional<int> year = at.number(4, 4);
    if (!year || !at.literal(u'-'))
        return std::nullopt;
    const std::optional<int> month = at.number(1, 2);
    if (!month || !at.literal(u'-'))
        return std::nullopt;
    const std::optional<int> day = at.number(1, 2);
    if (!day || !at.literal(u'T'))
        return std::nullopt;
    const std::optional<int> hour = at.number(1, 2);
    if (!hour || !at.literal(u':'))
        return std::nullopt;
    const std::optional<int> minute = at.number(1, 2);
    if (!minute || !at.literal(u':'))
        return std::nullopt;
    const std::optional<int> second = at.number(1, 2);
    if (!second)
        return std::nullopt;
    int millisecond = 0;
    // The fraction is optional, but a "." must have at least one digit after it.
    if (at.literal(u'.')) {
        const std::optional<int> fraction = at.milliseconds();
        if (!fraction)
            return std::nullopt;
        millisecond = *fraction;
    }
    // The zone follows the seconds directly, as no blanks are read here:
    // "2024-01-02T03:04:05.5+08:00" gives 500 milliseconds and 28800 seconds, so 19:04:05.500 UTC
    // on 1 January.
    const std::optional<int> zone = at.zone();
    if (!zone || !at.atEnd())
        return std::nullopt;
    // The month was read as a number from 1, so nothing is added, unlike in the mail style.
    return instant(*year, *month, *day, *hour, *minute, *second, millisecond, *zone);
}

} // namespace

std::optional<QDateTime> read(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    // One pattern starts with a letter and the other with a digit, so no text fits both. Neither
    // skips blanks at the start, so a leading space fails both.
    if (std::optional<QDateTime> date = readMailStyle(text))
        return date;
    if (std::optional<QDateTime> date = readNumeric(text))
        return date;
    // The internet date-time fallback takes no fraction of a second.
    if (text.contains(u'.'))
        return std::nullopt;
    return InternetDateTime::read(text);
}

} // namespace FeedDate
