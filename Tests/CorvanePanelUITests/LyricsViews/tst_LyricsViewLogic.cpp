/*
 * Checks the free-standing calculations behind the lyric views, passing plain numbers and strings
 * and comparing the results. Tables cover line sizes, the three visible slots, seek targets and
 * highlight colours; the other tests probe thresholds, resize handles and font families directly.
 * Many rows sit on or just beyond a limit, so a changed bound or comparison shows up as a failing
 * row.
 */
#include "CorvanePanelUI/Lyrics/LyricsViewLogic.h"
#include "CorvaneSharedUI/Colors/DeckAccent.h"

#include <QtCore/QSet>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LyricsViewLogicTest {

/// The lyric views' numbers: line sizes by card width, the three slots, the seek target, the
/// band's layout thresholds, the highlight colour and the font family.
class tst_LyricsViewLogic : public QObject
{
    Q_OBJECT

private slots:
    void lineSizes_data();
    void lineSizes();
    void threeSlots_data();
    void threeSlots();
    void doubleClickSeeksSoTheLineIsActive_data();
    void doubleClickSeeksSoTheLineIsActive();
    void bandLayoutAndRing();
    void resizeHandlesCoverEdgesAndCorners();
    void highlightColor_data();
    void highlightColor();
    void fontFamilies();
};

void tst_LyricsViewLogic::lineSizes_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<double>("active");
    QTest::addColumn<double>("other");
    QTest::addColumn<double>("activeHeight");

    // The scale is the width divided by 720, held between 0.72 and 1.35, and the other lines get
    // 0.52 of the active size but at least 13. At 400 wide, 400 / 720 = 0.56 becomes 0.72: 32 ×
    // 0.72 = 23.04 for the active line, and 23.04 × 0.52 = 11.98 is raised to 13.
    QTest::newRow("720 wide, 32") << 720.0 << 32.0 << 32.0 << 16.64 << 42.0;
    QTest::newRow("400 wide: scale held at 0.72") << 400.0 << 32.0 << 23.04 << 13.0 << 42.0;
    QTest::newRow("972 wide: scale 1.35") << 972.0 << 32.0 << 43.2 << 22.464 << 42.0;
    QTest::newRow("1400 wide: scale held at 1.35") << 1400.0 << 32.0 << 43.2 << 22.464 << 42.0;
    QTest::newRow("18 at the widest: other lines at the 13 minimum") << 1400.0 << 18.0 << 24.3 << 13.0 << 42.0;
    QTest::newRow("52: active height held at 66") << 720.0 << 52.0 << 52.0 << 27.04 << 66.0;
}

void tst_LyricsViewLogic::lineSizes()
{
    QFETCH(double, width);
    QFETCH(double, fontSize);
    QFETCH(double, active);
    QFETCH(double, other);
    QFETCH(double, activeHeight);
    QVERIFY(qFuzzyCompare(LyricsViewLogic::lineFontSize(fontSize, width, true), active));
    QVERIFY(qFuzzyCompare(LyricsViewLogic::lineFontSize(fontSize, width, false), other));
    // The minimum height takes the unscaled font size and no width, so a row's minimum does not
    // change while the card is resized. The active line's stays within 42 and 66.
    QCOMPARE(LyricsViewLogic::lineMinimumHeight(fontSize, true), activeHeight);
    QCOMPARE(LyricsViewLogic::lineMinimumHeight(fontSize, false), 22.0);
}

void tst_LyricsViewLogic::threeSlots_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("upcoming");
    QTest::addColumn<QList<bool>>("shown"); // slots active − 1, active, active + 1

    QTest::newRow("first line: the previous slot is empty") << 0 << 5 << true << QList<bool>{false, true, true};
    QTest::newRow("last line: the next slot is empty") << 4 << 5 << true << QList<bool>{true, true, false};
    QTest::newRow("upcoming off: no next line") << 2 << 5 << false << QList<bool>{true, true, false};
    QTest::newRow("a single line") << 0 << 1 << true << QList<bool>{false, true, false};
}

void tst_LyricsViewLogic::threeSlots()
{
    QFETCH(int, active);
    QFETCH(int, count);
    QFETCH(bool, upcoming);
    QFETCH(QList<bool>, shown);
    // k runs over the slots before, at and after the active line. With the first line active the
    // loop asks for index -1, and with the last one for an index equal to the count; both must
    // answer false.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(LyricsViewLogic::slotShowsLine(active - 1 + k, active, count, upcoming), shown.at(k));
    // An empty slot keeps its place: 22 points, or the active line's room (38…62) in its own.
    QCOMPARE(LyricsViewLogic::spacerHeight(active - 1, active, 32), 22.0);
    // The active slot's room is 1.18 times the font size before the limits apply: 40 gives 47.2,
    // 18 gives 21.24 and is raised to 38, 60 gives 70.8 and is cut to 62.
    QVERIFY(qFuzzyCompare(LyricsViewLogic::spacerHeight(active, active, 40), 47.2));
    QCOMPARE(LyricsViewLogic::spacerHeight(active, active, 18), 38.0);
    QCOMPARE(LyricsViewLogic::spacerHeight(active, active, 60), 62.0);
}

void tst_LyricsViewLogic::doubleClickSeeksSoTheLineIsActive_data()
{
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("target");
    // The timing adds the offset to the position, so the target subtracts it: 12.0 - 0.5 = 11.5,
    // and playing from there counts as 12.0 again.
    QTest::newRow("12.0 with +0.5") << 12.0 << 0.5 << 11.5;
    // 0.3 - 0.5 would be negative and is held at 0. The line is still active there, since 0 + 0.5
    // is past 0.3.
    QTest::newRow("0.3 with +0.5: never before the start") << 0.3 << 0.5 << 0.0;
    QTest::newRow("12.0 with -1.5") << 12.0 << -1.5 << 13.5;
}

