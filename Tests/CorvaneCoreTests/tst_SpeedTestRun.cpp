/*
 * Drives the app model's speed-test run with a scripted service, so phases, figures and status
 * sentences are predictable and no network is needed. SpeedTestModel hands the service to the
 * factory and keeps a plain pointer to it, through which a test sets the results before calling
 * runSpeedTest(). That call returns while the server is still being located, and
 * AsyncTestSupport::settle() then lets the run go on to its end or to a held download. figures()
 * packs what the model shows into one line for comparison.
 */
#include "ModelUnderTest.h"

#include "CorvanePlatform/Concurrency/NextTurn.h"
#include "CorvaneServices/SpeedTest/NDT7Service.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SpeedTestRunTest {

namespace {

using Kind = SpeedTestError::Kind;

/// A speed test that answers what the test scripted, one turn of the event loop after each
/// call; a held download reports its progress and then waits until it is cancelled.
class ScriptedNDT7Service final : public NDT7Service
{
public:
    // The cast fixes which base constructor is meant, as a bare nullptr fits any pointer
    // parameter.
    ScriptedNDT7Service() : NDT7Service(static_cast<QObject *>(nullptr)) {}

    QCoro::Task<Expected<Server, SpeedTestError>> locate(CancellationToken) override
    {
        // Counted before the suspension, so a second run shows up even if it never gets an answer.
        ++locates;
        // This turn lets runSpeedTest() return first, which makes the locating phase visible to a
        // test.
        co_await NextTurn();
        co_return located;
    }
    QCoro::Task<Expected<Download, SpeedTestError>> measureDownload(Server server, CancellationToken token) override
    {
        measuredServers.append(server);
        co_await NextTurn();
        for (double mbps : downloadProgress)
            Q_EMIT progress(mbps);
        // The hold comes after the progress signals, so a stopped run has already shown 60. Until
        // the token is cancelled the task stays here.
        if (holdDownload) {
            co_await token.cancelled();
            co_return SpeedTestError{Kind::cancelled, std::nullopt};
        }
        co_return downloaded;
    }
    QCoro::Task<Expected<Upload, SpeedTestError>> measureUpload(Server server, CancellationToken) override
    {
        measuredServers.append(server);
        co_await NextTurn();
        for (double mbps : uploadProgress)
            Q_EMIT progress(mbps);
        co_return uploaded;
    }

    Expected<Server, SpeedTestError> located =
        Server{u"mlab1-kul01"_s, QUrl(u"wss://a.example/d"_s), QUrl(u"wss://a.example/u"_s), u"Kuala Lumpur"_s};
    // The final figures differ from the last progress values, 94.5 against 60 and 38.25 against
    // 10, so a test can tell which of the two the model shows.
    Expected<Download, SpeedTestError> downloaded = Download{.mbps = 94.5, .pingMs = 12.5};
    Expected<Upload, SpeedTestError> uploaded = Upload{.mbps = 38.25};
    QList<double> downloadProgress{20, 60};
    QList<double> uploadProgress{10};
    bool holdDownload = false;
    int locates = 0;
    // Gets one entry per measurement begun, so a size of 1 after a download means that no upload
    // started.
    QList<Server> measuredServers;
};

struct SpeedTestModel {
    // Not owned: the service was handed to the factory inside test, so this pointer must not be
    // used once test is gone.
    ScriptedNDT7Service *service = nullptr;
    std::unique_ptr<ModelUnderTest> test;

    SpeedTestModel()
    {
        auto made = std::make_unique<ScriptedNDT7Service>();
        service = made.get();
        // The callback moves from the local made by reference, so it has to run before this
        // constructor returns. The plain pointer is taken earlier because made is null after the
        // move.
        test = std::make_unique<ModelUnderTest>(
            [&made](FakeAppModelFactory &factory) { factory.speedTest = std::move(made); });
        test->settleAndForget();
        // Made on first use: the test scripts it before.
        QCOMPARE(&test->factory->speedTestService(), static_cast<NDT7Service *>(service));
    }

