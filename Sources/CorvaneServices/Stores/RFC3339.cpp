#include "RFC3339.h"

#include "CorvaneServices/Networking/InternetDateTime.h"

namespace RFC3339 {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// Whether `text` ends in "Z" or in a numeric offset written with its colon.
bool endsInZone(QStringView text)
{
    if (text.endsWith(u'Z'))
        return true;
    if (text.size() < 6)
        return false;
    const QStringView zone = text.last(6);
    return (zone[0] == u'+' || zone[0] == u'-') && isDigit(zone[1]) && isDigit(zone[2]) && zone[3] == u':'
        && isDigit(zone[4]) && isDigit(zone[5]);
}

} // namespace

std::optional<QDateTime> read(QStringView text)
{
    // The web readers' parser also takes "+0200"; RFC 3339 wants the colon.
    if (!endsInZone(text))
        return std::nullopt;
    return InternetDateTime::read(text);
}

} // namespace RFC3339
