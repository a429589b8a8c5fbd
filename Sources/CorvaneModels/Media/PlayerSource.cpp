#include "PlayerSource.h"

std::optional<QString> bundleID(PlayerSource source)
{
    const char *id = enumRow(source).bundleID;
    if (!id)
        return std::nullopt;
    return QString::fromLatin1(id);
}
