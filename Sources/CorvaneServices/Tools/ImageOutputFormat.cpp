#include "ImageOutputFormat.h"

#include <iterator>

using FormatRow = EnumTable<ImageOutputFormat>::Row;

namespace {

constexpr FormatRow formatRows[] = {
    {ImageOutputFormat::png, "png", "PNG", "png", false, "image/png"},
    {ImageOutputFormat::jpeg, "jpeg", "JPEG", "jpg", true, "image/jpeg"},
    {ImageOutputFormat::heic, "heic", "HEIC", "heic", true, "image/heic"},
    {ImageOutputFormat::tiff, "tiff", "TIFF", "tiff", false, "image/tiff"},
    {ImageOutputFormat::bmp, "bmp", "BMP", "bmp", false, "image/bmp"},
};
static_assert(std::size(formatRows) == EnumTable<ImageOutputFormat>::count);

} // namespace

constinit const FormatRow (&EnumTable<ImageOutputFormat>::entries)[EnumTable<ImageOutputFormat>::count] = formatRows;

QList<ImageOutputFormat> allImageOutputFormats()
{
    return allCases<ImageOutputFormat>();
}

QString displayName(ImageOutputFormat format)
{
    return QString::fromLatin1(enumRow(format).displayName);
}

QString fileExtension(ImageOutputFormat format)
{
    return QString::fromLatin1(enumRow(format).fileExtension);
}

bool isLossy(ImageOutputFormat format)
{
    return enumRow(format).isLossy;
}

QString mimeType(ImageOutputFormat format)
{
    return QString::fromLatin1(enumRow(format).mimeType);
}
