#include "UthmaniFont.h"

#include <QtCore/QFile>
#include <QtGui/QFontDatabase>

namespace UthmaniFont {

bool registerFrom(const QString &path)
{
    if (!QFile::exists(path))
        return false;
    // The outcome is not examined: a font registered before still serves.
    QFontDatabase::addApplicationFont(path);
    return QFontDatabase::hasFamily(familyName);
}

bool isAvailable()
{
    static const bool available = registerFrom(resource);
    return available;
}

} // namespace UthmaniFont
