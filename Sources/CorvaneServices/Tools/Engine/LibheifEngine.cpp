#include "CorvanePlatform/Core/EngineLibrary.h"
#include "CorvaneServices/Tools/HeifEngine.h"

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace {

// Owners that release libheif objects on every path.
struct ContextDeleter {
    void operator()(heif_context *context) const { heif_context_free(context); }
};
struct HandleDeleter {
    void operator()(heif_image_handle *handle) const { heif_image_handle_release(handle); }
};
struct ImageDeleter {
    void operator()(heif_image *image) const { heif_image_release(image); }
};
struct EncoderDeleter {
    void operator()(heif_encoder *encoder) const { heif_encoder_release(encoder); }
};
using Context = std::unique_ptr<heif_context, ContextDeleter>;
using Handle = std::unique_ptr<heif_image_handle, HandleDeleter>;
using Image = std::unique_ptr<heif_image, ImageDeleter>;
using Encoder = std::unique_ptr<heif_encoder, EncoderDeleter>;

bool succeeded(const heif_error &error)
{
    return error.code == heif_error_Ok;
}

heif_error writeToByteArray(heif_context *, const void *data, size_t size, void *userdata)
{
    static_cast<QByteArray *>(userdata)->append(static_cast<const char *>(data), qsizetype(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
}

class LibheifEngine final : public HeifEngine
{
public:
    bool canEncode() const override;
    bool canDecode(QByteArrayView bytes) const override;
    QImage decode(QByteArrayView bytes, int maxMegabytes) const override;
    std::optional<QByteArray> encode(const QImage &image, int quality) const override;
};

} // namespace

CORVANE_ENGINE(LibheifEngine)

bool LibheifEngine::canEncode() const
{
    return heif_have_encoder_for_format(heif_compression_HEVC) != 0;
}

bool LibheifEngine::canDecode(QByteArrayView bytes) const
{
    if (bytes.size() < 12)
        return false;
    return heif_check_filetype(reinterpret_cast<const uint8_t *>(bytes.data()), int(qMin<qsizetype>(bytes.size(), 1 << 20)))
        == heif_filetype_yes_supported;
}

QImage LibheifEngine::decode(QByteArrayView bytes, int maxMegabytes) const
{
    if (!canDecode(bytes))
        return {};
    Context context(heif_context_alloc());
    if (!context
        || !succeeded(heif_context_read_from_memory_without_copy(context.get(), bytes.data(), size_t(bytes.size()), nullptr)))
        return {};
    heif_image_handle *rawHandle = nullptr;
    if (!succeeded(heif_context_get_primary_image_handle(context.get(), &rawHandle)))
        return {};
    const Handle handle(rawHandle);
    // The size the file claims, checked before libheif allocates the planes for it.
    const qint64 claimedBytes = qint64(heif_image_handle_get_width(handle.get()))
        * qint64(heif_image_handle_get_height(handle.get())) * 4;
    if (claimedBytes <= 0 || claimedBytes > qint64(maxMegabytes) * 1024 * 1024)
        return {};
    heif_image *rawImage = nullptr;
    if (!succeeded(heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr)))
        return {};
    const Image image(rawImage);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    const uint8_t *pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!pixels || width <= 0 || height <= 0)
        return {};
    QImage result(width, height, QImage::Format_RGBA8888);
    if (result.isNull())
        return {};
    for (int y = 0; y < height; ++y)
        std::memcpy(result.scanLine(y), pixels + qsizetype(y) * stride, size_t(width) * 4);
    return result;
}

std::optional<QByteArray> LibheifEngine::encode(const QImage &source, int quality) const
{
    if (source.isNull() || !canEncode())
        return std::nullopt;
    // An opaque picture gets no alpha plane.
    const bool alpha = source.hasAlphaChannel();
    const QImage rgb = source.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int bytesPerPixel = alpha ? 4 : 3;
    heif_image *rawImage = nullptr;
    if (!succeeded(heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB,
                                     alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &rawImage)))
        return std::nullopt;
    const Image image(rawImage);
    if (!succeeded(heif_image_add_plane(image.get(), heif_channel_interleaved, rgb.width(), rgb.height(), 8)))
        return std::nullopt;
    int stride = 0;
    uint8_t *pixels = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    if (!pixels)
        return std::nullopt;
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(pixels + qsizetype(y) * stride, rgb.constScanLine(y), size_t(rgb.width()) * bytesPerPixel);

    Context context(heif_context_alloc());
    if (!context)
        return std::nullopt;
    heif_encoder *rawEncoder = nullptr;
    if (!succeeded(heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder)))
        return std::nullopt;
    const Encoder encoder(rawEncoder);
    if (!succeeded(heif_encoder_set_lossy_quality(encoder.get(), qBound(0, quality, 100))))
        return std::nullopt;
    if (!succeeded(heif_context_encode_image(context.get(), image.get(), encoder.get(), nullptr, nullptr)))
        return std::nullopt;
    QByteArray bytes;
    heif_writer writer{1, &writeToByteArray};
    if (!succeeded(heif_context_write(context.get(), &writer, &bytes)) || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}
