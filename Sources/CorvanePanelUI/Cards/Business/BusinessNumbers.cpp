/*
 * Writes numbers as text by building an ICU formatter for the current Qt locale, adding the unit,
 * notation and precision of the wanted style, and running it through one of the two text()
 * helpers. These fall back on QLocale when ICU reports an error, so callers always get a string.
 * cents() and roundHalfAway() are plain arithmetic and do not use the locale.
 */
#include "BusinessNumbers.h"

#include <QtCore/QLocale>

#include <unicode/locid.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <cmath>

namespace {

using icu::number::LocalizedNumberFormatter;
using icu::number::NumberFormatter;
using icu::number::Precision;

// Read at each call, so a changed locale shows at once.
LocalizedNumberFormatter formatter()
{
    return NumberFormatter::withLocale(icu::Locale(QLocale().name().toLatin1().constData()));
}

QString text(const LocalizedNumberFormatter &format, double value)
{
    // ICU calls do nothing once `status` holds a failure, so one check after both steps is enough.
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString out = format.formatDouble(value, status).toString(status);
    if (U_FAILURE(status))
        return QLocale().toString(value, 'f', 2);
    // ICU and Qt both hold UTF-16, so the units are taken over unchanged; QString copies them
    // before `out` is destroyed.
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}

// Separate from the double version so that counts above 2^53 keep every digit.
QString text(const LocalizedNumberFormatter &format, qint64 value)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString out = format.formatInt(value, status).toString(status);
    if (U_FAILURE(status))
        return QLocale().toString(value);
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}

} // namespace

namespace BusinessNumbers {

QString dollars(qint64 cents)
{
    // 12345 leaves 45 and is written as "$123.45"; 120000 leaves 0 and loses its fraction.
    const int digits = cents % 100 == 0 ? 0 : 2;
    UErrorCode status = U_ZERO_ERROR;
    const icu::CurrencyUnit usd(u"USD", status);
    return text(formatter().unit(usd).precision(Precision::fixedFraction(digits)), double(cents) / 100.0);
}

QString currency(double amount, const QString &code)
{
    UErrorCode status = U_ZERO_ERROR;
    const QString upper = code.trimmed().toUpper();
    const icu::CurrencyUnit unit(reinterpret_cast<const char16_t *>(upper.utf16()), status);
    // Anything but three letters' length, or a code ICU rejects, gives the plain number with 2
    // fraction digits.
    if (upper.size() != 3 || U_FAILURE(status))
        return text(formatter().precision(Precision::fixedFraction(2)), amount);
    return text(formatter().unit(unit).precision(Precision::fixedFraction(2)), amount);
}

QString grouped(qint64 value)
{
    return text(formatter().precision(Precision::integer()), value);
}

QString compact(qint64 value)
{
    return text(formatter().notation(icu::number::Notation::compactShort()), value);
}

QString percent(double percent)
{
    // The percent unit only adds the sign and does not multiply: 1.5 becomes "1.50%", not
    // "150.00%".
    return text(formatter().unit(icu::MeasureUnit::getPercent()).precision(Precision::fixedFraction(2)), percent);
}

QString whole(double value)
{
    // ICU rounds halves to the even neighbour by default, so 2.5 gives "2" here but 3 in
    // roundHalfAway().
    return text(formatter().precision(Precision::integer()), value);
}

std::optional<qint64> cents(double value)
{
    const double scaled = std::round(value * 100.0);
    // 2^63 as a double; anything at or beyond it has no 64-bit integer.
    constexpr double limit = 9223372036854775808.0;
    // Tested before the cast, which is undefined for values out of range. The limits differ
    // because -2^63 itself fits and 2^63 does not.
    if (!std::isfinite(scaled) || scaled >= limit || scaled < -limit)
        return std::nullopt;
    return static_cast<qint64>(scaled);
}

qint64 roundHalfAway(double value)
{
    return static_cast<qint64>(std::round(value));
}

} // namespace BusinessNumbers
