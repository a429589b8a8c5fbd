#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Quran/QuranState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Media/StreamPlayer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class PanelPresentationFeature;
class QuranOfflineStore;
class QuranService;
class SettingsReader;
struct QuranSurahDetail;

/// What the Quran feature is handed besides its context: its text service and offline copy,
/// asked for only when first needed (the application makes them then), and a new player for
/// the recitation.
struct QuranServices {
    std::function<QuranService &()> text;
    std::function<QuranOfflineStore &()> offline;
    std::function<std::unique_ptr<StreamPlayer>()> makePlayer;
};

/// The Quran reader: the surah list, the selected surah's Uthmani text and translation (from
/// memory, the offline copy or the text service) with its Mushaf page, moving through surahs,
/// ayahs and pages, the verse of the day, the recitation ayah by ayah, the reading choices and
/// the bookmarks. The one writer of its state; the Quran card, the reader, the Mushaf page and
/// the Quran section read the state and call these operations.
class QuranFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(QuranState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("quran"); }
    using Needs = FeatureNeeds<PanelPresentationFeature>;
    /// Made from its services and the features it needs (QuranFeature+Registration.cpp).
    [[nodiscard]] static QuranFeature *make(FeatureBuild<QuranFeature> &build);
    /// Registers the reader's font, once for the process.
    void start() override;

    QuranFeature(FeatureContext context, QuranServices services, QObject *parent = nullptr);
    ~QuranFeature() override;

    [[nodiscard]] QuranState *state() const { return m_state; }

    /// Reads the reading position, the text size, the page colours, the translation, the
    /// reciter and the bookmarks.
    void load(const SettingsReader &read) override;

    // Opening and closing the reader.
    /// Stores whether the reader is open. Opening loads the surah list and, when no text shows
    /// yet, the selected surah; closing pauses the recitation and keeps its item, so play goes
    /// on where it stopped. Every write, an equal one too, tells quranExpandedWritten().
    Q_INVOKABLE void setQuranExpanded(bool expanded);
    Q_INVOKABLE void toggleQuranExpanded();
    /// Opens the reader (at the verse of the day when asked) and asks for the panel to open.
    Q_INVOKABLE void openQuranReader(bool verseOfDay);

    // The text (QuranFeature+Text.cpp).
    /// Makes sure the surah list is there: the offline copy at once when there is one, then
    /// the service's, which wins when it differs; a list of other than 114 surahs is not used.
    QCoro::Task<void> loadQuranSurahList();
    /// loadQuranSurahList() for the views, which do not wait for it.
    Q_INVOKABLE void loadQuranSurahs();
    /// Loads the selected surah's text and translation from memory, the offline copy or the
    /// service, and shows the selected ayah; ends once the load has ended, however it went.
    QCoro::Task<void> loadQuranAyah();
    /// loadQuranAyah() for the views, which do not wait for it.
    Q_INVOKABLE void startQuranAyahLoad();
    /// The selected surah's number of ayahs: from the list, else from its loaded page.
    [[nodiscard]] std::optional<qint64> currentSurahAyahCount() const;
    [[nodiscard]] std::optional<qint64> quranAyahCount(qint64 surah) const;
    /// Stores the edition under "quranTranslation", empties the translations and loads the new one.
    Q_INVOKABLE void setQuranTranslationEdition(QuranTranslation edition);
    /// The section's choice by raw text; a text naming no edition does nothing.
    Q_INVOKABLE void chooseQuranTranslation(const QString &edition);

    // Recitation (QuranFeature+Recitation.cpp).
    /// Starts, resumes or pauses the recitation of the selected ayah.
    Q_INVOKABLE void toggleQuranRecitation();
    /// Recites ayah `number` of the selected surah, selecting it.
    void playQuranAyah(qint64 number);
    /// Pauses; with `discard`, also lets go of the item, so play starts afresh.
    Q_INVOKABLE void stopQuranRecitation(bool discard = false);
    /// Changes the reciter: stored, and the ayah playing restarts in the new voice.
    Q_INVOKABLE void setQuranReciter(QuranReciter reciter);
    /// The section's choice by raw text; a text naming no reciter does nothing.
    Q_INVOKABLE void chooseQuranReciter(const QString &reciter);

    // Moving through the text (QuranFeature+Navigation.cpp).
    /// Selects a surah (1 to 114) and an ayah in it (1 for anything below).
    Q_INVOKABLE void selectQuranSurah(qint64 surah, qint64 ayah = 1);
    /// Selects an ayah of the selected surah; one beyond a known count is ignored.
    Q_INVOKABLE void selectQuranAyah(qint64 ayah);
    /// Turns `delta` Mushaf pages, into the neighbouring surah past either end of this one.
    Q_INVOKABLE void stepQuranPage(int delta);
    /// Today's verse as (surah, ayah).
    [[nodiscard]] std::pair<qint64, qint64> quranVerseOfDay() const;
    Q_INVOKABLE void goToQuranVerseOfDay();
    /// How far through the whole Quran the selected ayah lies, in percent; none before its
    /// surah has loaded.
    [[nodiscard]] std::optional<double> quranPosition() const;
    /// Stores the Arabic text's size, limited to 18...46 (18 for NaN).
    Q_INVOKABLE void updateQuranFontSize(double size);
    /// Stores the theme under "quranTheme" ("dark" or "parchment") when it changes.
    Q_INVOKABLE void setQuranDarkPage(bool dark);

    // Bookmarks and copying (QuranFeature+Bookmarks.cpp).
    /// "surah:ayah" of the selected ayah.
    [[nodiscard]] Q_INVOKABLE QString quranCurrentKey() const;
    [[nodiscard]] Q_INVOKABLE bool isQuranAyahBookmarked() const;
    /// Adds the selected ayah's bookmark in front, or removes every copy of it.
    Q_INVOKABLE void toggleQuranBookmark();
    /// Selects the bookmark's ayah; a key that does not read as "surah:ayah" does nothing.
    Q_INVOKABLE void openQuranBookmark(const QString &key);
    /// "<surah name> <surah>:<ayah>", or the key itself when it does not read as one.
    [[nodiscard]] Q_INVOKABLE QString quranBookmarkTitle(const QString &key) const;
    /// Puts the selected ayah on the clipboard as plain text: Arabic, translation, reference.
    Q_INVOKABLE void copyQuranAyah();

    /// The recitation's player, once made; read by tests.
    [[nodiscard]] StreamPlayer *recitationPlayer() const { return m_player.get(); }

