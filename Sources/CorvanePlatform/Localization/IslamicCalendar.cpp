#include "IslamicCalendar.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/unistr.h>
#include <unicode/locid.h>

#include <memory>

namespace IslamicCalendar {

std::optional<int> ummAlQuraMonth(const QDateTime &moment)
{
    if (!moment.isValid())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The calendar takes ICU's default time zone, which follows TZ and the system's zone.
    const std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::Locale("en_US@calendar=islamic-umalqura"), status));
    if (U_FAILURE(status) || !calendar)
        return std::nullopt;
    calendar->setTime(static_cast<UDate>(moment.toMSecsSinceEpoch()), status);
    const int32_t month = calendar->get(UCAL_MONTH, status);
    if (U_FAILURE(status))
        return std::nullopt;
    // ICU counts months from 0.
    return month + 1;
}

QString ummAlQuraDateText(const QDateTime &moment, const QLocale &locale)
{
    if (!moment.isValid())
        return {};
    const QByteArray name = locale.name().toLatin1() + "@calendar=islamic-umalqura";
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kLong, icu::Locale(name.constData())));
    if (!format)
        return {};
    icu::UnicodeString text;
    format->format(static_cast<UDate>(moment.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace IslamicCalendar
