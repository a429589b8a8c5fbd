#include "AudioOutputDevice.h"

using namespace Qt::StringLiterals;

QString AudioOutputDevice::symbol(const QString &name, Transport transport)
{
    const QString lower = name.toLower();
    // "airpods max" before "airpods pro", both before plain "airpods".
    if (lower.contains("airpods max"_L1))
        return u"airpodsmax"_s;
    if (lower.contains("airpods pro"_L1))
        return u"airpodspro"_s;
    if (lower.contains("airpods"_L1))
        return u"airpods"_s;
    switch (transport) {
    case Transport::builtIn:
        return u"laptopcomputer"_s;
    case Transport::bluetooth:
        return u"headphones"_s;
    case Transport::display:
        return u"display"_s;
    case Transport::airPlay:
        return u"airplayaudio"_s;
    case Transport::other:
        break;
    }
    return u"hifispeaker"_s;
}

#include "moc_AudioOutputDevice.cpp"
#include "moc_LyricLine.cpp"
