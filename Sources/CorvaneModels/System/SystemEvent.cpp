#include "SystemEvent.h"

using namespace Qt::StringLiterals;

SystemEvent SystemEvent::replacingID(const QUuid &newID) const
{
    SystemEvent copy = *this;
    copy.id = newID;
    return copy;
}

double SystemEvent::preferredHeight() const
{
    if (action)
        return 72;
    if (symbol == u"moon.stars")
        return 68;
    if (eyebrow)
        return 64;
    return 52;
}

QString SystemEvent::volumeSymbol(double level, bool muted)
{
    if (muted || level <= 0)
        return u"speaker.slash.fill"_s;
    if (level < 0.34)
        return u"speaker.wave.1.fill"_s;
    if (level < 0.67)
        return u"speaker.wave.2.fill"_s;
    return u"speaker.wave.3.fill"_s;
}

#include "moc_SystemEvent.cpp"
