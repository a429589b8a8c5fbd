/*
 * Checks how a NotchMotionSample is worked out from a style, a phase and an amplitude: phase 0 is
 * at rest, phase 1 is the full effect with the content faded out. One table pins the numbers of
 * every style and is compared with a small tolerance through COMPARE_SAMPLE, with expected values
 * built by Expect. The remaining tests use the sample's own equality and cover phases outside 0 to
 * 1, broken numbers, and the agreement of equality with hashing.
 */
#include "CorvaneModels/Geometry/NotchMotionSample.h"
#include "TestValues.h"

#include <QtCore/QSet>
#include <QtTest/QTest>

#include <cmath>
#include <limits>
#include <numbers>

namespace NotchMotionSampleTest {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

bool near(double a, double b)
{
    // The absolute tolerance absorbs rounding such as sin(pi), which is about 1e-16 in doubles
    // rather than 0. A NaN on either side makes the comparison false, so a NaN member fails the
    // row.
    return std::abs(a - b) <= 1e-9;
}

bool near(const NotchMotionSample &a, const NotchMotionSample &b)
{
    return near(a.scaleX, b.scaleX) && near(a.scaleY, b.scaleY) && near(a.x, b.x)
        && near(a.y, b.y) && near(a.rotation, b.rotation) && near(a.tilt, b.tilt)
        && near(a.blur, b.blur) && near(a.opacity, b.opacity);
}

QByteArray describeSample(const NotchMotionSample &s)
{
    return QStringLiteral("scale %1 x %2, offset (%3, %4), rotation %5, tilt %6, blur %7, "
                          "opacity %8")
        .arg(s.scaleX).arg(s.scaleY).arg(s.x).arg(s.y).arg(s.rotation).arg(s.tilt).arg(s.blur)
        .arg(s.opacity)
        .toUtf8();
}

// A macro rather than a function, because QVERIFY2 returns from the function it stands in and
// reports that line. Each argument is pasted twice, so pass expressions without side effects.
#define COMPARE_SAMPLE(actual, expected)                                                       \
    QVERIFY2(near(actual, expected),                                                           \
             "actual: " + describeSample(actual) + "\nexpected: " + describeSample(expected))

// Builds an expected sample from the resting values.
struct Expect {
    NotchMotionSample sample;
    // Each setter changes the held sample and returns the same object, so calls can be chained and
    // unnamed members stay at rest. In the rows below the chain hangs off a temporary, so it has
    // to be converted to a NotchMotionSample within the same expression, which copies the value
    // out.
    Expect &scale(double sx, double sy) { sample.scaleX = sx; sample.scaleY = sy; return *this; }
    Expect &offset(double x, double y) { sample.x = x; sample.y = y; return *this; }
    Expect &rotation(double v) { sample.rotation = v; return *this; }
    Expect &tilt(double v) { sample.tilt = v; return *this; }
    Expect &blur(double v) { sample.blur = v; return *this; }
    Expect &opacity(double v) { sample.opacity = v; return *this; }
    operator NotchMotionSample() const { return sample; }
};

} // namespace

class tst_NotchMotionSample : public QObject {
    Q_OBJECT

private slots:
    void restsWhenPhaseIsNotAbove0_data();
    void restsWhenPhaseIsNotAbove0();
    void sample_data();
    void sample();
    void phaseAbove1ActsAs1();
    void equalSamplesHashEqual();
};

void tst_NotchMotionSample::restsWhenPhaseIsNotAbove0_data()
{
    QTest::addColumn<double>("phase");
    QTest::newRow("phase 0") << 0.0;
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("negative phase") << -1.0;
    QTest::newRow("not a number") << notANumber;
    // Infinity counts as a broken reading and rests, while a huge finite phase such as 1e300 acts
    // as 1. An implementation that only limits the phase to 1 would fail this row.
    QTest::newRow("positive infinity") << infinity;
    QTest::newRow("negative infinity") << -infinity;
}

