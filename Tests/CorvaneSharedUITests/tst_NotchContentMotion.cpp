/*
 * Tests the pure functions that say how the panel's content is displaced while it enters or
 * leaves, and how the resize is timed. A phase of 0 is the rest position and 1 the fully displaced
 * one, while the amplitude scales the movement but not the fade. Rules that hold for all listed
 * styles are checked in a data-driven test, and chosen poses and durations are pinned to exact
 * numbers.
 */
#include "CorvaneModels/Appearance/NotchAnimationStyle.h"
#include "CorvaneSharedUI/Motion/NotchContentTransform.h"
#include "CorvaneSharedUI/Motion/NotchMotion.h"

#include <QtTest/QTest>

#include <cmath>

namespace NotchContentMotionTest {

namespace {

// Written out by hand, so a new style is covered by everyStyle only once it is added here.
constexpr NotchAnimationStyle allStyles[] = {
    NotchAnimationStyle::smooth, NotchAnimationStyle::spring, NotchAnimationStyle::wobble,
    NotchAnimationStyle::blur,   NotchAnimationStyle::elastic, NotchAnimationStyle::cascade,
    NotchAnimationStyle::sink,   NotchAnimationStyle::morph,   NotchAnimationStyle::slide,
    NotchAnimationStyle::zoom,   NotchAnimationStyle::flip,
};

} // namespace

// How the panel's content is bent as it enters and leaves, and the curves of the resize.
class NotchContentMotionTest : public QObject
{
    Q_OBJECT

private slots:
    void everyStyle_data()
    {
        QTest::addColumn<NotchAnimationStyle>("style");
        for (NotchAnimationStyle style : allStyles)
            QTest::newRow(qPrintable(toRaw(style))) << style;
    }

    void everyStyle()
    {
        QFETCH(NotchAnimationStyle, style);
        // At rest the content is untouched.
        QCOMPARE(NotchContentTransform::at(style, 0), NotchMotionSample{});
        QCOMPARE(NotchContentTransform::at(style, 0, 0.5, false), NotchMotionSample{});

        // Two phases on the way and the end point; rest is checked separately above.
        for (double phase : {0.3, 0.7, 1.0}) {
            // Without fading the content stays opaque; with it, it fades along the phase.
            QCOMPARE(NotchContentTransform::at(style, phase, 1, false).opacity, 1.0);
            // The amplitude of 0.5 must not enter into the fade: at phase 0.7 the opacity is 0.3,
            // not 0.65.
            QCOMPARE(NotchContentTransform::at(style, phase, 0.5, true).opacity, 1 - phase);
            // Only blur blurs, only flip tilts.
            const NotchMotionSample transform = NotchContentTransform::at(style, phase);
            // Comparing two booleans checks both directions: blur has to blur, and the other
            // styles must not.
            QCOMPARE(transform.blur > 0, style == NotchAnimationStyle::blur);
            QCOMPARE(transform.tilt != 0, style == NotchAnimationStyle::flip);
        }
    }

    void compactMovesHalfAsFar_data()
    {
        QTest::addColumn<NotchAnimationStyle>("style");
        QTest::newRow("slide") << NotchAnimationStyle::slide;
        QTest::newRow("spring") << NotchAnimationStyle::spring;
        QTest::newRow("flip") << NotchAnimationStyle::flip;
        QTest::newRow("zoom") << NotchAnimationStyle::zoom;
    }

    void compactMovesHalfAsFar()
    {
        QFETCH(NotchAnimationStyle, style);
        // Both samples are taken at phase 1, so the amplitude is the only difference between them.
        const NotchMotionSample expanded = NotchContentTransform::at(style, 1, NotchMotion::amplitude(true));
        const NotchMotionSample compact = NotchContentTransform::at(style, 1, NotchMotion::amplitude(false));
        QCOMPARE(compact.y, expanded.y / 2);
        QCOMPARE(compact.tilt, expanded.tilt / 2);
        // Scale rests at 1, not 0, so its distance from 1 is what halves: an expanded scale of 0.8
        // would go with a compact one of 0.9.
        QCOMPARE(1 - compact.scaleX, (1 - expanded.scaleX) / 2);
        // Inserted content starts fully transparent either way.
        QCOMPARE(compact.opacity, 0.0);
        QCOMPARE(expanded.opacity, 0.0);
    }

    void fullyDisplacedPoses()
    {
        QCOMPARE(NotchContentTransform::at(NotchAnimationStyle::slide, 1).y, -28.0);
        QCOMPARE(NotchContentTransform::at(NotchAnimationStyle::flip, 1).tilt, -48.0);
        QCOMPARE(NotchContentTransform::at(NotchAnimationStyle::blur, 1).blur, 6.0);
        // The QML form takes the raw value; an unknown style moves nothing.
        const NotchMotionSample flip = NotchMotion::transform(QStringLiteral("flip"), 1, 0.5, false);
        // Half the amplitude gives half of the full tilt of -48.
        QCOMPARE(flip.tilt, -24.0);
        QCOMPARE(flip.opacity, 1.0);
        QCOMPARE(NotchMotion::transform(QStringLiteral("teleport"), 1, 1, false), NotchMotionSample());
    }

    void resizeTiming()
    {
        // The delay and the fade add up to the resize, 143 + 117 = 260, so removed content is gone
        // just as the resize ends.
        QCOMPARE(NotchMotion::chassisDuration(), 260);
        QCOMPARE(NotchMotion::removalFadeDelay(), 143);
        QCOMPARE(NotchMotion::removalFadeDuration(), 117);
        // QCOMPARE allows doubles a relative difference, which leaves no room at 0, so the curve
        // has to start at exactly 0.
        QCOMPARE(NotchMotion::chassis(0), 0.0);
        QCOMPARE(NotchMotion::chassis(1), 1.0);
        // (0.2, 0) (0, 1): a fast start that settles gently; the ease-in starts slowly.
        QVERIFY(NotchMotion::chassis(0.25) > 0.6);
        QVERIFY(NotchMotion::easeIn(0.25) < 0.15);
        double previous = 0;
        for (int i = 1; i <= 20; ++i) {
            const double value = NotchMotion::chassis(i / 20.0);
            // Sampled in steps of 0.05, the curve may pause but never go back, so the panel does
            // not shrink again while it grows.
            QVERIFY(value >= previous);
            previous = value;
        }
    }
};

} // namespace NotchContentMotionTest

QTEST_MAIN(NotchContentMotionTest::NotchContentMotionTest)
#include "tst_NotchContentMotion.moc"
