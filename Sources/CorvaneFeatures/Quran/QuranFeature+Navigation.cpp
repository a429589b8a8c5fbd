// Moving through the Quran reader: surahs, ayahs, Mushaf pages and the verse of the day; the
// text size and the page colours.
#include "CorvaneFeatures/Quran/QuranFeature.h"

#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Quran/QuranReading.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// Moves the reader's selection and writes each new position to the settings. Bookmarks, page steps
// over a surah's edge and the verse of the day go through selectQuranSurah(), which resets the
// page and starts a load for a different surah; a move inside the loaded surah goes through
// selectQuranAyah(), which refreshes the texts from memory. An ayah number may be stored before
// the surah's length is known; updateQuranText() lowers it once it is.
void QuranFeature::storeAyah(qint64 ayah)
{
    m_state->setQuranAyahNumber(ayah);
    m_context.settings.set(SettingKeys::quranAyahNumber, ayah);
}

void QuranFeature::selectQuranSurah(qint64 surah, qint64 ayah)
{
    m_context.traceOperation("selectQuranSurah"_L1);
    if (surah < 1 || surah > 114)
        return;
    if (surah != m_state->quranSurahNumber()) {
        stopQuranRecitation(true);
        // Only the lower bound is applied here. An ayah past the end, say 300 in a surah of 286,
        // becomes 286 in updateQuranText().
        const qint64 selectedAyah = std::max<qint64>(ayah, 1);
        m_state->setQuranSurahNumber(surah);
        m_state->setQuranAyahNumber(selectedAyah);
        m_state->setQuranPage({});
        // Forgetting whose page is shown makes updateQuranText() rebuild it from memory when the
        // surah was loaded before.
        m_quranPageSurah.reset();
        m_state->setQuranMushafPage(std::nullopt);
        m_context.settings.set(SettingKeys::quranSurahNumber, surah);
        m_context.settings.set(SettingKeys::quranAyahNumber, selectedAyah);
        startQuranAyahLoad();
        return;
    }
    // With both texts in memory the ayah can be selected at once; otherwise the load is awaited
    // first.
    if (m_quranArabicCache.contains(surah) && m_quranTranslationCache.contains(surah)) {
        selectQuranAyah(ayah);
        return;
    }
    const LivenessToken alive = m_liveness.token();
    // The lambda captures nothing and takes its values as parameters, which live in the
    // coroutine's frame; captures would be gone with the closure when this statement ends.
    Async::detach([](QuranFeature *feature, LivenessToken alive, qint64 ayah) -> QCoro::Task<void> {
        co_await feature->loadQuranAyah();
        if (alive)
            feature->selectQuranAyah(ayah);
    }(this, alive, ayah));
}

void QuranFeature::selectQuranAyah(qint64 ayah)
{
    m_context.traceOperation("selectQuranAyah"_L1);
    if (ayah <= 0 || ayah == m_state->quranAyahNumber())
        return;
    // While the length is unknown, any positive ayah is accepted.
    if (const std::optional<qint64> count = currentSurahAyahCount(); count && ayah > *count)
        return;
    storeAyah(ayah);
    updateQuranText();
    // Recitation in progress jumps to the new ayah; a paused recording is dropped, as it belongs
    // to the old one.
    if (m_state->quranPlaying())
        playQuranAyah(ayah);
    else
        stopQuranRecitation(true);
}

void QuranFeature::stepQuranPage(int delta)
{
    m_context.traceOperation("stepQuranPage"_L1);
    // When pageStep() names no ayah, the step crosses into the neighbouring surah; at surah 1
    // going back or 114 going forward, nothing happens.
    if (const std::optional<qint64> ayah = QuranReading::pageStep(m_state->quranPage(), m_state->quranAyahNumber(), delta)) {
        selectQuranAyah(*ayah);
        return;
    }
    const qint64 surah = m_state->quranSurahNumber();
    if (delta < 0 && surah > 1) {
        // Without its length yet, the previous surah's last ayah is reached once it is known.
        const qint64 last = quranAyahCount(surah - 1).value_or(std::numeric_limits<qint64>::max());
        selectQuranSurah(surah - 1, last);
    } else if (delta > 0 && surah < 114) {
        selectQuranSurah(surah + 1, 1);
    }
}

std::pair<qint64, qint64> QuranFeature::quranVerseOfDay() const
{
    const QList<QuranSurah> &surahs = m_state->quranSurahs();
    return QuranReading::verseOfDay(m_context.now(), CalendarContext::current(), [&surahs](qint64 surah) -> qint64 {
        const auto listed = std::find_if(surahs.cbegin(), surahs.cend(),
                                         [surah](const QuranSurah &entry) { return entry.number == surah; });
        // A surah that is not listed counts as having one ayah.
        return listed == surahs.cend() ? 1 : listed->numberOfAyahs;
    });
}

void QuranFeature::goToQuranVerseOfDay()
{
    m_context.traceOperation("goToQuranVerseOfDay"_L1);
    const auto [surah, ayah] = quranVerseOfDay();
    selectQuranSurah(surah, ayah);
}

std::optional<double> QuranFeature::quranPosition() const
{
    // A surah that is not loaded gives an empty table here, and so no position.
    const QHash<qint64, qint64> globals = m_quranGlobalAyahCache.value(m_state->quranSurahNumber());
    const auto global = globals.constFind(m_state->quranAyahNumber());
    if (global == globals.cend())
        return std::nullopt;
    return QuranReading::position(*global);
}

void QuranFeature::updateQuranFontSize(double size)
{
    m_context.traceOperation("setQuranFontSize"_L1);
    // NaN needs its own case because std::clamp() would hand it back unchanged. Otherwise 12
    // becomes 18 and 60 becomes 46.
    const double bounded = std::isnan(size) ? 18.0 : std::clamp(size, 18.0, 46.0);
    m_state->setQuranFontSize(bounded);
    m_context.settings.set(SettingKeys::quranFontSize, bounded);
}

void QuranFeature::setQuranDarkPage(bool dark)
{
    if (dark == m_state->quranDarkPage())
        return;
    m_state->setQuranDarkPage(dark);
    m_context.settings.set(SettingKeys::quranTheme, dark ? u"dark"_s : u"parchment"_s);
}
