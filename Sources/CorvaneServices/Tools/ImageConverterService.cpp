#include "ImageConverterService.h"

#include "CorvanePlatform/Concurrency/ApplicationPool.h"
#include "CorvanePlatform/Files/AtomicFile.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "HeifCodec.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImageIOHandler>
#include <QtGui/QImageReader>
#include <QtGui/QImageWriter>
#include <QtGui/QTransform>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcImageConverter, "ImageConverter")

namespace {

/// Large camera pictures decode whole; anything bigger is refused rather than exhausting memory.
constexpr int decodeAllocationLimitMB = 512;

ImageConverterService::PanelRunner &panelRunner()
{
    static ImageConverterService::PanelRunner runner;
    return runner;
}

QByteArray writerFormat(ImageOutputFormat format)
{
    switch (format) {
    case ImageOutputFormat::png: return "png"_ba;
    case ImageOutputFormat::jpeg: return "jpeg"_ba;
    case ImageOutputFormat::heic: return "heic"_ba;
    case ImageOutputFormat::tiff: return "tiff"_ba;
    case ImageOutputFormat::bmp: return "bmp"_ba;
    }
    return {};
}

/// `image` turned as an orientation tag asks: mirrored first, then turned a quarter clockwise.
QImage applyingOrientation(const QImage &image, QImageIOHandler::Transformations orientation)
{
    QImage result = image.mirrored(orientation.testFlag(QImageIOHandler::TransformationMirror),
                                   orientation.testFlag(QImageIOHandler::TransformationFlip));
    if (orientation.testFlag(QImageIOHandler::TransformationRotate90))
        result = result.transformed(QTransform().rotate(90));
    return result;
}

/// At most `ImageConverterService::thumbnailSize` on the longer side; smaller pictures keep
/// their size.
QImage scaledForThumbnail(const QImage &image)
{
    const int longer = qMax(image.width(), image.height());
    if (longer <= ImageConverterService::thumbnailSize)
        return image;
    const double factor = double(ImageConverterService::thumbnailSize) / longer;
    const QSize size(qMax(1, int(std::lround(image.width() * factor))), qMax(1, int(std::lround(image.height() * factor))));
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::optional<QByteArray> readFile(const QUrl &fileUrl)
{
    if (!fileUrl.isLocalFile())
        return std::nullopt;
    QFile file(fileUrl.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.size() > ImageConverterService::maximumFileSize) {
        qCInfo(lcImageConverter) << "refusing to read an image file of" << file.size() << "bytes";
        return std::nullopt;
    }
    // Read with the cap in force: a file that grows while being read is cut off, not followed.
    QByteArray bytes = file.read(ImageConverterService::maximumFileSize + 1);
    if (bytes.size() > ImageConverterService::maximumFileSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

void ImageConverterService::setPanelRunner(PanelRunner runner)
{
    panelRunner() = std::move(runner);
}

QCoro::Task<std::optional<QUrl>> ImageConverterService::presentModal(FilePanel panel)
{
    const PanelRunner runner = panelRunner();
    if (!runner) {
        qCWarning(lcImageConverter) << "no file panel runner is installed";
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QUrl>> shown = runner(panel);
    std::optional<QUrl> chosen = co_await shown;
    if (chosen && chosen->isEmpty())
        chosen.reset();
    co_return chosen;
}

QCoro::Task<std::optional<QUrl>> ImageConverterService::pickFileURL()
{
    // The panel comes from a call: GCC 12 destroys a braced aggregate made inside a co_await twice.
    std::optional<QUrl> chosen = co_await presentModal(openPanel());
    co_return chosen;
}

FilePanel ImageConverterService::openPanel()
{
    return FilePanel{FilePanel::Kind::open, false, readableMimeTypes(), QString()};
}

FilePanel ImageConverterService::savePanel(ImageOutputFormat format)
{
    return FilePanel{FilePanel::Kind::save, false, {mimeType(format)}, suggestedFileName(format)};
}

QString ImageConverterService::suggestedFileName(ImageOutputFormat format)
{
    return u"Converted."_s + fileExtension(format);
}

QStringList ImageConverterService::readableMimeTypes()
{
    QStringList types;
    for (const QByteArray &type : QImageReader::supportedMimeTypes())
        types.append(QString::fromLatin1(type));
    for (const QString &heif : {u"image/heic"_s, u"image/heif"_s}) {
        if (!types.contains(heif))
            types.append(heif);
    }
    return types;
}

std::optional<DecodedImage> ImageConverterService::imageFromClipboard()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return std::nullopt;
    for (const QString &type : {u"image/png"_s, u"image/tiff"_s}) {
        if (data->hasFormat(type))
            return decodedImage(data->data(type));
    }
    return std::nullopt;
}

std::optional<DecodedImage> ImageConverterService::image(const QUrl &fileUrl)
{
    const std::optional<QByteArray> bytes = readFile(fileUrl);
    if (!bytes)
        return std::nullopt;
    return decodedImage(*bytes);
}

std::optional<DecodedImage> ImageConverterService::decodedImage(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;

    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    reader.setAllocationLimit(decodeAllocationLimitMB);
    const QImageIOHandler::Transformations orientation = reader.transformation();
    QImage full = reader.read();
    if (full.isNull()) {
        // HEIF keeps its turn inside the file's own structure, so it comes upright.
        full = HeifCodec::decode(bytes, decodeAllocationLimitMB);
        if (full.isNull())
            return std::nullopt;
        return DecodedImage{full, scaledForThumbnail(full)};
    }
    QImage thumbnail = applyingOrientation(scaledForThumbnail(full), orientation);
    if (thumbnail.isNull())
        thumbnail = full;
    return DecodedImage{full, thumbnail};
}

bool ImageConverterService::convert(const QImage &image, ImageOutputFormat format, double quality,
                                    const QUrl &destination)
{
    if (image.isNull() || !destination.isLocalFile() || !canWrite(format))
        return false;

    const int percent = int(std::lround(compressionQuality(quality) * 100));
    const auto encode = [&](QIODevice &file) {
        if (format == ImageOutputFormat::heic) {
            const std::optional<QByteArray> bytes = HeifCodec::encode(image, percent);
            return bytes && file.write(*bytes) == bytes->size();
        }
        QImageWriter writer(&file, writerFormat(format));
        if (isLossy(format))
            writer.setQuality(percent);
        if (!writer.write(image)) {
            qCInfo(lcImageConverter) << "writing" << displayName(format) << "failed:" << writer.errorString();
            return false;
        }
        return true;
    };
    const AtomicFile::Result written = AtomicFile::write(destination.toLocalFile(), encode);
    if (!written)
        qCInfo(lcImageConverter) << "saving" << destination.toLocalFile() << "failed:" << written.error;
    return written.ok();
}

double ImageConverterService::compressionQuality(double percent)
{
    if (!(percent > 0))
        return 0;
    return qMin(percent / 100, 1.0);
}

bool ImageConverterService::canWrite(ImageOutputFormat format)
{
    if (format == ImageOutputFormat::heic)
        return HeifCodec::canEncode();
    return QImageWriter::supportedImageFormats().contains(writerFormat(format));
}

QString ImageConverterService::notSupportedMessage(ImageOutputFormat format)
{
    return localized(CORVANE_TR_NOOP("%1 is not supported on this system.")).arg(displayName(format));
}

QCoro::Task<std::optional<DecodedImage>> ImageConverterService::imageInBackground(QUrl fileUrl)
{
    // Awaited into a local first: GCC 12 destroys the temporaries of "co_return co_await" twice.
    QFuture<std::optional<DecodedImage>> work = QtConcurrent::run(ApplicationPool::current(),
        [fileUrl] { return image(fileUrl); });
    std::optional<DecodedImage> decoded = co_await work;
    co_return decoded;
}

QCoro::Task<bool> ImageConverterService::convertInBackground(QImage image, ImageOutputFormat format, double quality,
                                                             QUrl destination)
{
    QFuture<bool> work = QtConcurrent::run(ApplicationPool::current(),
        [image, format, quality, destination] { return convert(image, format, quality, destination); });
    const bool written = co_await work;
    co_return written;
}
