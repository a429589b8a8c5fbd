/*
 * Checks with data tables when NotchMotionPolicy decides to save energy and which frame it picks
 * for a panel moving from one rectangle to another. Low power mode, or a serious or critical
 * thermal state, is enough on its own to conserve. The stage frame takes the larger width and the
 * larger height of the two rectangles, centred horizontally on the target and sharing its top
 * edge.
 */
#include "CorvaneModels/Geometry/NotchMotionPolicy.h"

#include <QtTest/QTest>

namespace NotchMotionPolicyTest {

class tst_NotchMotionPolicy : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its _data slot by name and runs it once per row, so rename the two
    // together.
    void conservesEnergy_data();
    void conservesEnergy();
    void stageFrame_data();
    void stageFrame();
};

void tst_NotchMotionPolicy::conservesEnergy_data()
{
    QTest::addColumn<bool>("lowPower");
    QTest::addColumn<ThermalState>("thermal");
    QTest::addColumn<bool>("conserves");

    QTest::newRow("nominal") << false << ThermalState::nominal << false;
    QTest::newRow("fair") << false << ThermalState::fair << false;
    QTest::newRow("serious") << false << ThermalState::serious << true;
    QTest::newRow("critical") << false << ThermalState::critical << true;
    QTest::newRow("low power, nominal") << true << ThermalState::nominal << true;
    QTest::newRow("low power, fair") << true << ThermalState::fair << true;
    QTest::newRow("low power, critical") << true << ThermalState::critical << true;
}

void tst_NotchMotionPolicy::conservesEnergy()
{
    QFETCH(bool, lowPower);
    QFETCH(ThermalState, thermal);
    QFETCH(bool, conserves);
    QCOMPARE(NotchMotionPolicy::conservesEnergy(lowPower, thermal), conserves);
}

void tst_NotchMotionPolicy::stageFrame_data()
{
    QTest::addColumn<QRectF>("current");
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<QRectF>("stage");

    // Collapsed and expanded panels under a notch at x 756 of a 982-point-high screen.
    const QRectF collapsed(611.5, 944, 289, 38);
    // Y grows upwards here, so a panel's top edge is y + height: 944 + 38 and 676 + 306 both give
    // 982. Both panels are centred on 756, as 611.5 + 144.5 and 416 + 340 show.
    const QRectF expanded(416, 676, 680, 306);

    QTest::newRow("growing: the target itself") << collapsed << expanded << expanded;
    QTest::newRow("shrinking: the old size, hanging from the target's top")
        << expanded << collapsed << QRectF(416, 676, 680, 306);
    QTest::newRow("wider but lower target: widest and tallest")
        << QRectF(0, 800, 300, 200) << QRectF(1000, 900, 500, 100)
        << QRectF(1000, 800, 500, 200);
    // The target's centre is 1000 + 100 = 1100, and half of the kept width 800 is 400, hence x =
    // 700.
    QTest::newRow("centred on the target, not the current frame")
        << QRectF(0, 0, 800, 50) << QRectF(1000, 950, 200, 50) << QRectF(700, 950, 800, 50);
    QTest::newRow("equal frames") << expanded << expanded << expanded;
    QTest::newRow("target on a screen below the main one")
        << QRectF(-500, -42, 220, 42) << QRectF(-1300, -306, 680, 306)
        << QRectF(-1300, -306, 680, 306);
}

void tst_NotchMotionPolicy::stageFrame()
{
    QFETCH(QRectF, current);
    QFETCH(QRectF, target);
    QFETCH(QRectF, stage);
    QCOMPARE(NotchMotionPolicy::stageFrame(current, target), stage);
}

} // namespace NotchMotionPolicyTest

QTEST_APPLESS_MAIN(NotchMotionPolicyTest::tst_NotchMotionPolicy)
#include "tst_NotchMotionPolicy.moc"
