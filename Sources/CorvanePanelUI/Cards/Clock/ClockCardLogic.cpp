#include "ClockCardLogic.h"

using namespace Qt::StringLiterals;

QString ClockCardLogic::symbol(bool usesUTC)
{
    return usesUTC ? u"globe"_s : u"clock.fill"_s;
}

QString ClockCardLogic::zoneBadge(bool usesUTC)
{
    return usesUTC ? u"UTC"_s : u"LOCAL"_s;
}

#include "moc_ClockCardLogic.cpp"
