/*
 * Reads a StarDict folder into one LoadedDictionary on a worker thread and answers look-ups from
 * it. Loading, unloading and looking up each wrap their work in a job for the serial executor, and
 * the loaded dictionary, its folder and the reverse index change only inside such jobs. A job
 * carries a liveness token taken before it was queued, and tests it at the start and again after
 * waiting for a worker, before it touches a member. A new dictionary drops the reverse index,
 * which is built again when a reversed look-up needs it.
 */
#include "DictionaryService.h"

#include "CorvanePlatform/Concurrency/ApplicationPool.h"
#include "LoadedDictionary.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace Qt::StringLiterals;

// Work is started in a statement of its own and awaited by name: GCC 12 destroys a lambda made
// inside an expression that holds co_await twice.

namespace {

using ReadResult = Expected<std::shared_ptr<const LoadedDictionary>, DictionaryLoadError>;

/// The file named `base` + `suffix` in `dir`, whole; nothing when it cannot be opened or read.
std::optional<QByteArray> readWhole(const QDir &dir, const QString &name)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got, even after an error, so only this check tells a failed read
    // from an empty file. An empty file gives an empty array, not nothing.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

DictionaryService::DictionaryService(QObject *parent) : QObject(parent) { }

DictionaryService::~DictionaryService() = default;

std::optional<StarDictInfo> DictionaryService::info() const
{
    // This does not go through the executor: while a load is running it still gives the header of
    // the dictionary loaded before.
    if (!m_loaded)
        return std::nullopt;
    return m_loaded->info;
}

QCoro::Task<DictionaryLoadResult> DictionaryService::load(QString folder)
{
    const LivenessToken alive = m_liveness.token();
    // The path is made absolute and clean before the job is queued, so "/data/x/../kamus/" and
    // "/data/kamus" compare equal to the folder kept from an earlier load.
    auto job = [this, alive, folder = QDir::cleanPath(QDir(folder).absolutePath())]() -> QCoro::Task<DictionaryLoadResult> {
        if (!alive)
            co_return DictionaryLoadResult(DictionaryLoadError{});
        // Tested inside the job, so it sees the outcome of loads queued earlier. Files changed on
        // disk are not noticed until the dictionary is unloaded or another folder is loaded.
        if (m_loaded && folder == m_loadedFolder)
            co_return m_loaded->info;
        // Copied here on the owner's thread, so the worker touches no member.
        const qint64 limit = m_inflateLimit;
        QFuture<ReadResult> reading = QtConcurrent::run(ApplicationPool::current(),
            [folder, limit] { return DictionaryService::read(folder, limit); });
        ReadResult read = co_await reading;
        // The service may have been destroyed during the read, so no member may be used before
        // this test.
        if (!alive)
            co_return DictionaryLoadResult(DictionaryLoadError{});
        // Nothing has been assigned yet, which is how a failed load leaves the earlier dictionary
        // in place.
        if (!read)
            co_return read.error();
        // No co_await may come between these assignments, or other code on this thread could see
        // the new dictionary beside the old reverse index.
        m_loaded = *read;
        m_loadedFolder = folder;
        m_reverse.reset();
        co_return m_loaded->info;
    };
    // The captures live in the lambda object and not in the coroutine's frame, so that object must
    // stay alive until the job has finished.
    QCoro::Task<DictionaryLoadResult> turn = m_executor.run(std::move(job));
    DictionaryLoadResult result = co_await turn;
    co_return result;
}

QCoro::Task<> DictionaryService::unload()
{
    const LivenessToken alive = m_liveness.token();
    auto job = [this, alive]() -> QCoro::Task<bool> {
        if (alive) {
            m_loaded.reset();
            m_loadedFolder.clear();
            m_reverse.reset();
        }
        co_return true;
    };
    QCoro::Task<bool> turn = m_executor.run(std::move(job));
    co_await turn;
}

QCoro::Task<QList<DictionaryEntry>> DictionaryService::lookUp(QString query, bool reversed)
{
    const LivenessToken alive = m_liveness.token();
    auto job = [this, alive, query = std::move(query), reversed]() -> QCoro::Task<QList<DictionaryEntry>> {
        if (!alive || !m_loaded)
            co_return QList<DictionaryEntry>();
        // This shared copy keeps the dictionary alive for the whole look-up, and the worker's
        // lambda holds it instead of `this`.
        const std::shared_ptr<const LoadedDictionary> dictionary = m_loaded;
        if (!reversed)
            co_return lookUpForward(query, *dictionary);

        std::shared_ptr<const ReverseIndex> reverse = m_reverse;
        if (!reverse) {
            QFuture<std::shared_ptr<const ReverseIndex>> building = QtConcurrent::run(ApplicationPool::current(),
                [dictionary] { return std::make_shared<const ReverseIndex>(buildReverseIndex(*dictionary)); });
            reverse = co_await building;
            if (!alive)
                co_return QList<DictionaryEntry>();
            // The index is kept only if its dictionary is still the loaded one; otherwise it
            // serves this query and is dropped.
            if (!m_reverse && m_loaded == dictionary)
                m_reverse = reverse;
        }
        // The lowest record positions only: a common gloss would otherwise list hundreds.
        constexpr qsizetype shownEntries = 8;
        // An unknown key gives an empty list. The minimum keeps `first` within the list: 250
        // positions are cut to 8, 3 stay 3.
        const QList<int> positions = reverse->value(normalize(query));
        co_return entries(positions.first(std::min(shownEntries, positions.size())), *dictionary);
    };
    QCoro::Task<QList<DictionaryEntry>> turn = m_executor.run(std::move(job));
    QList<DictionaryEntry> found = co_await turn;
    co_return found;
}

// Each step returns its own error at the first failure, and the dictionary is shared only once it
// is complete.
ReadResult DictionaryService::read(const QString &folder, qint64 inflateLimit)
{
    const QDir dir(folder);
    const std::optional<QString> base = basename(dir.entryList(QDir::Files | QDir::Hidden | QDir::System));
    if (!base)
        return DictionaryLoadError{};
    using Kind = DictionaryLoadError::Kind;

    const std::optional<QByteArray> infoBytes = readWhole(dir, *base + u".ifo"_s);
    std::optional<StarDictInfo> info = infoBytes ? parseInfo(*infoBytes) : std::nullopt;
    if (!info)
        return DictionaryLoadError::named(Kind::badInfo, *base);
    if (const auto codes = languageCodes(*base)) {
        info->sourceCode = codes->first;
        info->targetCode = codes->second;
    }

    // The index's size is checked before it is read, so an oversized file costs nothing.
    QFile indexFile(dir.filePath(*base + u".idx"_s));
    if (!indexFile.open(QIODevice::ReadOnly))
        return DictionaryLoadError{Kind::unreadableIndex, *base, 0, indexFile.errorString()};
    if (indexFile.size() > maxIndexBytes)
        return DictionaryLoadError{Kind::indexTooLarge, *base, indexFile.size(), {}};
    const QByteArray indexBytes = indexFile.readAll();
    if (indexFile.error() != QFileDevice::NoError)
        return DictionaryLoadError{Kind::unreadableIndex, *base, 0, indexFile.errorString()};
    indexFile.close();

    auto dictionary = std::make_shared<LoadedDictionary>();
    dictionary->words = parseIndex(indexBytes, info->idxOffsetBits);
    if (dictionary->words.isEmpty())
        return DictionaryLoadError::named(Kind::emptyIndex, *base);

    // The plain file wins when both exist; the compressed one is tried only when the plain one
    // cannot be read.
    if (std::optional<QByteArray> plain = readWhole(dir, *base + u".dict"_s)) {
        dictionary->dict = std::move(*plain);
    } else {
        const std::optional<QByteArray> compressed = readWhole(dir, *base + u".dict.dz"_s);
        if (!compressed)
            return DictionaryLoadError::named(Kind::missingDict, *base);
        std::optional<QByteArray> inflated = inflateGzip(*compressed, inflateLimit);
        if (!inflated)
            return DictionaryLoadError::named(Kind::inflateFailed, *base);
        dictionary->dict = std::move(*inflated);
    }

    const auto &words = dictionary->words;
    dictionary->index.reserve(words.size());
    // Headwords with the same key share one list: if "Apel" at 3 and "apel" at 4 both fold to
    // "apel", the key holds 3 and 4. `words` must not be reordered after this, since positions
    // name its records.
    for (int position = 0; position < words.size(); ++position)
        dictionary->index[normalize(words[position].word)].append(position);

    // Synonyms are optional: an unreadable file leaves the table empty. When two synonyms have the
    // same key, the later one replaces the earlier.
    if (const std::optional<QByteArray> synBytes = readWhole(dir, *base + u".syn"_s)) {
        for (const auto &[synonym, position] : parseSyn(*synBytes, words.size()))
            dictionary->synonyms.insert(normalize(synonym), position);
    }

    // Moved last, because the header's offset width is needed above to parse the index.
    dictionary->info = std::move(*info);
    return std::shared_ptr<const LoadedDictionary>(std::move(dictionary));
}

#include "moc_DictionaryService.cpp"
