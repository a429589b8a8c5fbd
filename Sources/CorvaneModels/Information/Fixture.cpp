#include "Fixture.h"

#include <charconv>
#include <string_view>

using namespace Qt::StringLiterals;

QString Fixture::id() const
{
    const double seconds = double(date.toMSecsSinceEpoch()) / 1000.0;
    // Shortest fixed text that reads back to the same double, locale-free; a whole number of
    // seconds still shows its fraction, so ids never change form between kick-offs.
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    QString time = QString::fromLatin1(buffer, written.ec == std::errc() ? written.ptr - buffer : 0);
    if (!time.contains(u'.'))
        time += u".0"_s;
    return home + u'-' + away + u'-' + time;
}

#include "moc_Fixture.cpp"
