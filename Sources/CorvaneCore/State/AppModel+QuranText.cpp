// The Quran reader's text: the surah list, the selected surah's Uthmani text and translation
// from memory, the offline copy or the text service, and the texts and captions derived from
// them for the selected ayah.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Quran/QuranOfflineStore.h"
#include "CorvaneServices/Quran/QuranService.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Loads the surah list and the selected surah's text and translation, and derives what the reader
// shows from them. Both loads try the offline store before the service, and fetched results are
// written back to the store. Surah texts go into caches keyed by surah number, from which
// updateQuranText fills the page, the ayah's texts and the captions. Loads suspend, so they check
// that the model is alive, and the surah or edition may have changed by the time they continue.
constexpr qsizetype surahCount = 114;

// Returns a pointer into the given list, or null when the number is not listed. It holds only
// while that list is unchanged, so callers use it at once.
const QuranSurah *findSurah(const QList<QuranSurah> &surahs, qint64 number)
{
    const auto found = std::find_if(surahs.cbegin(), surahs.cend(),
                                    [number](const QuranSurah &surah) { return surah.number == number; });
    return found == surahs.cend() ? nullptr : &*found;
}

} // namespace

QCoro::Task<void> AppModel::loadQuranSurahList()
{
    trace("loadQuranSurahs"_L1);
    if (!quranSurahs().isEmpty() || m_quranSurahsLoading)
        co_return;
    // Set before the first suspension, so a second call made meanwhile returns instead of loading
    // twice.
    m_quranSurahsLoading = true;
    const LivenessToken alive = m_liveness.token();

    // The offline list shows at once; the service's copy follows and wins when it differs.
    QCoro::Task<std::optional<QList<QuranSurah>>> reading = m_factory->quranOfflineStore().surahs();
    const std::optional<QList<QuranSurah>> cached = co_await std::move(reading);
    if (!alive)
        co_return;
    // Only a complete list of 114 is accepted, since a shorter one would leave surahs without a
    // name or ayah count.
    if (cached && cached->size() == surahCount && quranSurahs().isEmpty()) {
        setQuranSurahs(*cached);
        updateQuranText();
    }

    QCoro::Task<QuranResult<QList<QuranSurah>>> fetching = m_factory->quranService().surahs();
    const QuranResult<QList<QuranSurah>> fetched = co_await std::move(fetching);
    if (!alive)
        co_return;
    // Cleared whatever the outcome, so that a failed load with no list to show can be tried again
    // by the next call.
    m_quranSurahsLoading = false;
    if (fetched && fetched->size() == surahCount) {
        m_factory->quranOfflineStore().storeSurahs(*fetched);
        // An equal list is not set again, but the derived texts are still refreshed below.
        if (*fetched != quranSurahs())
            setQuranSurahs(*fetched);
        updateQuranText();
    } else if (quranSurahs().isEmpty()) {
        // Reported only when nothing is shown; with an offline list in place a failed fetch stays
        // silent.
        setQuranError(tr("Couldn't load the surah list — check your connection."));
    }
}

void AppModel::loadQuranSurahs()
{
    Async::detach(loadQuranSurahList());
}

