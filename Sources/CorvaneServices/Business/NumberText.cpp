/*
 * Checks the characters of a text first and then converts it with std::from_chars, so blanks, a
 * lone sign or trailing text give none.
 */
#include "NumberText.h"

#include <algorithm>
#include <charconv>

namespace NumberText {

std::optional<qint64> integer(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    if (text.isEmpty() || bytes.size() != text.size())
        return std::nullopt;
    // std::from_chars takes a minus but no plus, so a plus is skipped: "+5" gives 5, "+-5" none.
    const bool plus = bytes.front() == '+';
    const char *begin = bytes.constData() + (plus ? 1 : 0);
    const char *end = bytes.constData() + bytes.size();
    const char *digits = begin + (begin != end && *begin == '-' && !plus ? 1 : 0);
    if (digits == end || !std::all_of(digits, end, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    qint64 value = 0;
    // Digits alone can still overflow: "9223372036854775808" ends here with an error.
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace NumberText
