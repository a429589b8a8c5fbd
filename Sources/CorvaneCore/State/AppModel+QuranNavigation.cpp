// Moving through the Quran reader: surahs, ayahs, Mushaf pages and the verse of the day; the
// reader opening and closing; its text size.
#include "AppModel.h"

#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Quran/QuranReading.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// Moves the reader's selected surah and ayah, saves the selection, and keeps text and recitation
// in step with it. A move to another surah empties the page and starts a load, while a move inside
// the surah refreshes the text from memory. Page steps and the verse of the day both end in these
// two kinds of selection. Opening the reader loads what is missing, and closing it pauses the
// recitation.
void AppModel::selectQuranSurah(qint64 surah, qint64 ayah)
{
    trace("selectQuranSurah"_L1);
    if (surah < 1 || surah > 114)
        return;
    if (surah != quranSurahNumber()) {
        stopQuranRecitation(true);
        const qint64 selectedAyah = std::max<qint64>(ayah, 1);
        setQuranSurahNumber(surah);
        setQuranAyahNumber(selectedAyah);
        // The page is looked up by ayah number alone, so the old surah's entries must go before
        // the new number is used with them. Clearing the page's surah too makes updateQuranText
        // rebuild the page once the text is cached.
        setQuranPage({});
        m_quranPageSurah.reset();
        setQuranMushafPage(std::nullopt);
        defaults().set(SettingKeys::quranSurahNumber, surah);
        defaults().set(SettingKeys::quranAyahNumber, selectedAyah);
        startQuranAyahLoad();
        return;
    }
    if (m_quranArabicCache.contains(surah) && m_quranTranslationCache.contains(surah)) {
        selectQuranAyah(ayah);
        return;
    }
    // The surah is selected but not fully in memory, so the ayah is chosen only after the load,
    // when its text can be shown.
    const LivenessToken alive = m_liveness.token();
    Async::detach([](AppModel *model, LivenessToken alive, qint64 ayah) -> QCoro::Task<void> {
        co_await model->loadQuranAyah();
        if (alive)
            model->selectQuranAyah(ayah);
    }(this, alive, ayah));
}

void AppModel::selectQuranAyah(qint64 ayah)
{
    trace("selectQuranAyah"_L1);
    if (ayah <= 0 || ayah == quranAyahNumber())
        return;
    // An unknown count lets any positive ayah through; updateQuranText pulls it back once the
    // count is known.
    if (const std::optional<qint64> count = currentSurahAyahCount(); count && ayah > *count)
        return;
    setQuranAyahNumber(ayah);
    defaults().set(SettingKeys::quranAyahNumber, ayah);
    updateQuranText();
    if (quranPlaying())
        playQuranAyah(ayah);
    else
        stopQuranRecitation(true);
}

void AppModel::stepQuranPage(qint64 delta)
{
    trace("stepQuranPage"_L1);
    // No value means the step leaves the surah: a negative delta then goes to the end of the
    // previous one, a positive delta to the start of the next, and surahs 1 and 114 are the ends.
    if (const std::optional<qint64> ayah = QuranReading::pageStep(quranPage(), quranAyahNumber(), delta)) {
        selectQuranAyah(*ayah);
        return;
    }
    const qint64 surah = quranSurahNumber();
    if (delta < 0 && surah > 1) {
        // Without its length yet, the previous surah's last ayah is reached once it is known.
        const qint64 last = quranAyahCount(surah - 1).value_or(std::numeric_limits<qint64>::max());
        selectQuranSurah(surah - 1, last);
    } else if (delta > 0 && surah < 114) {
        selectQuranSurah(surah + 1, 1);
    }
}

std::pair<qint64, qint64> AppModel::quranVerseOfDay() const
{
    return QuranReading::verseOfDay(now(), CalendarContext::current(), [this](qint64 surah) -> qint64 {
        const auto listed = std::find_if(quranSurahs().cbegin(), quranSurahs().cend(),
                                         [surah](const QuranSurah &entry) { return entry.number == surah; });
        // A surah missing from the list counts as one ayah, so the result can change once the list
        // has loaded.
        return listed == quranSurahs().cend() ? 1 : listed->numberOfAyahs;
    });
}

void AppModel::goToQuranVerseOfDay()
{
    trace("goToQuranVerseOfDay"_L1);
    const auto [surah, ayah] = quranVerseOfDay();
    selectQuranSurah(surah, ayah);
}

// Has no value until the surah's text has been loaded with a global number for the selected ayah.
std::optional<double> AppModel::quranPosition() const
{
    const QHash<qint64, qint64> globals = m_quranGlobalAyahCache.value(quranSurahNumber());
    const auto global = globals.constFind(quranAyahNumber());
    if (global == globals.cend())
        return std::nullopt;
    return QuranReading::position(*global);
}

void AppModel::toggleQuranExpanded()
{
    trace("toggleQuranExpanded"_L1);
    setQuranExpanded(!quranExpanded());
}

void AppModel::quranExpandedStored(bool previous)
{
    const bool open = quranExpanded();
    if (open == previous)
        return;
    if (open) {
        loadQuranSurahs();
        if (quranArabic().isEmpty())
            startQuranAyahLoad();
        return;
    }
    // Closing pauses and keeps the item, so play resumes the same ayah.
    if (m_quranAudioPlayer)
        m_quranAudioPlayer->pause();
    setQuranPlaying(false);
}

void AppModel::updateQuranFontSize(double size)
{
    trace("setQuranFontSize"_L1);
    // NaN needs its own case because std::clamp would hand it back unchanged. A size of 12 becomes
    // 18, and 60 becomes 46.
    const double bounded = std::isnan(size) ? 18.0 : std::clamp(size, 18.0, 46.0);
    setQuranFontSize(bounded);
    defaults().set(SettingKeys::quranFontSize, bounded);
}

void AppModel::setQuranDarkPage(bool dark)
{
    if (dark == quranDarkPage())
        return;
    // The qualified name reaches the base setter; unqualified, this method would call itself
    // without end.
    AppModelState::setQuranDarkPage(dark);
    defaults().set(SettingKeys::quranTheme, dark ? u"dark"_s : u"parchment"_s);
}
