#include "HeifCodec.h"

#include "CorvanePlatform/Core/EngineLibrary.h"
#include "HeifDecoderProcess.h"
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
    // Only the file's first bytes are looked at here; its stream is decoded in a capped child.
    if (maxMegabytes <= 0 || !canDecode(bytes))
        return {};
    return HeifDecoderProcess::decode(bytes, maxMegabytes);
}

std::optional<QByteArray> encode(const QImage &image, int quality)
{
    const HeifEngine *heif = engine();
    return heif ? heif->encode(image, quality) : std::nullopt;
}

} // namespace HeifCodec
