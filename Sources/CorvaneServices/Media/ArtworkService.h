#pragma once

#include "CorvaneModels/Media/MediaSnapshot.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QCache>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtGui/QImage>

#include <chrono>
#include <optional>

/// Finds the album artwork of a track: the player's own (a file on this computer, read first
/// with no search, or a web address), then what a search of the iTunes Search API finds. Small
/// images for the panel are decoded off the GUI thread and kept in memory per track and
/// address; the full-size bytes are fetched for the wallpaper. Only the player's own address
/// may name a local file: one in a search answer is never read.
/// Reports no error: every failure moves on to the next candidate, and none is left at the
/// end. Calls may overlap; destroying the service cancels what is in flight and those calls
/// end with nothing. GUI thread.
class ArtworkService : public QObject
{
    Q_OBJECT

public:
    /// The longer side of the images `artwork` gives, in pixels.
    static constexpr int thumbnailPixels = 160;
    /// What the decoded images kept in memory may take in all; the least recently used go first.
    static constexpr qint64 cacheBytes = 16 * 1024 * 1024;
    /// A request fails when its answer takes longer than this.
    static constexpr std::chrono::seconds requestTimeout{15};
    /// Bodies are cut off past these sizes while they arrive, and count as failed.
    static constexpr qint64 maxAnswerBytes = 2 * 1024 * 1024;
    static constexpr qint64 maxImageBytes = 20 * 1024 * 1024;
    /// Sent with every request of the service.
    static constexpr QByteArrayView userAgent = "Corvane/1.0 (Linux)";

    /// Scheme and host of the search service.
    [[nodiscard]] static QUrl defaultSearchAddress();

    explicit ArtworkService(QUrl searchAddress = defaultSearchAddress(), QObject *parent = nullptr);
    ~ArtworkService() override;

    /// The track's artwork, its longer side at most 160 pixels; a null image when the snapshot
    /// is not available or no candidate gives an image. The player's local file is tried first
    /// and, when it gives an image, ends the call; otherwise the search runs, on every call,
    /// and the player's web address then the search's are tried. An image already decoded for
    /// the track and address is not fetched again.
    virtual QCoro::Task<QImage> artwork(MediaSnapshot media);
    /// The largest rendition of the track's artwork as the server sent it (an encoded image
    /// that reads with a valid size); none when the snapshot is not available or no candidate
    /// gives one. Leaves the cache alone.
    virtual QCoro::Task<std::optional<QByteArray>> fullResolutionData(MediaSnapshot media);

    /// The key of a decoded image: the track's identity, "::", the address.
    [[nodiscard]] static QString cacheKey(const QUrl &url, const MediaSnapshot &media);
    /// The search terms of a snapshot, in order: artist and title; then artist and album when
    /// the album is not empty and not the title in other letter case. Empty when both artist
    /// and title are blank.
    [[nodiscard]] static QStringList searchTerms(const MediaSnapshot &media);
    /// The search request for `term` on `base`: "term", "entity" = "song", "limit" = "1".
    [[nodiscard]] static QUrl searchURL(const QString &term, const QUrl &base = defaultSearchAddress());
    /// The artwork addresses of a search answer, best first: the 600-pixel rendition of the
    /// first result's "artworkUrl100", then that address unchanged. Empty when the first result
    /// has none or the answer does not read.
    [[nodiscard]] static QList<QUrl> artworkAddresses(const QByteArray &answer);
    /// The player's artwork address when it is an http or https address, or a local file
    /// (a file address without a host).
    [[nodiscard]] static std::optional<QUrl> playerArtwork(const MediaSnapshot &media);
    /// The full-size candidates, in order: the 3000- and 1200-pixel renditions of the search's
    /// last address, the player's web address, then the search's addresses. (The player's local
    /// file comes before them all, tried before the search.)
    [[nodiscard]] static QList<QUrl> fullResolutionCandidates(const QList<QUrl> &found, const MediaSnapshot &media);

private:
    /// The addresses the search finds for the snapshot; empty when none.
    [[nodiscard]] QCoro::Task<QList<QUrl>> lookupURLs(MediaSnapshot media);
    /// The body of a GET answered with a 2xx status and a non-empty body, else nothing.
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> fetchData(QUrl url, qint64 maxBytes);
    /// A candidate's bytes: the player's own local file read from disk, a web address fetched.
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> candidateData(QUrl url, MediaSnapshot media, qint64 maxBytes);
    /// A candidate's small image, from the cache or fetched, decoded and cached; null when it
    /// gives none.
    [[nodiscard]] QCoro::Task<QImage> thumbnail(QUrl url, MediaSnapshot media);

    QUrl m_searchAddress;
    /// Decoded images by cacheKey, costed in bytes.
    QCache<QString, QImage> m_cache;
    /// Cancelled on destruction, so requests in flight stop at once.
    CancellationToken m_stop;
    LivenessGuard m_liveness; // last: the first member destroyed
};
