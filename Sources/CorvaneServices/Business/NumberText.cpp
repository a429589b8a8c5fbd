#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <locale.h>
#include <stdlib.h>

namespace NumberText {

std::optional<double> decimal(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty() || bytes.contains('\0') || std::strchr(" \t\n\v\f\r", bytes.front()))
        return std::nullopt;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char *end = nullptr;
    const double number = strtod_l(bytes.constData(), &end, cLocale);
    if (end != bytes.constData() + bytes.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<qint64> integer(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    if (text.isEmpty() || bytes.size() != text.size())
        return std::nullopt;
    const bool plus = bytes.front() == '+';
    const char *begin = bytes.constData() + (plus ? 1 : 0);
    const char *end = bytes.constData() + bytes.size();
    const char *digits = begin + (begin != end && *begin == '-' && !plus ? 1 : 0);
    if (digits == end || !std::all_of(digits, end, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    qint64 value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace NumberText
