// The Quran reader's text: the surah list, the selected surah's Uthmani text and translation
// from memory, the offline copy or the text service, and the texts and captions derived from
// them for the selected ayah.
#include "CorvaneFeatures/Quran/QuranFeature.h"

#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Quran/QuranOfflineStore.h"
#include "CorvaneServices/Quran/QuranService.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Loads the surah list and the selected surah's texts, and derives from them what the reader
// shows. Both loads try memory first, then the offline store, then the text service, and hand what
// the service sends back to the offline store. Texts, Mushaf pages and global ayah numbers are
// cached by surah number, and updateQuranText() turns those caches and the selection into the
// state's fields. The loads are coroutines, so after each wait they check that the feature lives
// and that the surah or edition is still the chosen one before showing a result.
constexpr qsizetype surahCount = 114;

// The pointer leads into the list passed in and holds only until that list changes; null when the
// surah is not listed.
const QuranSurah *findSurah(const QList<QuranSurah> &surahs, qint64 number)
{
    const auto found = std::find_if(surahs.cbegin(), surahs.cend(),
                                    [number](const QuranSurah &surah) { return surah.number == number; });
    return found == surahs.cend() ? nullptr : &*found;
}

} // namespace

QCoro::Task<void> QuranFeature::loadQuranSurahList()
{
    m_context.traceOperation("loadQuranSurahs"_L1);
    // One load at a time, and none once a list is there, so calling again is cheap.
    if (!m_state->quranSurahs().isEmpty() || m_surahsLoading)
        co_return;
    m_surahsLoading = true;
    const LivenessToken alive = m_liveness.token();

    // The offline list shows at once; the service's copy follows and wins when it differs.
    QCoro::Task<std::optional<QList<QuranSurah>>> reading = m_services.offline().surahs();
    const std::optional<QList<QuranSurah>> cached = co_await std::move(reading);
    if (!alive)
        co_return;
    // A partial list is not shown: it must have 114 entries, and must not replace a list that
    // arrived during the wait.
    if (cached && cached->size() == surahCount && m_state->quranSurahs().isEmpty()) {
        m_state->setQuranSurahs(*cached);
        updateQuranText();
    }

    QCoro::Task<QuranResult<QList<QuranSurah>>> fetching = m_services.text().surahs();
    const QuranResult<QList<QuranSurah>> fetched = co_await std::move(fetching);
    if (!alive)
        co_return;
    // Cleared whether or not the fetch succeeded, so a later call can try again if the list is
    // still empty.
    m_surahsLoading = false;
    if (fetched && fetched->size() == surahCount) {
        m_services.offline().storeSurahs(*fetched);
        if (*fetched != m_state->quranSurahs())
            m_state->setQuranSurahs(*fetched);
        updateQuranText();
    } else if (m_state->quranSurahs().isEmpty()) {
        // Reported only when there is nothing to show; with the offline list in place a failed
        // fetch stays silent.
        m_state->setQuranError(tr("Couldn't load the surah list — check your connection."));
    }
}

void QuranFeature::loadQuranSurahs()
{
    Async::detach(loadQuranSurahList());
}

// Brings both texts of the selected surah into memory, fetching from the service only if the
// offline store leaves one missing. It may run on after the user has moved to another surah: its
// results are cached under the surah it began with.
QCoro::Task<void> QuranFeature::loadQuranAyah()
{
    m_context.traceOperation("loadQuranAyah"_L1);
    // Taken before the first wait, as the selection and the edition can both change while this is
    // suspended.
    const qint64 surah = m_state->quranSurahNumber();
    const QuranTranslation edition = m_state->quranTranslationEdition();
    if (m_quranArabicCache.contains(surah) && m_quranTranslationCache.contains(surah)) {
        updateQuranText();
        co_return;
    }
    const LivenessToken alive = m_liveness.token();
    QuranOfflineStore &offline = m_services.offline();

    // The offline copies are read and decoded on the store's worker, never here.
    std::optional<QCoro::Task<std::optional<QuranSurahDetail>>> readingText;
    // Only what memory lacks is read. Both reads are created before either is awaited, so the
    // second does not wait for the first.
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
    if (storedTranslation && m_state->quranTranslationEdition() == edition)
        m_quranTranslationCache.insert(surah, storedTranslation->texts);
    // With both texts found offline, the service is not asked and the reader never turns busy.
    if (m_quranArabicCache.contains(surah) && m_quranTranslationCache.contains(surah)) {
        updateQuranText();
        co_return;
    }

    // Shows the Arabic straight away while the translation is still being fetched.
    if (m_quranArabicCache.contains(surah))
        updateQuranText();
    m_state->setQuranBusy(true);
    QuranService &service = m_services.text();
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
    if (translation) {
        // Stored under the edition that was asked for, which is right even if another has been
        // chosen since. The memory cache is keyed by surah alone, so it takes the text only while
        // that edition is current.
        offline.storeTranslation(edition, surah, *translation);
        if (m_state->quranTranslationEdition() == edition)
            m_quranTranslationCache.insert(surah, translation->texts);
    }
    m_state->setQuranBusy(false);
    // The Arabic text alone decides about the error; a missing translation just leaves its field
    // empty.
    if (m_quranArabicCache.contains(surah)) {
        m_state->setQuranError(std::nullopt);
    } else {
        m_state->setQuranError(
            tr("Couldn't load Surah %1 — check your connection. Surahs you've opened before work offline.").arg(surah));
    }
    updateQuranText();
}

void QuranFeature::startQuranAyahLoad()
{
    Async::detach(loadQuranAyah());
}

