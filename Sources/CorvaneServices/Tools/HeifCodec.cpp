#include "HeifCodec.h"

#include "CorvanePlatform/Core/EngineLibrary.h"
#include "HeifEngine.h"

namespace {

const HeifEngine *engine()
{
    return EngineLibrary::engine<HeifEngine>("heif");
}

} // namespace

namespace HeifCodec {

bool canEncode()
{
    const HeifEngine *heif = engine();
    return heif && heif->canEncode();
}

bool canDecode(QByteArrayView bytes)
{
    const HeifEngine *heif = engine();
    return heif && heif->canDecode(bytes);
}

QImage decode(QByteArrayView bytes, int maxMegabytes)
{
    const HeifEngine *heif = engine();
    return heif ? heif->decode(bytes, maxMegabytes) : QImage();
}

std::optional<QByteArray> encode(const QImage &image, int quality)
{
    const HeifEngine *heif = engine();
    return heif ? heif->encode(image, quality) : std::nullopt;
}

} // namespace HeifCodec