QCoro::Task<void> AppModel::loadQuranAyah()
{
    trace("loadQuranAyah"_L1);
    // Surah and edition are fixed here because the user can change both while the load is
    // suspended; results are filed under these values, not under the current selection.
    const qint64 surah = quranSurahNumber();
    const QuranTranslation edition = quranTranslationEdition();
    if (m_quranArabicCache.contains(surah) && m_quranTranslationCache.contains(surah)) {
        updateQuranText();
        co_return;
    }
    const LivenessToken alive = m_liveness.token();
    QuranOfflineStore &offline = m_factory->quranOfflineStore();

    // The offline copies are read and decoded on the store's worker, never here.
    std::optional<QCoro::Task<std::optional<QuranSurahDetail>>> readingText;
    // Only the missing parts are read, and both reads are started before either is awaited.
    if (!m_quranArabicCache.contains(surah))
        readingText.emplace(offline.surah(surah));
    std::optional<QCoro::Task<std::optional<QuranTranslationText>>> readingTranslation;
    if (!m_quranTranslationCache.contains(surah))
        readingTranslation.emplace(offline.translation(edition, surah));
    std::optional<QuranSurahDetail> storedText;
    if (readingText)
        storedText = co_await std::move(*readingText);
    std::optional<QuranTranslationText> storedTranslation;
    if (readingTranslation)
        storedTranslation = co_await std::move(*readingTranslation);
    if (!alive)
        co_return;
    if (storedText)
        applyQuranSurah(*storedText, surah);
    // An edition changed meanwhile has emptied the translations: this one is no longer shown.
    if (storedTranslation && quranTranslationEdition() == edition)
        m_quranTranslationCache.insert(surah, storedTranslation->texts);
    // Everything came from the offline store, so the service is not asked and the busy state is
    // not entered.
    if (m_quranArabicCache.contains(surah) && m_quranTranslationCache.contains(surah)) {
        updateQuranText();
        co_return;
    }

    // Shows the Arabic text already while the translation is still being fetched.
    if (m_quranArabicCache.contains(surah))
        updateQuranText();
    setQuranBusy(true);
    QuranService &service = m_factory->quranService();
    // Both fetches run at once; a failure of either counts as nothing arriving.
    std::optional<QCoro::Task<QuranResult<QuranSurahDetail>>> fetchingText;
    if (!m_quranArabicCache.contains(surah))
        fetchingText.emplace(service.surah(surah));
    const QString editionID = toRaw(edition);
    QCoro::Task<QuranResult<QuranTranslationText>> fetchingTranslation = service.translation(surah, editionID);
    std::optional<QuranSurahDetail> text;
    if (fetchingText) {
        QuranResult<QuranSurahDetail> fetched = co_await std::move(*fetchingText);
        if (fetched)
            text = std::move(fetched).value();
    }
    QuranResult<QuranTranslationText> translation = co_await std::move(fetchingTranslation);
    if (!alive)
        co_return;

    if (text) {
        offline.storeSurah(surah, *text);
        applyQuranSurah(*text, surah);
    }
    // The store files translations by edition, so this one is worth keeping even after a change.
    // The memory cache is keyed by surah alone and must hold the current edition only.
    if (translation) {
        offline.storeTranslation(edition, surah, *translation);
        if (quranTranslationEdition() == edition)
            m_quranTranslationCache.insert(surah, translation->texts);
    }
    setQuranBusy(false);
    // Only a missing Arabic text counts as an error; without the translation the surah can still
    // be read.
    if (m_quranArabicCache.contains(surah)) {
        setQuranError(std::nullopt);
    } else {
        setQuranError(tr("Couldn't load Surah %1 — check your connection. Surahs you've opened before work offline.")
                          .arg(surah));
    }
    updateQuranText();
}

void AppModel::startQuranAyahLoad()
{
    Async::detach(loadQuranAyah());
}

// Fills the three caches under the requested number, then shows the surah only if it is still
// selected. A load that finishes after the user moved on is thus kept for later without disturbing
// the page.
void AppModel::applyQuranSurah(const QuranSurahDetail &surah, qint64 number)
{
    // An ayah number given twice keeps its first ayah's text, page and global number, as the
    // page's look-ups (Mushaf page, page steps, recitation) take the first entry too; the page
    // lists the ayahs as they came.
    QHash<qint64, QString> arabic;
    QHash<qint64, qint64> pages;
    QHash<qint64, qint64> globals;
    QList<QuranPageAyah> page;
    page.reserve(surah.ayahs.size());
    for (const QuranAyah &ayah : surah.ayahs) {
        if (!arabic.contains(ayah.numberInSurah)) {
            arabic.insert(ayah.numberInSurah, ayah.text);
            if (ayah.page)
                pages.insert(ayah.numberInSurah, *ayah.page);
            if (ayah.number)
                globals.insert(ayah.numberInSurah, *ayah.number);
        }
        page.append(QuranPageAyah{.number = ayah.numberInSurah, .text = ayah.text, .page = ayah.page,
                                  .globalNumber = ayah.number});
    }
    m_quranArabicCache.insert(number, std::move(arabic));
    m_quranMushafPageCache.insert(number, std::move(pages));
    m_quranGlobalAyahCache.insert(number, std::move(globals));
    if (number != quranSurahNumber())
        return;
    setQuranSurahName(surah.englishName);
    setQuranPage(page);
    // Marks the page as this surah's, so updateQuranText does not rebuild it from the caches.
    m_quranPageSurah = number;
}

