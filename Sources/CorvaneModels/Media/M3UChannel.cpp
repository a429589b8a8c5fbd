#include "M3UChannel.h"

using namespace Qt::StringLiterals;

QString M3UChannel::id() const
{
    return url.toString(QUrl::FullyEncoded);
}

bool M3UChannel::isPlayable() const
{
    return url.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0 || url.isLocalFile();
}

#include "moc_M3UChannel.cpp"
