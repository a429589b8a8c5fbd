#pragma once

#include "MushafItem.h"
#include "MushafTheme.h"

#include "CorvaneFeatures/Quran/QuranState.h"
#include "CorvaneModels/Quran/QuranPageAyah.h"
#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// What the Mushaf page draws for the model's open surah and selected ayah, as the singleton
/// `MushafPageLogic`: the ayahs on the selected ayah's printed page as words and markers, the
/// banner's texts, the theme, the type and where the page scrolls to.
class MushafPageLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The Quran typeface's family when it is usable, else empty (the system font).
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT FINAL)
    /// The basmala line as drawn.
    Q_PROPERTY(QString basmala READ basmala CONSTANT FINAL)
    /// How the page scrolls to a newly selected ayah: a spring of response 0.35 s, damping 1.
    Q_PROPERTY(DeckAnimation scroll READ scroll CONSTANT FINAL)
    /// How a word's colour follows its ayah's selection: a 0.15 s ease-out.
    Q_PROPERTY(int selectionFade READ selectionFade CONSTANT FINAL)

public:
    using QObject::QObject;

    /// The basmala as the text service writes it at the head of a surah's first ayah.
    [[nodiscard]] static QString basmalaLiteral();
    /// The banner's title while the model has no Arabic surah name: "surah".
    [[nodiscard]] static QString fallbackTitle();

    [[nodiscard]] static QString fontFamily();
    [[nodiscard]] static QString basmala();
    [[nodiscard]] static DeckAnimation scroll();
    [[nodiscard]] static int selectionFade() { return 150; }

    /// The page's text size for the model's font size.
    Q_INVOKABLE [[nodiscard]] static double textSize(double fontSize) { return fontSize * 0.82; }
    /// The words of `ayah` as drawn, in text order: the leading basmala of a first ayah removed
    /// (except in surah 1, where it is the ayah), split at plain spaces only, no empty word.
    [[nodiscard]] static QStringList words(const QuranPageAyah &ayah, qint64 surah);
    /// The flow's children for the page of `selectedAyah`: each ayah's words, then its number.
    [[nodiscard]] static QList<MushafItem> items(const QList<QuranPageAyah> &ayahs, qint64 selectedAyah,
                                                            qint64 surah);
    /// The printed page of the first ayah numbered `ayah`; -1 when there is none or it has no page.
    [[nodiscard]] static qint64 pageOf(const QList<QuranPageAyah> &ayahs, qint64 ayah);
    /// The page of the state's selected ayah.
    Q_INVOKABLE [[nodiscard]] static int pageOf(QuranState *quran);
    /// items() by the page number pageOf() gives, so the words stay while the selection moves
    /// within one page.
    [[nodiscard]] static QList<MushafItem> itemsOnPage(const QList<QuranPageAyah> &ayahs, qint64 page, qint64 surah);
    /// itemsOnPage() of the state's page text and selected surah; QML hands the state in, as
    /// Qt 6.4's QML compiler passes no list into a call.
    Q_INVOKABLE [[nodiscard]] static QList<MushafItem> itemsOnPage(QuranState *quran, int page);
    /// Whether the page of `selectedAyah` opens the surah (its first ayah is ayah 1).
    [[nodiscard]] static bool startsSurah(const QList<QuranPageAyah> &ayahs, qint64 selectedAyah);
    Q_INVOKABLE [[nodiscard]] static bool startsSurah(QuranState *quran);
    /// Whether the basmala stands as a line of its own: a surah's opening page, but not in
    /// surah 1 (where it is the first ayah) or 9 (which has none).
    [[nodiscard]] static bool showsBasmala(const QList<QuranPageAyah> &ayahs, qint64 selectedAyah,
                                          qint64 surah);
    Q_INVOKABLE [[nodiscard]] static bool showsBasmala(QuranState *quran);
    /// The banner's title as drawn.
    Q_INVOKABLE [[nodiscard]] static QString bannerTitle(const QString &arabicName);
    /// The banner's subtitle row: the name in upper case, then "·" and the revelation when
    /// known, then "·" and "<n> AYAHS" when the count is known (`undefined` when not).
    [[nodiscard]] static QStringList subtitle(const QString &surahName, const QString &revelation,
                                              const std::optional<qint64> &ayahCount);
    Q_INVOKABLE [[nodiscard]] static MushafTheme theme(bool darkPage) { return MushafTheme::forDarkPage(darkPage); }
    /// The page scroller's identity, "<surah>-<page>" (page 0 when unknown): a new one is
    /// made, and scrolled to the selected ayah at once, when either changes.
    [[nodiscard]] static QString scrollIdentity(qint64 surah, const std::optional<qint64> &mushafPage);
    /// The scroll offset that puts an item's centre at the view's centre, within the scroll
    /// range.
    Q_INVOKABLE [[nodiscard]] static double centredOffset(double itemY, double itemHeight, double viewHeight,
                                                         double contentHeight);
    /// "Ayah 7", the marker's spoken name.
    Q_INVOKABLE [[nodiscard]] static QString markerName(int ayah);
};
