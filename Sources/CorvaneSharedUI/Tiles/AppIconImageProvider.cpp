#include "AppIconImageProvider.h"

#include "CorvaneServices/Desktop/AppIconProvider.h"

#include <QtCore/QUrl>

AppIconImageProvider::AppIconImageProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}

QPixmap AppIconImageProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QString bundleID = QUrl::fromPercentEncoding(id.toUtf8());
    // Icons are drawn sharp at the size asked for; 64 pixels when the view asks none.
    const QSize wanted = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(64, 64);
    QPixmap pixmap;
    if (const auto icon = AppIconProvider::icon(bundleID))
        pixmap = icon->pixmap(wanted);
    if (size)
        *size = pixmap.size();
    return pixmap;
}
