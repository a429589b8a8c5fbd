/*
 * Turns a logo address into an image source by loading, decoding and keeping the picture in the
 * background. source() answers from the store or queues the address, pump() starts queued loads,
 * load() reads and decodes, and finish() records the result, signals it and pumps again. A key
 * made from the address thus moves from m_pending to the store or to m_failed. The store is shared
 * with the image provider under its mutex; the sets, queue and counters have no lock, and decode
 * jobs never touch them.
 */
#include "ChannelLogoLoader.h"

#include "CorvaneServices/Networking/NetShared.h"

#include <QtCore/QBuffer>
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QMutex>
#include <QtGui/QImageReader>
#include <QtNetwork/QNetworkRequest>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickImageProvider>

#include <QCoro/QCoroFuture>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcChannelLogos, "com.corvane.native.ChannelLogos")

// The decoded logos, shared with the image provider, which the engine may call from its
// loader thread.
struct ChannelLogoLoader::Store {
    mutable QMutex mutex;
    QHash<QString, QImage> images;
    QList<QString> order; ///< oldest first, for dropping past `logosKept`
};

namespace {

const QString channelLogoProviderID = u"channellogos"_s;

class ChannelLogoImageProvider final : public QQuickImageProvider
{
public:
    explicit ChannelLogoImageProvider(std::function<QImage(const QString &)> lookUp)
        : QQuickImageProvider(QQuickImageProvider::Image)
        , m_lookUp(std::move(lookUp))
    {
    }

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        QImage image = m_lookUp(id);
        if (!image.isNull() && requestedSize.isValid())
            image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (size)
            *size = image.size();
        return image;
    }

private:
    std::function<QImage(const QString &)> m_lookUp;
};

