// The image converter decodes whatever file or clipboard data the user hands it: any bytes
// give a picture with a preview no larger than promised, or nothing.

#include "CorvaneServices/Tools/ImageConverterService.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<DecodedImage> decoded =
        ImageConverterService::decodedImage(FuzzTarget::bytes(data, size).toByteArray());
    if (!decoded)
        return 0;
    FuzzTarget::check(!decoded->full.isNull() && !decoded->thumbnail.isNull(), "a decoded picture without pixels");
    const QSize preview = decoded->thumbnail.size();
    FuzzTarget::check(qMax(preview.width(), preview.height()) <= ImageConverterService::thumbnailSize,
                      "a preview larger than promised");
    return 0;
}
