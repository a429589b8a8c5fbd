/*
 * Answers every request for a transfer with a fixed refusal and supplies the localized sentence
 * that explains it.
 */
#include "AirDropService.h"

#include "CorvanePlatform/Localization/Localization.h"

bool AirDropService::isAvailable()
{
    return false;
}

bool AirDropService::send(const QList<QUrl> &, const std::function<void()> &)
{
    return false;
}

QString AirDropService::unavailableMessage()
{
    return localized(CORVANE_TR_NOOP("AirDrop is not available on this system"));
}
