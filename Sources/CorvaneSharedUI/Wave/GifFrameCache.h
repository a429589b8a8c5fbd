#pragma once

#include "CorvaneServices/Media/GIFAnimation.h"

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>
#include <utility>

/// The last decoded GIF, shared by every `AnimatedGIFView` so that a new view of it shows at
/// once, and the decodes under way. GUI thread only; decoding runs on the global thread pool.
class GifFrameCache : public QObject
{
    Q_OBJECT

public:
    /// The process's cache, made on first use and owned by the application object.
    [[nodiscard]] static GifFrameCache &shared();

    explicit GifFrameCache(QObject *parent = nullptr);

    /// The cache's key of a file: its path, "|" and its modification time in seconds since
    /// 1970 as the shortest text that reads back ("1718000000.5"; "0.0" when unreadable), so
    /// a replaced or edited file gets a new key.
    [[nodiscard]] static QString key(const QUrl &url);

    /// The animation held for `key`, if the cache holds that key.
    [[nodiscard]] std::optional<GIFAnimation> lookup(const QString &key) const;
    /// Decodes `url` off the GUI thread unless a decode for `key` is under way; loaded()
    /// tells when it ends.
    void request(const QString &key, const QUrl &url);
    /// Forgets the held animation (decodes under way still end in the cache).
    void clear();

    /// Decodes started since creation.
    [[nodiscard]] int decodes() const { return m_decodes; }
    [[nodiscard]] bool isDecoding(const QString &key) const { return m_pending.contains(key); }

signals:
    /// A decode ended; the cache now holds its result, empty for an unreadable file.
    void loaded(const QString &key, const GIFAnimation &animation);

private:
    std::optional<std::pair<QString, GIFAnimation>> m_cached;
    QSet<QString> m_pending;
    int m_decodes = 0;
};
