/*
 * Chooses the user's sentence by kind; only the fallback text is translated.
 */
#include "TuyaError.h"

#include <QtCore/QCoreApplication>

QString TuyaError::message() const
{
    if (kind == Kind::api)
        return apiMessage;
    return QCoreApplication::translate("TuyaError", "Tuya is unreachable. Check your connection.");
}