// Decodes at most badge size; an image that claims more pixels than a logo needs is refused
// before its pixels are allocated.
QImage decodeChannelLogo(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Counted in megabytes of decoded pixels: a 4096 × 8192 picture at four bytes a pixel needs
    // 128, so read() returns a null image.
    reader.setAllocationLimit(64);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    const int side = ChannelLogoLoader::logoPixels;
    if (image.width() > side || image.height() > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

// A regular file only (a pipe or device reports no size and never ends), read no further than
// one byte past the limit.
QByteArray readChannelLogoFile(const QString &path, bool *tooLarge)
{
    *tooLarge = false;
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The extra byte tells a file of exactly 2,097,152 bytes, which is accepted, from a longer one
    // without reading the rest.
    QByteArray bytes = file.read(ChannelLogoLoader::maxLogoBytes + 1);
    if (bytes.size() > ChannelLogoLoader::maxLogoBytes) {
        *tooLarge = true;
        return {};
    }
    return bytes;
}

} // namespace

// m_decodes gets no limit of its own: a load runs one decode at a time, so loadsAtOnce already
// keeps them to four.
ChannelLogoLoader::ChannelLogoLoader(QObject *parent)
    : QObject(parent)
    , m_store(std::make_shared<Store>())
    , m_decodes(BackgroundJobs::unlimited)
{
}

ChannelLogoLoader::~ChannelLogoLoader()
{
    // Must come before the members go: a load that resumes later finds its token dead and leaves
    // without touching the loader.
    m_liveness.end();
    // The decodes' end waits for those in flight; what they give is dropped.
}

ChannelLogoLoader *ChannelLogoLoader::create(QQmlEngine *engine, QJSEngine *)
{
    auto *loader = new ChannelLogoLoader;
    if (engine && !engine->imageProvider(channelLogoProviderID)) {
        // The provider may outlive the loader inside the engine: it holds the store, not the loader.
        std::shared_ptr<Store> store = loader->m_store;
        engine->addImageProvider(channelLogoProviderID, new ChannelLogoImageProvider([store](const QString &key) {
            // The lock covers only the lookup; the returned QImage shares its pixels, and any
            // scaling happens after the lock is released.
            const QMutexLocker lock(&store->mutex);
            return store->images.value(key);
        }));
    }
    return loader;
}

bool ChannelLogoLoader::allowed(const QUrl &logo)
{
    if (!logo.isValid() || logo.isRelative())
        return false;
    if (logo.isLocalFile())
        return !logo.toLocalFile().isEmpty();
    return logo.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0 && !logo.host().isEmpty();
}

QString ChannelLogoLoader::keyOf(const QUrl &logo)
{
    // The first twenty bytes of the hash as hex: plain letters and digits, which need no escaping
    // in the image URL.
    return QString::fromLatin1(QCryptographicHash::hash(logo.toEncoded(), QCryptographicHash::Sha256).toHex().left(40));
}

QString ChannelLogoLoader::source(const QUrl &logo)
{
    if (logo.isEmpty())
        return {};
    const QString key = keyOf(logo);
    {
        // The inner block releases the mutex before the signal and pump() below, since both can
        // lead back to code that locks it.
        const QMutexLocker lock(&m_store->mutex);
        if (m_store->images.contains(key))
            return u"image://"_s + channelLogoProviderID + u'/' + key;
    }
    // A logo dropped from the store is in neither set, so asking for it again queues a new load.
    if (m_failed.contains(key) || m_pending.contains(key))
        return {};
    if (!allowed(logo)) {
        qCInfo(lcChannelLogos) << "Not loading a channel logo that is neither https nor a local file";
        m_failed.insert(key);
        emit logoFailed(logo);
        return {};
    }
    m_pending.insert(key);
    m_queue.append({logo, key});
    pump();
    return {};
}

QImage ChannelLogoLoader::image(const QString &key) const
{
    const QMutexLocker lock(&m_store->mutex);
    return m_store->images.value(key);
}

void ChannelLogoLoader::pump()
{
    while (m_running < loadsAtOnce && !m_queue.isEmpty()) {
        auto [logo, key] = m_queue.takeFirst();
        // Counted before load() is called, because the coroutine runs at once up to its first
        // suspension and finish() lowers the count again.
        ++m_running;
        ++m_started;
        load(std::move(logo), std::move(key));
    }
}

QCoro::Task<> ChannelLogoLoader::load(QUrl logo, QString key)
{
    const LivenessToken alive = m_liveness.token();
    if (logo.isLocalFile()) {
        const QFuture<QImage> decoding = m_decodes.run([path = logo.toLocalFile()] {
            bool tooLarge = false;
            const QByteArray bytes = readChannelLogoFile(path, &tooLarge);
            // Missing, irregular, unreadable, oversized and empty files all arrive here as no
            // bytes, hence as a null image that finish() records as a failure.
            return bytes.isEmpty() ? QImage() : decodeChannelLogo(bytes);
        });
        const QImage image = co_await decoding;
        if (alive)
            finish(logo, key, image);
        co_return;
    }

    QNetworkRequest request(logo);
    NetShared::Limits limits;
    limits.maxBodyBytes = maxLogoBytes;
    const NetResponse response = co_await NetShared::send(std::move(request), QByteArrayLiteral("GET"), {}, limits);
    if (!alive)
        co_return;
    if (!NetShared::ok(response) || response.url.scheme().compare(u"https"_s, Qt::CaseInsensitive) != 0) {
        qCInfo(lcChannelLogos) << "No channel logo:" << response.statusCode << response.errorText;
        finish(logo, key, {});
        co_return;
    }
    const QFuture<QImage> decoding = m_decodes.run([body = response.body] { return decodeChannelLogo(body); });
    const QImage image = co_await decoding;
    if (alive)
        finish(logo, key, image);
}

// A load that finds the loader alive must end here exactly once; otherwise its slot in m_running
// stays taken and its key stays pending.
void ChannelLogoLoader::finish(const QUrl &logo, const QString &key, const QImage &image)
{
    m_pending.remove(key);
    --m_running;
    if (image.isNull()) {
        m_failed.insert(key);
        emit logoFailed(logo);
    } else {
        // The mutex is not recursive, so it has to be released before logosChanged: a handler that
        // calls source() locks it again. That is why the signal waits for a second test of the
        // image.
        const QMutexLocker lock(&m_store->mutex);
        m_store->images.insert(key, image);
        m_store->order.append(key);
        // With 512 logos held, the 513th drops the one that arrived first, however recently it was
        // shown.
        while (m_store->order.size() > logosKept)
            m_store->images.remove(m_store->order.takeFirst());
    }
    if (!image.isNull()) {
        ++m_revision;
        emit logosChanged();
    }
    pump();
}

#include "moc_ChannelLogoLoader.cpp"
