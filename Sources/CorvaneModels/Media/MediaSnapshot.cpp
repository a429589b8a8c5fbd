#include "MediaSnapshot.h"

using namespace Qt::StringLiterals;

bool MediaSnapshot::isAvailable() const
{
    return source.has_value() && !title.isEmpty();
}

QString MediaSnapshot::identity() const
{
    return artist + u"::"_s + title + u"::"_s + album;
}

std::optional<QString> MediaSnapshot::effectiveBundleID() const
{
    if (clientBundleID)
        return clientBundleID;
    if (source)
        return bundleID(*source);
    return std::nullopt;
}

QString MediaSnapshot::sourceLabel() const
{
    if (clientDisplayName)
        return *clientDisplayName;
    if (source)
        return toRaw(*source);
    return u"Offline"_s;
}
