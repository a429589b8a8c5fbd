/*
 * Feeds the system monitor from made-up proc files and checks the samples the system loop derives
 * from them. FakeProc holds cumulative counters, and the pass step moves them on before it
 * advances the manual clock, so each reading finds a known difference over a known time. The test
 * then checks the first sample, the limit of the history and the stop when the deck closes.
 */
#include "CorvaneCore/Schedule/SystemLoop.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "ModelUnderTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SystemSamplesTest {

namespace {

/// Counters of a machine under a folder of their own; each write moves them on by one step.
struct FakeProc {
    // Removes the folder when destroyed, so a FakeProc has to be declared before the model that
    // reads from it.
    QTemporaryDir root;
    int step = 0;

    FakeProc()
    {
        QDir(root.path()).mkpath(u"proc/net"_s);
        // The files must exist before the model starts, as its first reading is the base for the
        // next one.
        write();
    }
    void write()
    {
        ++step;
        const auto put = [this](const QString &name, const QByteArray &text) {
            QFile file(QDir(root.path()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text);
        };
        // Each step: 30 ticks busy out of 100.
        put(u"proc/stat"_s, "cpu  " + QByteArray::number(step * 30) + " 0 0 " + QByteArray::number(step * 70)
                                + " 0 0 0 0\n");
        // Memory is a level, not a counter, so it stays the same: 1000 - 250 = 750 kB used, or 75
        // percent.
        put(u"proc/meminfo"_s, "MemTotal: 1000 kB\nMemAvailable: 250 kB\n");
        // The first number of an interface line is bytes received and the ninth is bytes sent.
        put(u"proc/net/dev"_s, "Inter-|\n face |\n  eth0: " + QByteArray::number(step * 8000)
                                   + " 0 0 0 0 0 0 0 " + QByteArray::number(step * 800) + " 0 0 0 0 0 0 0\n");
    }
};

} // namespace

/// The system monitor's history as the system loop fills it while the deck shows it.
class tst_SystemSamples : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theLoopFillsAtMostFortySamples()
    {
        FakeProc proc;
        ModelUnderTest test([&proc](FakeAppModelFactory &factory) { factory.monitorRoot = proc.root.path(); });
        AbstractAppModel &model = *test.model;
        // Sampling needs both the module and the open deck; both are set before start() so that
        // its first pass already samples.
        model.moduleCatalogue()->state()->setEnabledModules({ModuleID::systemMonitor});
        model.panelPresentation()->setExpanded(true);
        test.settleAndForget();
        model.start();
        AsyncTestSupport::settle();
        // The first reading has nothing to compare with.
        QCOMPARE(test.count(u"sampleSystem"_s), 1);
        QVERIFY(model.systemStatus()->state()->systemSamples().isEmpty());

        const auto pass = [&] {
            // Written before the clock moves; otherwise the reading would meet unchanged counters.
            proc.write();
            test.factory->manualClock.advance(SystemLoop::idlePollPause);
            AsyncTestSupport::settle();
        };
        pass();
        QCOMPARE(model.systemStatus()->state()->systemSamples().size(), 1);
        const SystemSample first = model.systemStatus()->state()->systemSamples().constFirst();
        // From step 1 to 2 busy ticks go from 30 to 60 and idle ones from 70 to 140: 30 of 100.
        QCOMPARE(first.cpu, 30.0);
        QCOMPARE(first.memory, 75.0);
        QCOMPARE(first.memoryUsedBytes, quint64(750 * 1024));
        // 8000 bytes more over a pause of 8 s make 1000 per second, and 800 sent make 100.
        QCOMPARE(first.down, 1000.0);
        QCOMPARE(first.up, 100.0);

        // Together with the sample above these passes yield 41, one more than the forty in the
        // test's name.
        for (int i = 0; i < 40; ++i)
            pass();
        QCOMPARE(model.systemStatus()->state()->systemSamples().size(), SystemStatusFeature::systemSampleLimit);

        // Closing the deck stops the readings.
        model.panelPresentation()->setExpanded(false);
        AsyncTestSupport::settle();
        // Counted after settling, so work set off by the closing itself is not mistaken for a
        // later reading.
        const qsizetype taken = test.count(u"sampleSystem"_s);
        for (int i = 0; i < 5; ++i)
            pass();
        QCOMPARE(test.count(u"sampleSystem"_s), taken);
    }
};

} // namespace SystemSamplesTest

QTEST_MAIN(SystemSamplesTest::tst_SystemSamples)
#include "tst_SystemSamples.moc"
