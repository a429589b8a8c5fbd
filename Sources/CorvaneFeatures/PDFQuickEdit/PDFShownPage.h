#pragma once

#include <QtCore/QVariant>
#include <QtGui/QImage>
#include <QtQmlIntegration/qqmlintegration.h>

/// One page of the open PDF as the markup canvas lays it out: its size in points before its
/// rotation, the rotation (degrees clockwise) and its picture with its marks, null while it
/// is not rendered (only the pages in view are).
struct PDFShownPage {
    Q_GADGET
    QML_VALUE_TYPE(pdfShownPage)
    Q_PROPERTY(double width MEMBER width CONSTANT FINAL)
    Q_PROPERTY(double height MEMBER height CONSTANT FINAL)
    Q_PROPERTY(double rotation READ qmlRotation CONSTANT FINAL)
    /// The rendered page, a QImage: a variant, since QML has no image type.
    Q_PROPERTY(QVariant image READ qmlImage CONSTANT FINAL)

public:
    double width = 0;
    double height = 0;
    qint64 rotation = 0;
    QImage image;

    [[nodiscard]] double qmlRotation() const { return double(rotation); }
    [[nodiscard]] QVariant qmlImage() const { return QVariant::fromValue(image); }

    /// Pictures are told apart by identity, not by comparing their pixels.
    friend bool operator==(const PDFShownPage &a, const PDFShownPage &b)
    {
        return a.width == b.width && a.height == b.height && a.rotation == b.rotation
               && a.image.cacheKey() == b.image.cacheKey();
    }
};
