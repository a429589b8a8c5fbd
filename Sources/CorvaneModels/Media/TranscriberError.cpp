#include "TranscriberError.h"

#include "CorvanePlatform/Localization/Localization.h"

QString message(TranscriberError error)
{
    return localized(enumRow(error).message);
}

bool needsSettings(TranscriberError error)
{
    return enumRow(error).needsSettings;
}
