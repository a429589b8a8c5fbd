/*
 * Checks the arithmetic behind the compact wave with plain values, without showing a window. The
 * earlier tests pass a WaveConfiguration, raw levels or bounds to the functions of WaveLevels,
 * WaveStructure, WaveColors and WaveGeometry and compare the returned scales, colours and shapes.
 * The last three drive a CompactWaveController: setters change its inputs, and a direct call to
 * layout() turns them into drawn state. Signal spies there tell a cheap rescale from a full
 * rebuild.
 */
#include "CorvaneSharedUI/Colors/SystemColor.h"
#include "CorvaneSharedUI/Wave/CompactWaveController.h"
#include "CorvaneSharedUI/Wave/WaveColors.h"
#include "CorvaneSharedUI/Wave/WaveGeometry.h"
#include "CorvaneSharedUI/Wave/WaveLevels.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace CompactWaveLevelsTest {

using Levels = QList<double>;
using Edit = std::function<void(WaveConfiguration &)>;

namespace {

bool fuzzyEqual(const Levels &actual, const Levels &expected)
{
    if (actual.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (std::abs(actual[i] - expected[i]) > 1e-9)
            return false;
    }
    return true;
}

QString text(const Levels &levels)
{
    QStringList parts;
    for (const double level : levels)
        parts.append(QString::number(level));
    return parts.join(u", ");
}

WaveConfiguration playing(Levels levels, bool isPlaying = true)
{
    WaveConfiguration configuration;
    configuration.spectrum = std::move(levels);
    configuration.isPlaying = isPlaying;
    return configuration;
}

// Level i is 0.2 × i, which makes interpolated values easy to work out. The two ends lie outside
// 0.1 to 1.15, so one list exercises both limits.
const Levels ramp{0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2};

} // namespace

class CompactWaveLevelsTest : public QObject
{
    Q_OBJECT

private slots:
    // Three outcomes are told apart: usable levels are clamped one by one, playing without usable
    // levels gives 0.5 for the seven bars, and not playing gives 0.28 whatever the levels are.
    void equalizerScalesFromTheHostsLevels_data()
    {
        QTest::addColumn<WaveConfiguration>("configuration");
        QTest::addColumn<Levels>("expected");
        QTest::newRow("seven levels while playing, each held to 0.1…1.15")
            << playing({0.05, 0.5, 1.3, 0.02, 1.0, 0.3, 0.011})
            << Levels{0.1, 0.5, 1.15, 0.1, 1.0, 0.3, 0.1};
        // The quiet limit is inclusive: levels of exactly 0.01 still count as silence. If they
        // counted as sound, clamping would give seven scales of 0.1 here instead of 0.5.
        QTest::newRow("seven levels all at or below 0.01 while playing")
            << playing({0.01, 0, 0.005, 0, 0, 0.01, 0}) << Levels(7, 0.5);
        QTest::newRow("six levels while playing") << playing({0.9, 0.9, 0.9, 0.9, 0.9, 0.9}) << Levels(7, 0.5);
        QTest::newRow("no levels while playing") << playing({}) << Levels(7, 0.5);
        QTest::newRow("seven levels, not playing") << playing(ramp, false) << Levels(7, 0.28);
        QTest::newRow("six levels, not playing") << playing({1, 1, 1, 1, 1, 1}, false) << Levels(7, 0.28);
    }
    void equalizerScalesFromTheHostsLevels()
    {
        QFETCH(WaveConfiguration, configuration);
        QFETCH(Levels, expected);
        const Levels scales = WaveLevels::equalizer(configuration);
        QVERIFY2(fuzzyEqual(scales, expected), qPrintable(text(scales)));
    }

