// Quran recitation: one player for the model's lifetime that recites the selected ayah and
// goes on ayah by ayah until the surah ends.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Quran/QuranService.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Plays the selected ayah through one stream player and moves the selection along as each
// recording ends. Starting an ayah sets a new source, remembers its item and its surah and ayah,
// and connects the end and failure handlers for that item. A plain pause keeps all of this for
// resuming, while a discarding stop drops it. The text must be loaded first, since the recording's
// address comes from the ayah's global number on the page.
void AppModel::toggleQuranRecitation()
{
    trace("toggleQuranRecitation"_L1);
    if (quranPlaying()) {
        stopQuranRecitation();
        return;
    }
    const std::pair<qint64, qint64> selected{quranSurahNumber(), quranAyahNumber()};
    // Resuming needs the same surah and ayah and the very item set for them; otherwise the ayah
    // starts afresh.
    if (m_quranAudioPlayer && m_quranAudioAyah == selected && m_quranAudioPlayer->item() != 0
        && m_quranAudioPlayer->item() == m_quranAudioItem) {
        m_quranAudioPlayer->play();
        setQuranPlaying(true);
        return;
    }
    playQuranAyah(quranAyahNumber());
}

void AppModel::playQuranAyah(qint64 number)
{
    trace("playQuranAyah"_L1);
    const QList<QuranPageAyah> &page = quranPage();
    const auto entry = std::find_if(page.cbegin(), page.cend(),
                                    [number](const QuranPageAyah &ayah) { return ayah.number == number; });
    std::optional<QUrl> address;
    if (entry != page.cend() && entry->globalNumber)
        address = m_factory->quranService().recitationURL(*entry->globalNumber, quranReciter());
    if (!address) {
        setQuranError(tr("Recitation isn't available until this surah has loaded."));
        return;
    }
    // Differs when the recitation moves on by itself; the selection, the saved number and the text
    // then follow the voice.
    if (quranAyahNumber() != number) {
        setQuranAyahNumber(number);
        defaults().set(SettingKeys::quranAyahNumber, number);
        updateQuranText();
    }
    if (!m_quranAudioPlayer)
        m_quranAudioPlayer = m_factory->streamPlayer("quranAudioPlayer");
    m_quranAudioItem = m_quranAudioPlayer->setSource(*address);
    m_quranAudioAyah = std::pair{quranSurahNumber(), number};
    observeQuranRecitationEnd(m_quranAudioItem, quranSurahNumber(), number);
    m_quranAudioPlayer->play();
    setQuranPlaying(true);
}

void AppModel::observeQuranRecitationEnd(StreamPlayer::Item item, qint64 surah, qint64 ayah)
{
    // Each item gets its own pair of handlers, so the pair for the previous item is removed first.
    disconnect(m_quranAudioEndObserver);
    disconnect(m_quranAudioFailureObserver);
    // Queued, so the player has finished its own report before the next item replaces this one.
    m_quranAudioEndObserver = connect(
        m_quranAudioPlayer.get(), &StreamPlayer::ended, this,
        [this, item, surah, ayah](StreamPlayer::Item ended) {
            // Delivery is queued, so the user may have paused or moved on in the meantime; such a
            // late report must not start another ayah.
            if (ended != item || !quranPlaying() || quranSurahNumber() != surah || quranAyahNumber() != ayah)
                return;
            const std::optional<qint64> count = currentSurahAyahCount();
            // In a surah of 7 ayahs, the end of ayah 6 starts 7, and the end of 7 stops. An
            // unknown count stops as well.
            if (!count || ayah >= *count)
                stopQuranRecitation(true);
            else
                playQuranAyah(ayah + 1);
        },
        Qt::QueuedConnection);
    // A recording that cannot stream would otherwise leave the reader "playing" for ever.
    m_quranAudioFailureObserver = connect(
        m_quranAudioPlayer.get(), &StreamPlayer::failed, this,
        [this, item](StreamPlayer::Item failed) {
            if (failed != item || m_quranAudioItem != item)
                return;
            // Discarding makes the next play set the source again rather than resume the failed
            // item.
            stopQuranRecitation(true);
            setQuranError(tr("This recitation couldn't play — check your connection."));
        },
        Qt::QueuedConnection);
}

void AppModel::stopQuranRecitation(bool discard)
{
    trace("stopQuranRecitation"_L1);
    if (m_quranAudioPlayer)
        m_quranAudioPlayer->pause();
    setQuranPlaying(false);
    if (!discard)
        return;
    // The empty source yields a new item, so a late failure report for the old one no longer
    // matches and is ignored.
    if (m_quranAudioPlayer)
        m_quranAudioItem = m_quranAudioPlayer->setSource(QUrl());
    m_quranAudioAyah.reset();
}

void AppModel::setQuranReciter(QuranReciter reciter)
{
    trace("setQuranReciter"_L1);
    if (reciter == quranReciter())
        return;
    AppModelState::setQuranReciter(reciter);
    defaults().set(SettingKeys::quranReciter, reciter);
    // While playing, the current ayah starts over with the new reciter. When paused, the kept item
    // is dropped, as resuming it would play the former reciter.
    if (quranPlaying())
        playQuranAyah(quranAyahNumber());
    else
        stopQuranRecitation(true);
}
