// Quran recitation: one player for the feature's lifetime that recites the selected ayah and
// goes on ayah by ayah until the surah ends.
#include "CorvaneFeatures/Quran/QuranFeature.h"

#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Quran/QuranService.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Plays the selected ayah through a single player that is made on first use. Each source set on
// the player yields an item, kept with the surah and ayah it was made for; pausing keeps both so
// that play can resume, while discarding empties the source. When an item ends, its observer
// starts the next ayah through playQuranAyah(), which moves the selection along, until the surah's
// last ayah. Reports from an earlier item are told apart by its item value and ignored.
void QuranFeature::toggleQuranRecitation()
{
    m_context.traceOperation("toggleQuranRecitation"_L1);
    if (m_state->quranPlaying()) {
        stopQuranRecitation();
        return;
    }
    const std::pair<qint64, qint64> selected{m_state->quranSurahNumber(), m_state->quranAyahNumber()};
    // Resumes only if the player still holds the recording made for the selected ayah; anything
    // else starts afresh below.
    if (m_player && m_quranAudioAyah == selected && m_player->item() != 0 && m_player->item() == m_audioItem) {
        m_player->play();
        m_state->setQuranPlaying(true);
        return;
    }
    playQuranAyah(m_state->quranAyahNumber());
}

void QuranFeature::playQuranAyah(qint64 number)
{
    m_context.traceOperation("playQuranAyah"_L1);
    const QList<QuranPageAyah> &page = m_state->quranPage();
    const auto entry = std::find_if(page.cbegin(), page.cend(),
                                    [number](const QuranPageAyah &ayah) { return ayah.number == number; });
    std::optional<QUrl> address;
    // The address needs the global ayah number, which comes with the loaded page. It is worked out
    // before updateQuranText() runs, as that may replace the page `entry` points into.
    if (entry != page.cend() && entry->globalNumber)
        address = m_services.text().recitationURL(*entry->globalNumber, m_state->quranReciter());
    if (!address) {
        m_state->setQuranError(tr("Recitation isn't available until this surah has loaded."));
        return;
    }
    // True when the recitation moves on by itself; selectQuranAyah() has already stored the number
    // before it calls here.
    if (m_state->quranAyahNumber() != number) {
        storeAyah(number);
        updateQuranText();
    }
    if (!m_player)
        m_player = m_services.makePlayer();
    m_audioItem = m_player->setSource(*address);
    m_quranAudioAyah = std::pair{m_state->quranSurahNumber(), number};
    // Connected before play(), so an early end or failure of this item has its observer.
    observeQuranRecitationEnd(m_audioItem, m_state->quranSurahNumber(), number);
    m_player->play();
    m_state->setQuranPlaying(true);
}

void QuranFeature::observeQuranRecitationEnd(StreamPlayer::Item item, qint64 surah, qint64 ayah)
{
    // The earlier item's observers go first, so one ending never starts two ayahs.
    disconnect(m_audioEndObserver);
    disconnect(m_audioFailureObserver);
    // Queued, so the player has finished its own report before the next item replaces this one.
    m_audioEndObserver = connect(
        m_player.get(), &StreamPlayer::ended, this,
        [this, item, surah, ayah](StreamPlayer::Item ended) {
            // The report is queued, so a pause, a new selection or a new source may have come in
            // between; it then must not advance.
            if (ended != item || !m_state->quranPlaying() || m_state->quranSurahNumber() != surah
                || m_state->quranAyahNumber() != ayah)
                return;
            const std::optional<qint64> count = currentSurahAyahCount();
            // In a surah of 7, the end of ayah 6 plays 7 and the end of 7 stops. An unknown length
            // stops too.
            if (!count || ayah >= *count)
                stopQuranRecitation(true);
            else
                playQuranAyah(ayah + 1);
        },
        Qt::QueuedConnection);
    // A recording that cannot stream would otherwise leave the reader "playing" for ever.
    m_audioFailureObserver = connect(
        m_player.get(), &StreamPlayer::failed, this,
        [this, item](StreamPlayer::Item failed) {
            if (failed != item || m_audioItem != item)
                return;
            stopQuranRecitation(true);
            m_state->setQuranError(tr("This recitation couldn't play — check your connection."));
        },
        Qt::QueuedConnection);
}

// Without `discard` the source and its ayah stay, which lets toggleQuranRecitation() resume; with
// it the next play loads a new recording.
void QuranFeature::stopQuranRecitation(bool discard)
{
    m_context.traceOperation("stopQuranRecitation"_L1);
    if (m_player)
        m_player->pause();
    m_state->setQuranPlaying(false);
    if (!discard)
        return;
    // The item is replaced along with the source, so a late failure of the old recording no longer
    // matches.
    if (m_player)
        m_audioItem = m_player->setSource(QUrl());
    m_quranAudioAyah.reset();
}

void QuranFeature::setQuranReciter(QuranReciter reciter)
{
    m_context.traceOperation("setQuranReciter"_L1);
    if (reciter == m_state->quranReciter())
        return;
    m_state->setQuranReciter(reciter);
    m_context.settings.set(SettingKeys::quranReciter, reciter);
    // Playing restarts the current ayah in the new voice; a paused recording is discarded so that
    // play cannot resume the previous reciter.
    if (m_state->quranPlaying())
        playQuranAyah(m_state->quranAyahNumber());
    else
        stopQuranRecitation(true);
}
