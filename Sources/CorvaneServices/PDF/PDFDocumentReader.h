#pragma once

#include "CorvaneServices/PDF/PDFEditDocument.h"

#include <QtGui/QImage>
#include <QtGui/QTransform>
#include <QCoro/Task>

/// Reads PDF files with poppler: opening a file as an editable document, rendering one edited
/// page with its marks, and listing the annotations a file carries. The work runs on workers.
/// Poppler lives in the "pdfreader" engine library, loaded on first use; without it every file
/// is unreadable.
class PDFDocumentReader
{
public:
    /// Files larger than this are not read (a PDF of that size is no quick edit).
    static constexpr qint64 sizeLimit = 512LL * 1024 * 1024;

    enum class Failure {
        none,
        /// Not readable as a PDF, or without pages.
        unreadable,
        /// Encrypted and not unlocked.
        locked,
    };

    struct Opened {
        Failure failure = Failure::none;
        std::shared_ptr<PDFEditDocument> document;
    };

    /// One annotation as poppler reads it back: its type name ("Ink", "FreeText", ...), its
    /// rectangle in page space, its text and colour.
    struct Annotation {
        int page = 0;
        QString subtype;
        QRectF bounds;
        QString contents;
        QColor color;
        int inkPathCount = 0;
    };

    static Opened read(const QString &path);
    static Opened readData(const QByteArray &data);
    static QCoro::Task<Opened> readInBackground(QString path);

    /// The page turned by its rotation, `scale` pixels per point, with its marks drawn over it;
    /// a null image when the page cannot be rendered.
    static QImage render(const QByteArray &source, const PDFEditedPage &page, double scale);
    static QCoro::Task<QImage> renderInBackground(QByteArray source, PDFEditedPage page, double scale);
    /// A page's picture without its marks and with them.
    struct Layers {
        QImage page;
        QImage shown;
    };
    /// Renders the page unless `page` already is its picture at this rotation and scale, then
    /// draws the marks over a copy of it.
    static QCoro::Task<Layers> renderLayersInBackground(QByteArray source, PDFEditedPage page, double scale,
                                                        QImage rendered);
    /// Draws the marks onto an image of the page made with PDFMarkGeometry::pageToImage().
    static void paintMarks(QImage &image, const PDFEditedPage &page, double scale);

    /// Page count, rotations and annotations of a written file, read back by poppler.
    struct Summary {
        bool readable = false;
        QList<QSizeF> pageSizes;
        QList<int> rotations;
        QList<Annotation> annotations;
    };
    static Summary summarize(const QByteArray &data);
    /// Maps poppler's annotation space (fractions of the page as shown, turned by the file's own
    /// rotation, y down) onto the page's own space (points, y up).
    static QTransform fromAnnotationSpace(QSizeF size, int fileRotation);
};
