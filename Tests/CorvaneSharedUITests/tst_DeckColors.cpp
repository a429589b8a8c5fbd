/*
 * Pins the colour tables and border constants by checking each lookup on enum values against fixed
 * numbers, and the `Appearance` functions that take strings or booleans against the same results.
 * Most tests are data-driven: a `_data` slot fills a table and Qt Test runs the slot of the same
 * name once per row. Colours written as float fractions go through `near()`, while colours that
 * come from code on both sides are compared with QCOMPARE. The tests share no state, so they can
 * run in any order.
 */
#include "CorvaneModels/Appearance/HoverBeamAnimation.h"
#include "CorvaneModels/Appearance/HoverBeamGradient.h"
#include "CorvaneSharedUI/Colors/Appearance.h"
#include "CorvaneSharedUI/Colors/DeckAccent.h"
#include "CorvaneSharedUI/Colors/HoverBeamPalette.h"
#include "CorvaneSharedUI/Colors/HoverBeamStyle.h"

#include <QtGui/QPalette>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeckColorsTest {

namespace {

// Alpha defaults to opaque, so a translucent colour fails unless the caller states the alpha it
// expects.
bool near(const QColor &color, float red, float green, float blue, float alpha = 1.0f)
{
    // One 8-bit step, about 0.0039, absorbs the rounding of stored channels: 0.86 kept as 219/255
    // reads back as 0.8588 and still passes. The bound is strict, so a channel that is a whole
    // step off fails.
    constexpr float tolerance = 1.0f / 255;
    return std::abs(color.redF() - red) < tolerance && std::abs(color.greenF() - green) < tolerance
        && std::abs(color.blueF() - blue) < tolerance && std::abs(color.alphaF() - alpha) < tolerance;
}

} // namespace

class DeckColorsTest : public QObject
{
    Q_OBJECT

private slots:
    void deckAccentFollowsTheScheme()
    {
        // The literals fix the two accents themselves; the comparisons after them only prove that
        // the boolean form agrees, with true meaning dark.
        QVERIFY(near(deckAccent(ColorScheme::dark), 0.10f, 0.86f, 1.0f));
        QVERIFY(near(deckAccent(ColorScheme::light), 0.02f, 0.34f, 0.82f));
        QCOMPARE(Appearance::deckAccent(true), deckAccent(ColorScheme::dark));
        QCOMPARE(Appearance::deckAccent(false), deckAccent(ColorScheme::light));
    }

