#include "OCRService.h"

#include "CorvanePlatform/Concurrency/ApplicationPool.h"
#include "CorvanePlatform/Core/EngineLibrary.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "ImageConverterService.h"
#include "TextRecognitionEngine.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTextBoundaryFinder>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcTextRecognition, "TextRecognition")

namespace {

constexpr const char *unreadableImageText = CORVANE_TR_NOOP("Couldn't read that image.");
constexpr const char *recognitionUnavailableText =
    CORVANE_TR_NOOP("Text recognition is not available: its language data could not be loaded.");

/// Pictures without a usable resolution are taken as screen captures at this density.
constexpr int assumedDotsPerInch = 96;
constexpr int ocrDecodeAllocationLimitMB = 512;

/// Tesseract keeps coordinates in 16 bits: a longer side reads as an empty page.
constexpr int maximumSide = 32767;
/// Bounds the engine's working copies of very large pictures.
constexpr double maximumPixels = 64.0 * 1024 * 1024;

/// How much `size` shrinks to fit the engine's limits; 1 when it fits.
double recognitionScale(QSize size)
{
    const double area = double(size.width()) * size.height();
    return std::min({1.0, double(maximumSide) / size.width(), double(maximumSide) / size.height(),
                     std::sqrt(maximumPixels / area)});
}

/// Grey levels on white, within the engine's limits: transparent screenshots would otherwise
/// read as black on black.
QImage preparedForRecognition(const QImage &image, double scale)
{
    const QSize size(qMax(1, int(image.width() * scale)), qMax(1, int(image.height() * scale)));
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), size), image);
    }
    return canvas.convertToFormat(QImage::Format_Grayscale8);
}

int dotsPerInch(const QImage &image)
{
    const int dpi = qRound(image.dotsPerMeterY() * 0.0254);
    return dpi >= 70 && dpi <= 2400 ? dpi : assumedDotsPerInch;
}

/// The bytes of a chosen file, read with the size cap in force; none when it cannot be read.
std::optional<QByteArray> readImageFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > ImageConverterService::maximumFileSize)
        return std::nullopt;
    // One byte past the cap: a file that grows while being read is refused, not cut short.
    QByteArray bytes = file.read(ImageConverterService::maximumFileSize + 1);
    if (bytes.size() > ImageConverterService::maximumFileSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

OCRService::FileImage fileImage(const QString &path)
{
    const std::optional<QByteArray> bytes = readImageFile(path);
    QImage image = bytes ? OCRService::uprightImage(*bytes) : QImage();
    if (image.isNull())
        return OCRService::FileImage{std::nullopt, localized(unreadableImageText)};
    return OCRService::FileImage{std::move(image), QString()};
}

/// The clipboard's PNG data, else its TIFF data; none when it holds neither.
std::optional<QByteArray> clipboardImageBytes()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return std::nullopt;
    for (const QString &type : {u"image/png"_s, u"image/tiff"_s}) {
        if (data->hasFormat(type))
            return data->data(type);
    }
    return std::nullopt;
}

} // namespace

QCoro::Task<std::optional<QImage>> OCRService::imageFromClipboard()
{
    // The clipboard is read before the first suspension, on the calling GUI thread; a large
    // screenshot then decodes on a worker.
    const std::optional<QByteArray> bytes = clipboardImageBytes();
    std::optional<QImage> image;
    if (!bytes)
        co_return image;
    const QByteArray encoded = *bytes;
    QFuture<QImage> work = QtConcurrent::run(ApplicationPool::current(), [encoded] { return uprightImage(encoded); });
    QImage decoded = co_await work;
    if (!decoded.isNull())
        image = std::move(decoded);
    co_return image;
}

QCoro::Task<OCRService::FileImage> OCRService::imageFromFile()
{
    // The panel comes from a call: GCC 12 destroys a braced aggregate made inside a co_await twice.
    const std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(ImageConverterService::openPanel());
    if (!chosen) {
        FileImage cancelled;
        co_return cancelled;
    }
    if (!chosen->isLocalFile()) {
        FileImage refused;
        refused.error = localized(unreadableImageText);
        co_return refused;
    }
    const QString path = chosen->toLocalFile();
    QFuture<FileImage> work = QtConcurrent::run(ApplicationPool::current(), [path] { return fileImage(path); });
    FileImage read = co_await work;
    co_return read;
}

QImage OCRService::uprightImage(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(ocrDecodeAllocationLimitMB);
    QImage image = reader.read();
    if (image.isNull()) {
        // What Qt's readers cannot open (HEIF) the image converter decodes, already upright.
        if (const std::optional<DecodedImage> decoded = ImageConverterService::decodedImage(bytes))
            image = decoded->full;
    }
    return image;
}

OCRService::Result OCRService::recognizeText(const QImage &image)
{
    if (image.isNull())
        return {};
    const double scale = recognitionScale(image.size());
    const QImage grey = preparedForRecognition(image, scale);

    const auto *engine = EngineLibrary::engine<TextRecognitionEngine>("textrecognition");
    QStringList lines;
    const auto outcome = engine
        ? engine->recognizeLines(grey, qMax(1, qRound(dotsPerInch(image) * scale)), languages, lines)
        : TextRecognitionEngine::Outcome::LanguagesMissing;
    if (outcome == TextRecognitionEngine::Outcome::LanguagesMissing) {
        qCWarning(lcTextRecognition) << "tesseract could not load the languages" << languages;
        Result failed;
        failed.error = localized(recognitionUnavailableText);
        return failed;
    }
    if (outcome == TextRecognitionEngine::Outcome::NoLayout) {
        // A page tesseract cannot lay out holds no text it can read.
        qCInfo(lcTextRecognition) << "tesseract found no page layout in a" << image.size() << "picture";
        return {};
    }
    return resultFromLines(lines);
}

QCoro::Task<OCRService::Result> OCRService::recognizeTextInBackground(QImage image)
{
    // Awaited into a local first: GCC 12 destroys the temporaries of "co_return co_await" twice.
    QFuture<Result> work = QtConcurrent::run(ApplicationPool::current(), [image] { return recognizeText(image); });
    Result result = co_await work;
    co_return result;
}

OCRService::Result OCRService::resultFromLines(const QStringList &lines)
{
    const QString joined = lines.join(QString());
    int graphemes = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, joined);
    while (finder.toNextBoundary() > 0)
        ++graphemes;
    Result result;
    result.text = lines.join(u'\n');
    result.lineCount = int(lines.size());
    result.characterCount = graphemes;
    return result;
}