    // Bar b reads the seven bands at x = b × 6 / 11 and blends the two neighbours linearly, which
    // puts bar 0 on band 0 and bar 11 on band 6. Bar 11 therefore has no higher band to blend
    // with.
    void spectrumSpreadsSevenBandsOverTwelveBars_data()
    {
        QTest::addColumn<WaveConfiguration>("configuration");
        QTest::addColumn<int>("bar");
        QTest::addColumn<double>("expected");
        QTest::newRow("bar 0 of the ramp: 0 raised to 0.1") << playing(ramp) << 0 << 0.1;
        QTest::newRow("bar 11 of the ramp: level 6, 1.2 cut to 1.15") << playing(ramp) << 11 << 1.15;
        // x = 5 × 6 / 11 lies 0.727 of the way from band 2 (0.4) to band 3 (0.6).
        QTest::newRow("bar 5 between bands 2 and 3") << playing(ramp) << 5 << 0.4 + 0.2 * (30.0 / 11 - 2);
        // Valid bars are 0 to 11. Index 12 gets a fixed 0.3, which differs from the last bar's
        // 1.15 and from the fallbacks 0.5 and 0.28, so the row shows which branch answered.
        QTest::newRow("an index past the last bar") << playing(ramp) << 12 << 0.3;
        QTest::newRow("quiet levels while playing") << playing(Levels(7, 0.0)) << 4 << 0.5;
        QTest::newRow("six levels while playing") << playing(Levels(6, 0.8)) << 4 << 0.5;
        QTest::newRow("not playing") << playing(ramp, false) << 4 << 0.28;
    }
    void spectrumSpreadsSevenBandsOverTwelveBars()
    {
        QFETCH(WaveConfiguration, configuration);
        QFETCH(int, bar);
        QFETCH(double, expected);
        QCOMPARE(WaveLevels::spectrumBaseScale(configuration, bar), expected);
    }

    // Live bands are converted or refused as a whole: six levels for the equalizer and eight for
    // the spectrum give an empty result, which a caller must test before dereferencing it.
    void liveBandsNeedSevenLevels()
    {
        QVERIFY(!WaveLevels::equalizerFromBands(Levels(6, 0.5)));
        QVERIFY(!WaveLevels::spectrumFromBands(Levels(8, 0.5)));
        QVERIFY(fuzzyEqual(*WaveLevels::equalizerFromBands({0, 0.3, 2, 0.5, 0.6, 0.7, 0.8}),
                           {0.1, 0.3, 1.15, 0.5, 0.6, 0.7, 0.8}));
        const Levels spectrum = *WaveLevels::spectrumFromBands(ramp);
        QCOMPARE(spectrum.size(), 12);
        QCOMPARE(spectrum.first(), 0.1);
        QCOMPARE(spectrum.last(), 1.15);
        QVERIFY(fuzzyEqual(WaveLevels::idle(12), Levels(12, 0.28)));
    }

