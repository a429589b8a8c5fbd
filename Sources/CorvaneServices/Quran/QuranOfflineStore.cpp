/*
 * Runs QuranCache's file work on a background worker, so the calling thread does not wait on the
 * disk. Reads are awaited, while writes are started and left to finish. Each job builds its own
 * QuranCache from a copied folder path and so shares no state with the store. Reads and writes of
 * one item use the same key helper and thus the same file.
 */
#include "QuranOfflineStore.h"

#include "QuranCache.h"

#include <QCoro/QCoroFuture>

using namespace Qt::StringLiterals;

namespace {

/// Reads `key` on `worker`; takes everything by value, as the store may be gone by the end.
template <typename T>
QCoro::Task<std::optional<T>> readOn(BackgroundJobs &worker, QString directory, QString key)
{
    QFuture<std::optional<T>> reading = worker.run([directory = std::move(directory), key = std::move(key)] {
        return QuranCache(directory).read<T>(key);
    });
    // `worker` is used only before this wait; afterwards the coroutine touches nothing but its own
    // locals.
    std::optional<T> value = co_await reading;
    co_return value;
}

// Nothing comes back to the caller, so a failed write is seen only as a later read that finds no
// new value.
template <typename T>
void writeOn(BackgroundJobs &worker, QString directory, QString key, T value)
{
    worker.start([directory = std::move(directory), key = std::move(key), value = std::move(value)] {
        QuranCache(directory).write(value, key);
    });
}

} // namespace

QuranOfflineStore::QuranOfflineStore(QString directory)
    : m_directory(std::move(directory))
{
}

QuranOfflineStore::~QuranOfflineStore() = default; // the jobs' end is waited for

QString QuranOfflineStore::surahListKey()
{
    return u"surahs"_s;
}

QString QuranOfflineStore::surahKey(qint64 number)
{
    // Surah 2 gives "surah-2". The keys must satisfy QuranCache::isValidKey(), or reads find
    // nothing and writes store nothing.
    return u"surah-"_s + QString::number(number);
}

QString QuranOfflineStore::translationKey(QuranTranslation edition, qint64 number)
{
    // The edition comes first, so each translation of a surah has a file of its own.
    return toRaw(edition) + u'-' + QString::number(number);
}

QCoro::Task<std::optional<QList<QuranSurah>>> QuranOfflineStore::surahs() const
{
    // Returns the task directly; the folder and key are copied into it, so it does not refer to
    // this object's strings.
    return readOn<QList<QuranSurah>>(m_worker, m_directory, surahListKey());
}

QCoro::Task<std::optional<QuranSurahDetail>> QuranOfflineStore::surah(qint64 number) const
{
    return readOn<QuranSurahDetail>(m_worker, m_directory, surahKey(number));
}

QCoro::Task<std::optional<QuranTranslationText>> QuranOfflineStore::translation(QuranTranslation edition,
                                                                               qint64 number) const
{
    return readOn<QuranTranslationText>(m_worker, m_directory, translationKey(edition, number));
}

void QuranOfflineStore::storeSurahs(QList<QuranSurah> surahs) const
{
    writeOn(m_worker, m_directory, surahListKey(), std::move(surahs));
}

void QuranOfflineStore::storeSurah(qint64 number, QuranSurahDetail surah) const
{
    writeOn(m_worker, m_directory, surahKey(number), std::move(surah));
}

void QuranOfflineStore::storeTranslation(QuranTranslation edition, qint64 number,
                                         QuranTranslationText translation) const
{
    writeOn(m_worker, m_directory, translationKey(edition, number), std::move(translation));
}
