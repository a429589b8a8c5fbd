/*
 * Turns the colour names a line carries into drawable colours: two translucent whites for
 * secondary and faint text, other names through the dark system palette.
 */
#include "StoreSummaryLine.h"

#include "CorvaneSharedUI/Colors/Appearance.h"

using namespace Qt::StringLiterals;

bool StoreSummaryLine::faint() const
{
    return color == u"faint"_s;
}

QColor StoreSummaryLine::colorNamed(const QString &name)
{
    if (name.isEmpty() || name == u"secondary"_s)
        return QColor::fromRgbF(1, 1, 1, 0.55f);
    if (name == u"faint"_s)
        return QColor::fromRgbF(1, 1, 1, 0.35f);
    return Appearance::systemColor(name, true);
}

#include "moc_StoreSummaryLine.cpp"
