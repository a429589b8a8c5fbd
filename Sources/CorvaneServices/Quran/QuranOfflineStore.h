#pragma once

#include "CorvaneModels/Quran/QuranSurah.h"
#include "CorvanePlatform/Concurrency/BackgroundJobs.h"
#include "CorvaneModels/Quran/QuranSurahDetail.h"
#include "CorvaneModels/Quran/QuranTranslation.h"
#include "CorvaneModels/Quran/QuranTranslationText.h"

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>
#include <optional>

/// The reader's downloaded text kept in one QuranCache folder, read and written in background
/// jobs: the GUI thread never waits on the disk or on decoding a surah. The jobs run one at a
/// time in the order given, so a read sees every write asked for
/// before it. Failures stay silent, as the cache's: a read gives none, a write changes nothing.
///
/// The entries: "surahs" (the surah list), "surah-<n>" (the Uthmani text of surah n) and
/// "<edition>-<n>" (surah n in a translation edition).
class QuranOfflineStore
{
public:
    explicit QuranOfflineStore(QString directory);
    /// Waits for the jobs already given.
    ~QuranOfflineStore();
    QuranOfflineStore(const QuranOfflineStore &) = delete;
    QuranOfflineStore &operator=(const QuranOfflineStore &) = delete;

    [[nodiscard]] const QString &directory() const { return m_directory; }

    [[nodiscard]] static QString surahListKey();
    [[nodiscard]] static QString surahKey(qint64 number);
    [[nodiscard]] static QString translationKey(QuranTranslation edition, qint64 number);

    [[nodiscard]] QCoro::Task<std::optional<QList<QuranSurah>>> surahs() const;
    [[nodiscard]] QCoro::Task<std::optional<QuranSurahDetail>> surah(qint64 number) const;
    [[nodiscard]] QCoro::Task<std::optional<QuranTranslationText>> translation(QuranTranslation edition,
                                                                              qint64 number) const;

    void storeSurahs(QList<QuranSurah> surahs) const;
    void storeSurah(qint64 number, QuranSurahDetail surah) const;
    void storeTranslation(QuranTranslation edition, qint64 number, QuranTranslationText translation) const;

private:
    QString m_directory;
    mutable BackgroundJobs m_worker; ///< one job at a time, in the order given; not part of what the store holds
};