    AppModel &model() { return *test->model; }
};

QString figures(AppModel &model)
{
    // The first arg() call fills %1 and %2 together, and each later one fills the lowest place
    // left, so the order of the calls decides which figure goes where. Doubles print in short
    // form, 60.0 as 60.
    return u"%1 | %2 | down %3 | up %4 | ping %5 | %6"_s.arg(toRaw(model.speedTestPhase()),
                                                           model.speedTestServer())
        .arg(model.speedTestDownloadMbps())
        .arg(model.speedTestUploadMbps())
        .arg(model.speedTestPingMs())
        .arg(model.speedTestStatus());
}

} // namespace

/// The model's speed-test run: phases, live and final figures, sentences, stopping, and one
/// run at a time.
class tst_SpeedTestRun : public QObject
{
    Q_OBJECT

private slots:
    void fullRun_data();
    void fullRun();
    void twoQuickPressesStartOneRun();
    void stopDuringTheDownload();
    void failures_data();
    void failures();
    void speedsResetOnlyOnceAServerIsFound();
};

void tst_SpeedTestRun::fullRun_data()
{
    QTest::addColumn<double>("ping");
    QTest::addColumn<QString>("status");

    // The sentence rounds to whole milliseconds while speedTestPingMs() keeps the fraction: 12.5
    // reads as 13 in the status and stays 12.5 in the figure.
    QTest::newRow("12.5 ms rounds up") << 12.5 << u"mlab1-kul01 \u00B7 ping 13 ms"_s;
    QTest::newRow("12.4 ms rounds down") << 12.4 << u"mlab1-kul01 \u00B7 ping 12 ms"_s;
    QTest::newRow("no ping") << 0.0 << u"mlab1-kul01 \u00B7 ping 0 ms"_s;
}

void tst_SpeedTestRun::fullRun()
{
    QFETCH(double, ping);
    QFETCH(QString, status);
    SpeedTestModel fixture;
    fixture.service->downloaded = NDT7Service::Download{.mbps = 94.5, .pingMs = ping};
    fixture.model().runSpeedTest();
    QCOMPARE(fixture.model().speedTestPhase(), SpeedTestPhase::locating);
    QCOMPARE(fixture.model().speedTestStatus(), u"Finding the nearest server\u2026"_s);
    AsyncTestSupport::settle();
    QCOMPARE(figures(fixture.model()), u"done | Kuala Lumpur | down 94.5 | up 38.25 | ping %1 | %2"_s.arg(ping).arg(status));
    // Both measurements against the located server.
    QCOMPARE(fixture.service->measuredServers.size(), 2);
    for (const NDT7Server &measured : fixture.service->measuredServers)
        QCOMPARE(measured.hostname + u' ' + measured.downloadURL.toString() + u' ' + measured.uploadURL.toString(),
                 u"mlab1-kul01 wss://a.example/d wss://a.example/u"_s);
    QVERIFY(!fixture.model().speedTestTask());
}

void tst_SpeedTestRun::twoQuickPressesStartOneRun()
{
    SpeedTestModel fixture;
    fixture.model().runSpeedTest();
    // Comes before the event loop turns, while the first run is still locating.
    fixture.model().runSpeedTest();
    AsyncTestSupport::settle();
    QCOMPARE(fixture.service->locates, 1);
    QCOMPARE(fixture.model().speedTestPhase(), SpeedTestPhase::done);
    // A finished run does not block the next.
    fixture.model().runSpeedTest();
    AsyncTestSupport::settle();
    QCOMPARE(fixture.service->locates, 2);
}

