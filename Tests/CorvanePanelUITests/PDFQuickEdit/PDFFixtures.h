#pragma once

// Small PDFs made by the tests themselves: pages of given sizes, each with its number written
// large, so page order and rotation can be checked after a round trip.
#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

namespace PDFFixtures {

inline QByteArray pages(const QList<QSizeF> &sizes)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (sizes.isEmpty())
        return {};
    writer.setPageSize(QPageSize(sizes.first(), QPageSize::Point));
    QPainter painter(&writer);
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        if (i > 0) {
            writer.setPageSize(QPageSize(sizes[i], QPageSize::Point));
            writer.newPage();
        }
        QFont font = painter.font();
        font.setPixelSize(40);
        painter.setFont(font);
        painter.drawText(QRectF(20, 20, 200, 60), QString::number(i + 1));
    }
    painter.end();
    return bytes;
}

inline QByteArray pages(int count)
{
    return pages(QList<QSizeF>(count, QSizeF(300, 400)));
}

/// A PDF with every page at its own width, so a page is known by its width: 301, 302, ...
inline QByteArray numberedPages(int count)
{
    QList<QSizeF> sizes;
    for (int i = 0; i < count; ++i)
        sizes.append(QSizeF(301 + i, 400));
    return pages(sizes);
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace PDFFixtures