void tst_LyricsViewLogic::doubleClickSeeksSoTheLineIsActive()
{
    QFETCH(double, time);
    QFETCH(double, offset);
    QTEST(LyricsViewLogic::seekTarget(time, offset), "target");
}

void tst_LyricsViewLogic::bandLayoutAndRing()
{
    QVERIFY(!LyricsViewLogic::isFocusLayout(false, 65));
    // Both thresholds are inclusive: 112 switches the layout and 150 the text size, while a tenth
    // less does not. A true first argument gives the focus layout even at 65.
    QVERIFY(!LyricsViewLogic::isFocusLayout(false, 111.9));
    QVERIFY(LyricsViewLogic::isFocusLayout(false, 112));
    QVERIFY(LyricsViewLogic::isFocusLayout(true, 65));
    QVERIFY(!LyricsViewLogic::isLargeFocusText(149.9));
    QVERIFY(LyricsViewLogic::isLargeFocusText(150));
    // The arc is held between 0.03 and 1, so a sliver remains at zero. NaN passes through many
    // comparison-based clamps, which is why it is checked separately.
    QCOMPARE(LyricsViewLogic::pulseArc(0), 0.03);
    QCOMPARE(LyricsViewLogic::pulseArc(0.01), 0.03);
    QCOMPARE(LyricsViewLogic::pulseArc(0.5), 0.5);
    QCOMPARE(LyricsViewLogic::pulseArc(1.5), 1.0);
    QCOMPARE(LyricsViewLogic::pulseArc(qQNaN()), 0.03);
}

// Each edge and corner resizes once; the corners' squares sit where the edges' strips stop.
void tst_LyricsViewLogic::resizeHandlesCoverEdgesAndCorners()
{
    const QList<LyricsResizeHandle> handles = LyricsViewLogic::resizeHandles();
    QCOMPARE(handles.size(), 8);
    // A set drops duplicates, so eight entries prove that no edge combination occurs twice.
    QSet<int> edges;
    for (const LyricsResizeHandle &handle : handles)
        edges.insert(handle.edges);
    QCOMPARE(edges.size(), 8);
    // A negative position counts from the far side and a negative size is taken off the full
    // length. The left strip starts at 12 and is 24 shorter than the window, leaving 12 for the
    // corner at each end. The extra parentheses keep the macro from splitting the braces at their
    // commas.
    QCOMPARE(handles.at(0), (LyricsResizeHandle{Qt::LeftEdge, 0, 12, 6, -24, Qt::SizeHorCursor}));
    QCOMPARE(handles.at(3), (LyricsResizeHandle{Qt::BottomEdge, 12, -6, -24, 6, Qt::SizeVerCursor}));
    QCOMPARE(handles.at(5), (LyricsResizeHandle{Qt::BottomEdge | Qt::RightEdge, -12, -12, 12, 12, Qt::SizeFDiagCursor}));
    QCOMPARE(handles.at(7).shape, int(Qt::SizeBDiagCursor));
}

void tst_LyricsViewLogic::highlightColor_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QColor>("color");
    const QColor accent = deckAccent(ColorScheme::dark);
    const QColor blue = QColor::fromRgb(0x1E, 0x90, 0xFF);
    QTest::newRow("accent") << u"accent"_s << u"#1E90FF"_s << accent;
    QTest::newRow("white") << u"white"_s << QString() << QColor(Qt::white);
    QTest::newRow("custom #1E90FF") << u"custom"_s << u"#1E90FF"_s << blue;
    // Custom text is trimmed, its # is optional and the case of the digits does not matter.
    QTest::newRow("custom 1e90ff with spaces") << u"custom"_s << u"  1e90ff \n"_s << blue;
    QTest::newRow("custom with five digits") << u"custom"_s << u"#12345"_s << accent;
    // QColor itself would accept this name, so the custom value has to be checked as hex digits
    // before it is used. Unusable text falls back to the accent colour.
    QTest::newRow("custom with a word") << u"custom"_s << u"blue"_s << accent;
    QTest::newRow("an unknown choice") << u"rainbow"_s << u"#1E90FF"_s << accent;
}

void tst_LyricsViewLogic::highlightColor()
{
    QFETCH(QString, choice);
    QFETCH(QString, hex);
    QFETCH(QColor, color);
    // Comparing rgba() checks the 8-bit channels and ignores how the two QColor objects store
    // their colour.
    QCOMPARE(LyricsViewLogic::highlightColor(choice, hex).rgba(), color.rgba());
}

void tst_LyricsViewLogic::fontFamilies()
{
    QCOMPARE(LyricsViewLogic::fontFamily(u"monospaced"_s),
             QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    // The generic name is passed on unchanged for font matching to resolve, whereas the monospaced
    // choice is resolved to the system's fixed font here.
    QCOMPARE(LyricsViewLogic::fontFamily(u"serif"_s), u"serif"_s);
    QCOMPARE(LyricsViewLogic::fontFamily(u"default"_s), QGuiApplication::font().family());
    QCOMPARE(LyricsViewLogic::fontFamily(u"unknown"_s), QGuiApplication::font().family());
}

} // namespace LyricsViewLogicTest

// The font queries need a GUI application object, so this test uses QTEST_MAIN and not the guiless
// variant.
QTEST_MAIN(LyricsViewLogicTest::tst_LyricsViewLogic)
#include "tst_LyricsViewLogic.moc"
