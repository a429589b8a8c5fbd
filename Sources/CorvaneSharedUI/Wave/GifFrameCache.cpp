#include "GifFrameCache.h"

#include "CorvanePlatform/Concurrency/ApplicationPool.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QFutureWatcher>
#include <QtCore/QLocale>
#include <QtCore/QPointer>

using namespace Qt::StringLiterals;

GifFrameCache &GifFrameCache::shared()
{
    // One cache for all views, as the views are made by QML and have no owner to share it.
    static QPointer<GifFrameCache> cache;
    if (!cache)
        cache = new GifFrameCache(QCoreApplication::instance());
    return *cache;
}

GifFrameCache::GifFrameCache(QObject *parent) : QObject(parent) { }

QString GifFrameCache::key(const QUrl &url)
{
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    const QDateTime modified = QFileInfo(path).lastModified();
    const double seconds = modified.isValid() ? double(modified.toMSecsSinceEpoch()) / 1000.0 : 0.0;
    QString text = QString::number(seconds, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.'))
        text += u".0"_s;
    return path + u'|' + text;
}

std::optional<GIFAnimation> GifFrameCache::lookup(const QString &key) const
{
    if (m_cached && m_cached->first == key)
        return m_cached->second;
    return std::nullopt;
}

void GifFrameCache::request(const QString &key, const QUrl &url)
{
    if (m_pending.contains(key))
        return;
    m_pending.insert(key);
    ++m_decodes;
    // The watcher reports through the event loop, never inside this call, even when the
    // decode is already done: the caller has finished what it was doing first.
    auto *watcher = new QFutureWatcher<GIFAnimation>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, key] {
        watcher->deleteLater();
        const GIFAnimation animation = watcher->result();
        m_pending.remove(key);
        // Kept even when empty, so an unreadable file is not decoded again while its key holds.
        m_cached = {key, animation};
        emit loaded(key, animation);
    });
    watcher->setFuture(QtConcurrent::run(ApplicationPool::current(), [url] { return GIFAnimation::load(url); }));
}

void GifFrameCache::clear()
{
    m_cached.reset();
}

#include "moc_GifFrameCache.cpp"
