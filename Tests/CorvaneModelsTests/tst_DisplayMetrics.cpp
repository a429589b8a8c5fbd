/*
 * Checks the arithmetic that places a panel at the top of a screen and the heights of the bands
 * stacked inside it. Expected rectangles are x, y, width and height with y growing upwards, so a
 * panel hanging from the top edge has y plus height equal to the screen's top. Small helpers build
 * the usual request, rows change some of its fields, and the table slots compare the result with
 * literal numbers. Band heights and notch rules are tested on their own first, then whole frames;
 * the last slot measures bands as a difference from a common base frame.
 */
#include "CorvaneModels/Geometry/DisplayMetrics.h"

#include <QtTest/QTest>

#include <limits>

namespace DisplayMetricsTest {

namespace {

// A 1512 x 982 screen at the origin with a 185 x 32 notch in its middle.
const DisplayMetrics notched{QRectF(0, 0, 1512, 982), 185, 32, 756};
// The same screen without a notch, as every Linux display reports it.
const DisplayMetrics plain{QRectF(0, 0, 1512, 982), 0, 0, 756};

struct ExpectedBand {
    ModuleID module;
    qreal height;
};

// Written out from the height table, independently of the implementation.
const ExpectedBand expectedBands[] = {
    {ModuleID::shortcuts, 116},      {ModuleID::aiUsage, 158},
    {ModuleID::workflows, 112},      {ModuleID::clickUp, 112},
    {ModuleID::airdrop, 112},        {ModuleID::dictionary, 88},
    {ModuleID::lyrics, 65},          {ModuleID::devTools, 132},
    {ModuleID::ocr, 150},            {ModuleID::speedtest, 150},
    {ModuleID::smartHome, 150},      {ModuleID::translate, 196},
    {ModuleID::imageConverter, 180}, {ModuleID::pdfEditor, 164},
    {ModuleID::audioRecorder, 176},  {ModuleID::rss, 176},
    {ModuleID::bigCalendar, 236},    {ModuleID::googleAnalytics, 168},
};

// A module absent from the table is expected to have height 0, which covers cards and bands that
// size themselves. Giving a module a fixed height therefore means adding it to the table as well,
// or the test over all modules fails.
qreal expectedBandHeight(ModuleID module)
{
    for (const ExpectedBand &band : expectedBands) {
        if (band.module == module)
            return band.height;
    }
    return 0;
}

// Leaves lyrics and cards at their defaults, which are on, so on the notched screen the panel is
// 32 + 78 + 65 + 131 = 306 high: top inset, media header, lyrics and cards.
PanelFrameRequest expanded(qreal preferredWidth = 680)
{
    return {.expanded = true, .preferredWidth = preferredWidth};
}

// Switches off lyrics and cards, leaving 32 + 78 = 110 under a notch and 78 on a plain screen.
PanelFrameRequest bare()
{
    return {.expanded = true, .preferredWidth = 680, .showsLyrics = false,
            .showsExtensions = false};
}

} // namespace

class tst_DisplayMetrics : public QObject {
    Q_OBJECT

private slots:
    void bandHeightOfEveryModule();
    void bandHeightFlags_data();
    void bandHeightFlags();
    void bandHeights_data();
    void bandHeights();

    void notchRules_data();
    void notchRules();
    void equalityIsExact();

