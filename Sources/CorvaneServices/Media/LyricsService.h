#pragma once

#include "CorvaneModels/Media/LyricLine.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <chrono>
#include <optional>
#include <utility>

/// Finds the synced lyrics of a track on the LRCLIB lyrics service and reads them into timed
/// lines. Keeps nothing between calls; the one failure it tells apart is a service that could
/// not be reached, every other gives an empty list.
/// Calls may overlap, each making its requests one after another; destroying the service
/// cancels what is in flight and those calls end empty. GUI thread.
///
/// The helpers that read names, titles and LRC text are static and pure, usable from any thread.
class LyricsService : public QObject
{
    Q_OBJECT

public:
    /// A request fails when its answer takes longer than this.
    static constexpr std::chrono::seconds requestTimeout{60};
    /// An answer longer than this is cut off while it arrives and counts as failed.
    static constexpr qint64 maxAnswerBytes = 2 * 1024 * 1024;

    /// Scheme and host of the lyrics service.
    [[nodiscard]] static QUrl defaultBaseAddress();

    explicit LyricsService(QUrl baseAddress = defaultBaseAddress(), QObject *parent = nullptr);
    ~LyricsService() override;

    /// The synced lines of the track, sorted by time and numbered from 0; empty when the artist
    /// or the title is empty (nothing is sent), when nothing was found or an answer failed;
    /// none when no request got an answer from the service (offline, refused, timed out).
    /// Tries the title and its cleaned form, each with the artist and then its first credited
    /// name, then one search; the first synced text found ends it.
    virtual QCoro::Task<std::optional<QList<LyricLine>>> lyrics(QString artist, QString title);

    /// The first credited artist of a combined artist text ("A feat. B" → "A"); the text
    /// unchanged when cutting it leaves nothing.
    [[nodiscard]] static QString primaryArtist(const QString &artist);
    /// The titles to try: the title, then the part before " - " without bracketed notes when
    /// that differs and is not empty.
    [[nodiscard]] static QStringList titleVariants(const QString &title);
    /// LRC text as lines sorted by time (equal times in text order), numbered from 0. Lines
    /// without a leading time tag are dropped; a timed line without words reads "♪".
    [[nodiscard]] static QList<LyricLine> parse(QStringView lrc);
    /// The first non-empty synced text of a search answer (a JSON array of records); none when
    /// there is none or the answer does not read as such an array.
    [[nodiscard]] static std::optional<QString> firstSynced(const QByteArray &searchResults);

private:
    struct Fetched {
        bool reached = false;           ///< the service answered, whatever its status
        std::optional<QByteArray> body; ///< the body of an answer with status 200
    };
    [[nodiscard]] QCoro::Task<Fetched> fetch(QUrl url);
    /// The first synced text the search finds, and whether the service answered.
    [[nodiscard]] QCoro::Task<std::pair<bool, std::optional<QString>>> search(QString query);

    QUrl m_baseAddress;
    /// Cancelled on destruction, so requests in flight stop at once.
    CancellationToken m_stop;
    LivenessGuard m_liveness; // last: the first member destroyed
};