void tst_NotchMotionSample::restsWhenPhaseIsNotAbove0()
{
    QFETCH(double, phase);
    for (NotchAnimationStyle style : allCases<NotchAnimationStyle>()) {
        // The amplitude must not matter at rest, not even a negative one.
        for (double amplitude : {1.0, 2.0, -1.0}) {
            const NotchMotionSample sample(style, phase, amplitude);
            QVERIFY2(sample == NotchMotionSample(), qPrintable(toRaw(style)));
        }
    }
}

// Opacity is 1 - phase in every row, whatever the amplitude. The other members mostly cover phase
// x amplitude of their full effect. Cascade's offset is the exception with a squared phase: at
// 0.25 it is -18 x 0.0625 = -1.125, while its vertical scale stays linear at 1 - 0.025 x 0.25 =
// 0.99375.
void tst_NotchMotionSample::sample_data()
{
    QTest::addColumn<NotchAnimationStyle>("style");
    QTest::addColumn<double>("phase");
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<NotchMotionSample>("expected");

    using S = NotchAnimationStyle;
    const auto gone = [] { return Expect().opacity(0); };

    // The full effect of every style, at phase 1.
    QTest::newRow("smooth, gone") << S::smooth << 1.0 << 1.0
                                  << NotchMotionSample(gone().scale(0.98, 0.98).offset(0, -4));
    QTest::newRow("spring, gone") << S::spring << 1.0 << 1.0
                                  << NotchMotionSample(gone().scale(0.93, 0.93).offset(0, -14));
    // Wobble swings out and comes back, so at phase 1 only the fade is left. Its sideways offset
    // is zero there only up to rounding.
    QTest::newRow("wobble, gone (back at rest)") << S::wobble << 1.0 << 1.0
                                                 << NotchMotionSample(gone());
    QTest::newRow("blur, gone") << S::blur << 1.0 << 1.0
                                << NotchMotionSample(gone().scale(0.985, 0.985).blur(6));
    QTest::newRow("elastic, gone") << S::elastic << 1.0 << 1.0
                                   << NotchMotionSample(gone().scale(1.08, 0.86));
    QTest::newRow("cascade, gone") << S::cascade << 1.0 << 1.0
                                   << NotchMotionSample(gone().scale(1, 0.975).offset(0, -18));
    QTest::newRow("sink, gone") << S::sink << 1.0 << 1.0
                                << NotchMotionSample(gone().scale(1, 0.96).offset(0, 6));
    QTest::newRow("morph, gone") << S::morph << 1.0 << 1.0
                                 << NotchMotionSample(gone().scale(0.88, 1.025));
    QTest::newRow("slide, gone") << S::slide << 1.0 << 1.0
                                 << NotchMotionSample(gone().offset(0, -28));
    QTest::newRow("zoom, gone") << S::zoom << 1.0 << 1.0
                                << NotchMotionSample(gone().scale(0.86, 0.86));
    QTest::newRow("flip, gone") << S::flip << 1.0 << 1.0 << NotchMotionSample(gone().tilt(-48));

    // Part-way through.
    QTest::newRow("cascade quarter way: offset grows with the square of the phase")
        << S::cascade << 0.25 << 1.0
        << NotchMotionSample(Expect().scale(1, 0.99375).offset(0, -1.125).opacity(0.75));
    // The wobble rows fit an offset of 3 x amplitude x sin(pi x phase) and a rotation of 2 x
    // amplitude x sin(2 pi x phase). Here that gives 6 x sin(pi / 4), about 4.24, and 2 x 2 x 1 =
    // 4. Unlike spring below, wobble does not limit the amplitude to 1.
    QTest::newRow("wobble quarter way, amplitude 2 taken as given")
        << S::wobble << 0.25 << 2.0
        << NotchMotionSample(Expect().offset(6 * std::sin(std::numbers::pi / 4), 0).rotation(4).opacity(0.75));
    QTest::newRow("wobble quarter way, negative amplitude taken as given")
        << S::wobble << 0.25 << -1.0
        << NotchMotionSample(Expect().offset(-3 * std::sin(std::numbers::pi / 4), 0).rotation(-2).opacity(0.75));
    QTest::newRow("wobble half way: no rotation")
        << S::wobble << 0.5 << 1.0 << NotchMotionSample(Expect().offset(3, 0).opacity(0.5));
    // Half of spring's full effect: 1 - 0.07 x 0.5 = 0.965 and -14 x 0.5 = -7.
    QTest::newRow("spring half way") << S::spring << 0.5 << 1.0
                                     << NotchMotionSample(Expect().scale(0.965, 0.965).offset(0, -7).opacity(0.5));
    QTest::newRow("amplitude 2 limited to 1") << S::spring << 0.5 << 2.0
                                              << NotchMotionSample(Expect().scale(0.965, 0.965).offset(0, -7).opacity(0.5));
    // Below 0 the amplitude acts as 0 for spring, so scale and offset stay at rest instead of
    // moving the opposite way.
    QTest::newRow("negative amplitude only fades") << S::spring << 0.5 << -1.0
                                                   << NotchMotionSample(Expect().opacity(0.5));
    // Amplitude halves the motion, 1 - 0.14 x 0.5 = 0.93, but not the fade: opacity still reaches
    // 0.
    QTest::newRow("half amplitude") << S::zoom << 1.0 << 0.5
                                    << NotchMotionSample(Expect().scale(0.93, 0.93).opacity(0));

    // A broken strength setting must not turn the content into NaN.
    QTest::newRow("NaN amplitude only fades") << S::slide << 1.0 << notANumber
                                              << NotchMotionSample(Expect().opacity(0));
    QTest::newRow("NaN amplitude, wobble") << S::wobble << 0.25 << notANumber
                                           << NotchMotionSample(Expect().opacity(0.75));
    // Wobble takes finite amplitudes unlimited, so an infinite one has to be caught separately or
    // the offset would be infinite too.
    QTest::newRow("infinite amplitude, wobble") << S::wobble << 0.25 << infinity
                                                << NotchMotionSample(Expect().opacity(0.75));
}

