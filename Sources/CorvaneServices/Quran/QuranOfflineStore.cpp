#include "QuranOfflineStore.h"

#include "QuranCache.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QThreadPool>

using namespace Qt::StringLiterals;

namespace {

/// Reads `key` on `worker`; takes everything by value, as the store may be gone by the end.
template <typename T>
QCoro::Task<std::optional<T>> readOn(QThreadPool *worker, QString directory, QString key)
{
    QFuture<std::optional<T>> reading = QtConcurrent::run(worker, [directory = std::move(directory),
                                                                   key = std::move(key)] {
        return QuranCache(directory).read<T>(key);
    });
    std::optional<T> value = co_await reading;
    co_return value;
}

template <typename T>
void writeOn(QThreadPool *worker, QString directory, QString key, T value)
{
    static_cast<void>(QtConcurrent::run(worker, [directory = std::move(directory), key = std::move(key),
                                                 value = std::move(value)] {
        QuranCache(directory).write(value, key);
    }));
}

} // namespace

QuranOfflineStore::QuranOfflineStore(QString directory)
    : m_directory(std::move(directory))
    , m_worker(std::make_unique<QThreadPool>())
{
    m_worker->setMaxThreadCount(1);
    // The thread is made again for the next job once it has been idle a while.
    m_worker->setExpiryTimeout(5000);
}

QuranOfflineStore::~QuranOfflineStore()
{
    m_worker->waitForDone();
}

QString QuranOfflineStore::surahListKey()
{
    return u"surahs"_s;
}

QString QuranOfflineStore::surahKey(qint64 number)
{
    return u"surah-"_s + QString::number(number);
}

QString QuranOfflineStore::translationKey(QuranTranslation edition, qint64 number)
{
    return toRaw(edition) + u'-' + QString::number(number);
}

QCoro::Task<std::optional<QList<QuranSurah>>> QuranOfflineStore::surahs() const
{
    return readOn<QList<QuranSurah>>(m_worker.get(), m_directory, surahListKey());
}

QCoro::Task<std::optional<QuranSurahDetail>> QuranOfflineStore::surah(qint64 number) const
{
    return readOn<QuranSurahDetail>(m_worker.get(), m_directory, surahKey(number));
}

QCoro::Task<std::optional<QuranTranslationText>> QuranOfflineStore::translation(QuranTranslation edition,
                                                                               qint64 number) const
{
    return readOn<QuranTranslationText>(m_worker.get(), m_directory, translationKey(edition, number));
}

void QuranOfflineStore::storeSurahs(QList<QuranSurah> surahs) const
{
    writeOn(m_worker.get(), m_directory, surahListKey(), std::move(surahs));
}

void QuranOfflineStore::storeSurah(qint64 number, QuranSurahDetail surah) const
{
    writeOn(m_worker.get(), m_directory, surahKey(number), std::move(surah));
}

void QuranOfflineStore::storeTranslation(QuranTranslation edition, qint64 number,
                                         QuranTranslationText translation) const
{
    writeOn(m_worker.get(), m_directory, translationKey(edition, number), std::move(translation));
}
