/*
 * Pins down which QML view each band module gets and how tall the band is. The height depends on
 * the module, a chosen lyrics step, lyrics focus, an open PDF and whether the band has nothing set
 * up. Each answer is checked through the functions taking ModuleID and, in part, through the entry
 * points taking Module::ID. The last test also compares the heights with what DisplayMetrics adds
 * to the panel frame, since a difference between the two would cut off a band or leave a gap.
 */
#include "CorvanePanelUI/Bands/BandViewLogic.h"
#include "CorvaneModels/Geometry/DisplayMetrics.h"
#include "CorvanePlatform/Json/RawEnum.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace BandViewLogicTest {

/// Each band module's view and height, and what a chosen height step does.
class tst_BandViewLogic : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the one ending in _data fills a table, and its partner then
    // runs once per row, fetching the columns by their exact names and types.
    void everyBandHasItsViewAndHeight_data();
    void everyBandHasItsViewAndHeight();
    void lyricsSteps_data();
    void lyricsSteps();
    void theQmlEntryPointsReadTheModuleEnumeration();
    void aBandWithNothingSetUpTakesItsEmptyHeight_data();
    void aBandWithNothingSetUpTakesItsEmptyHeight();
};

void tst_BandViewLogic::everyBandHasItsViewAndHeight_data()
{
    QTest::addColumn<ModuleID>("module");
    QTest::addColumn<QString>("view");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("withPdfOpen");
    // A negative withPdfOpen means an open PDF makes no difference, so the normal height is used
    // for both columns. The OCR row becomes 150 and 150, while the PDF editor passes 570 and
    // becomes 164 and 570.
    const auto row = [](ModuleID module, const char *view, double height, double withPdfOpen = -1) {
        QTest::newRow(qPrintable(toRaw(module)))
            << module << QString::fromLatin1(view) << height << (withPdfOpen < 0 ? height : withPdfOpen);
    };
    row(ModuleID::shortcuts, "ShortcutsBand", 116);
    row(ModuleID::aiUsage, "AIBalanceBand", 158);
    row(ModuleID::workflows, "DeliveryBand", 112);
    row(ModuleID::clickUp, "ClickUpBand", 112);
    row(ModuleID::dictionary, "DictionaryBand", 88);
    row(ModuleID::lyrics, "LyricsBand", 65);
    row(ModuleID::devTools, "DevToolsBand", 132);
    row(ModuleID::ocr, "OCRBand", 150);
    row(ModuleID::speedtest, "SpeedTestBand", 150);
    row(ModuleID::translate, "TranslateBand", 196);
    row(ModuleID::imageConverter, "ImageConverterBand", 180);
    row(ModuleID::pdfEditor, "PDFQuickEditBand", 164, 570);
    row(ModuleID::audioRecorder, "RecorderBand", 176);
    row(ModuleID::airdrop, "AirDropBand", 112);
    row(ModuleID::rss, "RSSBand", 176);
    row(ModuleID::bigCalendar, "BigCalendarBand", 236);
    row(ModuleID::googleAnalytics, "GoogleAnalyticsBand", 168);
    row(ModuleID::smartHome, "SmartHomeBand", 150);
    // These modules have no band: the view name is empty and the height 0.
    row(ModuleID::computerAgent, "", 0);
    row(ModuleID::agentStatus, "", 0);
    row(ModuleID::calendar, "", 0);
    row(ModuleID::quran, "", 0);
}

void tst_BandViewLogic::everyBandHasItsViewAndHeight()
{
    QFETCH(ModuleID, module);
    QFETCH(QString, view);
    QFETCH(double, height);
    QFETCH(double, withPdfOpen);
    QCOMPARE(BandViewLogic::viewName(module), view);
    QCOMPARE(BandViewLogic::height(module, std::nullopt, false, false), height);
    // The last argument says a PDF is open. It is passed for every module, so a band other than
    // the PDF editor that reacted to it would fail.
    QCOMPARE(BandViewLogic::height(module, std::nullopt, false, true), withPdfOpen);
    // A chosen step counts for the lyrics band only.
    if (module != ModuleID::lyrics)
        QCOMPARE(BandViewLogic::height(module, 300.0, false, false), height);
}