// Files a surah's ayahs into the caches and, when it is the selected surah, makes them the page.
// The selected ayah's own texts are left to updateQuranText(), which callers run afterwards.
void QuranFeature::applyQuranSurah(const QuranSurahDetail &surah, qint64 number)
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
            // An ayah without a page gets no entry, so a look-up can tell a missing page from a
            // number.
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
    // The caches are filled by now, so a surah left during its load is ready on return, but it
    // must not replace the page of the one now shown.
    if (number != m_state->quranSurahNumber())
        return;
    m_state->setQuranSurahName(surah.englishName);
    m_state->setQuranPage(page);
    // Records whose page this is, so updateQuranText() does not build it a second time.
    m_quranPageSurah = number;
}

// Brings the shown fields in line with the selection, using memory only. Safe to call before
// anything has loaded: the texts are then empty. The page comes first because the ayah count and
// the Mushaf page below may be read from it.
void QuranFeature::updateQuranText()
{
    const qint64 surah = m_state->quranSurahNumber();
    // The page still belongs to another surah, or to none, and the texts are cached: it is rebuilt
    // without a load.
    if (m_quranPageSurah != surah && m_quranArabicCache.contains(surah)) {
        const QHash<qint64, QString> &arabic = m_quranArabicCache.value(surah);
        QList<qint64> numbers = arabic.keys();
        // A hash gives its keys in no fixed order; the page must run by ayah number.
        std::sort(numbers.begin(), numbers.end());
        const QHash<qint64, qint64> pages = m_quranMushafPageCache.value(surah);
        const QHash<qint64, qint64> globals = m_quranGlobalAyahCache.value(surah);
        QList<QuranPageAyah> page;
        page.reserve(numbers.size());
        for (const qint64 number : std::as_const(numbers)) {
            // Looked up with constFind() because value() would turn a missing number into 0.
            const auto pageOf = pages.constFind(number);
            const auto globalOf = globals.constFind(number);
            page.append(QuranPageAyah{
                .number = number,
                .text = arabic.value(number),
                .page = pageOf == pages.cend() ? std::nullopt : std::optional<qint64>(*pageOf),
                .globalNumber = globalOf == globals.cend() ? std::nullopt : std::optional<qint64>(*globalOf)});
        }
        m_state->setQuranPage(page);
        m_quranPageSurah = surah;
    }

    // Pulls a selection past the end back to the last ayah and saves it: 300 in a surah of 286
    // becomes 286. With no count known yet, the number stays as it is.
    if (const std::optional<qint64> count = currentSurahAyahCount(); count && *count < m_state->quranAyahNumber()) {
        m_state->setQuranAyahNumber(*count);
        m_context.settings.set(SettingKeys::quranAyahNumber, *count);
    }
    const qint64 ayah = m_state->quranAyahNumber();
    m_state->setQuranArabic(m_quranArabicCache.value(surah).value(ayah));
    m_state->setQuranTranslation(m_quranTranslationCache.value(surah).value(ayah));

    const QList<QuranPageAyah> &page = m_state->quranPage();
    const auto onPage = std::find_if(page.cbegin(), page.cend(),
                                     [ayah](const QuranPageAyah &entry) { return entry.number == ayah; });
    // Empty when the ayah is not on the page or came without a page number.
    m_state->setQuranMushafPage(onPage == page.cend() ? std::nullopt : onPage->page);

    // The list's names take the place of the one applyQuranSurah() set; until the list is there,
    // that name alone serves as the status.
    if (const QuranSurah *listed = findSurah(m_state->quranSurahs(), surah)) {
        m_state->setQuranSurahName(listed->englishName);
        m_state->setQuranSurahArabicName(listed->name);
        m_state->setQuranRevelation(listed->revelationType);
        m_state->setQuranStatus(listed->englishNameTranslation + u" · "_s + listed->revelationType);
    } else if (!m_state->quranSurahName().isEmpty()) {
        m_state->setQuranStatus(m_state->quranSurahName());
    }
}

// The list's figure comes first; the page's size serves only when the page belongs to this surah.
// None means unknown, which selectQuranAyah() takes as no upper limit and the recitation as a
// reason to stop.
std::optional<qint64> QuranFeature::currentSurahAyahCount() const
{
    const qint64 surah = m_state->quranSurahNumber();
    if (const QuranSurah *listed = findSurah(m_state->quranSurahs(), surah))
        return listed->numberOfAyahs;
    if (m_quranPageSurah == surah && !m_state->quranPage().isEmpty())
        return m_state->quranPage().size();
    return std::nullopt;
}

std::optional<qint64> QuranFeature::quranAyahCount(qint64 surah) const
{
    if (surah == m_state->quranSurahNumber())
        return currentSurahAyahCount();
    // For a surah other than the selected one only the list can tell, so there is no count before
    // it has loaded.
    if (const QuranSurah *listed = findSurah(m_state->quranSurahs(), surah))
        return listed->numberOfAyahs;
    return std::nullopt;
}

void QuranFeature::setQuranTranslationEdition(QuranTranslation edition)
{
    m_context.traceOperation("setQuranTranslation"_L1);
    if (edition == m_state->quranTranslationEdition())
        return;
    m_state->setQuranTranslationEdition(edition);
    m_context.settings.set(SettingKeys::quranTranslation, edition);
    // The cache does not record the edition, so entries of the old one would pass for the new. The
    // Arabic stays, and the load below needs only the translation.
    m_quranTranslationCache.clear();
    // Blanked at once, so the old edition's words do not stand under the new choice while it
    // loads.
    m_state->setQuranTranslation(QString());
    startQuranAyahLoad();
}
