/*
 * Builds a link's preview: fetch downloads the page, has parseHead read it on the application
 * pool, and passes the picture address to downloadImage. That checks the scheme and the declared
 * size before decoding, scales the picture and writes it under the name cacheName derives from the
 * page address. imageURL and removePreview later accept only names of that form. A coroutine can
 * outlive the service, so fetch and downloadImage take a liveness token before suspending and test
 * it before they touch members again. Requests share m_stop, which the destructor cancels.
 */
#include "LinkPreviewService.h"

#include "CorvanePlatform/Concurrency/ApplicationPool.h"
#include "CorvanePlatform/Files/AtomicFile.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QBuffer>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtGui/QImageReader>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcLinkPreviews, "LinkPreviews")

namespace {

// A relative address has an empty scheme and so fails.
bool isWebScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == "http"_L1 || scheme == "https"_L1;
}

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

/// Whether the picture in `bytes` declares a size and it is within the pixel limit; read
/// from its header, without decoding it.
bool declaresAcceptableSize(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // An image whose size cannot be read from its header is refused as well.
    if (!size.isValid() || size.isEmpty())
        return false;
    // Widened before multiplying, because 65536 × 65536 would overflow int. 8000 × 6000 gives
    // 48,000,000 and passes.
    return qint64(size.width()) * qint64(size.height()) <= LinkPreviewService::maxImagePixels;
}

std::optional<QImage> decodeScaled(const QByteArray &bytes, int maxPixel)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The orientation is applied by read(), after scaling. A quarter turn swaps the sides but
    // leaves the longer one at the same length, so the limit still holds.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Checked here too because downsampleInBackground is public and can be called without
    // declaresAcceptableSize.
    if (!size.isValid() || size.isEmpty()
        || qint64(size.width()) * qint64(size.height()) > LinkPreviewService::maxImagePixels)
        return std::nullopt;
    const int longer = std::max(size.width(), size.height());
    // Set before read(), so the image comes out already reduced. 4000 × 3000 with maxPixel 480 has
    // scale 0.12 and becomes 480 × 360. For 10000 × 5 the short side rounds to 0, and max keeps it
    // at 1 so the size is not empty.
    if (maxPixel > 0 && longer > maxPixel) {
        const double scale = double(maxPixel) / double(longer);
        reader.setScaledSize(QSize(std::max(1, int(std::lround(size.width() * scale))),
                                   std::max(1, int(std::lround(size.height() * scale)))));
    }
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

/// Writes `image` as `name` into `directory`, making the folder owner-only when it is new.
bool writePng(const QImage &image, const QString &directory, const QString &name)
{
    QDir folder(directory);
    if (!folder.exists()) {
        if (!QDir().mkpath(directory))
            return false;
        // Only a folder created here gets these permissions; an existing one keeps its own.
        QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return AtomicFile::write(folder.filePath(name), [&image](QIODevice &file) { return image.save(&file, "PNG"); }).ok();
}

} // namespace

// Empty functions are replaced by defaults, so fetch and downloadImage can call both members
// without a check.
LinkPreviewService::LinkPreviewService(QString directory, Now now, Downsample downsample, QObject *parent)
    : QObject(parent)
    , m_directory(std::move(directory))
    , m_now(now ? std::move(now) : Now([] { return QDateTime::currentDateTimeUtc(); }))
    , m_downsample(downsample ? std::move(downsample) : Downsample(&LinkPreviewService::downsampleInBackground))
{
}

// Leaves m_now and m_downsample empty; calling an empty std::function throws, which is why a
// subclass built this way has to override fetch.
LinkPreviewService::LinkPreviewService(QObject *parent)
    : QObject(parent)
{
}

LinkPreviewService::~LinkPreviewService()
{
    // Ended before cancelling, so a coroutine resumed by the cancellation already finds its token
    // dead.
    m_liveness.end();
    m_stop.cancel();
}

QString LinkPreviewService::defaultDirectory()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return QDir(QDir::tempPath()).filePath(u"CorvaneLinkPreviews"_s);
    return QDir(data).filePath(u"Corvane/LinkPreviews"_s);
}

QCoro::Task<std::optional<LinkPreview>> LinkPreviewService::fetch(QUrl url)
{
    if (!isWebScheme(url))
        co_return std::nullopt;
    const LivenessToken alive = m_liveness.token();

    WebRequest request;
    request.url = url;
    request.headers = {{QByteArrayLiteral("User-Agent"), QByteArray(userAgent)},
                       {QByteArrayLiteral("Accept"), QByteArrayLiteral("text/html")}};
    request.limits.request = pageStallLimit;
    // Only stalls limit a page; the overall bound just keeps a trickling server from holding on.
    request.limits.resource = std::chrono::seconds(60);
    request.limits.maxBodyBytes = maxPageBytes;
    // A truncated page can still hold its whole head. downloadImage leaves this unset, since part
    // of a picture is of no use.
    request.limits.keepFirstBytes = true;
    request.token = m_stop;
    NetResult<NetResponse> page = co_await WebClient::send(std::move(request));
    if (!alive)
        co_return std::nullopt;
    if (!page) {
        qCDebug(lcLinkPreviews) << "page request failed:" << WebClient::loggable(url) << page.error().detail;
        co_return std::nullopt;
    }
    if (!isSuccess(page->statusCode)) {
        qCDebug(lcLinkPreviews) << "refused status" << page->statusCode << "from" << WebClient::loggable(url);
        co_return std::nullopt;
    }

    // Decoding and scanning up to 256 KiB of markup takes milliseconds: not on the GUI thread.
    QFuture<Head> reading =
        QtConcurrent::run(ApplicationPool::current(),
            [body = std::move(page->body)] { return parseHead(QString::fromUtf8(body)); });
    // The task owns the body and calls a static function, so it can finish even if the service is
    // destroyed meanwhile.
    const Head head = co_await reading;
    if (!alive)
        co_return std::nullopt;
    std::optional<QString> imageFile;
    if (head.image) {
        const QUrl reference(*head.image, QUrl::StrictMode);
        if (reference.isValid() && !head.image->isEmpty()) {
            // A reference such as "/a.png" takes its scheme and host from the page address; one
            // with its own scheme keeps it, and downloadImage then checks that scheme.
            const QUrl image = url.resolved(reference);
            std::optional<QString> stored = co_await downloadImage(image, url);
            if (!alive)
                co_return std::nullopt;
            imageFile = std::move(stored);
        }
    }
    // A failed picture does not discard the title; only the lack of both gives no preview.
    if (!head.title && !imageFile)
        co_return std::nullopt;
    co_return LinkPreview{head.title, imageFile, m_now()};
}