// Focus raises the lyrics band to at least 112: a chosen 65 becomes 112, but 160 stays 160. With
// no chosen step the height is 65, or 112 in focus.
void tst_BandViewLogic::lyricsSteps_data()
{
    QTest::addColumn<std::optional<qreal>>("chosen");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<double>("height");
    QTest::newRow("65") << std::optional<qreal>(65) << false << 65.0;
    QTest::newRow("65 in focus") << std::optional<qreal>(65) << true << 112.0;
    QTest::newRow("112") << std::optional<qreal>(112) << false << 112.0;
    QTest::newRow("160 in focus") << std::optional<qreal>(160) << true << 160.0;
    QTest::newRow("none") << std::optional<qreal>() << false << 65.0;
    QTest::newRow("none in focus") << std::optional<qreal>() << true << 112.0;
}

void tst_BandViewLogic::lyricsSteps()
{
    QFETCH(std::optional<qreal>, chosen);
    QFETCH(bool, focus);
    QFETCH(double, height);
    QCOMPARE(BandViewLogic::height(ModuleID::lyrics, chosen, focus, false), height);
}

// These entry points take a flag and a number where height() takes an optional, so the number
// counts only when the flag is true.
void tst_BandViewLogic::theQmlEntryPointsReadTheModuleEnumeration()
{
    QCOMPARE(BandViewLogic::viewNameOf(Module::ID::Translate), u"TranslateBand"_s);
    QCOMPARE(BandViewLogic::viewNameOf(Module::ID::None), QString());
    QCOMPARE(BandViewLogic::heightOf(Module::ID::Lyrics, true, 160.0, false, false), 160.0);
    // The flag is false, so 160 is ignored and focus alone gives 112.
    QCOMPARE(BandViewLogic::heightOf(Module::ID::Lyrics, false, 160.0, true, false), 112.0);
    QCOMPARE(BandViewLogic::heightOf(Module::ID::PdfEditor, false, 0, false, true), 570.0);
    QCOMPARE(BandViewLogic::heightOf(Module::ID::None, true, 100.0, false, false), 0.0);
    // The cast makes a value from the table's count instead of a named module. It must give 0 like
    // None, even with a chosen height of 100.
    QCOMPARE(BandViewLogic::heightOf(static_cast<Module::ID>(EnumTable<ModuleID>::count), true, 100.0, false, false), 0.0);
}