    // A row carries its edit as a function, so the test body can apply it to a copy of one
    // baseline. The edit must pick a value that differs from that baseline, or the row tests
    // nothing.
    void onlyFieldsOtherThanTheLevelsChangeTheStructure_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("changes");
        QTest::newRow("new levels") << Edit([](WaveConfiguration &c) { c.spectrum = ramp; }) << false;
        QTest::newRow("style") << Edit([](WaveConfiguration &c) { c.style = CompactWaveStyle::orbit; }) << true;
        QTest::newRow("tint") << Edit([](WaveConfiguration &c) { c.tint = CompactWaveTint::ember; }) << true;
        QTest::newRow("speed") << Edit([](WaveConfiguration &c) { c.speed = 1.5; }) << true;
        QTest::newRow("intensity") << Edit([](WaveConfiguration &c) { c.intensity = 0.81; }) << true;
        QTest::newRow("play state") << Edit([](WaveConfiguration &c) { c.isPlaying = false; }) << true;
        QTest::newRow("one album colour") << Edit([](WaveConfiguration &c) { c.albumColors[1] = QColor(0, 0, 255); }) << true;
        QTest::newRow("a colour added") << Edit([](WaveConfiguration &c) { c.albumColors.append(Qt::white); }) << true;
        QTest::newRow("average gone") << Edit([](WaveConfiguration &c) { c.albumAverage.reset(); }) << true;
    }
    void onlyFieldsOtherThanTheLevelsChangeTheStructure()
    {
        QFETCH(Edit, edit);
        QFETCH(bool, changes);
        WaveConfiguration configuration = playing({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7});
        configuration.albumColors = {QColor(255, 0, 0), QColor(0, 255, 0)};
        configuration.albumAverage = QColor(128, 128, 0);
        WaveConfiguration changed = configuration;
        edit(changed);
        // Confirms that the edit took effect and that full equality does see the levels; the next
        // check then shows that the structure leaves them out.
        QVERIFY(!(changed == configuration));
        QCOMPARE(WaveStructure::of(changed) != WaveStructure::of(configuration), changes);
    }

    void structureTexts()
    {
        WaveConfiguration configuration;
        // The parentheses around the list are needed: without them the preprocessor would split
        // the macro's arguments at the commas inside the braces.
        QCOMPARE(WaveStructure::of(configuration), (QStringList{u"equalizer"_s, u"lime"_s, u"1"_s, u"0.8"_s, u"false"_s, u"-"_s}));
    }

    void tintsCycleTheirColours()
    {
        WaveConfiguration configuration;
        configuration.tint = CompactWaveTint::album;
        const QColor a(255, 0, 0), b(0, 255, 0), c(0, 0, 255);
        configuration.albumColors = {a, b, c};
        QList<QColor> bars;
        for (int i = 0; i < 7; ++i)
            bars.append(WaveColors::at(configuration, i));
        QCOMPARE(bars, (QList<QColor>{a, b, c, a, b, c, a}));

        // Without artwork colours the album tints fall back to lime.
        const QColor lime = QColor::fromRgbF(0.84f, 1.0f, 0.38f);
        // The tint is still album here, so index 3 meets an empty palette; the fallback must apply
        // before any modulo by the number of colours.
        configuration.albumColors.clear();
        QCOMPARE(WaveColors::at(configuration, 3), lime);
        configuration.tint = CompactWaveTint::albumAverage;
        QCOMPARE(WaveColors::at(configuration, 0), lime);
        configuration.albumAverage = c;
        QCOMPARE(WaveColors::at(configuration, 5), c);

        // A single-colour tint colours every element, the echo wave and outer rings too.
        configuration.tint = CompactWaveTint::pink;
        QCOMPARE(WaveColors::at(configuration, 1), WaveColors::at(configuration, 0));
        // "blue" is cyan.
        configuration.tint = CompactWaveTint::blue;
        QCOMPARE(WaveColors::at(configuration, 0), SystemColors::color(SystemColor::cyan, ColorScheme::dark));
        configuration.tint = CompactWaveTint::sunset;
        QCOMPARE(WaveColors::palette(configuration.tint, {}, {}).size(), 3);
        QCOMPARE(WaveColors::at(configuration, 4), WaveColors::at(configuration, 1));

        // The spectrum runs from violet to red whatever the tint.
        QCOMPARE(WaveColors::spectrum(0).hsvHueF(), 0.78f);
        QCOMPARE(WaveColors::spectrum(11).hsvHueF(), 0.0f);
    }

    void equalizerBarsSitAtTheirPitch()
    {
        // The numbers follow from bars 2.2 wide at a pitch of 4.7: the group takes 6 × 4.7 + 2.2 =
        // 30.4, the margin is (40 − 30.4) / 2 = 4.8 and the first centre 4.8 + 1.1 = 5.9. The
        // middle bar has the full height 20 × 0.8 = 16, the first one 0.48 of it, 7.68.
        const QSizeF bounds(40, 20);
        QCOMPARE(WaveGeometry::equalizerBar(bounds, 0.8, 0).center().x(), 5.9);
        QCOMPARE(WaveGeometry::equalizerBar(bounds, 0.8, 6).center().x(), 34.1);
        QCOMPARE(WaveGeometry::equalizerBar(bounds, 0.8, 3).width(), 2.2);
        QCOMPARE(WaveGeometry::equalizerBar(bounds, 0.8, 3).height(), 16.0);
        QCOMPARE(WaveGeometry::equalizerBar(bounds, 0.8, 0).height(), 0.48 * 16);
        QCOMPARE(WaveGeometry::equalizerBar(bounds, 0.8, 3).center().y(), 10.0);
        // Narrower than the group: the outer bars lie past the edges, where the view clips them.
        QVERIFY(WaveGeometry::equalizerBar(QSizeF(20, 20), 0.8, 0).left() < 0);
        QVERIFY(WaveGeometry::equalizerBar(QSizeF(20, 20), 0.8, 6).right() > 20);

        // Twelve bars 2 wide at a pitch of 4.2 take 11 × 4.2 + 2 = 48.2, so the first centre is
        // 5.9 + 1 = 6.9 and the last 53.1.
        const QSizeF wide(60, 20);
        QCOMPARE(WaveGeometry::spectrumBar(wide, 1, 0).center().x(), (60 - 48.2) * 0.5 + 1);
        QCOMPARE(WaveGeometry::spectrumBar(wide, 1, 11).center().x(), (60 - 48.2) * 0.5 + 1 + 11 * 4.2);
        QCOMPARE(WaveGeometry::spectrumBar(wide, 1, 4).height(), 20 * 0.92);
    }

    void ribbonRepeatsEveryWavelength()
    {
        const QSizeF bounds(48, 20);
        const QList<QPointF> main = WaveGeometry::ribbonPath(bounds, 0.8, 0);
        // The line starts one view width left of the bounds and ends one width right of them: 97
        // points make 96 steps over 144 units, 1.5 per step on average.
        QCOMPARE(main.size(), 97);
        QCOMPARE(main.first().x(), -48.0);
        QCOMPARE(main.last().x(), 96.0);
        // Amplitude 0.24 × 20 × 0.8 = 3.84 about the middle line.
        for (const QPointF &point : main)
            QVERIFY(std::abs(point.y() - 10) <= 3.84 + 1e-9);
        // The echo is half a wave behind: where the main wave rises, it falls.
        const QList<QPointF> echo = WaveGeometry::ribbonPath(bounds, 0.8, 1);
        // The amplitudes differ, 0.24 for the main wave and 0.13 for the echo, so the main offset
        // is scaled before the sum can cancel. Where the main wave is 3.84 above 10, at 13.84, the
        // echo must be 2.08 below, at 7.92. The shared index needs both paths to have equally many
        // points.
        for (qsizetype j = 0; j < main.size(); ++j)
            QVERIFY(std::abs((echo[j].y() - 10) + (main[j].y() - 10) * 0.13 / 0.24) < 1e-9);
    }

    // The factor is 1 divided by the speed, with the speed held to at least 0.1: 2 gives 0.5,
    // while 0 and −3 both give 1 / 0.1 = 10. Without the floor a speed of 0 would divide by zero.
    void speedDividesEveryDuration_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("factor");
        QTest::newRow("normal") << 1.0 << 1.0;
        QTest::newRow("speed 2") << 2.0 << 0.5;
        QTest::newRow("speed 0 is the floor 0.1") << 0.0 << 10.0;
        QTest::newRow("negative speed") << -3.0 << 10.0;
        // Ordered comparisons with NaN are false, so a plain minimum check can let it through; the
        // floor has to catch it, or the durations would become NaN too.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 10.0;
    }
    void speedDividesEveryDuration()
    {
        QFETCH(double, speed);
        QFETCH(double, factor);
        const WaveGeometry::Timing timing = WaveGeometry::timing(speed);
        QCOMPARE(timing.ribbonDrift[0], 0.9 * factor);
        QCOMPARE(timing.ribbonDrift[1], 1.35 * factor);
        QCOMPARE(timing.pulseCycle, 1.35 * factor);
        QCOMPARE(timing.pulseStagger, 0.28 * factor);
        QCOMPARE(timing.orbitTurn, 1.8 * factor);
    }

    void intensityZeroFlattensEverything()
    {
        const QSizeF bounds(40, 20);
        // A fuzzy compare with 0.0 passes just for an exact zero, so the heights must vanish and
        // not merely become small.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(WaveGeometry::equalizerBar(bounds, 0, i).height(), 0.0);
        QCOMPARE(WaveGeometry::spectrumBar(bounds, 0, 3).height(), 0.0);
        for (const QPointF &point : WaveGeometry::ribbonPath(bounds, 0, 0))
            QCOMPARE(point.y(), 10.0);
        QCOMPARE(WaveGeometry::pulseDiameter(bounds, 0), 0.45 * 20);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(WaveGeometry::orbitDot(bounds, 0, i), QPointF(20, 10));
        // At the default intensity the dots lie on a circle of 0.8 × 20 × 0.34, a quarter turn apart.
        QCOMPARE(WaveGeometry::orbitDot(bounds, 0.8, 0), QPointF(20 + 5.44, 10));
        QVERIFY(std::abs(WaveGeometry::orbitDot(bounds, 0.8, 1).x() - 20) < 1e-9);
        QCOMPARE(WaveGeometry::orbitDotSize(0), 5.0);
        QCOMPARE(WaveGeometry::orbitDotSize(2), 3.2);
    }

    // The controller without a window: layout() is the pass the polish would run.
    void customGIFWithoutAFileIsTheEqualizer()
    {
        CompactWaveController controller;
        controller.setSize(QSizeF(40, 20));
        controller.setStyle(u"customGIF"_s);
        // Asking for the GIF style without a URL already reads back as equalizer before any layout
        // pass, so the configuration holds a style that can be drawn.
        QCOMPARE(controller.configuration().style, CompactWaveStyle::equalizer);
        QVERIFY(!controller.showsGIF());
        controller.layout();
        QCOMPARE(controller.drawnStyle(), CompactWaveStyle::equalizer);
        QCOMPARE(controller.drawing(), CompactWaveController::Equalizer);
        QCOMPARE(controller.barScales().size(), 7);

        QSignalSpy shows(&controller, &CompactWaveController::showsGIFChanged);
        // The test writes no file at this path: setting the URL alone turns showsGIF on and
        // notifies once. The next layout() then has to clear the drawn style and scales.
        controller.setGifURL(QUrl::fromLocalFile(u"/tmp/wave.gif"_s));
        QVERIFY(controller.showsGIF());
        QCOMPARE(shows.size(), 1);
        controller.layout();
        QVERIFY(!controller.drawnStyle());
        QVERIFY(controller.drawnStyleName().isEmpty());
        QCOMPARE(controller.drawing(), CompactWaveController::NotDrawn);
        QVERIFY(controller.barScales().isEmpty());
    }

    void zeroSizeBuildsNothingUntilItHasOne()
    {
        CompactWaveController controller;
        QSignalSpy drawings(&controller, &CompactWaveController::drawingChanged);
        controller.setSize(QSizeF(0, 20));
        controller.layout();
        QVERIFY(controller.drawnStyleName().isEmpty());
        QVERIFY(controller.barScales().isEmpty());
        QCOMPARE(drawings.size(), 0);

        controller.setSize(QSizeF(40, 20));
        controller.layout();
        QCOMPARE(controller.drawnStyleName(), u"equalizer"_s);
        QCOMPARE(controller.barScales(), Levels(7, 0.28));
        QCOMPARE(drawings.size(), 1);
    }

    void newLevelsRescaleWithoutRebuilding()
    {
        CompactWaveController controller;
        controller.setSize(QSizeF(40, 20));
        controller.setPlaying(true);
        controller.layout();
        const int first = controller.generation();
        QCOMPARE(controller.barScales(), Levels(7, 0.5));

        QSignalSpy drawings(&controller, &CompactWaveController::drawingChanged);
        QSignalSpy scales(&controller, &CompactWaveController::barScalesChanged);
        // New levels reach the bars at the next pass and are announced through barScalesChanged
        // alone; a drawingChanged signal would mean the items were built again.
        controller.setSpectrum({0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8});
        controller.layout();
        QCOMPARE(drawings.size(), 0);
        QCOMPARE(scales.size(), 1);
        QVERIFY(fuzzyEqual(controller.barScales(), {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8}));
        // The same values again notify nothing.
        controller.setSpectrum({0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.80000000001});
        // The last level moves by 1e-11 and returns before a pass runs; the unchanged count covers
        // both setters and the pass.
        controller.setSpectrum({0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8});
        controller.layout();
        QCOMPARE(scales.size(), 1);

        // Anything else builds the drawing again, so its items are made anew.
        controller.setTint(u"ember"_s);
        controller.layout();
        QCOMPARE(drawings.size(), 1);
        QCOMPARE(controller.generation(), first + 1);
        // Values set together rebuild once, at the next pass.
        controller.setSpeed(2);
        controller.setIntensity(0.5);
        controller.setAlbumColors({QColor(Qt::red), u"#00ff00"_s});
        controller.layout();
        QCOMPARE(drawings.size(), 2);
        controller.layout();
        QCOMPARE(drawings.size(), 2);
        // At speed 2 the durations are halved and given in milliseconds: 0.9 s becomes 450, the
        // turn of 1.8 s becomes 900, and index 2 of the pulse waits 2 × 0.28 / 2 = 0.28 s, or 280.
        QCOMPARE(controller.ribbonDriftMs(0), 450);
        QCOMPARE(controller.pulseDelayMs(2), 280);
        QCOMPARE(controller.orbitTurnMs(), 900);
        QCOMPARE(controller.albumColors().size(), 2);
    }
};

} // namespace CompactWaveLevelsTest

// The test class uses Q_OBJECT inside a .cpp file, so its generated moc code has to be included
// after the class, as done below.
QTEST_MAIN(CompactWaveLevelsTest::CompactWaveLevelsTest)
#include "tst_CompactWaveLevels.moc"
