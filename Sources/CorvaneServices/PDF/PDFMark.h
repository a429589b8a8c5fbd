#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QPolygonF>

#include <memory>
#include <optional>

/// One mark made on a page: an ink stroke (drawing or highlight) or a free-text box. Geometry
/// is in the page's own space (points, y growing upward); ink paths are relative to the
/// bounds' origin. Marks are shared by pointer so that undo brings back the same object.
struct PDFMark {
    enum class Kind {
        ink,
        freeText,
    };

    Kind kind = Kind::ink;
    QRectF bounds;
    QList<QPolygonF> paths;
    QColor color;
    double lineWidth = 0;
    QString text;
    QString fontName;
    double fontSize = 18;
    bool bold = false;
    bool italic = false;
    /// Where the mark lies in the opened file, for a mark that came with it; none for one made
    /// here. While its bounds are these, the copy keeps the file's own annotation.
    std::optional<QRectF> fileBounds;
};

using PDFMarkPtr = std::shared_ptr<PDFMark>;
