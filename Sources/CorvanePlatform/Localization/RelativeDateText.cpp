#include "RelativeDateText.h"

#include <QtCore/QLocale>

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <cmath>

namespace {

struct UnitSpan {
    double seconds;
    URelativeDateTimeUnit unit;
};

// Largest first; a month and a year as their average lengths.
constexpr UnitSpan units[] = {
    {365.2425 * 86400, UDAT_REL_UNIT_YEAR},
    {30.436875 * 86400, UDAT_REL_UNIT_MONTH},
    {7 * 86400, UDAT_REL_UNIT_WEEK},
    {86400, UDAT_REL_UNIT_DAY},
    {3600, UDAT_REL_UNIT_HOUR},
    {60, UDAT_REL_UNIT_MINUTE},
};

} // namespace

QString RelativeDateText::describe(const QDateTime &moment, const QDateTime &now, Style style)
{
    const double offset = double(now.msecsTo(moment)) / 1000.0;
    double value = std::trunc(offset);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const UnitSpan &span : units) {
        if (std::abs(offset) >= span.seconds) {
            value = std::trunc(offset / span.seconds);
            unit = span.unit;
            break;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    // The C locale has no words of its own: English, as its texts are.
    const QLocale system;
    const QByteArray name = system.language() == QLocale::C ? QByteArrayLiteral("en") : system.name().toLatin1();
    const icu::Locale locale(name.constData());
    const UDateRelativeDateTimeFormatterStyle width = style == Style::named ? UDAT_STYLE_LONG : UDAT_STYLE_SHORT;
    icu::RelativeDateTimeFormatter formatter(locale, nullptr, width, UDISPCTX_CAPITALIZATION_NONE, status);
    icu::UnicodeString text;
    // A moment less than a unit away counts as zero, never as "-0".
    const double shown = value == 0 ? 0.0 : value;
    if (style == Style::named)
        formatter.format(shown, unit, text, status);
    else
        formatter.formatNumeric(shown, unit, text, status);
    if (U_FAILURE(status))
        return {};
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}