    void dashboardSchemeFromThePalette_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<bool>("dark");
        QTest::newRow("Breeze dark window") << QColor(0x20, 0x23, 0x26) << true;
        QTest::newRow("Adwaita light window") << QColor(0xF6, 0xF5, 0xF4) << false;
        // The row guards the boundary: 0x80 is 128/255, about 0.502, just above half.
        QTest::newRow("mid grey counts as light") << QColor(0x80, 0x80, 0x80) << false;
    }
    void dashboardSchemeFromThePalette()
    {
        QFETCH(QColor, window);
        QFETCH(bool, dark);
        QPalette palette;
        // Only the window role is changed, so the rows differ in nothing else and the verdict has
        // to follow from this colour.
        palette.setColor(QPalette::Window, window);
        QCOMPARE(Appearance::isDark(palette), dark);
    }

    void hoverBeamStops_data()
    {
        QTest::addColumn<HoverBeamGradient>("gradient");
        QTest::addColumn<int>("count");
        // The rows come from the enum table, so a gradient added there is tested without a new
        // line here. It is then expected to have 5 stops unless the count below is extended.
        for (const auto &row : EnumTable<HoverBeamGradient>::entries) {
            // The accent and gemini gradients have 6 stops, prism has 8 and the others 5. The
            // closing repeat of the first colour counts as a stop.
            const int count = row.value == HoverBeamGradient::accent || row.value == HoverBeamGradient::gemini ? 6
                            : row.value == HoverBeamGradient::prism ? 8 : 5;
            QTest::newRow(row.raw) << row.value << count;
        }
    }
    void hoverBeamStops()
    {
        QFETCH(HoverBeamGradient, gradient);
        QFETCH(int, count);
        for (const ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            const QList<QColor> colors = hoverBeamColors(gradient, scheme);
            // The size is checked first because a failed QCOMPARE leaves the test, so `first()`
            // and `last()` are not reached on an empty list.
            QCOMPARE(colors.size(), count);
            // Every gradient closes on its first colour, except matrix.
            if (gradient != HoverBeamGradient::matrix)
                QCOMPARE(colors.last(), colors.first());
        }
    }

    void matrixStepsFromGreenToBlack()
    {
        // The list runs from black at the front to the system green at the back. The ends differ,
        // which is why the closing check in `hoverBeamStops` leaves this gradient out.
        const QList<QColor> colors = hoverBeamColors(HoverBeamGradient::matrix, ColorScheme::dark);
        QCOMPARE(colors.first(), QColor(Qt::black));
        QCOMPARE(colors.last(), SystemColors::color(SystemColor::green, ColorScheme::dark));
    }

    void accentStopsFollowTheScheme()
    {
        // The position matters as well as the colour: the deck accent is the third stop of accent
        // but the second of aurora. Inserting a stop in front of it breaks these checks.
        QCOMPARE(hoverBeamColors(HoverBeamGradient::accent, ColorScheme::dark).at(2), deckAccent(ColorScheme::dark));
        QCOMPARE(hoverBeamColors(HoverBeamGradient::accent, ColorScheme::light).at(2), deckAccent(ColorScheme::light));
        QCOMPARE(hoverBeamColors(HoverBeamGradient::aurora, ColorScheme::dark).at(1), deckAccent(ColorScheme::dark));
        const QList<QColor> mono = hoverBeamColors(HoverBeamGradient::mono, ColorScheme::dark);
        // Mono starts fully transparent and rises to white at 0.45. As it closes on its first
        // colour, it ends transparent too.
        QCOMPARE(mono.first().alpha(), 0);
        QVERIFY(near(mono.at(1), 1, 1, 1, 0.45f));
        QVERIFY(near(hoverBeamColors(HoverBeamGradient::roseGold, ColorScheme::dark).first(), 1.0f, 0.72f, 0.55f));
        QVERIFY(near(hoverBeamColors(HoverBeamGradient::glacier, ColorScheme::dark).at(3), 0.55f, 0.70f, 1.0f));
    }

    void borderModes_data()
    {
        QTest::addColumn<HoverBeamAnimation>("animation");
        QTest::addColumn<AnimatedBorderMode>("mode");
        QTest::addColumn<double>("trailScale");
        // Several animations share a mode, and the trail scale then tells some of them apart:
        // longTrail and breathe both use processing, but stretch the trail by 1.35 and 1.12. Only
        // spark shortens it.
        QTest::newRow("subtle") << HoverBeamAnimation::subtle << AnimatedBorderMode::idle << 1.0;
        QTest::newRow("comet") << HoverBeamAnimation::comet << AnimatedBorderMode::focused << 1.0;
        QTest::newRow("processing") << HoverBeamAnimation::processing << AnimatedBorderMode::processing << 1.0;
        QTest::newRow("pulse") << HoverBeamAnimation::pulse << AnimatedBorderMode::processing << 1.0;
        QTest::newRow("spark") << HoverBeamAnimation::spark << AnimatedBorderMode::focused << 0.55;
        QTest::newRow("longTrail") << HoverBeamAnimation::longTrail << AnimatedBorderMode::processing << 1.35;
        QTest::newRow("breathe") << HoverBeamAnimation::breathe << AnimatedBorderMode::processing << 1.12;
    }
    void borderModes()
    {
        QFETCH(HoverBeamAnimation, animation);
        QFETCH(AnimatedBorderMode, mode);
        QFETCH(double, trailScale);
        QCOMPARE(animatedBorderMode(animation), mode);
        QCOMPARE(hoverBeamTrailScale(animation), trailScale);
        // The string overload is fed the raw enum name, so it has to reach the same scale as the
        // enum overload.
        QCOMPARE(Appearance::hoverBeamTrailScale(toRaw(animation)), trailScale);
    }

    void borderModeConstants_data()
    {
        QTest::addColumn<AnimatedBorderMode>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<double>("glow");
        QTest::addColumn<double>("trail");
        QTest::newRow("idle") << AnimatedBorderMode::idle << u"idle"_s << 0.32 << 0.16 << 0.26;
        QTest::newRow("focused") << AnimatedBorderMode::focused << u"focused"_s << 0.78 << 0.28 << 0.32;
        QTest::newRow("processing") << AnimatedBorderMode::processing << u"processing"_s << 0.92 << 0.34 << 0.38;
    }
    void borderModeConstants()
    {
        QFETCH(AnimatedBorderMode, mode);
        QFETCH(QString, name);
        QFETCH(double, opacity);
        QFETCH(double, glow);
        QFETCH(double, trail);
        // The `::` is needed because QFETCH has just declared a local `opacity`, which hides the
        // function of that name.
        QCOMPARE(::opacity(mode), opacity);
        QCOMPARE(glowOpacity(mode), glow);
        QCOMPARE(trailLength(mode), trail);
        // The same three constants are looked up by mode name, so a name that no longer maps to
        // its mode shows up here.
        QCOMPARE(Appearance::borderOpacity(name), opacity);
        QCOMPARE(Appearance::borderGlowOpacity(name), glow);
        QCOMPARE(Appearance::borderTrailLength(name), trail);
    }

    void qmlLookups()
    {
        QCOMPARE(Appearance::animatedBorderMode(u"longTrail"_s), u"processing"_s);
        HoverBeamPalette palette;
        // The spy is attached before the first setter so that it sees all three changes: the
        // gradient to prism, the scheme to light and the gradient to an unknown name.
        QSignalSpy changed(&palette, &HoverBeamPalette::changed);
        palette.setGradient(u"prism"_s);
        QCOMPARE(palette.colors().size(), 8);
        // No scheme has been set yet, so this also fixes dark as the palette's starting scheme.
        QCOMPARE(palette.colors(), hoverBeamColors(HoverBeamGradient::prism, ColorScheme::dark));
        palette.setDark(false);
        QCOMPARE(palette.colors(), hoverBeamColors(HoverBeamGradient::prism, ColorScheme::light));
        // An unknown name empties the list instead of keeping the prism colours, and it still
        // counts as a change.
        palette.setGradient(u"rainbow"_s);
        QVERIFY(palette.colors().isEmpty());
        QCOMPARE(changed.size(), 3);
        QCOMPARE(Appearance::systemColor(u"mint"_s, false), SystemColors::color(SystemColor::mint, ColorScheme::light));
        // The expected warning has to be registered before the call that logs it; Qt Test fails
        // the test if it never arrives. The unknown name yields a fully transparent colour.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"no system colour named"_s));
        QCOMPARE(Appearance::systemColor(u"chartreuse"_s, true).alpha(), 0);
        // Parsing accepts lower-case digits and formatting writes upper-case ones. Five digits
        // instead of six give an invalid colour.
        QCOMPARE(Appearance::formatLyricColor(Appearance::parseLyricColor(u"#d6ff61"_s)), u"#D6FF61"_s);
        QVERIFY(!Appearance::parseLyricColor(u"#d6ff6"_s).isValid());
    }
};

} // namespace DeckColorsTest

QTEST_MAIN(DeckColorsTest::DeckColorsTest)
#include "tst_DeckColors.moc"
