#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

/// A format the image converter writes; stored and identified by its raw value.
enum class ImageOutputFormat {
    png,
    jpeg,
    heic,
    tiff,
    bmp,
};

template <>
struct EnumTable<ImageOutputFormat> {
    struct Row {
        ImageOutputFormat value;
        const char *raw;
        const char *displayName;
        const char *fileExtension;
        bool isLossy;
        const char *mimeType;
    };
    static constexpr qsizetype count = 5;
    static const Row (&entries)[count];
};

/// Every format in menu order.
[[nodiscard]] QList<ImageOutputFormat> allImageOutputFormats();
/// "PNG", "JPEG", "HEIC", "TIFF", "BMP".
[[nodiscard]] QString displayName(ImageOutputFormat format);
/// Without the dot; "jpg" for JPEG.
[[nodiscard]] QString fileExtension(ImageOutputFormat format);
/// Whether the format takes a quality (JPEG and HEIC).
[[nodiscard]] bool isLossy(ImageOutputFormat format);
/// The file type, for save-panel filters.
[[nodiscard]] QString mimeType(ImageOutputFormat format);
