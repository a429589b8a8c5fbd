/*
 * Words the feature clock's current time, converted to local time, in the system locale's short
 * format.
 */
#include "CorvaneFeatures/Stores/StorePartContext.h"

#include <QtCore/QLocale>

using namespace Qt::StringLiterals;

QString StorePartContext::updatedSentence() const
{
    return u"Updated "_s + QLocale::system().toString(context.now().toLocalTime().time(), QLocale::ShortFormat);
}