void tst_SpeedTestRun::stopDuringTheDownload()
{
    SpeedTestModel fixture;
    fixture.service->holdDownload = true;
    fixture.model().runSpeedTest();
    // Returns although the run is unfinished, as the held download is waiting for its token.
    AsyncTestSupport::settle();
    // Live figures while the download runs.
    QCOMPARE(figures(fixture.model()), u"downloading | Kuala Lumpur | down 60 | up 0 | ping 0 | Testing download\u2026"_s);

    // The stop takes effect within the call: phase, sentence and task change before the event loop
    // has let the service's task finish.
    fixture.model().stopSpeedTest();
    QCOMPARE(figures(fixture.model()), u"idle | Kuala Lumpur | down 60 | up 0 | ping 0 | Stopped."_s);
    QVERIFY(!fixture.model().speedTestTask());
    AsyncTestSupport::settle();
    // The cancelled run ends silently and never uploads.
    QCOMPARE(figures(fixture.model()), u"idle | Kuala Lumpur | down 60 | up 0 | ping 0 | Stopped."_s);
    QCOMPARE(fixture.service->measuredServers.size(), 1);

    // A stop without a run does nothing; a new run starts at once.
    fixture.model().stopSpeedTest();
    QCOMPARE(fixture.model().speedTestStatus(), u"Stopped."_s);
    fixture.service->holdDownload = false;
    fixture.model().runSpeedTest();
    QCOMPARE(fixture.model().speedTestPhase(), SpeedTestPhase::locating);
    AsyncTestSupport::settle();
    QCOMPARE(fixture.model().speedTestPhase(), SpeedTestPhase::done);
}

void tst_SpeedTestRun::failures_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");

    // Steps 0, 1 and 2 fail while locating, downloading and uploading. The presets 7, 3 and 9 show
    // what a run overwrote. Step 0 leaves all three. Finding a server resets both speeds but not
    // the ping, so step 1 shows the last progress 60, then 0 and 9. Step 2 has the finished
    // download, 94.5 with ping 12.5, and the last upload progress 10.
    QTest::newRow("locator unreachable") << 0 << int(Kind::locateFailed)
                                         << u"failed |  | down 7 | up 3 | ping 9 | Could not reach M-Lab's server locator."_s;
    QTest::newRow("network off") << 0 << int(Kind::network)
                                 << u"failed |  | down 7 | up 3 | ping 9 | Could not connect to the server."_s;
    QTest::newRow("download server refuses")
        << 1 << int(Kind::connectionFailed)
        << u"failed | Kuala Lumpur | down 60 | up 0 | ping 9 | Could not connect to the speed test server."_s;
    QTest::newRow("upload times out")
        << 2 << int(Kind::timedOut)
        << u"failed | Kuala Lumpur | down 94.5 | up 10 | ping 12.5 | Speed test timed out \u2014 the server stopped responding."_s;
}

void tst_SpeedTestRun::failures()
{
    QFETCH(int, step);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    SpeedTestModel fixture;
    fixture.model().setSpeedTestDownloadMbps(7);
    fixture.model().setSpeedTestUploadMbps(3);
    fixture.model().setSpeedTestPingMs(9);
    // Each error carries this detail text, yet no expected line contains it: the sentence follows
    // from the kind.
    const SpeedTestError error{Kind(kind), NetError{NetError::Kind::transport, 0, u"Network unreachable"_s}};
    if (step == 0)
        fixture.service->located = error;
    else if (step == 1)
        fixture.service->downloaded = error;
    else
        fixture.service->uploaded = error;
    fixture.model().runSpeedTest();
    AsyncTestSupport::settle();
    // The figures reached so far stay.
    QCOMPARE(figures(fixture.model()), expected);
    QVERIFY(!fixture.model().speedTestTask());
}

void tst_SpeedTestRun::speedsResetOnlyOnceAServerIsFound()
{
    SpeedTestModel fixture;
    fixture.model().setSpeedTestDownloadMbps(42);
    fixture.model().setSpeedTestUploadMbps(21);
    fixture.model().runSpeedTest();
    // Checked before the event loop turns, so no server has been found yet and the old speeds must
    // still be there.
    QCOMPARE(fixture.model().speedTestDownloadMbps(), 42.0);
    QCOMPARE(fixture.model().speedTestUploadMbps(), 21.0);
    AsyncTestSupport::settle();
    QCOMPARE(fixture.model().speedTestDownloadMbps(), 94.5);
}

} // namespace SpeedTestRunTest

QTEST_MAIN(SpeedTestRunTest::tst_SpeedTestRun)
#include "tst_SpeedTestRun.moc"
