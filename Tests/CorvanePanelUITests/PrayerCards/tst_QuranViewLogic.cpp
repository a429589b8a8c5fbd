/*
 * Checks the words, figures and labels behind the Mushaf page, the Quran card and the reader,
 * mostly by passing small hand-made ayahs to plain functions and comparing exact results. Tests
 * with a _data partner run once per table row; the others list their cases inline. Only the reader
 * model test keeps an object alive across steps: it attaches a QuranState and changes that state,
 * and the model must follow. Nothing here needs an event loop or a QML engine, which is why the
 * program starts without an application object.
 */
#include "CorvanePanelUI/Quran/MushafPageLogic.h"
#include "CorvanePanelUI/Quran/MushafPalette.h"
#include "CorvanePanelUI/Quran/QuranCardLogic.h"
#include "CorvanePanelUI/Quran/QuranReaderLogic.h"
#include "CorvanePanelUI/Quran/QuranReaderModel.h"
#include "CorvaneServices/Quran/QuranFont.h"
#include "CorvaneServices/Quran/QuranReading.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace QuranViewLogicTest {

namespace {

// The defaults suit tests that don't look at paging: page 1 and no global number. Pass
// std::nullopt as the page to get an ayah that belongs to no page.
QuranPageAyah quranAyah(qint64 number, const QString &text, std::optional<qint64> page = 1,
                        std::optional<qint64> global = std::nullopt)
{
    return QuranPageAyah{.number = number, .text = text, .page = page, .globalNumber = global};
}

} // namespace

