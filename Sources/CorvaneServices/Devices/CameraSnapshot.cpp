#include "CameraSnapshot.h"

#include "CorvanePlatform/Localization/Localization.h"

QString CameraSnapshot::status() const
{
    if (!available)
        return localized(CORVANE_TR_NOOP("No camera detected"));
    if (!authorized)
        return localized(CORVANE_TR_NOOP("Permission needed"));
    if (inUse)
        return localized(CORVANE_TR_NOOP("In use"));
    return localized(CORVANE_TR_NOOP("Ready"));
}
