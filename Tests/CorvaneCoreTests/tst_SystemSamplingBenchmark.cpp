#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneServices/Monitor/SystemMonitorService.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SystemSamplingBenchmarkTest {

/// What one reading of this machine's load costs (/proc/stat, /proc/meminfo, /proc/net/dev and
/// each interface's flags), alone and as the model's pass; and how many readings an hour with
/// the monitor on and the deck closed takes (none is the aim).
class tst_SystemSamplingBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneReading()
    {
        SystemMonitorService monitor;
        static_cast<void>(monitor.sample());
        QBENCHMARK {
            static_cast<void>(monitor.sample());
        }
    }

    void oneModelPass()
    {
        ModelUnderTest test([](FakeAppModelFactory &factory) { factory.monitorRoot = u"/"_s; });
        test.settleAndForget();
        test.model->setOperationTrace(nullptr);
        test.model->systemStatus()->sampleSystem();
        QBENCHMARK {
            test.model->systemStatus()->sampleSystem();
        }
    }

    void readingsInAnHourWithTheDeckClosed()
    {
        ModelUnderTest test([](FakeAppModelFactory &factory) { factory.monitorRoot = u"/"_s; });
        AbstractAppModel &model = *test.model;
        model.moduleCatalogue()->state()->setEnabledModules({ModuleID::systemMonitor});
        test.settleAndForget();
        model.start();
        AsyncTestSupport::settle();
        test.operations.clear();
        for (int second = 0; second < 3600; second += 8) {
            test.factory->manualClock.advance(8);
            AsyncTestSupport::settle();
        }
        qInfo("readings in an hour with the deck closed: %lld", qlonglong(test.count(u"sampleSystem"_s)));
    }
};

} // namespace SystemSamplingBenchmarkTest

QTEST_MAIN(SystemSamplingBenchmarkTest::tst_SystemSamplingBenchmark)
#include "tst_SystemSamplingBenchmark.moc"
