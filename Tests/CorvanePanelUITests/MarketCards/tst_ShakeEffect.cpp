#include "CorvanePanelUI/Effects/ShakeEffect.h"

#include <QtTest/QTest>

namespace ShakeEffectTest {

/// The shake's sideways offset: at rest on whole numbers and every quarter step, 4 points to
/// either side in between, and the same shake mirrored when the trigger falls.
class tst_ShakeEffect : public QObject
{
    Q_OBJECT

private slots:
    void offsets_data()
    {
        QTest::addColumn<double>("trigger");
        QTest::addColumn<double>("offset");

        QTest::newRow("rest at 0") << 0.0 << 0.0;
        QTest::newRow("rest at 1") << 1.0 << 0.0;
        QTest::newRow("rest at 7") << 7.0 << 0.0;
        QTest::newRow("right at 0.125") << 0.125 << 4.0;
        QTest::newRow("back at 0.25") << 0.25 << 0.0;
        QTest::newRow("left at 0.375") << 0.375 << -4.0;
        QTest::newRow("back at 0.5") << 0.5 << 0.0;
        QTest::newRow("back at 0.75") << 0.75 << 0.0;
        QTest::newRow("right again at 3.625") << 3.625 << 4.0;
        QTest::newRow("falling from 4 to 3: left first") << 3.875 << -4.0;
        QTest::newRow("part way") << 0.0625 << 2.8284271247461903;
    }
    void offsets()
    {
        QFETCH(double, trigger);
        QFETCH(double, offset);
        QVERIFY2(qAbs(ShakeEffect::offset(trigger) - offset) < 1e-9, qPrintable(QString::number(ShakeEffect::offset(trigger))));
    }

    void restIsExact()
    {
        // A view at rest sits exactly on its place, not a rounding error beside it.
        for (double trigger : {0.0, 0.25, 0.5, 1.0, 7.0, -3.0})
            QCOMPARE(ShakeEffect::offset(trigger), 0.0);
    }
};

} // namespace ShakeEffectTest

QTEST_MAIN(ShakeEffectTest::tst_ShakeEffect)
#include "tst_ShakeEffect.moc"