class tst_QuranViewLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void juzBadge_data()
    {
        QTest::addColumn<qint64>("page");
        QTest::addColumn<QuranPageBadge>("badge");
        // The pages sit on both sides of the juz boundaries. Juz 1 runs to page 21, juz 2 covers
        // 22 to 41 and juz 3 begins at 42, so the step is 20 pages after a longer first juz. The
        // last juz begins at 582 and takes everything up to 604 instead of starting a 31st.
        for (const auto &[page, juz] : {std::pair{1, 1}, {21, 1}, {22, 2}, {41, 2}, {42, 3}, {581, 29}, {582, 30},
                                        {604, 30}})
            QTest::addRow("page %d", page) << qint64(page)
                                           << QuranPageBadge{true, u"PAGE %1"_s.arg(page), u"JUZ %1"_s.arg(juz)};
    }

    void juzBadge()
    {
        QFETCH(qint64, page);
        QFETCH(QuranPageBadge, badge);
        QCOMPARE(QuranReaderLogic::pageBadge(qint64(page)), badge);
        // An unknown page gives the default badge, not one for page 0.
        QCOMPARE(QuranReaderLogic::pageBadge(std::nullopt), QuranPageBadge{});
    }

    void words_data()
    {
        QTest::addColumn<QuranPageAyah>("ayah");
        QTest::addColumn<qint64>("surah");
        QTest::addColumn<QStringList>("words");
        const QString rest = u"\u0627\u0644\u0645"_s;
        const QString quranBasmala = MushafPageLogic::basmalaLiteral();
        // Fixes the length in UTF-16 units before any row is built from the literal. If it fails,
        // the function returns here and no rows are added.
        QCOMPARE(quranBasmala.size(), 38);
        QTest::newRow("surah 2 drops its leading basmala")
            << quranAyah(1, quranBasmala + u' ' + rest) << qint64(2) << QStringList{rest};
        // The basmala has to be recognised by canonical equivalence, not by comparing code units,
        // so its NFD form is dropped as well.
        QTest::newRow("a decomposed basmala is the same basmala")
            << quranAyah(1, quranBasmala.normalized(QString::NormalizationForm_D) + u' ' + rest) << qint64(2)
            << QStringList{rest};
        // The expected words go through displayText() because words() returns the text as drawn,
        // not as stored.
        QTest::newRow("surah 1 keeps it: it is the ayah")
            << quranAyah(1, quranBasmala) << qint64(1)
            << QuranFont::displayText(quranBasmala).split(u' ');
        QTest::newRow("a first ayah without the basmala keeps every word")
            << quranAyah(1, rest + u' ' + rest) << qint64(9) << QStringList{rest, rest};
        QTest::newRow("only the first ayah loses it")
            << quranAyah(2, quranBasmala) << qint64(2) << QuranFont::displayText(quranBasmala).split(u' ');
        QTest::newRow("repeated, leading and trailing spaces make no empty word")
            << quranAyah(3, u"  a  b "_s) << qint64(2) << QStringList{u"a"_s, u"b"_s};
        // Only U+0020 separates words. The input has one such space, so it gives two words, and
        // the no-break space and the tab stay where they were.
        QTest::newRow("no-break space and tab stay inside a word")
            << quranAyah(3, u"a\u00A0b c\td"_s) << qint64(2) << QStringList{u"a\u00A0b"_s, u"c\td"_s};
        // U+0652 comes out as U+06E1, so the font's replacement happens inside words() and callers
        // need not repeat it.
        QTest::newRow("sukun drawn as the dotless khah head")
            << quranAyah(3, u"\u0645\u0652"_s) << qint64(2) << QStringList{u"\u0645\u06E1"_s};
    }

    void words()
    {
        QFETCH(QuranPageAyah, ayah);
        QFETCH(qint64, surah);
        QFETCH(QStringList, words);
        QCOMPARE(MushafPageLogic::words(ayah, surah), words);
    }

    void pageItems()
    {
        // Ayahs 1 and 2 on page 5, ayah 3 on page 6.
        const QList<QuranPageAyah> ayahs{quranAyah(1, u"a b"_s, 5), quranAyah(2, u"c"_s, 5), quranAyah(3, u"d"_s, 6)};
        // The arguments after the list are the ayah and the surah. Ayah 2 selects page 5, and
        // every ayah of that page is laid out: a, b and a marker for ayah 1, then c and a marker
        // for ayah 2. That makes five items; d is on page 6 and stays out.
        const QList<MushafItem> items = MushafPageLogic::items(ayahs, 2, 2);
        QCOMPARE(items.size(), 5);
        // Only the first word of an ayah carries the "ayah-N" name; later words and markers have
        // an empty one.
        QCOMPARE(items[0], (MushafItem{u"a"_s, 1, false, u"ayah-1"_s}));
        QCOMPARE(items[1], (MushafItem{u"b"_s, 1, false, QString()}));
        // The marker closing an ayah holds its number in Arabic-Indic digits, U+0661 for 1, and is
        // told from a word by the third field.
        QCOMPARE(items[2], (MushafItem{u"\u0661"_s, 1, true, QString()}));
        QCOMPARE(items[3], (MushafItem{u"c"_s, 2, false, u"ayah-2"_s}));
        QCOMPARE(items[4], (MushafItem{u"\u0662"_s, 2, true, QString()}));
        // It is the page that counts, not the ayah asked about: ayah 2 shares page 5 with ayah 1,
        // so its page starts the surah, while ayah 3 on page 6 does not.
        QVERIFY(MushafPageLogic::startsSurah(ayahs, 2));
        QVERIFY(MushafPageLogic::showsBasmala(ayahs, 2, 2));
        // Surah 1 has the basmala as its first ayah and surah 9 has none, so neither gets a
        // separate line even on its first page.
        QVERIFY(!MushafPageLogic::showsBasmala(ayahs, 1, 1));
        QVERIFY(!MushafPageLogic::showsBasmala(ayahs, 1, 9));
        QVERIFY(!MushafPageLogic::startsSurah(ayahs, 3));
        // An ayah that is not loaded, or has no page, shows an empty page.
        QVERIFY(MushafPageLogic::items(ayahs, 7, 2).isEmpty());
        QVERIFY(MushafPageLogic::items({quranAyah(1, u"a"_s, std::nullopt)}, 1, 2).isEmpty());
        QVERIFY(!MushafPageLogic::startsSurah({}, 1));
    }

    void bannerTexts()
    {
        // This word ends in U+064F, while the card's text for a missing name in cardTexts() ends
        // in U+064C, so the two are not interchangeable.
        QCOMPARE(MushafPageLogic::bannerTitle(QString()), u"\u0633\u064F\u0648\u0631\u064E\u0629\u064F"_s);
        // The dots are entries of their own, five in all here. A missing part takes its dot with
        // it, so a name alone gives one entry.
        QCOMPARE(MushafPageLogic::subtitle(u"Al-Baqara"_s, u"Medinan"_s, qint64(286)),
                 (QStringList{u"AL-BAQARA"_s, u"\u00B7"_s, u"MEDINAN"_s, u"\u00B7"_s, u"286 AYAHS"_s}));
        QCOMPARE(MushafPageLogic::subtitle(u"Al-Baqara"_s, QString(), std::nullopt), QStringList{u"AL-BAQARA"_s});
        QCOMPARE(MushafPageLogic::scrollIdentity(2, qint64(5)), u"2-5"_s);
        // An unknown page counts as 0, which no real page uses, so the identity changes once the
        // page is known.
        QCOMPARE(MushafPageLogic::scrollIdentity(2, std::nullopt), u"2-0"_s);
        // The smallest text size.
        QCOMPARE(MushafPageLogic::textSize(18), 14.76);
    }

    // The reader's view model follows the state: the badge once the Mushaf page is known, the
    // banner's line with the surah's length, and the scroll identity of the surah and page.
    void readerModelFollowsTheState()
    {
        // The state is declared before the model that points to it, so it outlives the model.
        QuranState state;
        QuranReaderModel model;
        model.setState(&state);
        QVERIFY(!model.pageBadge().shown);
        QVERIFY(!model.hasPosition());
        QCOMPARE(model.positionLine(), QString());
        QCOMPARE(model.scrollIdentity(), u"1-0"_s);
        state.setQuranMushafPage(qint64(42));
        state.setQuranSurahNumber(2);
        state.setQuranSurahName(u"Al-Baqara"_s);
        QCOMPARE(model.pageBadge(), (QuranPageBadge{true, u"PAGE 42"_s, u"JUZ 3"_s}));
        QCOMPARE(model.scrollIdentity(), u"2-42"_s);
        // Neither the place of revelation nor a surah length has been set, so the line is the name
        // alone, without a dot.
        QCOMPARE(model.subtitle(), QStringList{u"AL-BAQARA"_s});
        QCOMPARE(model.subtitleText(), u"AL-BAQARA"_s);
    }

    void centredOffset_data()
    {
        QTest::addColumn<double>("itemY");
        QTest::addColumn<double>("offset");
        QTest::newRow("middle of a long page") << 500.0 << 410.0;
        QTest::newRow("near the top stays at the top") << 20.0 << 0.0;
        QTest::newRow("near the end stops at the end") << 950.0 << 800.0;
    }

    void centredOffset()
    {
        QFETCH(double, itemY);
        QFETCH(double, offset);
        // The item is 20 high, the view 200 and the content 1000. For y 500 the offset is 500 + 10
        // - 100 = 410. For y 20 it would be -70 and is held at 0; for y 950 it would be 860 and is
        // held at 1000 - 200 = 800.
        QCOMPARE(MushafPageLogic::centredOffset(itemY, 20, 200, 1000), offset);
    }

    void themes()
    {
        const MushafTheme &parchment = MushafPageLogic::theme(false);
        const MushafTheme &dark = MushafPageLogic::theme(true);
        QCOMPARE(parchment.pageTop, MushafPalette::cream());
        QCOMPARE(parchment.pageBottom, MushafPalette::creamShade());
        QCOMPARE(parchment.selectedInk, MushafPalette::green());
        QCOMPARE(parchment.markerSelected, MushafPalette::burgundy());
        QCOMPARE(dark.pageTop, QColor::fromRgbF(0.06f, 0.06f, 0.06f));
        QCOMPARE(dark.pageBottom, QColor::fromRgbF(0.02f, 0.02f, 0.02f));
        QCOMPARE(dark.selectedInk, MushafPalette::gold());
        QCOMPARE(dark.markerSelected, QColor::fromRgbF(0.95f, 0.58f, 0.45f));
        // QColor stores its channels as integers, so 0.35 does not come back exactly and needs a
        // tolerance.
        QVERIFY(qAbs(dark.frame.alphaF() - 0.35f) < 0.005f);
    }

    void cardTexts()
    {
        QCOMPARE(QuranCardLogic::title(QString(), 36), u"Surah 36"_s);
        QCOMPARE(QuranCardLogic::title(u"Ya-Sin"_s, 36), u"Ya-Sin"_s);
        QCOMPARE(QuranCardLogic::ayahLine(5, std::nullopt), u"Ayah 5"_s);
        QCOMPARE(QuranCardLogic::ayahLine(5, qint64(83)), u"Ayah 5 of 83"_s);
        // The tooltip rounds to whole percent with halves going up, 12.5 to 13, whereas the
        // reader's line below keeps one decimal, 12.54 to 12.5.
        QCOMPARE(QuranCardLogic::positionTooltip(12.5), u"13% through the whole Quran"_s);
        QCOMPARE(QuranCardLogic::positionTooltip(0), u"0% through the whole Quran"_s);
        QCOMPARE(QuranCardLogic::arabicName(QString()), u"\u0633\u064F\u0648\u0631\u064E\u0629\u064C"_s);
        QCOMPARE(QuranReaderLogic::positionLine(12.54, QLocale(QLocale::English)),
                 u"12.5% through the Quran"_s);
        QCOMPARE(QuranReaderLogic::positionLine(std::nullopt, QLocale(QLocale::English)), QString());
    }

    void readingFigures()
    {
        const QList<QuranPageAyah> page{quranAyah(1, u"a"_s, 1, 8), quranAyah(2, u"b"_s, 1, std::nullopt)};
        // The position comes from the global number, so it needs a loaded ayah that has one. Ayah
        // 2 is loaded without it and ayah 3 is not loaded, and both give no value.
        QCOMPARE(QuranCardLogic::position(page, 1), std::optional<double>(QuranReading::position(8)));
        QVERIFY(!QuranCardLogic::position(page, 2));
        QVERIFY(!QuranCardLogic::position(page, 3));
        // The surah list's length first, else the loaded ayahs', else none.
        const QList<QuranSurah> surahs{QuranSurah{.number = 2, .numberOfAyahs = 286}};
        QCOMPARE(QuranCardLogic::ayahCount(surahs, 2, page), std::optional<qint64>(286));
        QCOMPARE(QuranCardLogic::ayahCount(surahs, 3, page), std::optional<qint64>(2));
        QVERIFY(!QuranCardLogic::ayahCount(surahs, 3, {}));
    }

    void pickers()
    {
        const QList<QuranChoice> standIns = QuranReaderLogic::surahChoices({});
        // With no surah list the picker still offers all 114 by number. Index 35 is surah 36, as
        // the list counts from 0.
        QCOMPARE(standIns.size(), 114);
        QCOMPARE(standIns[35], (QuranChoice{u"36"_s, u"36. Surah 36"_s}));
        const QList<QuranChoice> loaded =
            QuranReaderLogic::surahChoices({QuranSurah{.number = 1, .englishName = u"Al-Faatiha"_s}});
        // A loaded list replaces the numbered entries altogether; it is not filled up to 114.
        QCOMPARE(loaded, (QList<QuranChoice>{{u"1"_s, u"1. Al-Faatiha"_s}}));
        QCOMPARE(QuranReaderLogic::choiceIndex(standIns, u"36"_s), 35);
        QCOMPARE(QuranReaderLogic::pageChoices(), (QStringList{u"Black page, white text"_s, u"Parchment"_s}));
        QCOMPARE(QuranReaderLogic::translationChoices().first().value, u"en.asad"_s);
        QCOMPARE(QuranReaderLogic::reciterTitle(u"ar.husary"_s), u"Mahmoud Al-Husary"_s);
        // The box height is kept between 18 and 84, so no text still leaves a line's room and long
        // text can't push the page away.
        QCOMPARE(QuranReaderLogic::translationBoxHeight(0), 18.0);
        QCOMPARE(QuranReaderLogic::translationBoxHeight(200), 84.0);
        QVERIFY(QuranReaderLogic::isBookmarked({u"2:255"_s}, 2, 255));
        // The whole key has to match: "2:25" is the beginning of "2:255" but is another ayah.
        QVERIFY(!QuranReaderLogic::isBookmarked({u"2:255"_s}, 2, 25));
    }
};

} // namespace QuranViewLogicTest

QTEST_APPLESS_MAIN(QuranViewLogicTest::tst_QuranViewLogic)
#include "tst_QuranViewLogic.moc"
