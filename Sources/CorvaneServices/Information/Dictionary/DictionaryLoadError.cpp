/*
 * Turns a load failure's kind into one sentence for the user, filled in from whichever of name,
 * size and detail that kind uses.
 */
#include "DictionaryLoadError.h"

using namespace Qt::StringLiterals;

QString DictionaryLoadError::message() const
{
    switch (kind) {
    case Kind::badInfo:
        return name + u".ifo is not a valid StarDict info file."_s;
    case Kind::missingDict:
        return name + u".dict is missing."_s;
    case Kind::indexTooLarge:
        // Integer division rounds down: 100,000,000 bytes are shown as 95 MB.
        return u"That dictionary's index is too large (%1 MB). Maximum 64 MB."_s.arg(size / (1024 * 1024));
    case Kind::emptyIndex:
        return name + u".idx contains no entries."_s;
    case Kind::inflateFailed:
        return u"Could not decompress "_s + name + u".dict.dz"_s;
    case Kind::noDictionary:
        return u"No StarDict dictionary here. Expected a folder with matching .ifo and .idx files."_s;
    case Kind::unreadableIndex:
        return u"Could not read "_s + name + u".idx: "_s + detail;
    }
    // Each Kind returns above; this serves a value outside the enumeration.
    return {};
}
