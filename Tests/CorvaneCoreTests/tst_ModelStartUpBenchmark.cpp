/*
 * Times one refreshSystem pass, on scripted and on machine readings, and a single call of start().
 * Both benchmarks settle the model and clear its operation trace before the timed block, which
 * keeps set-up and tracing out of the figure.
 */
#include "ModelUnderTest.h"
#include "CorvaneCore/Schedule/SystemLoop.h"
#include "CorvaneCore/Schedule/RefreshDispatch.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ModelStartUpBenchmarkTest {

class tst_ModelStartUpBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refreshSystem_data();
    void refreshSystem();
    void startReturnsAtOnce();
};

void tst_ModelStartUpBenchmark::refreshSystem_data()
{
    QTest::addColumn<bool>("machine");
    QTest::newRow("scripted readings") << false;
    QTest::newRow("this machine's readings") << true;
}

void tst_ModelStartUpBenchmark::refreshSystem()
{
    QFETCH(bool, machine);
    ModelUnderTest test([machine](FakeAppModelFactory &factory) {
        factory.machineSampler = machine;
        factory.samplerSeed.batteries = {BatterySnapshot{.level = 64}};
        factory.samplerSeed.storage = 1'000'000'000;
        factory.samplerSeed.memory = 80'000'000;
    });
    test.settleAndForget();
    test.model->setOperationTrace(nullptr);

    // Each pass reads what the background looks last found; none waits for them.
    QBENCHMARK {
        test.model->refreshDispatch().refreshSystem();
    }
}

void tst_ModelStartUpBenchmark::startReturnsAtOnce()
{
    ModelUnderTest test;
    test.settleAndForget();
    test.model->setOperationTrace(nullptr);

    // Timed with one call, because QBENCHMARK may repeat its body and later passes would call
    // start() on a model that has already started.
    QBENCHMARK_ONCE {
        test.model->start();
    }
    // Checked outside the timed block: the loop must already have a task when start() comes back.
    QVERIFY(test.model->systemLoop()->task());
}

} // namespace ModelStartUpBenchmarkTest

QTEST_MAIN(ModelStartUpBenchmarkTest::tst_ModelStartUpBenchmark)
#include "tst_ModelStartUpBenchmark.moc"