// Brings the shown values in line with the selection. The page comes first because the ayah count
// may be taken from it, and the ayah is limited before its texts are looked up.
void AppModel::updateQuranText()
{
    const qint64 surah = quranSurahNumber();
    // Applies when the surah was cached earlier and the page was emptied on selecting it.
    if (m_quranPageSurah != surah && m_quranArabicCache.contains(surah)) {
        const QHash<qint64, QString> &arabic = m_quranArabicCache.value(surah);
        QList<qint64> numbers = arabic.keys();
        // A QHash gives its keys in no particular order, while the page must run by ayah number.
        std::sort(numbers.begin(), numbers.end());
        const QHash<qint64, qint64> pages = m_quranMushafPageCache.value(surah);
        const QHash<qint64, qint64> globals = m_quranGlobalAyahCache.value(surah);
        QList<QuranPageAyah> page;
        page.reserve(numbers.size());
        for (const qint64 number : std::as_const(numbers)) {
            const auto pageOf = pages.constFind(number);
            const auto globalOf = globals.constFind(number);
            page.append(QuranPageAyah{
                .number = number,
                .text = arabic.value(number),
                .page = pageOf == pages.cend() ? std::nullopt : std::optional<qint64>(*pageOf),
                .globalNumber = globalOf == globals.cend() ? std::nullopt : std::optional<qint64>(*globalOf)});
        }
        setQuranPage(page);
        m_quranPageSurah = surah;
    }

    // With 286 ayahs, a selection of 300 becomes 286. The same step turns the very large number
    // used by a backward page step into the last ayah.
    if (const std::optional<qint64> count = currentSurahAyahCount(); count && *count < quranAyahNumber()) {
        setQuranAyahNumber(*count);
        defaults().set(SettingKeys::quranAyahNumber, *count);
    }
    const qint64 ayah = quranAyahNumber();
    // A surah or ayah missing from the cache gives an empty string, which clears the text shown
    // before.
    setQuranArabic(m_quranArabicCache.value(surah).value(ayah));
    AppModelState::setQuranTranslation(m_quranTranslationCache.value(surah).value(ayah));

    const QList<QuranPageAyah> &page = quranPage();
    const auto onPage = std::find_if(page.cbegin(), page.cend(),
                                     [ayah](const QuranPageAyah &entry) { return entry.number == ayah; });
    setQuranMushafPage(onPage == page.cend() ? std::nullopt : onPage->page);

    // The list supplies names and a status such as "The Opening · Meccan". Until it has loaded,
    // the name that came with the text serves as the status.
    if (const QuranSurah *listed = findSurah(quranSurahs(), surah)) {
        setQuranSurahName(listed->englishName);
        setQuranSurahArabicName(listed->name);
        setQuranRevelation(listed->revelationType);
        setQuranStatus(listed->englishNameTranslation + u" · "_s + listed->revelationType);
    } else if (!quranSurahName().isEmpty()) {
        setQuranStatus(quranSurahName());
    }
}

// Prefers the list and falls back on the size of the page if that belongs to this surah. No value
// means unknown, not zero, and callers then skip their upper limit or stop reciting.
std::optional<qint64> AppModel::currentSurahAyahCount() const
{
    const qint64 surah = quranSurahNumber();
    if (const QuranSurah *listed = findSurah(quranSurahs(), surah))
        return listed->numberOfAyahs;
    if (m_quranPageSurah == surah && !quranPage().isEmpty())
        return quranPage().size();
    return std::nullopt;
}

std::optional<qint64> AppModel::quranAyahCount(qint64 surah) const
{
    if (surah == quranSurahNumber())
        return currentSurahAyahCount();
    // Another surah is not on the page, so only the list can tell its length.
    if (const QuranSurah *listed = findSurah(quranSurahs(), surah))
        return listed->numberOfAyahs;
    return std::nullopt;
}

void AppModel::setQuranTranslationEdition(QuranTranslation edition)
{
    trace("setQuranTranslation"_L1);
    if (edition == quranTranslationEdition())
        return;
    AppModelState::setQuranTranslationEdition(edition);
    defaults().set(SettingKeys::quranTranslation, edition);
    // The cache does not record the edition, so every entry is now out of date. The new edition is
    // set before the load starts because the load reads it at its beginning.
    m_quranTranslationCache.clear();
    AppModelState::setQuranTranslation(QString());
    startQuranAyahLoad();
}
