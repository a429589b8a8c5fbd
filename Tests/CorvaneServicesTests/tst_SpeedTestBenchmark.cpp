#include "CorvaneServices/SpeedTest/NDT7Service.h"

#include "CorvanePlatform/Concurrency/SleepClock.h"

#include "BlockingCall.h"
#include "FakeNDT7Server.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <chrono>
#include <utility>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace SpeedTestBenchmarkTest {

namespace {

/// The process's resident memory now, in bytes; 0 where /proc is not there.
qint64 residentBytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

} // namespace

// A full-speed upload over the loopback, as a user's test would run it against a fast
// server: how long the GUI thread's events wait meanwhile, and how much memory the window
// of queued messages costs. The server runs on a thread of its own, as a remote one would.
class tst_SpeedTestBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void uploadKeepsTheGuiThreadFree()
    {
        QThread serverThread;
        QObject onServerThread;
        onServerThread.moveToThread(&serverThread);
        serverThread.start();
        FakeNDT7Server *server = nullptr;
        TestKit::callBlocking(&onServerThread, [&server] { server = new FakeNDT7Server; });
        bool listening = false;
        TestKit::callBlocking(server, [&] { listening = server->listen(); });
        QVERIFY(listening);
        QUrl uploadURL;
        TestKit::callBlocking(server, [&] { uploadURL = server->url(u"/ndt/v7/upload"_s); });

        SpeedTestTiming timing;
        timing.tick = 125ms; // a 2-s window
        NDT7Service service(NDT7ServiceOptions{.timing = timing}, SleepClock::system());

        // A timer due every millisecond: how late it fires is how long GUI events wait.
        QElapsedTimer sinceLast;
        qint64 worstGapNs = 0;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            worstGapNs = std::max(worstGapNs, sinceLast.nsecsElapsed());
            sinceLast.restart();
        });
        qint64 peakResident = 0;
        QObject::connect(&service, &NDT7Service::progress, [&] { peakResident = std::max(peakResident, residentBytes()); });

        // The same probe with nothing else running first: what the machine's load alone costs.
        sinceLast.start();
        probe.start();
        QTest::qWait(1000);
        probe.stop();
        const qint64 idleGapNs = std::exchange(worstGapNs, 0);

        const qint64 residentBefore = residentBytes();
        std::optional<Expected<NDT7Service::Measurement, SpeedTestError>> result;
        QBENCHMARK_ONCE {
            sinceLast.start();
            probe.start();
            result = QCoro::waitFor(service.measureUpload(NDT7Server{u"loopback"_s, {}, uploadURL, {}}));
            probe.stop();
        }
        QVERIFY(result && *result);
        qInfo("upload %.0f Mbit/s over %.2f s; worst GUI event wait %.2f ms (%.2f ms idle); queued at most %.2f MiB; "
              "resident memory +%.2f MiB at the peak (server included)",
              (*result)->mbps, (*result)->seconds, double(worstGapNs) / 1e6, double(idleGapNs) / 1e6,
              double((*result)->peakQueuedBytes) / (1 << 20), double(peakResident - residentBefore) / (1 << 20));

        TestKit::callBlocking(server, [server] { delete server; });
        serverThread.quit();
        serverThread.wait();
    }
};

} // namespace SpeedTestBenchmarkTest

QTEST_MAIN(SpeedTestBenchmarkTest::tst_SpeedTestBenchmark)
#include "tst_SpeedTestBenchmark.moc"
