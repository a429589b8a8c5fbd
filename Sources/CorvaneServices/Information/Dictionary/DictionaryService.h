#pragma once

#include "DictionaryIndexRecord.h"
#include "DictionaryLoadError.h"

#include "CorvaneModels/Information/DictionaryEntry.h"
#include "CorvaneModels/Information/StarDictInfo.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/SerialExecutor.h"
#include "CorvanePlatform/Core/Expected.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <optional>
#include <utility>

struct LoadedDictionary;

using DictionaryLoadResult = Expected<StarDictInfo, DictionaryLoadError>;

/// The offline StarDict dictionary: loads a folder the user picked, looks words up in it, and
/// reverses it (definitions' short glosses back to headwords).
///
/// Loads, unloads and look-ups run one at a time in the order asked; reading, decompressing and
/// building tables happen on a worker thread, and the new dictionary replaces the old one in a
/// single step on the owner's thread, so a look-up sees the old or the new one, never a mix.
/// Static functions are pure and thread-safe.
class DictionaryService : public QObject
{
    Q_OBJECT

public:
    /// The largest word index accepted, in bytes.
    static constexpr qint64 maxIndexBytes = 64LL * 1024 * 1024;
    /// Decompressed definitions larger than this are refused, so a hostile file cannot exhaust
    /// memory.
    static constexpr qint64 maxInflatedBytes = 1024LL * 1024 * 1024;

    explicit DictionaryService(QObject *parent = nullptr);
    ~DictionaryService() override;

    /// Loads the dictionary in `folder` and gives its header. Loading the folder already loaded
    /// reads nothing; a failed load keeps the dictionary loaded before.
    QCoro::Task<DictionaryLoadResult> load(QString folder);
    /// Forgets the loaded dictionary.
    QCoro::Task<> unload();
    /// The loaded dictionary's header; absent when nothing is loaded.
    [[nodiscard]] std::optional<StarDictInfo> info() const;
    /// The entries for `query`: headwords (with Malay and Indonesian affixes and English suffixes
    /// tried) or, `reversed`, the headwords whose definitions gloss it. Never fails; empty when
    /// nothing is loaded or nothing matches. The first reversed look-up after a load builds the
    /// reverse index and takes a while.
    QCoro::Task<QList<DictionaryEntry>> lookUp(QString query, bool reversed = false);

    /// Test seam: the decompression cap (maxInflatedBytes by default).
    void setInflateLimit(qint64 bytes) { m_inflateLimit = bytes; }

    // Files.
    /// The base name shared by an ".ifo" and an ".idx" among `fileNames`: the first in text order.
    [[nodiscard]] static std::optional<QString> basename(const QStringList &fileNames);
    /// (source, target) language codes from a base name such as "kamus-ms-en", upper case.
    [[nodiscard]] static std::optional<std::pair<QString, QString>> languageCodes(const QString &basename);
    [[nodiscard]] static std::optional<StarDictInfo> parseInfo(const QByteArray &bytes);
    [[nodiscard]] static QList<DictionaryIndexRecord> parseIndex(const QByteArray &bytes, int offsetBits);
    /// (synonym, position) pairs whose position lies below `wordCount`.
    [[nodiscard]] static QList<std::pair<QString, int>> parseSyn(const QByteArray &bytes, qsizetype wordCount);
    /// The first member of a gzip (or dictzip) file, uncompressed; nothing when it is not gzip,
    /// truncated, corrupt or larger than `limit`.
    [[nodiscard]] static std::optional<QByteArray> inflateGzip(const QByteArray &bytes,
                                                               qint64 limit = maxInflatedBytes);
    /// The look-up key of a headword, synonym or query: outer spaces and punctuation gone,
    /// case and diacritics folded.
    [[nodiscard]] static QString normalize(const QString &text);

    // Look-up.
    /// The keys tried for `query`, in order.
    [[nodiscard]] static QStringList candidates(const QString &query);
    /// One definition as plain text; `sameTypeSequence` is the dictionary's.
    [[nodiscard]] static QString definition(QByteArrayView bytes, const std::optional<QString> &sameTypeSequence);
    /// HTML or XDXF markup reduced to text, block tags as line breaks.
    [[nodiscard]] static QString plainText(const QString &markup);

    // Reverse.
    /// The short glosses of one plain-text definition, in text order.
    [[nodiscard]] static QStringList glosses(const QString &definition);

private:
    using ReverseIndex = QHash<QString, QList<int>>;

    static std::optional<QByteArray> inflateRawDeflate(QByteArrayView deflated, qint64 hint, qint64 limit);
    /// Reads and builds a whole dictionary; runs on a worker.
    static Expected<std::shared_ptr<const LoadedDictionary>, DictionaryLoadError> read(const QString &folder,
                                                                                      qint64 inflateLimit);
    static QList<DictionaryEntry> entries(const QList<int> &positions, const LoadedDictionary &dictionary);
    static QList<DictionaryEntry> lookUpForward(const QString &query, const LoadedDictionary &dictionary);
    static ReverseIndex buildReverseIndex(const LoadedDictionary &dictionary);

    SerialExecutor m_executor;
    std::shared_ptr<const LoadedDictionary> m_loaded;
    QString m_loadedFolder;
    std::shared_ptr<const ReverseIndex> m_reverse;
    qint64 m_inflateLimit = maxInflatedBytes;
    LivenessGuard m_liveness;
};
