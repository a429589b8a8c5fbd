#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <optional>

/// The PDF reading engine library's work (poppler), behind PDFDocumentReader: what a file's
/// pages hold as poppler reads them, and one page's picture. Marks, their geometry and the
/// summary are made from this in the area.
class PDFReaderEngine
{
public:
    enum class Outcome {
        read,
        /// Not a PDF poppler can open.
        unreadable,
        /// Encrypted and not unlocked.
        locked,
    };

    /// One annotation of a page, as poppler reads it.
    struct Annotation {
        enum class Kind {
            ink,
            /// Text shown on the page.
            freeText,
            /// A text annotation linked to a spot: a note, not text on the page.
            note,
            other,
        };
        Kind kind = Kind::other;
        /// In poppler's annotation space: fractions of the page as shown, y down.
        QRectF boundary;
        QString contents;
        QColor color;
        double opacity = 1;
        /// The border's or stroke's width in points, as the file gives it.
        double width = 0;
        /// An ink annotation's strokes, in annotation space.
        QList<QList<QPointF>> inkPaths;
        /// A free-text annotation's font (its size 0 when the file gives none) and text colour.
        QString fontFamily;
        double fontSize = 0;
        bool bold = false;
        bool italic = false;
        QColor textColor;
    };

    struct Page {
        /// Points, before the page's own rotation.
        QSizeF size;
        /// The page's own rotation in the file, degrees clockwise.
        int rotation = 0;
        QList<Annotation> annotations;
    };

    /// Every page of `data` in order, none for a page poppler cannot give; `pages` is filled
    /// only when the file is read. A file of no pages is read.
    [[nodiscard]] virtual Outcome read(const QByteArray &data, QList<std::optional<Page>> &pages) const = 0;
    /// Page `index` of `data` turned `rotation` degrees clockwise in all (its own rotation
    /// included) at `dotsPerInch`, antialiased; a null image when it cannot be rendered.
    [[nodiscard]] virtual QImage render(const QByteArray &data, int index, int rotation, double dotsPerInch) const = 0;

protected:
    ~PDFReaderEngine() = default;
};
