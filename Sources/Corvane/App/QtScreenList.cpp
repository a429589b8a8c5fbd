/*
 * Reads Qt's screens anew on each call and derives one identifier per screen, in Qt's order,
 * without dropping any.
 */
#include "QtScreenList.h"

#include "CorvaneModels/Geometry/StableDisplayID.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

QList<std::optional<quint32>> QtScreenList::displayIDs() const
{
    QList<std::optional<quint32>> ids;
    for (const QScreen *screen : QGuiApplication::screens())
        ids.append(stableDisplayID(screen->name(), screen->manufacturer(), screen->model(), screen->serialNumber()));
    return ids;
}
