/*
 * Turns an image address back into a file path and draws that file's theme icon.
 */
#include "ShelfFileIconProvider.h"

#include "ShelfFileIcons.h"

#include <QtCore/QUrl>

ShelfFileIconProvider::ShelfFileIconProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}

QPixmap ShelfFileIconProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    // Undoes the percent-encoding that ShelfFileIcons::source() applies to the path.
    const QString path = QUrl::fromPercentEncoding(id.toUtf8());
    // Drawn sharp at the size asked for; 32 pixels when the view asks none.
    const QSize wanted = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(32, 32);
    QPixmap pixmap;
    if (const std::optional<QIcon> icon = ShelfFileIcons::icon(path))
        pixmap = icon->pixmap(wanted);
    // Reports the size really drawn, which can be smaller than asked and is 0 by 0 without an
    // icon.
    if (size)
        *size = pixmap.size();
    return pixmap;
}