// Both addresses are taken by value, so they live in the coroutine's frame across its suspensions.
QCoro::Task<std::optional<QString>> LinkPreviewService::downloadImage(QUrl image, QUrl page)
{
    // The address comes from the page: only the web, never local files or resources.
    if (!isWebScheme(image) || !image.isValid()) {
        qCDebug(lcLinkPreviews) << "picture address refused:" << image.scheme();
        co_return std::nullopt;
    }
    const LivenessToken alive = m_liveness.token();
    WebRequest request;
    request.url = image;
    request.limits.maxBodyBytes = maxImageBytes;
    request.token = m_stop;
    const NetResult<NetResponse> response = co_await WebClient::send(std::move(request));
    if (!alive)
        co_return std::nullopt;
    if (!response || !isSuccess(response->statusCode)) {
        qCDebug(lcLinkPreviews) << "picture not fetched:" << WebClient::loggable(image);
        co_return std::nullopt;
    }
    // The task gets its own copy of the byte array, which shares the data, because the body is
    // needed again for scaling.
    QFuture<bool> probing = QtConcurrent::run(ApplicationPool::current(),
        [bytes = response->body] { return declaresAcceptableSize(bytes); });
    const bool acceptable = co_await probing;
    if (!alive)
        co_return std::nullopt;
    if (!acceptable) {
        qCDebug(lcLinkPreviews) << "picture refused before decoding:" << WebClient::loggable(image);
        co_return std::nullopt;
    }
    // A local copy keeps the callable, and whatever it captured, alive while its coroutine runs,
    // even if the service and m_downsample are gone.
    const Downsample downsample = m_downsample;
    QCoro::Task<std::optional<QImage>> scaling = downsample(response->body, previewPixels);
    std::optional<QImage> scaled = co_await std::move(scaling);
    if (!alive || !scaled)
        co_return std::nullopt;

    // The name depends on the page alone, so a new picture for the same page replaces the old one.
    // Name and folder are copied to locals before the write, so no member is needed after it and
    // the token is not tested again.
    const QString name = cacheName(page);
    const QString directory = m_directory;
    const QImage picture = std::move(*scaled);
    QFuture<bool> writing = QtConcurrent::run(ApplicationPool::current(),
        [picture, directory, name] { return writePng(picture, directory, name); });
    const bool written = co_await writing;
    if (!written) {
        qCWarning(lcLinkPreviews) << "could not write a preview picture into" << directory;
        co_return std::nullopt;
    }
    co_return name;
}

QCoro::Task<std::optional<QImage>> LinkPreviewService::downsampleInBackground(QByteArray bytes, int maxPixel)
{
    if (bytes.isEmpty())
        co_return std::nullopt;
    QFuture<std::optional<QImage>> decoding =
        QtConcurrent::run(ApplicationPool::current(),
            [bytes = std::move(bytes), maxPixel] { return decodeScaled(bytes, maxPixel); });
    co_return co_await decoding;
}

std::optional<QUrl> LinkPreviewService::imageURL(const LinkPreview &preview) const
{
    // The name comes from a stored record. Requiring the cacheName form rules out path separators
    // and "..", which keeps removePreview inside the cache folder.
    if (!preview.imageFile || m_directory.isEmpty() || !isCacheName(*preview.imageFile))
        return std::nullopt;
    return QUrl::fromLocalFile(QDir(m_directory).filePath(*preview.imageFile));
}

void LinkPreviewService::removePreview(const LinkPreview &preview) const
{
    const std::optional<QUrl> file = imageURL(preview);
    if (file)
        QFile::remove(file->toLocalFile());
}

QString LinkPreviewService::cacheName(const QUrl &page)
{
    // The fully encoded form gives the digest a fixed spelling of the address. SHA-256 yields 32
    // bytes, hence 64 digits, and 68 characters with ".png".
    const QByteArray digest =
        QCryptographicHash::hash(page.toString(QUrl::FullyEncoded).toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex()) + u".png"_s;
}

bool LinkPreviewService::isCacheName(QStringView name)
{
    // The length test must come first: it guarantees that begin() + 64 below is within the name.
    if (name.size() != 68 || !name.endsWith(u".png"))
        return false;
    return std::all_of(name.begin(), name.begin() + 64, [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
    });
}

#include "moc_LinkPreviewService.cpp"