void tst_BandViewLogic::aBandWithNothingSetUpTakesItsEmptyHeight_data()
{
    QTest::addColumn<ModuleID>("module");
    QTest::addColumn<TuyaState>("tuya");
    QTest::addColumn<CalendarState>("calendar");
    QTest::addColumn<bool>("hasRecordings");
    QTest::addColumn<bool>("recording");
    // Used twice by the test: as the expected answer of isUnconfigured() and as the input to the
    // height functions.
    QTest::addColumn<bool>("unconfigured");
    QTest::addColumn<double>("height");

    TuyaState none;
    // Connected, but with an error and no device: this still counts as nothing set up. While
    // loading, by contrast, the device list may yet fill, so the band keeps its full height.
    TuyaState refused;
    refused.connected = true;
    refused.status = u"Tuya is unreachable. Check your connection."_s;
    TuyaState loading;
    loading.connected = true;
    loading.busy = true;
    TuyaState lamp;
    lamp.devices = {TuyaDevice{.id = u"lamp"_s, .name = u"Lamp"_s}};
    const CalendarState notAsked;
    const CalendarState denied{CalendarState::Denied{}};
    const CalendarState checking{CalendarState::Checking{}};
    const CalendarState clear{CalendarState::Clear{}};

    // The columns a module should not depend on are often filled to mislead. The smart home rows
    // have calendar access and recordings, and the unconfigured calendar rows have a lamp, so
    // reading the wrong state would change the answer.
    QTest::newRow("smart home, nothing") << ModuleID::smartHome << none << clear << true << false << true << 92.0;
    QTest::newRow("smart home, connected, no device")
        << ModuleID::smartHome << refused << clear << true << false << true << 92.0;
    QTest::newRow("smart home, loading") << ModuleID::smartHome << loading << clear << true << false << false << 150.0;
    QTest::newRow("smart home, a device") << ModuleID::smartHome << lamp << clear << true << false << false << 150.0;
    QTest::newRow("big calendar, not asked")
        << ModuleID::bigCalendar << lamp << notAsked << true << false << true << 150.0;
    QTest::newRow("big calendar, refused") << ModuleID::bigCalendar << lamp << denied << true << false << true << 150.0;
    QTest::newRow("big calendar, checking")
        << ModuleID::bigCalendar << none << checking << false << false << false << 236.0;
    QTest::newRow("big calendar, access") << ModuleID::bigCalendar << none << clear << false << false << false << 236.0;
    QTest::newRow("voice memo, no memo") << ModuleID::audioRecorder << lamp << clear << false << false << true << 56.0;
    // A recording in progress is enough for the full 176, even before any memo exists.
    QTest::newRow("voice memo, recording")
        << ModuleID::audioRecorder << none << notAsked << false << true << false << 176.0;
    QTest::newRow("voice memo, memos") << ModuleID::audioRecorder << none << notAsked << true << false << false << 176.0;
    // The OCR band has no empty form and keeps 150 with every state bare; the calendar card is no
    // band and stays at 0.
    QTest::newRow("a band with no empty state") << ModuleID::ocr << none << notAsked << false << false << false << 150.0;
    QTest::newRow("a card") << ModuleID::calendar << none << notAsked << false << false << false << 0.0;
}

void tst_BandViewLogic::aBandWithNothingSetUpTakesItsEmptyHeight()
{
    QFETCH(ModuleID, module);
    QFETCH(TuyaState, tuya);
    QFETCH(CalendarState, calendar);
    QFETCH(bool, hasRecordings);
    QFETCH(bool, recording);
    QFETCH(bool, unconfigured);
    QFETCH(double, height);
    QCOMPARE(BandViewLogic::isUnconfigured(module, tuya, calendar, hasRecordings, recording), unconfigured);
    QCOMPARE(BandViewLogic::unconfiguredOf(Module::of(module), tuya, calendar, hasRecordings, recording), unconfigured);
    QCOMPARE(BandViewLogic::height(module, std::nullopt, false, false, unconfigured), height);
    QCOMPARE(BandViewLogic::heightOf(Module::of(module), false, 0, false, false, unconfigured), height);
    // The panel's window counts the band at the same height.
    const DisplayMetrics screen{QRectF(0, 0, 1512, 982), 0, 0, 756};
    PanelFrameRequest request{.expanded = true, .preferredWidth = 680, .showsLyrics = false, .extensionsHeight = 0};
    // The frame height before any of the tested bands is switched on. Subtracting it later leaves
    // just what the band adds, for instance 92 for a smart home with nothing set up.
    const qreal without = screen.panelFrame(request).height();
    // At most one of these flags becomes true per row. For the calendar card none does, so the
    // difference must be 0.
    request.showsSmartHome = module == ModuleID::smartHome;
    request.showsBigCalendar = module == ModuleID::bigCalendar;
    request.showsRecorder = module == ModuleID::audioRecorder;
    request.showsOCR = module == ModuleID::ocr;
    // The frame is told separately which bands are unconfigured; without this entry it would have
    // no sign from the request that the shorter height applies.
    if (unconfigured)
        request.unconfiguredBands = {module};
    QCOMPARE(screen.panelFrame(request).height() - without, height);
}

} // namespace BandViewLogicTest

// Only values are computed and compared here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(BandViewLogicTest::tst_BandViewLogic)
#include "tst_BandViewLogic.moc"
