/*
 * Converts between stored colour text and QColor. Reading strips the text down to six characters,
 * builds one 24-bit number from them and splits it into channels; writing rounds each channel to a
 * byte and prints it as two digits. Both give nothing rather than a substitute colour when the
 * input does not fit.
 */
#include "LyricColorHex.h"

#include <algorithm>
#include <cmath>

namespace {

// Accepts ASCII digits only; digits of other scripts give nothing.
std::optional<quint32> hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return std::nullopt;
}

// Reads six characters as an unsigned base-16 number the way the stored texts were written:
// a leading "+" is allowed, and a leading "-" only on a zero value.
std::optional<quint32> parseHex(QStringView digits)
{
    bool negative = false;
    if (digits.startsWith(u'+') || digits.startsWith(u'-')) {
        negative = digits.front() == u'-';
        digits = digits.sliced(1);
    }
    if (digits.isEmpty())
        return std::nullopt;
    quint32 value = 0;
    for (const QChar c : digits) {
        const auto digit = hexDigit(c);
        if (!digit)
            return std::nullopt;
        // Six digits at most arrive here, so the value stays within 24 bits.
        value = value * 16 + *digit;
    }
    // "-00000" reads as black, while "-00001" is refused.
    if (negative && value != 0)
        return std::nullopt;
    return value;
}

} // namespace

namespace LyricColorHex {

std::optional<QColor> parse(QStringView text)
{
    QString digits = text.trimmed().toString();
    digits.remove(u'#');
    if (digits.size() != 6)
        return std::nullopt;
    const auto value = parseHex(digits);
    if (!value)
        return std::nullopt;
    // FF8000 splits into 255, 128 and 0.
    return QColor::fromRgb((*value >> 16) & 0xFF, (*value >> 8) & 0xFF, *value & 0xFF);
}

std::optional<QString> format(const QColor &color)
{
    if (!color.isValid())
        return std::nullopt;
    // Brings colours held in another form, such as HSV, to red, green and blue.
    const QColor rgb = color.toExtendedRgb();
    int channels[3] = {};
    const float components[3] = {rgb.redF(), rgb.greenF(), rgb.blueF()};
    for (int i = 0; i < 3; ++i) {
        // Clamping does not remove a NaN, and converting one to int is undefined.
        if (!std::isfinite(components[i]))
            return std::nullopt;
        // Extended-range components would give more or fewer than two digits.
        channels[i] = static_cast<int>(std::round(std::clamp(double(components[i]), 0.0, 1.0) * 255.0));
    }
    // Padded to two digits, so a channel of 5 becomes "05".
    return QStringLiteral("#%1%2%3")
        .arg(channels[0], 2, 16, QLatin1Char('0'))
        .arg(channels[1], 2, 16, QLatin1Char('0'))
        .arg(channels[2], 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace LyricColorHex
