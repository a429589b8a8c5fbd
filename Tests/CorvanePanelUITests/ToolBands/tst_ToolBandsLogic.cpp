// The tool bands' texts, choices and geometry, as tables.
#include "CorvanePanelUI/Bands/Dictionary/DictionaryBandModel.h"
#include "CorvanePanelUI/Bands/Tools/ToolBandsLogic.h"
#include "CorvanePanelUI/Bands/Translate/TranslateBandModel.h"

#include "CorvaneModels/Information/FeedItem.h"
#include "CorvaneModels/Information/StarDictInfo.h"
#include "CorvaneModels/Information/TranslationLanguage.h"

#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace ToolBandsLogicTest {

namespace {

// Returned as an optional so that it fits the table column and setDictionaryInfo unchanged. The
// codes run MS to EN, so a reversed direction reads EN→MS.
std::optional<StarDictInfo> toolLogicDictionary()
{
    StarDictInfo info;
    info.bookName = u"Kamus"_s;
    info.wordCount = 12345;
    info.sourceCode = u"MS"_s;
    info.targetCode = u"EN"_s;
    return info;
}

} // namespace

class tst_ToolBandsLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the data functions and tests. Expected texts such as "12,345", "Mar 3" and "1.5
    // kB" are English formatting, so the default locale is fixed here and does not follow the
    // machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void dictionaryStatus_data()
    {
        QTest::addColumn<bool>("building");
        QTest::addColumn<std::optional<QString>>("message");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("query");
        QTest::addColumn<std::optional<StarDictInfo>>("info");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("showsEntries");

        const std::optional<StarDictInfo> info = toolLogicDictionary();
        // Empty values get typed names because a table cell must have exactly its column's type; a
        // bare std::nullopt would not match the optional columns.
        const std::optional<StarDictInfo> none;
        const std::optional<QString> noMessage;
        QTest::newRow("nothing chosen") << false << noMessage << 0 << QString() << none << false
                                        << u"Add a StarDict folder in Workspace to start looking up words."_s << false;
        QTest::newRow("summary grouped") << false << noMessage << 0 << QString() << info << false
                                         << u"Kamus · 12,345 entries"_s << false;
        // The query is quoted with its spaces kept, so " x " leaves two spaces before the x and
        // one before the full stop.
        QTest::newRow("no entry as typed") << false << noMessage << 0 << u" x "_s << info << false
                                           << u"No entry for  x ."_s << false;
        // With entries to list, the status line is empty and the list takes its place.
        QTest::newRow("entries") << false << noMessage << 3 << u"rumah"_s << info << false << QString() << true;
        // A message hides the entries: three are present, yet showsEntries is false.
        QTest::newRow("message over entries") << false << std::optional(u"Add a StarDict folder."_s) << 3 << u"a"_s
                                              << none << false << u"Add a StarDict folder."_s << false;
        // Building outranks everything else: a message, three entries and a query are all present,
        // and the index text still wins.
        QTest::newRow("building over all") << true << std::optional(u"m"_s) << 3 << u"a"_s << info << true
                                           << u"Building EN→MS index…"_s << false;
        // Without a dictionary there are no codes to name, so the bare arrow stands for the
        // direction, pointing left when reversed.
        QTest::newRow("building without a dictionary") << true << noMessage << 0 << u"a"_s << none << true
                                                       << u"Building ← index…"_s << false;
    }
    void dictionaryStatus()
    {
        QFETCH(bool, building);
        QFETCH(std::optional<QString>, message);
        QFETCH(int, entries);
        QFETCH(QString, query);
        QFETCH(std::optional<StarDictInfo>, info);
        QFETCH(bool, reversed);
        QFETCH(QString, status);
        QFETCH(bool, showsEntries);
        // Both functions take the same building, message and entries values and have to agree, or
        // the band would show a status and a list together.
        QCOMPARE(ToolBandsLogic::dictionaryStatus(building, message, entries, query, info, reversed), status);
        QCOMPARE(ToolBandsLogic::showsEntries(building, message, entries), showsEntries);
    }

    // The bands' view models follow their states.
    void dictionaryModelFollowsItsState()
    {
        DictionaryState state;
        DictionaryBandModel model;
        model.setState(&state);
        // Before a dictionary is set the label is the arrow alone; the codes appear once the info
        // arrives.
        QCOMPARE(model.directionLabel(), u"→"_s);
        QCOMPARE(model.status(), u"Add a StarDict folder in Workspace to start looking up words."_s);
        state.setDictionaryInfo(toolLogicDictionary());
        state.setDictionaryReversed(true);
        QCOMPARE(model.directionLabel(), u"EN→MS"_s);
        QCOMPARE(model.placeholder(), ToolBandsLogic::dictionaryPlaceholder(true));
        // Only the building flag changes here, so the new status shows that the model follows that
        // flag by itself.
        state.setDictionaryBuilding(true);
        QCOMPARE(model.status(), u"Building EN→MS index…"_s);
        QVERIFY(!model.showsEntries());
    }

    void translateModelNamesTheChosenLanguages()
    {
        TranslateState state;
        state.setTranslateLanguages({{u"en"_s, u"English"_s}, {u"ms"_s, u"Malay"_s}});
        TranslateBandModel model;
        model.setState(&state);
        // Neither language has been chosen yet: the defaults are automatic detection for the
        // source and English for the target.
        QCOMPARE(model.sourceName(), u"Auto detect"_s);
        QCOMPARE(model.targetName(), u"English"_s);
        state.setTranslateSource(u"ms"_s);
        // A code missing from the language list is shown in capitals, so the field does not go
        // blank.
        state.setTranslateTarget(u"zz"_s);
        QCOMPARE(model.sourceName(), u"Malay"_s);
        QCOMPARE(model.targetName(), u"ZZ"_s);
    }

    void speedTexts_data()
    {
        QTest::addColumn<double>("mbps");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("gauge");
        QTest::addColumn<double>("needle");
        QTest::addColumn<double>("arcEnd");

        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The gauge shows a dash for zero where the rate text shows "0.0". The needle rests at
        // -117 degrees and the arc ends at its start, 0.12.
        QTest::newRow("zero") << 0.0 << u"0.0"_s << u"–"_s << -117.0 << 0.12;
        // Full scale is 500, the needle sweeps 234 degrees and the arc covers 0.76. For 9.4 the
        // fraction is 0.0188, which gives a needle near -112.6 and an arc end near 0.1343.
        QTest::newRow("9.4") << 9.4 << u"9.4"_s << u"9.4"_s << 9.4 / 500 * 234 - 117 << 0.12 + 0.76 * 9.4 / 500;
        QTest::newRow("12.3 has no fraction") << 12.3 << u"12"_s << u"12"_s << 12.3 / 500 * 234 - 117
                                              << 0.12 + 0.76 * 12.3 / 500;
        QTest::newRow("half scale straight up") << 250.0 << u"250"_s << u"250"_s << 0.0 << 0.5;
        // The fraction stops at 1, so the needle stays at 117 and the arc at 0.88 while the texts
        // still show the real 940.
        QTest::newRow("above full scale") << 940.0 << u"940"_s << u"940"_s << 117.0 << 0.88;
        QTest::newRow("negative") << -3.0 << u"-3.0"_s << u"–"_s << -117.0 << 0.12;
        // NaN fails every ordered comparison, so it needs its own row: it has to end as an empty
        // gauge and must not reach the needle or arc.
        QTest::newRow("undefined") << nan << u"0.0"_s << u"–"_s << -117.0 << 0.12;
    }
    void speedTexts()
    {
        QFETCH(double, mbps);
        QFETCH(QString, rate);
        QFETCH(QString, gauge);
        QFETCH(double, needle);
        QFETCH(double, arcEnd);
        QCOMPARE(ToolBandsLogic::rateText(mbps), rate);
        QCOMPARE(ToolBandsLogic::gaugeText(mbps), gauge);
        // Needle and arc are computed from one shared fraction, so they cannot disagree about the
        // reading. The tolerance allows for rounding in floating-point arithmetic.
        const double fraction = ToolBandsLogic::gaugeFraction(mbps);
        QVERIFY(qAbs(ToolBandsLogic::needleAngle(fraction) - needle) < 1e-9);
        QVERIFY(qAbs(ToolBandsLogic::arcEnd(fraction) - arcEnd) < 1e-9);
    }

    void pingAndPhase_data()
    {
        QTest::addColumn<double>("ping");
        QTest::addColumn<QString>("text");
        // A ping of 0 means no measurement and shows a dash; other values are rounded to whole
        // milliseconds, 23.5 to 24 and 8.4 to 8.
        QTest::newRow("none") << 0.0 << u"PING  –"_s;
        QTest::newRow("half away from zero") << 23.5 << u"PING  24 ms"_s;
        QTest::newRow("below half") << 8.4 << u"PING  8 ms"_s;
    }
    void pingAndPhase()
    {
        QFETCH(double, ping);
        QFETCH(QString, text);
        QCOMPARE(ToolBandsLogic::pingText(ping), text);
        // These phase checks use no column, so they simply repeat for each ping row.
        QCOMPARE(ToolBandsLogic::phaseLabel(u"failed"_s), u"RETRY"_s);
        QCOMPARE(ToolBandsLogic::phaseLabel(u"done"_s), u"COMPLETE"_s);
        QVERIFY(!ToolBandsLogic::isRunning(u"done"_s));
        QVERIFY(ToolBandsLogic::isRunning(u"locating"_s));
    }

    void feedRows()
    {
        QList<FeedItem> items;
        const QStringList links{u"https://example.org/1"_s, u"http://example.org/2"_s, u"file:///etc/passwd"_s,
                                u"javascript:alert(1)"_s, u"https://example.org/5"_s};
        // The title takes the link's last character, so the first item becomes "T1". Noon UTC
        // keeps the day at March 3 in local zones from UTC-12 to just short of UTC+12.
        for (const QString &link : links)
            items.append({link, u"T"_s + link.right(1), QUrl(link), QDateTime(QDate(2026, 3, 3), QTime(12, 0), Qt::UTC)});
        const QList<FeedRow> rows = ToolBandsLogic::feedRows(items);
        // Five items go in and four rows come out: the list is cut after the fourth, and the order
        // is kept.
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).link, u"https://example.org/1"_s);
        QCOMPARE(rows.at(1).link, u"http://example.org/2"_s);
        // Links from the feed that are no web address are never handed on.
        QCOMPARE(rows.at(2).link, QString());
        // The row itself stays in the list with an empty link, so a bad link costs the reader no
        // headline.
        QCOMPARE(rows.at(3).link, QString());
        QCOMPARE(rows.at(0).date, u"Mar 3"_s);
        QCOMPARE(rows.at(0).title, u"T1"_s);
    }

    void feedTexts()
    {
        QCOMPARE(ToolBandsLogic::feedTitle(u"News"_s, true), u"News"_s);
        // Without a title the loading flag decides between the two placeholders; with one, as
        // above, the flag does not matter.
        QCOMPARE(ToolBandsLogic::feedTitle({}, true), u"Loading…"_s);
        QCOMPARE(ToolBandsLogic::feedTitle({}, false), u"No feed"_s);
        QVERIFY(!ToolBandsLogic::canLoadFeed(u" \t "_s));
        QVERIFY(ToolBandsLogic::canLoadFeed(u" \n "_s));
        QVERIFY(ToolBandsLogic::canLoadFeed(u"a"_s));
    }

    void translateLayoutAndNames()
    {
        // The compact layout ends at a width of exactly 360.
        QVERIFY(ToolBandsLogic::isCompactTranslate(359));
        QVERIFY(!ToolBandsLogic::isCompactTranslate(360));
        // Of a height of 196, the compact layout keeps 80 for other parts and the wide one 66,
        // leaving 116 and 130.
        QCOMPARE(ToolBandsLogic::translatePanelsHeight(196, true), 116.0);
        QCOMPARE(ToolBandsLogic::translatePanelsHeight(196, false), 130.0);
        // 60 - 66 would be negative, so the height is held at 0.
        QCOMPARE(ToolBandsLogic::translatePanelsHeight(60, false), 0.0);
        // Two stacked panels share the height after a gap of 8: (116 - 8) / 2 = 54. A height of 4
        // is less than the gap and gives 0.
        QCOMPARE(ToolBandsLogic::stackedPanelHeight(116), 54.0);
        QCOMPARE(ToolBandsLogic::stackedPanelHeight(4), 0.0);
        const QList<TranslationLanguage> languages{{u"en"_s, u"English"_s}};
        // The last argument says whether automatic detection is a valid choice; when it is not,
        // "auto" is treated like any unknown code and put in capitals.
        QCOMPARE(ToolBandsLogic::languageName(u"auto"_s, languages, true), u"Auto detect"_s);
        QCOMPARE(ToolBandsLogic::languageName(u"auto"_s, languages, false), u"AUTO"_s);
        QCOMPARE(ToolBandsLogic::languageName(u"en"_s, languages, false), u"English"_s);
        QCOMPARE(ToolBandsLogic::languageName(u"zz"_s, languages, true), u"ZZ"_s);
    }

    void airDropFiles()
    {
        QTemporaryDir folder;
        const auto make = [&](const QString &name, int bytes) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(bytes, 'x'));
        };
        make(u"a.b.txt"_s, 1500);
        make(u"empty.png"_s, 0);
        const QUrl named = QUrl::fromLocalFile(folder.filePath(u"a.b.txt"_s));
        const QUrl empty = QUrl::fromLocalFile(folder.filePath(u"empty.png"_s));
        const QUrl missing = QUrl::fromLocalFile(folder.filePath(u"gone"_s));
        const QList<AirDropTile> tiles = ToolBandsLogic::airDropTiles({named, empty, missing});
        // Only the last suffix is dropped from the display name, so "a.b.txt" becomes "a.b".
        QCOMPARE(tiles.at(0).name, u"a.b"_s);
        QCOMPARE(tiles.at(0).fileName, u"a.b.txt"_s);
        QCOMPARE(tiles.at(0).url, named);
        // Sizes use decimal units: 1500 bytes are 1.5 kB. An empty file shows its suffix in place
        // of a size, and a missing one shows nothing.
        QCOMPARE(tiles.at(0).size, u"1.5 kB"_s);
        QCOMPARE(tiles.at(1).size, u"PNG"_s);
        QCOMPARE(tiles.at(2).size, QString());
        // The total is 1500 + 0 bytes. When the sum is 0, as in the next check, the size part is
        // left out.
        QCOMPARE(ToolBandsLogic::airDropSummary({named, empty}), u"2 items · 1.5 kB"_s);
        QCOMPARE(ToolBandsLogic::airDropSummary({empty, missing}), u"2 items"_s);
        QCOMPARE(ToolBandsLogic::sendAccessibleName({empty}), u"Send 1 item with AirDrop, 1 items"_s);
        QCOMPARE(ToolBandsLogic::files({named, QUrl(u"https://x.org/a"_s)}), QList<QUrl>{named});
        // Only the first URL is considered: a web address there gives an empty result even though
        // a local file follows. files(), in contrast, filters the whole list.
        QCOMPARE(ToolBandsLogic::firstFile({QUrl(u"https://x.org/a"_s), named}), QUrl());
    }

    void converterTexts()
    {
        QCOMPARE(ToolBandsLogic::qualityText(90), u"90%"_s);
        // The fraction is cut off, not rounded: 72.9 reads 72%.
        QCOMPARE(ToolBandsLogic::qualityText(72.9), u"72%"_s);
        QVERIFY(ToolBandsLogic::isLossy(u"jpeg"_s));
        QVERIFY(!ToolBandsLogic::isLossy(u"png"_s));
        QCOMPARE(ToolBandsLogic::imageFormats().size(), 5);
        QCOMPARE(ToolBandsLogic::formatName(u"heic"_s), u"HEIC"_s);
    }
};

} // namespace ToolBandsLogicTest

QTEST_MAIN(ToolBandsLogicTest::tst_ToolBandsLogic)
#include "tst_ToolBandsLogic.moc"