void tst_NotchMotionSample::sample()
{
    QFETCH(NotchAnimationStyle, style);
    QFETCH(double, phase);
    QFETCH(double, amplitude);
    QFETCH(NotchMotionSample, expected);
    COMPARE_SAMPLE(NotchMotionSample(style, phase, amplitude), expected);
}

// Covers a phase just past the end as well as a far one, and leaves the amplitude at its default
// on both sides.
void tst_NotchMotionSample::phaseAbove1ActsAs1()
{
    for (NotchAnimationStyle style : allCases<NotchAnimationStyle>()) {
        for (double phase : {1.0000001, 2.0, 1e300}) {
            QVERIFY2(NotchMotionSample(style, phase) == NotchMotionSample(style, 1.0),
                     qPrintable(toRaw(style)));
        }
    }
}

void tst_NotchMotionSample::equalSamplesHashEqual()
{
    // Resting slide has y == -0.0: equal to the resting sample, so it must hash alike.
    const NotchMotionSample slideAtRest(NotchAnimationStyle::slide, 0);
    QCOMPARE(slideAtRest, NotchMotionSample());
    // 0.0 and -0.0 compare equal but differ in their bits, so a hash over the raw bytes would
    // break the rule that equal keys hash alike.
    QCOMPARE(qHash(slideAtRest), qHash(NotchMotionSample()));

    // Four insertions leave two entries: the resting sample, which slideAtRest duplicates, and the
    // flip sample.
    const QSet<NotchMotionSample> samples{
        NotchMotionSample(), slideAtRest, NotchMotionSample(NotchAnimationStyle::flip, 1),
        NotchMotionSample(NotchAnimationStyle::flip, 1)};
    QCOMPARE(samples.size(), 2);
}

} // namespace NotchMotionSampleTest

QTEST_APPLESS_MAIN(NotchMotionSampleTest::tst_NotchMotionSample)
#include "tst_NotchMotionSample.moc"
