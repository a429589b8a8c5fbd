#include "CorvanePanelUI/Cards/ColorPicker/ColorPickerCardLogic.h"
#include "CorvanePanelUI/Cards/KeepAwake/KeepAwakeCardLogic.h"
#include "CorvanePanelUI/Cards/KeepAwake/KeepAwakeCardModel.h"
#include "CorvanePanelUI/Cards/QuickToggles/QuickTogglesCardLogic.h"
#include "CorvanePanelUI/Cards/SystemStatus/SystemMonitorCardLogic.h"
#include "CorvanePanelUI/Cards/SystemStatus/SystemSampleHistory.h"
#include "CorvanePanelUI/Cards/SystemStatus/SystemSparklinePoints.h"
#include "CorvaneModels/Clipboard/KeepAwake.h"
#include "CorvaneServices/Desktop/QuickToggleState.h"
#include "CorvaneServices/Monitor/SystemSample.h"

#include <QtCore/QTimeZone>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SystemCardsLogicTest {

/// What the keep-awake, colour picker, quick toggles and system monitor cards show for the
/// model's values: countdown texts, swatch colours, tile states and the monitor's rows.
class tst_SystemCardsLogic : public QObject
{
    Q_OBJECT

private slots:
    void keepAwakeCountdown_data()
    {
        QTest::addColumn<std::optional<QDateTime>>("until");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("text");

        using Until = std::optional<QDateTime>;
        const QDateTime now(QDate(2026, 5, 1), QTime(10, 0), Qt::UTC);
        QTest::newRow("off") << Until() << false << u"Until off"_s;
        QTest::newRow("until turned off") << Until(KeepAwake::distantFuture()) << true << u"Until off"_s;
        QTest::newRow("90 minutes: hours") << Until(now.addSecs(5400)) << true << u"1:30:00"_s;
        QTest::newRow("59 minutes: minutes") << Until(now.addSecs(3540)) << true << u"59:00"_s;
        QTest::newRow("a second short of an hour") << Until(now.addMSecs(3599'400)) << true << u"59:59"_s;
        QTest::newRow("half a second rounds to even") << Until(now.addMSecs(2500)) << true << u"0:02"_s;
        QTest::newRow("past: zero") << Until(now.addSecs(-30)) << true << u"0:00"_s;
    }
    void keepAwakeCountdown()
    {
        QFETCH(std::optional<QDateTime>, until);
        QFETCH(bool, on);
        QFETCH(QString, text);
        const QDateTime now(QDate(2026, 5, 1), QTime(10, 0), Qt::UTC);
        QCOMPARE(KeepAwakeCardLogic::isOn(until), on);
        if (on)
            QCOMPARE(KeepAwakeCardLogic::remainingText(until, now), text);
        // The card's model tells the same over a real state at the same moment.
        KeepAwakeState state;
        state.setKeepAwakeUntil(until);
        KeepAwakeCardModel model;
        model.setNow(now);
        model.setState(&state);
        QCOMPARE(model.isOn(), on);
        if (on)
            QCOMPARE(model.remainingText(), text);
    }

    void keepAwakePresets()
    {
        const QList<KeepAwakePreset> presets = KeepAwakeCardLogic::presets();
        QCOMPARE(presets.size(), 3);
        QCOMPARE(presets.at(0), (KeepAwakePreset{u"1h"_s, u"Keep awake for 1 hour"_s, 3600.0, false}));
        QCOMPARE(presets.at(1), (KeepAwakePreset{u"2h"_s, u"Keep awake for 2 hours"_s, 7200.0, false}));
        QCOMPARE(presets.at(2).title, u"∞"_s);
        QCOMPARE(presets.at(2).name, u"Keep awake until turned off"_s);
        QVERIFY(presets.at(2).endless);
    }

    void swatchColours_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("hash and six digits") << u"#1A2B3C"_s << QColor(26, 43, 60);
        QTest::newRow("no hash: the first digit is lost") << u"1A2B3C"_s << QColor(10, 43, 60);
        QTest::newRow("short form is not expanded") << u"#FFF"_s << QColor(0, 15, 255);
        QTest::newRow("a hash alone") << u"#"_s << QColor(0, 0, 0);
        QTest::newRow("empty") << QString() << QColor(0, 0, 0);
        QTest::newRow("not hexadecimal") << u"#12G456"_s << QColor(0, 0, 0);
        QTest::newRow("eight digits: the top byte ignored") << u"#80FF0000"_s << QColor(255, 0, 0);
        QTest::newRow("one plus sign") << u"#+00FF00"_s << QColor(0, 255, 0);
        QTest::newRow("nine digits do not fit") << u"#1FF0000FF"_s << QColor(0, 0, 0);
        QTest::newRow("lower case") << u"#abcdef"_s << QColor(0xab, 0xcd, 0xef);
    }
    void swatchColours()
    {
        QFETCH(QString, hex);
        QFETCH(QColor, colour);
        QCOMPARE(ColorPickerCardLogic::color(hex), colour);
    }

    void colourPickerHeader()
    {
        QCOMPARE(ColorPickerCardLogic::headerText(false, {}), QString());
        QCOMPARE(ColorPickerCardLogic::headerText(false, {u"#112233"_s, u"#445566"_s}), u"#112233"_s);
        QCOMPARE(ColorPickerCardLogic::headerText(true, {u"#112233"_s}), u"COPIED"_s);
    }

    void toggleTiles()
    {
        QuickToggleState state;
        state.microphoneMuted = true;
        state.desktopIconsHidden = true;
        const QuickToggleState held = state;
        QVERIFY(!QuickTogglesCardLogic::isOn(held, QuickTogglesCardLogic::Dark));
        QVERIFY(QuickTogglesCardLogic::isOn(held, QuickTogglesCardLogic::Desktop));
        QVERIFY(QuickTogglesCardLogic::isOn(held, QuickTogglesCardLogic::Mic));
        QVERIFY(!QuickTogglesCardLogic::isOn(held, QuickTogglesCardLogic::Power));
        QCOMPARE(QuickTogglesCardLogic::symbol(QuickTogglesCardLogic::Desktop, true), u"eye.slash.fill"_s);
        // Linux desktops have no desktop-icons switch: the tile says so in place of a state.
        QVERIFY(!QuickTogglesCardLogic::available(QuickTogglesCardLogic::Desktop));
        QCOMPARE(QuickTogglesCardLogic::caption(QuickTogglesCardLogic::Desktop, true), u"Not available"_s);
        QCOMPARE(QuickTogglesCardLogic::help(QuickTogglesCardLogic::Desktop),
                 u"Desktop icons are not available on this system"_s);
        QCOMPARE(QuickTogglesCardLogic::help(QuickTogglesCardLogic::Power),
                 u"Opens the Power settings, where the power mode is chosen."_s);
        QCOMPARE(QuickTogglesCardLogic::accessibleName(QuickTogglesCardLogic::Mic, true), u"Mic, Muted"_s);
        QVERIFY(QuickTogglesCardLogic::accentTint(QuickTogglesCardLogic::Dark));
        QVERIFY(!QuickTogglesCardLogic::accentTint(QuickTogglesCardLogic::Mic));
        QCOMPARE(QuickTogglesCardLogic::tint(QuickTogglesCardLogic::Mic), u"red"_s);
        // Before the first read every tile is off.
        const QStringList offCaptions{u"Off"_s, u"Not available"_s, u"Live"_s, u"Normal \u203a"_s};
        for (int tile = 0; tile < QuickTogglesCardLogic::tileCount; ++tile) {
            QVERIFY(!QuickTogglesCardLogic::isOn(QuickToggleState{}, tile));
            QCOMPARE(QuickTogglesCardLogic::caption(tile, false), offCaptions.at(tile));
        }
        QCOMPARE(QuickTogglesCardLogic::caption(QuickTogglesCardLogic::Power, true), u"Low Power \u203a"_s);
    }

    void monitorRows()
    {
        const QList<SystemSample> samples{{10, 40, 1, 100, 10}, {84.6, 90, 8589934592ULL, 0.5, 20}};
        const QVariant held = QVariant::fromValue(samples);
        QCOMPARE(SystemMonitorCardLogic::count(held), 2);
        QCOMPARE(SystemMonitorCardLogic::memoryText(held), u"8.0 GB"_s);
        QCOMPARE(SystemMonitorCardLogic::percentText(SystemMonitorCardLogic::cpu(held)), u"85%"_s);
        // The colour goes by the unrounded level.
        QVERIFY(!SystemMonitorCardLogic::isHot(84.6));
        QVERIFY(SystemMonitorCardLogic::isHot(85.0));
        QVERIFY(SystemMonitorCardLogic::isHot(SystemMonitorCardLogic::memory(held)));
        QCOMPARE(SystemMonitorCardLogic::cpuHistory(held), (QList<double>{10, 84.6}));
        QCOMPARE(SystemMonitorCardLogic::downCeiling(held), 100.0);
        QCOMPARE(SystemMonitorCardLogic::downText(held), u"0 KB/s"_s);
        QCOMPARE(SystemMonitorCardLogic::upText(held), u"0 KB/s"_s);
        QCOMPARE(SystemMonitorCardLogic::barWidth(120, 50), 50.0);
        QCOMPARE(SystemMonitorCardLogic::barWidth(50, 50), 25.0);
        // Nothing measured yet.
        QCOMPARE(SystemMonitorCardLogic::count(QVariant()), 0);
        QCOMPARE(SystemMonitorCardLogic::memoryText(QVariant()), QString());
        // Rates below a byte a second keep a ceiling of 1.
        const QList<SystemSample> slow{{1, 1, 1, 0.2, 0}, {1, 1, 1, 0.4, 0}};
        QCOMPARE(SystemMonitorCardLogic::downCeiling(QVariant::fromValue(slow)), 1.0);
    }

    void monitorSparkline_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("ceiling");
        QTest::addColumn<QList<QPointF>>("points");

        QTest::newRow("one value: nothing") << QList<double>{50} << 100.0 << QList<QPointF>{};
        QTest::newRow("no ceiling: nothing") << QList<double>{1, 2} << 0.0 << QList<QPointF>{};
        QTest::newRow("under the ceiling") << QList<double>{0, 50, 100} << 100.0
                                           << QList<QPointF>{{0, 20}, {30, 10}, {60, 0}};
        QTest::newRow("above the ceiling on the top edge") << QList<double>{150, 25} << 100.0
                                                           << QList<QPointF>{{0, 0}, {60, 15}};
    }
    void monitorSparkline()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, ceiling);
        QFETCH(QList<QPointF>, points);
        QCOMPARE(SystemMonitorCardLogic::sparkline(values, ceiling, 60, 20), points);

        // The sparkline's element: the same line, and the area under it closed along the
        // bottom; neither without a line.
        SystemSparklinePoints element;
        element.setValues(values);
        element.setCeiling(ceiling);
        element.setWidth(60);
        element.setHeight(20);
        QCOMPARE(element.points(), points);
        QCOMPARE(element.area(), (points.isEmpty() ? QList<QPointF>{} : points + QList<QPointF>{{60, 20}, {0, 20}}));
    }

    // The card's histories follow the samples it is handed.
    void monitorHistories()
    {
        SystemSampleHistory history;
        QSignalSpy changed(&history, &SystemSampleHistory::samplesChanged);
        QCOMPARE(history.cpu(), QList<double>{});
        QCOMPARE(history.downCeiling(), 1.0);
        const QList<SystemSample> samples{{10, 40, 1, 100, 10}, {84.6, 90, 8589934592ULL, 0.5, 20}};
        history.setSamples(QVariant::fromValue(samples));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(history.cpu(), (QList<double>{10, 84.6}));
        QCOMPARE(history.down(), SystemMonitorCardLogic::downHistory(QVariant::fromValue(samples)));
        QCOMPARE(history.downCeiling(), 100.0);
    }
};

} // namespace SystemCardsLogicTest

QTEST_MAIN(SystemCardsLogicTest::tst_SystemCardsLogic)
#include "tst_SystemCardsLogic.moc"