    void panelFrame_data();
    void panelFrame();
    void eachBandAddsItsHeight_data();
    void eachBandAddsItsHeight();
};

void tst_DisplayMetrics::bandHeightOfEveryModule()
{
    for (ModuleID module : ModuleCatalog::allCases()) {
        QCOMPARE(DisplayMetrics::bandHeight(module), expectedBandHeight(module));
        // The first step has to be the height without flags. The list must not be empty, since
        // constFirst needs an element, so a module with no band height gives a list holding 0.
        QCOMPARE(DisplayMetrics::bandHeights(module).constFirst(), expectedBandHeight(module));
    }
}

void tst_DisplayMetrics::bandHeightFlags_data()
{
    QTest::addColumn<ModuleID>("module");
    QTest::addColumn<bool>("lyricsFocus");
    QTest::addColumn<bool>("pdfExpanded");
    QTest::addColumn<qreal>("height");

    // Focus takes lyrics from 65 to 112, and an open document takes the PDF editor from 164 to
    // 570. The other rows set a flag on a module it does not concern and expect the plain height.
    QTest::newRow("lyrics in focus") << ModuleID::lyrics << true << false << qreal(112);
    QTest::newRow("lyrics ignores the PDF flag") << ModuleID::lyrics << false << true << qreal(65);
    QTest::newRow("PDF editor with a document") << ModuleID::pdfEditor << false << true << qreal(570);
    QTest::newRow("PDF editor ignores focus") << ModuleID::pdfEditor << true << false << qreal(164);
    QTest::newRow("other band ignores both flags") << ModuleID::shortcuts << true << true << qreal(116);
    QTest::newRow("card with both flags") << ModuleID::calendar << true << true << qreal(0);
    QTest::newRow("self-sized agent band") << ModuleID::computerAgent << true << true << qreal(0);
}

void tst_DisplayMetrics::bandHeightFlags()
{
    QFETCH(ModuleID, module);
    QFETCH(bool, lyricsFocus);
    QFETCH(bool, pdfExpanded);
    QFETCH(qreal, height);
    QCOMPARE(DisplayMetrics::bandHeight(module, lyricsFocus, pdfExpanded), height);
}

void tst_DisplayMetrics::bandHeights_data()
{
    QTest::addColumn<ModuleID>("module");
    QTest::addColumn<QList<qreal>>("steps");

    // The steps run from the usual height through the focus height of 112 to a taller 160.
    QTest::newRow("lyrics has three steps") << ModuleID::lyrics << QList<qreal>{65, 112, 160};
    QTest::newRow("PDF editor, collapsed height only") << ModuleID::pdfEditor << QList<qreal>{164};
    QTest::newRow("card module") << ModuleID::calendar << QList<qreal>{0};
    QTest::newRow("agent status band") << ModuleID::agentStatus << QList<qreal>{0};
    QTest::newRow("big calendar") << ModuleID::bigCalendar << QList<qreal>{236};
}

void tst_DisplayMetrics::bandHeights()
{
    QFETCH(ModuleID, module);
    QFETCH(QList<qreal>, steps);
    QCOMPARE(DisplayMetrics::bandHeights(module), steps);
}

void tst_DisplayMetrics::notchRules_data()
{
    QTest::addColumn<qreal>("notchWidth");
    QTest::addColumn<qreal>("notchHeight");
    QTest::addColumn<bool>("hasHardwareNotch");
    QTest::addColumn<qreal>("topInset");

    // A hardware notch needs both sizes above 1, while the top inset looks at the height alone. So
    // 0 x 32 is no notch yet still yields an inset of 32, and a size of exactly 1 counts as
    // nothing.
    QTest::newRow("notch") << qreal(185) << qreal(32) << true << qreal(32);
    QTest::newRow("no notch") << qreal(0) << qreal(0) << false << qreal(0);
    QTest::newRow("inset without width") << qreal(0) << qreal(32) << false << qreal(32);
    QTest::newRow("one-point width") << qreal(1) << qreal(32) << false << qreal(32);
    QTest::newRow("one-point inset") << qreal(185) << qreal(1) << false << qreal(0);
    QTest::newRow("just over one point") << qreal(1.5) << qreal(1.5) << true << qreal(1.5);
    QTest::newRow("negative inset") << qreal(0) << qreal(-5) << false << qreal(0);
}

void tst_DisplayMetrics::notchRules()
{
    QFETCH(qreal, notchWidth);
    QFETCH(qreal, notchHeight);
    QFETCH(bool, hasHardwareNotch);
    QFETCH(qreal, topInset);

    const DisplayMetrics metrics{QRectF(0, 0, 1512, 982), notchWidth, notchHeight, 756};
    QCOMPARE(metrics.hasHardwareNotch(), hasHardwareNotch);
    QCOMPARE(DisplayMetrics::expandedTopInset(notchHeight), topInset);
}

void tst_DisplayMetrics::equalityIsExact()
{
    DisplayMetrics other = notched;
    QVERIFY(other == notched);

    // QRectF's own == would call these equal; screens that differ at all must not.
    other.frame.setWidth(1512 + 1e-9);
    QVERIFY(!(other == notched));

    // Starting again from notched keeps the changed width out of the next check, so the centre is
    // the only difference left.
    other = notched;
    other.centerX = 756.5;
    QVERIFY(!(other == notched));

    // The same rectangle described from its other corner.
    other = notched;
    // Going back by 1512 and 982 from the corner (1512, 982) covers the same area as the original
    // frame, so equality must not depend on the sign of the sizes.
    other.frame = QRectF(1512, 982, -1512, -982);
    QVERIFY(other == notched);
}

void tst_DisplayMetrics::panelFrame_data()
{
    QTest::addColumn<DisplayMetrics>("metrics");
    QTest::addColumn<PanelFrameRequest>("request");
    QTest::addColumn<QRectF>("frame");

    // Width is the notch plus 104 (185 + 104 = 289) and height is the notch plus 6 (38). Centring
    // on 756 gives x = 756 - 144.5 = 611.5, and y = 982 - 38 = 944. The preferred width plays no
    // part while collapsed.
    QTest::newRow("collapsed under a notch, width from the notch")
        << notched << PanelFrameRequest{.preferredWidth = 680} << QRectF(611.5, 944, 289, 38);
    QTest::newRow("expanded with lyrics and cards at their defaults")
        << notched << expanded() << QRectF(416, 676, 680, 306);
    QTest::newRow("expanded, only top inset and media header")
        << notched << bare() << QRectF(416, 872, 680, 110);

    QTest::newRow("no notch, collapsed")
        << plain << PanelFrameRequest{} << QRectF(646, 940, 220, 42);
    QTest::newRow("no notch, expanded has no top inset")
        << plain << expanded() << QRectF(416, 708, 680, 274);
    QTest::newRow("no notch, expanded bare")
        << plain << bare() << QRectF(416, 904, 680, 78);
    // An inset of 32 without a notch width is not a hardware notch, so panelFrame leaves it out:
    // the expanded height is 274, not 306, even though expandedTopInset(32) by itself gives 32.
    const DisplayMetrics insetOnly{QRectF(0, 0, 1512, 982), 0, 32, 756};
    QTest::newRow("inset without notch width, collapsed")
        << insetOnly << PanelFrameRequest{} << QRectF(646, 940, 220, 42);
    QTest::newRow("inset without notch width, expanded")
        << insetOnly << expanded() << QRectF(416, 708, 680, 274);

    // The lower limit for a collapsed width is 220 or the notch width, whichever is larger: 100
    // becomes 220 here and 300 under the wide notch below.
    QTest::newRow("compact width raised to the smallest width")
        << notched << PanelFrameRequest{.compactWidth = 100} << QRectF(646, 944, 220, 38);
    const DisplayMetrics wideNotch{QRectF(0, 0, 1512, 982), 300, 32, 756};
    QTest::newRow("wide notch raises the smallest width")
        << wideNotch << PanelFrameRequest{.compactWidth = 100} << QRectF(606, 944, 300, 38);
    QTest::newRow("wide notch, width from the notch")
        << wideNotch << PanelFrameRequest{} << QRectF(554, 944, 404, 38);
    // The upper limit leaves 16 points on each side: 1512 - 32 = 1480.
    QTest::newRow("compact width limited by the screen")
        << notched << PanelFrameRequest{.compactWidth = 5000} << QRectF(16, 944, 1480, 38);
    QTest::newRow("given compact width kept")
        << notched << PanelFrameRequest{.compactWidth = 400} << QRectF(556, 944, 400, 38);
    // 200 - 32 would leave 168, but the limit is held at 240, so the panel sticks out by 20 on
    // each side: x = 100 - 120 = -20.
    QTest::newRow("narrow screen still allows 240 points")
        << DisplayMetrics{QRectF(0, 0, 200, 600), 0, 0, 100}
        << PanelFrameRequest{.compactWidth = 5000} << QRectF(-20, 558, 240, 42);

    QTest::newRow("preferred width raised to 340")
        << notched << expanded(100) << QRectF(586, 676, 340, 306);
    QTest::newRow("preferred width limited by the screen")
        << notched << expanded(3000) << QRectF(16, 676, 1480, 306);

    // Negative padding is held at -6, so -20 gives 38 - 6 = 32, while a padding of 20 is added in
    // full and gives 58.
    QTest::newRow("padding below -6 lowers by 6, collapsed")
        << notched << PanelFrameRequest{.expandedHeightPadding = -20} << QRectF(611.5, 950, 289, 32);
    QTest::newRow("padding raises, collapsed")
        << notched << PanelFrameRequest{.expandedHeightPadding = 20} << QRectF(611.5, 924, 289, 58);
    // Rows keep a copy of what is streamed in, so changing the shared request afterwards leaves
    // earlier rows alone. A change does carry on into later rows until request is assigned afresh.
    PanelFrameRequest request = expanded();
    request.expandedHeightPadding = -20;
    QTest::newRow("padding below -6 lowers by 6, expanded")
        << notched << request << QRectF(416, 682, 680, 300);
    request.expandedHeightPadding = 20;
    QTest::newRow("padding raises, expanded") << notched << request << QRectF(416, 656, 680, 326);

    QTest::newRow("system event, collapsed")
        << notched << PanelFrameRequest{.systemEventHeight = 20} << QRectF(611.5, 924, 289, 58);
    request = expanded();
    request.systemEventHeight = 20;
    QTest::newRow("system event, expanded") << notched << request << QRectF(416, 656, 680, 326);

    request = expanded();
    request.quranFocused = true;
    // Twice 680 is 1360, centred at x = 756 - 680 = 76. The height is 800 in place of the stacked
    // sections, so y = 982 - 800 = 182.
    QTest::newRow("Quran: twice the preferred width")
        << notched << request << QRectF(76, 182, 1360, 800);
    request.systemEventHeight = 20;
    request.showsBigCalendar = true;
    request.extensionsHeight = 500;
    QTest::newRow("Quran ignores system event, bands and cards")
        << notched << request << QRectF(76, 182, 1360, 800);
    request = expanded(300);
    request.quranFocused = true;
    QTest::newRow("Quran: at least 680 wide") << notched << request << QRectF(416, 182, 680, 800);
    request.expandedHeightPadding = -20;
    QTest::newRow("Quran: padding counts") << notched << request << QRectF(416, 188, 680, 794);
    request = expanded();
    request.quranFocused = true;
    // Both sizes hit the screen here: the width is 1000 - 32 = 968, while the height may use the
    // full 600 with no margin.
    QTest::newRow("Quran on a small screen")
        << DisplayMetrics{QRectF(0, 0, 1000, 600), 0, 0, 500} << request
        << QRectF(16, 0, 968, 600);
    request = PanelFrameRequest{.quranFocused = true, .showsBigCalendar = true};
    QTest::newRow("collapsed ignores Quran and bands")
        << notched << request << QRectF(611.5, 944, 289, 38);

    request = expanded();
    request.showsExtensions = false;
    request.extensionsHeight = 50;
    // A given card height counts even with the cards switched off: 32 + 78 + 65 + 50 = 225. Lyrics
    // differ, as the next row shows: their given height is dropped while they are hidden, leaving
    // 32 + 78 + 131 = 241.
    QTest::newRow("card rows height counts without the cards flag")
        << notched << request << QRectF(416, 757, 680, 225);
    request = expanded();
    request.showsLyrics = false;
    request.lyricsHeight = 100;
    QTest::newRow("lyrics height ignored while lyrics hidden")
        << notched << request << QRectF(416, 741, 680, 241);
    request = expanded();
    request.showsLyricsFocus = true;
    request.lyricsHeight = 100;
    QTest::newRow("lyrics height wins over focus")
        << notched << request << QRectF(416, 641, 680, 341);
    request = expanded();
    request.showsLyricsFocus = true;
    QTest::newRow("lyrics focus without a height")
        << notched << request << QRectF(416, 629, 680, 353);
    request = expanded();
    request.showsExpandedCamera = true;
    // The cards' default grows from 131 to 210, which takes the total from 306 to 385. The to-do
    // flag has the same effect.
    QTest::newRow("enlarged camera enlarges the cards")
        << notched << request << QRectF(416, 597, 680, 385);
    request = expanded();
    request.showsExpandedTasks = true;
    QTest::newRow("to-do cards enlarge the cards")
        << notched << request << QRectF(416, 597, 680, 385);
    // The to-do flag is still set from the row above, so a total of 306 shows that the given 131
    // overrides the enlarged 210.
    request.extensionsHeight = 131;
    QTest::newRow("card rows height wins over the enlarged default")
        << notched << request << QRectF(416, 676, 680, 306);
    request = expanded();
    request.showsTrackDetails = true;
    // The header part goes from 78 to 146, so the total is 32 + 146 + 65 + 131 = 374.
    QTest::newRow("track details replace the media header")
        << notched << request << QRectF(416, 608, 680, 374);

    request = expanded();
    request.showsWorkflows = request.showsClickUp = request.showsOCR = true;
    request.showsImageConverter = request.showsPDFEditor = request.pdfEditorExpanded = true;
    request.showsSpeedTest = request.showsTranslate = request.showsRecorder = true;
    request.showsAirDrop = request.showsRSS = request.showsDictionary = true;
    request.showsShortcuts = request.showsDevTools = request.showsBigCalendar = true;
    request.showsAIBalance = request.showsGoogleAnalytics = request.showsSmartHome = true;
    // The bands add up to far more than 982, so the height is cut to the whole screen and y lands
    // on its lower edge.
    QTest::newRow("every band on is limited by the screen")
        << notched << request << QRectF(416, 0, 680, 982);
    QTest::newRow("every band on, offset screen")
        << DisplayMetrics{QRectF(100, 50, 1512, 982), 0, 0, 856} << request
        << QRectF(516, 50, 680, 982);

    // With a frame starting at (100, 50) the top edge is 50 + 982 = 1032, so the collapsed y is
    // 1032 - 42 = 990. Taking the frame's height alone as the top would be off by 50.
    const DisplayMetrics offset{QRectF(100, 50, 1512, 982), 0, 0, 856};
    QTest::newRow("offset screen, collapsed")
        << offset << PanelFrameRequest{} << QRectF(746, 990, 220, 42);
    QTest::newRow("offset screen, expanded")
        << offset << expanded() << QRectF(516, 758, 680, 274);
    const DisplayMetrics belowMain{QRectF(-1920, -1080, 1920, 1080), 0, 0, -960};
    QTest::newRow("screen left of and below the main screen")
        << belowMain << PanelFrameRequest{} << QRectF(-1070, -42, 220, 42);
    // The panel reaches 1355.5 + 289 = 1644.5, past the right edge at 1512, because its position
    // follows the given centre and is not clamped.
    const DisplayMetrics offCentre{QRectF(0, 0, 1512, 982), 185, 32, 1500};
    QTest::newRow("centred on the notch, not kept inside the screen")
        << offCentre << PanelFrameRequest{} << QRectF(1355.5, 944, 289, 38);
}

void tst_DisplayMetrics::panelFrame()
{
    QFETCH(DisplayMetrics, metrics);
    QFETCH(PanelFrameRequest, request);
    QFETCH(QRectF, frame);
    QCOMPARE(metrics.panelFrame(request), frame);
}

void tst_DisplayMetrics::eachBandAddsItsHeight_data()
{
    QTest::addColumn<PanelFrameRequest>("request");
    QTest::addColumn<qreal>("added");

    // Takes a pointer to one of the request's bool members, so a row can name the single flag it
    // turns on over the expanded defaults.
    const auto with = [](bool PanelFrameRequest::*flag) {
        PanelFrameRequest request = expanded();
        request.*flag = true;
        return request;
    };
    QTest::newRow("workflows") << with(&PanelFrameRequest::showsWorkflows) << qreal(112);
    QTest::newRow("ClickUp") << with(&PanelFrameRequest::showsClickUp) << qreal(112);
    QTest::newRow("OCR") << with(&PanelFrameRequest::showsOCR) << qreal(150);
    QTest::newRow("image converter") << with(&PanelFrameRequest::showsImageConverter) << qreal(180);
    QTest::newRow("PDF editor") << with(&PanelFrameRequest::showsPDFEditor) << qreal(164);
    PanelFrameRequest pdf = with(&PanelFrameRequest::showsPDFEditor);
    pdf.pdfEditorExpanded = true;
    QTest::newRow("PDF editor with a document") << pdf << qreal(570);
    QTest::newRow("document open but PDF band hidden")
        << with(&PanelFrameRequest::pdfEditorExpanded) << qreal(0);
    QTest::newRow("speed test") << with(&PanelFrameRequest::showsSpeedTest) << qreal(150);
    QTest::newRow("translate") << with(&PanelFrameRequest::showsTranslate) << qreal(196);
    QTest::newRow("recorder") << with(&PanelFrameRequest::showsRecorder) << qreal(176);
    QTest::newRow("AirDrop") << with(&PanelFrameRequest::showsAirDrop) << qreal(112);
    QTest::newRow("RSS") << with(&PanelFrameRequest::showsRSS) << qreal(176);
    QTest::newRow("dictionary") << with(&PanelFrameRequest::showsDictionary) << qreal(88);
    QTest::newRow("shortcuts") << with(&PanelFrameRequest::showsShortcuts) << qreal(116);
    QTest::newRow("developer tools") << with(&PanelFrameRequest::showsDevTools) << qreal(132);
    QTest::newRow("big calendar") << with(&PanelFrameRequest::showsBigCalendar) << qreal(236);
    QTest::newRow("AI balance") << with(&PanelFrameRequest::showsAIBalance) << qreal(158);
    QTest::newRow("Google Analytics") << with(&PanelFrameRequest::showsGoogleAnalytics) << qreal(168);
    QTest::newRow("smart home") << with(&PanelFrameRequest::showsSmartHome) << qreal(150);

    // A band with nothing set up yet adds its empty state's height, the one the deck lays it
    // out at; one without such a state, or one not shown, is not changed by being listed.
    const auto unconfigured = [&](bool PanelFrameRequest::*flag, ModuleID module) {
        PanelFrameRequest request = with(flag);
        request.unconfiguredBands = {module};
        return request;
    };
    // 150 becomes 92 here, and the next two rows go from 236 to 150 and from 176 to 56. OCR stays
    // at 150 because it has no empty state.
    QTest::newRow("smart home not set up")
        << unconfigured(&PanelFrameRequest::showsSmartHome, ModuleID::smartHome) << qreal(92);
    QTest::newRow("big calendar without access")
        << unconfigured(&PanelFrameRequest::showsBigCalendar, ModuleID::bigCalendar) << qreal(150);
    QTest::newRow("voice memo without memos")
        << unconfigured(&PanelFrameRequest::showsRecorder, ModuleID::audioRecorder) << qreal(56);
    QTest::newRow("a band without an empty state")
        << unconfigured(&PanelFrameRequest::showsOCR, ModuleID::ocr) << qreal(150);
    QTest::newRow("another band listed")
        << unconfigured(&PanelFrameRequest::showsBigCalendar, ModuleID::smartHome) << qreal(236);
    PanelFrameRequest hidden = expanded();
    hidden.unconfiguredBands = {ModuleID::smartHome, ModuleID::bigCalendar};
    QTest::newRow("listed but not shown") << hidden << qreal(0);
}

void tst_DisplayMetrics::eachBandAddsItsHeight()
{
    QFETCH(PanelFrameRequest, request);
    QFETCH(qreal, added);

    // Using the same screen and defaults cancels out inset, header, lyrics and cards. The base is
    // 306 and the tallest addition 570, which makes 876 and stays under the 982 limit; a row
    // adding more than 676 would be capped and fail here.
    const QRectF base = notched.panelFrame(expanded());
    const QRectF frame = notched.panelFrame(request);
    QCOMPARE(frame.height(), base.height() + added);
    // Still hanging from the screen's top edge.
    QCOMPARE(frame.y() + frame.height(), qreal(982));
}

} // namespace DisplayMetricsTest

// This main creates no application object, so nothing these tests call may depend on one.
QTEST_APPLESS_MAIN(DisplayMetricsTest::tst_DisplayMetrics)
#include "tst_DisplayMetrics.moc"
