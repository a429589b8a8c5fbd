#include "ClockFace.h"

#include <QtCore/QLocale>

using namespace Qt::StringLiterals;

namespace {

QDateTime shownTime(const QDateTime &date, bool usesUTC)
{
    return usesUTC ? date.toUTC() : date.toLocalTime();
}

} // namespace

QString ClockFace::timeText(const QDateTime &date, bool usesUTC, bool uses24Hour, bool showsSeconds)
{
    QString pattern;
    if (uses24Hour)
        pattern = showsSeconds ? u"HH:mm:ss"_s : u"HH:mm"_s;
    else
        pattern = showsSeconds ? u"h:mm:ss AP"_s : u"h:mm AP"_s;
    // The C locale: the clock reads the same, with English AM and PM, whatever the user's language.
    return QLocale::c().toString(shownTime(date, usesUTC), pattern);
}

QString ClockFace::dateText(const QDateTime &date, bool usesUTC)
{
    return QLocale::c().toString(shownTime(date, usesUTC), u"ddd, MMM d"_s);
}
