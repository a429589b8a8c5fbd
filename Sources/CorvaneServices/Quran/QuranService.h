#pragma once

#include "QuranServiceError.h"

#include "CorvaneModels/Quran/QuranReciter.h"
#include "CorvaneModels/Quran/QuranSurah.h"
#include "CorvaneModels/Quran/QuranSurahDetail.h"
#include "CorvaneModels/Quran/QuranTranslation.h"
#include "CorvaneModels/Quran/QuranTranslationText.h"

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// The Quran text service (surah list, Uthmani text with Mushaf pages, translations) and the
/// address of each ayah's recitation. Plain GETs over HTTPS; replies are decoded on a worker
/// thread. It keeps nothing between calls and retries nothing: the caller caches and decides.
/// Each call copies what it needs before it waits, so the service may be destroyed meanwhile.
/// Only a 200 answer is read: the service's error answers never read as its replies anyway,
/// so they fail as unreadable either way. Tests give fakes of its calls.
class QuranService
{
public:
    static constexpr QStringView uthmaniEdition = u"quran-uthmani";
    /// Bodies past this are cut off while they arrive; the longest surah text is far below it.
    static constexpr qint64 maxBodyBytes = 4 * 1024 * 1024;

    [[nodiscard]] static QUrl defaultTextAddress();
    [[nodiscard]] static QUrl defaultAudioAddress();

    /// Both addresses must be https ones; any other makes every request fail as badAddress and
    /// every recitation address none.
    explicit QuranService(QUrl textAddress = defaultTextAddress(), QUrl audioAddress = defaultAudioAddress());
    virtual ~QuranService();

    /// Every surah of the list, as many and in the order the service sends them.
    [[nodiscard]] virtual QCoro::Task<QuranResult<QList<QuranSurah>>> surahs() const;
    /// Surah `number` in the Uthmani text, with its Mushaf pages.
    [[nodiscard]] virtual QCoro::Task<QuranResult<QuranSurahDetail>> surah(qint64 number) const;
    /// Surah `number` in translation `edition`, keyed by the ayah's number in the surah (else
    /// its global number); the first of two ayahs with one key wins.
    [[nodiscard]] virtual QCoro::Task<QuranResult<QuranTranslationText>> translation(
        qint64 number, QString edition = toRaw(QuranTranslation::english)) const;
    /// The MP3 of ayah `globalAyah` (1 to 6236) read by `reciter`; none outside that range.
    [[nodiscard]] std::optional<QUrl> recitationURL(qint64 globalAyah,
                                                    QuranReciter reciter = QuranReciter::reciterA) const;

private:
    QUrl m_textAddress;
    QUrl m_audioAddress;
};

/// `number` in Arabic-Indic digits (U+0660 to U+0669); empty for a negative number.
[[nodiscard]] QString arabicIndicNumerals(qint64 number);