Q_SIGNALS:
    /// quranExpanded was written (also with its own value): the panel lays out again.
    void quranExpandedWritten();
    /// The reader was opened from elsewhere: the panel opens to show it.
    void panelExpansionRequested();

private:
    /// Takes surah `number`'s text into the caches, and onto the page when it is the one selected.
    void applyQuranSurah(const QuranSurahDetail &surah, qint64 number);
    /// Shows the selected ayah from the caches: the page, the texts, the Mushaf page, the captions.
    void updateQuranText();
    /// Selects ayah `ayah` and stores it.
    void storeAyah(qint64 ayah);
    /// Follows the end (next ayah, or the end of the surah) and the failure of `item`, which
    /// recites `ayah` of `surah`; replaces the previous item's observations.
    void observeQuranRecitationEnd(StreamPlayer::Item item, qint64 surah, qint64 ayah);

    FeatureContext m_context;
    QuranServices m_services;
    /// Runs its action once the notch has drawn its first frame; at once when empty.
    std::function<void(std::function<void()>)> m_afterFirstFrame;
    QuranState *m_state;
    bool m_surahsLoading = false;                 ///< a surah-list load is running
    std::optional<qint64> m_quranPageSurah;            ///< the surah whose Mushaf page quranPage holds
    QHash<qint64, QHash<qint64, QString>> m_quranArabicCache;       ///< by surah, then ayah
    QHash<qint64, QHash<qint64, QString>> m_quranTranslationCache;  ///< by surah, then ayah
    QHash<qint64, QHash<qint64, qint64>> m_quranMushafPageCache;    ///< by surah, then ayah
    QHash<qint64, QHash<qint64, qint64>> m_quranGlobalAyahCache;    ///< by surah, then ayah
    std::unique_ptr<StreamPlayer> m_player;       ///< the player of the running recitation
    StreamPlayer::Item m_audioItem = 0;           ///< the item the recitation reports must be about
    std::optional<std::pair<qint64, qint64>> m_quranAudioAyah; ///< (surah, ayah) being recited
    QMetaObject::Connection m_audioEndObserver;   ///< the end of the recited item
    QMetaObject::Connection m_audioFailureObserver; ///< the failure of the recited item
    LivenessGuard m_liveness; ///< last: ends first
};
