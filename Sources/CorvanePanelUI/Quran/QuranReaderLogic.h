#pragma once

#include "QuranChoice.h"
#include "QuranPageBadge.h"

#include "CorvaneFeatures/Quran/QuranFeature.h"

#include "CorvaneModels/Quran/QuranPageAyah.h"
#include "CorvaneModels/Quran/QuranSurah.h"
#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// The Quran reader's texts, choices and sizes, as the singleton `QuranReaderLogic`.
class QuranReaderLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Another ayah's translation panel taking the last one's place: ease-out over 0.2 s.
    Q_PROPERTY(DeckAnimation ayahChange READ ayahChange CONSTANT FINAL)
    /// The reading-settings menus' titles, in order. Properties: Qt 6.4's tools read a list an
    /// invokable returns as one value.
    Q_PROPERTY(QList<QString> pageTitles READ pageChoices CONSTANT FINAL)
    Q_PROPERTY(QList<QString> translationTitles READ translationTitles CONSTANT FINAL)
    Q_PROPERTY(QList<QString> reciterTitles READ reciterTitles CONSTANT FINAL)

public:
    static constexpr int ayahChangeMs = 200;

    using QObject::QObject;

    [[nodiscard]] static DeckAnimation ayahChange() { return DeckAnimation::easeOut(ayahChangeMs); }

    /// The juz a Mushaf page lies in: 1 below page 22, then one per 20 pages, at most 30.
    Q_INVOKABLE [[nodiscard]] static int juz(int page);
    /// The toolbar badge's two texts; not shown while the page is unknown.
    [[nodiscard]] static QuranPageBadge pageBadge(const std::optional<qint64> &mushafPage);
    /// The surah picker's entries, "<n>. <English name>": the model's list, or 114 numbered
    /// stand-ins while it is not loaded, so the picker works at once.
    [[nodiscard]] static QList<QuranChoice> surahChoices(const QList<QuranSurah> &surahs);
    /// The entries' titles, in order.
    [[nodiscard]] static QStringList choiceTitles(const QList<QuranChoice> &choices);
    /// The position of the entry whose value is `value`; -1 for none.
    [[nodiscard]] static int choiceIndex(const QList<QuranChoice> &choices, const QString &value);
    // The surah picker over the state's surah list, which QML hands in by its state: Qt 6.4's
    // QML compiler passes no list into a call.
    /// The picker's titles.
    Q_INVOKABLE [[nodiscard]] static QStringList surahTitles(QuranState *quran);
    /// The position of the state's selected surah in the picker; -1 for none.
    Q_INVOKABLE [[nodiscard]] static int selectedSurahIndex(QuranState *quran);
    /// The surah number of the picker's entry at `index`; 1 when there is none.
    Q_INVOKABLE [[nodiscard]] static int surahNumberAt(QuranState *quran, int index);
    /// The translation editions and the reciters in their declared order, by raw value.
    Q_INVOKABLE [[nodiscard]] static QList<QuranChoice> translationChoices();
    Q_INVOKABLE [[nodiscard]] static QList<QuranChoice> reciterChoices();
    /// The reciter's name for its raw value.
    Q_INVOKABLE [[nodiscard]] static QString reciterTitle(const QString &raw);
    /// The "Page" picker: the dark page first, then parchment.
    Q_INVOKABLE [[nodiscard]] static QList<QString> pageChoices();
    /// The surah number of the entry at `index`; 1 when there is none.
    [[nodiscard]] static int surahNumberAt(const QList<QuranChoice> &choices, int index);

    // The reading-settings menus: their titles, the position of the selected raw value (-1 for
    // none), and the value an entry's position stands for.
    [[nodiscard]] static QList<QString> translationTitles();
    [[nodiscard]] static QList<QString> reciterTitles();
    Q_INVOKABLE [[nodiscard]] static int translationIndex(const QString &selected);
    Q_INVOKABLE [[nodiscard]] static int reciterIndex(const QString &selected);
    Q_INVOKABLE [[nodiscard]] static QString translationValue(int index);
    Q_INVOKABLE [[nodiscard]] static QString reciterValue(int index);
    /// The bookmarks menu: one title per bookmark key, as the feature titles it, or the one
    /// "No bookmarks yet" (which the menu shows unchoosable).
    [[nodiscard]] static QList<QString> bookmarkTitles(QuranFeature *quran);
    /// "<surah>:<ayah>", the translation's badge and the bookmarks' key.
    Q_INVOKABLE [[nodiscard]] static QString reference(int surah, int ayah);
    [[nodiscard]] static bool isBookmarked(const QStringList &bookmarks, qint64 surah, qint64 ayah);
    /// Whether the state's selected ayah is bookmarked.
    Q_INVOKABLE [[nodiscard]] static bool isBookmarked(QuranState *quran);
    /// The translation box's height for the text's measured height: 18 to 84 points.
    Q_INVOKABLE [[nodiscard]] static double translationBoxHeight(double measured);
    /// The spinner shows while the model loads and no ayah of the page is there yet.
    Q_INVOKABLE [[nodiscard]] static bool showsSpinner(QuranState *quran)
    {
        return quran && quran->quranBusy() && quran->quranPage().isEmpty();
    }
    /// "12.5% through the Quran", one fraction digit in the user's locale; empty while unknown.
    [[nodiscard]] static QString positionLine(const std::optional<double> &position,
                                              const QLocale &locale = QLocale());
};
