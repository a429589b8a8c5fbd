/*
 * Runs SpeedTestFeature on a scripted service, so phases, figures and sentences can be checked
 * without a network. A run goes from locate() to the download and then the upload, and the script
 * suspends at each step, which lets a test look at the state right after runSpeedTest() and again
 * once settle() has let the event loop work. Tests change the scripted answers before starting a
 * run and compare the state as one line of text made by figures().
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "AsyncTestSupport.h"

#include "CorvaneFeatures/SpeedTest/SpeedTestFeature.h"
#include "CorvanePlatform/Json/RawEnum.h"
#include "CorvanePlatform/Concurrency/NextTurn.h"
#include "CorvaneServices/SpeedTest/NDT7Service.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SpeedTestFeatureTest {

namespace {

using Kind = SpeedTestError::Kind;

/// A speed test that answers what the test scripted, one turn of the event loop after each
/// call; a held download reports its progress and then waits until it is cancelled.
class ScriptedNDT7Service final : public NDT7Service
{
public:
    ScriptedNDT7Service() : NDT7Service(static_cast<QObject *>(nullptr)) {}

    // Counted before the suspension, so locates tells how many runs started, whether or not they
    // finished.
    QCoro::Task<Expected<Server, SpeedTestError>> locate(CancellationToken) override
    {
        ++locates;
        // Without this wait the scripted answer would be there at once, and the locating phase
        // could not be seen after runSpeedTest() returns.
        co_await NextTurn();
        co_return located;
    }
    QCoro::Task<Expected<Measurement, SpeedTestError>> measure(Direction direction, Server server,
                                                               CancellationToken token) override
    {
        const bool download = direction == Direction::download;
        // Recorded before waiting, so a measurement that is later cancelled still shows up in the
        // lists.
        measuredServers.append(server);
        directions.append(direction);
        co_await NextTurn();
        // The live figure ends at the last number of the list, 60 for the download and 10 for the
        // upload, until the final measurement replaces it.
        for (double mbps : download ? downloadProgress : uploadProgress)
            Q_EMIT progress(mbps);
        // Holding applies to the download alone and comes after the progress, so a held run stands
        // still at 60. It ends through the token, so a stop that failed to cancel would leave it
        // waiting.
        if (download && holdDownload) {
            co_await token.cancelled();
            co_return SpeedTestError{Kind::cancelled, std::nullopt};
        }
        co_return download ? downloaded : uploaded;
    }

    // The default script is a run that succeeds. The upload measurement sets no ping, as the ping
    // shown comes from the download.
    Expected<Server, SpeedTestError> located =
        Server{u"mlab1-kul01"_s, QUrl(u"wss://a.example/d"_s), QUrl(u"wss://a.example/u"_s), u"Kuala Lumpur"_s};
    Expected<Measurement, SpeedTestError> downloaded = Measurement{.mbps = 94.5, .pingMs = 12.5};
    Expected<Measurement, SpeedTestError> uploaded = Measurement{.mbps = 38.25};
    QList<double> downloadProgress{20, 60};
    QList<double> uploadProgress{10};
    bool holdDownload = false;
    int locates = 0;
    QList<Server> measuredServers;
    QList<Direction> directions;
};

/// The feature on test parts with the scripted service, asked for only when a run starts.
struct SpeedTestFlow {
    // Order matters: the feature is declared last, so the context and the service exist before it
    // and are destroyed after it.
    FeatureTestContext context;
    ScriptedNDT7Service service;
    int serviceAsked = 0;
    // Capturing this ties the feature to the fixture's address, so the fixture must not be copied
    // or moved.
    SpeedTestFeature feature{context.context(), [this]() -> NDT7Service & {
        ++serviceAsked;
        return service;
    }};

    // Writable access for the tests, which use it to plant figures from an earlier run; views get
    // no such access.
    SpeedTestState &state() { return *feature.state(); }
};

// Puts phase, server, three figures and sentence in one string, so a comparison covers them all
// and a failure prints them together. Numbers appear in their short form, 38.25 or 0.
QString figures(const SpeedTestState &state)
{
    return u"%1 | %2 | down %3 | up %4 | ping %5 | %6"_s.arg(toRaw(state.speedTestPhase()), state.speedTestServer())
        .arg(state.speedTestDownloadMbps())
        .arg(state.speedTestUploadMbps())
        .arg(state.speedTestPingMs())
        .arg(state.speedTestStatus());
}

} // namespace

/// The speed-test run on its feature: phases, live and final figures, sentences, stopping, one
/// run at a time, and a state the views cannot write.
class tst_SpeedTestFeature : public QObject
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
    void serviceIsAskedForOnlyByARun();
    void viewsCannotWriteTheState();
};

// Rounding concerns the sentence alone: with 12.5 the state keeps 12.5 and the text says 13. A
// ping of 0 is still written out and not left away.
void tst_SpeedTestFeature::fullRun_data()
{
    QTest::addColumn<double>("ping");
    QTest::addColumn<QString>("status");

    QTest::newRow("12.5 ms rounds up") << 12.5 << u"mlab1-kul01 \u00B7 ping 13 ms"_s;
    QTest::newRow("12.4 ms rounds down") << 12.4 << u"mlab1-kul01 \u00B7 ping 12 ms"_s;
    QTest::newRow("no ping") << 0.0 << u"mlab1-kul01 \u00B7 ping 0 ms"_s;
}

void tst_SpeedTestFeature::fullRun()
{
    QFETCH(double, ping);
    QFETCH(QString, status);
    SpeedTestFlow fixture;
    fixture.service.downloaded = NDT7Service::Measurement{.mbps = 94.5, .pingMs = ping};
    fixture.feature.runSpeedTest();
    // The event loop has not turned yet, so these checks see what runSpeedTest() sets before its
    // first suspension.
    QCOMPARE(fixture.state().speedTestPhase(), SpeedTestPhase::locating);
    QCOMPARE(fixture.state().speedTestStatus(), u"Finding the nearest server\u2026"_s);
    AsyncTestSupport::settle();
    QCOMPARE(figures(fixture.state()), u"done | Kuala Lumpur | down 94.5 | up 38.25 | ping %1 | %2"_s.arg(ping).arg(status));
    // Both measurements against the located server, the download first.
    QCOMPARE(fixture.service.directions, (QList<NDT7Direction>{NDT7Direction::download, NDT7Direction::upload}));
    QCOMPARE(fixture.service.measuredServers.size(), 2);
    for (const NDT7Server &measured : fixture.service.measuredServers)
        QCOMPARE(measured.hostname + u' ' + measured.downloadURL.toString() + u' ' + measured.uploadURL.toString(),
                 u"mlab1-kul01 wss://a.example/d wss://a.example/u"_s);
    // The task is let go when the run ends, which is what allows the next one to start.
    QVERIFY(!fixture.feature.speedTestTask());
}

void tst_SpeedTestFeature::twoQuickPressesStartOneRun()
{
    SpeedTestFlow fixture;
    fixture.feature.runSpeedTest();
    // The first run is still waiting in locate() here, so this press is ignored, neither queued
    // nor taken as a restart.
    fixture.feature.runSpeedTest();
    AsyncTestSupport::settle();
    QCOMPARE(fixture.service.locates, 1);
    QCOMPARE(fixture.state().speedTestPhase(), SpeedTestPhase::done);
    // A finished run does not block the next.
    fixture.feature.runSpeedTest();
    AsyncTestSupport::settle();
    QCOMPARE(fixture.service.locates, 2);
}

void tst_SpeedTestFeature::stopDuringTheDownload()
{
    SpeedTestFlow fixture;
    fixture.service.holdDownload = true;
    fixture.feature.runSpeedTest();
    AsyncTestSupport::settle();
    // Live figures while the download runs.
    QCOMPARE(figures(fixture.state()), u"downloading | Kuala Lumpur | down 60 | up 0 | ping 0 | Testing download\u2026"_s);

    fixture.feature.stopSpeedTest();
    // Checked before the event loop turns: stopping sets phase and sentence itself and drops the
    // task, without waiting for the service to notice. Server and speed stay.
    QCOMPARE(figures(fixture.state()), u"idle | Kuala Lumpur | down 60 | up 0 | ping 0 | Stopped."_s);
    QVERIFY(!fixture.feature.speedTestTask());
    AsyncTestSupport::settle();
    // The cancelled run ends silently and never uploads.
    QCOMPARE(figures(fixture.state()), u"idle | Kuala Lumpur | down 60 | up 0 | ping 0 | Stopped."_s);
    // One measurement means the download; the upload was never asked for.
    QCOMPARE(fixture.service.measuredServers.size(), 1);

    // A stop without a run does nothing; a new run starts at once.
    fixture.feature.stopSpeedTest();
    QCOMPARE(fixture.state().speedTestStatus(), u"Stopped."_s);
    fixture.service.holdDownload = false;
    fixture.feature.runSpeedTest();
    QCOMPARE(fixture.state().speedTestPhase(), SpeedTestPhase::locating);
    AsyncTestSupport::settle();
    QCOMPARE(fixture.state().speedTestPhase(), SpeedTestPhase::done);
}

void tst_SpeedTestFeature::failures_data()
{
    // The step says where the run fails: 0 in locating, 1 in the download, 2 in the upload. The
    // kind travels as an int and is cast back in failures().
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");

    // Failing before a server is found leaves the planted figures 7, 3 and 9 alone and the server
    // name empty.
    QTest::newRow("locator unreachable") << 0 << int(Kind::locateFailed)
                                         << u"failed |  | down 7 | up 3 | ping 9 | Could not reach M-Lab's server locator."_s;
    QTest::newRow("network off") << 0 << int(Kind::network)
                                 << u"failed |  | down 7 | up 3 | ping 9 | Could not connect to the server."_s;
    // Here the server was found, so both speeds were reset; 60 is the last live figure. Ping 9 is
    // still the planted one, as no download finished to replace it.
    QTest::newRow("download server refuses")
        << 1 << int(Kind::connectionFailed)
        << u"failed | Kuala Lumpur | down 60 | up 0 | ping 9 | Could not connect to the speed test server."_s;
    // The download finished, so 94.5 and 12.5 are final, while 10 is the upload's live figure at
    // the moment it failed.
    QTest::newRow("upload times out")
        << 2 << int(Kind::timedOut)
        << u"failed | Kuala Lumpur | down 94.5 | up 10 | ping 12.5 | Speed test timed out \u2014 the server stopped responding."_s;
}

void tst_SpeedTestFeature::failures()
{
    QFETCH(int, step);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    SpeedTestFlow fixture;
    // Three different figures other than zero, so the expected lines show which were kept, reset
    // or replaced.
    fixture.state().setSpeedTestDownloadMbps(7);
    fixture.state().setSpeedTestUploadMbps(3);
    fixture.state().setSpeedTestPingMs(9);
    // All rows carry the same network detail, and its text appears in none of the expected
    // sentences: the kind alone chooses the wording.
    const SpeedTestError error{Kind(kind), NetError{NetError::Kind::transport, 0, u"Network unreachable"_s}};
    if (step == 0)
        fixture.service.located = error;
    else if (step == 1)
        fixture.service.downloaded = error;
    else
        fixture.service.uploaded = error;
    fixture.feature.runSpeedTest();
    AsyncTestSupport::settle();
    // The figures reached so far stay.
    QCOMPARE(figures(fixture.state()), expected);
    QVERIFY(!fixture.feature.speedTestTask());
}

void tst_SpeedTestFeature::speedsResetOnlyOnceAServerIsFound()
{
    SpeedTestFlow fixture;
    fixture.state().setSpeedTestDownloadMbps(42);
    fixture.state().setSpeedTestUploadMbps(21);
    fixture.feature.runSpeedTest();
    // Locating is still under way, so the results of the last run remain readable until there is
    // something to replace them.
    QCOMPARE(fixture.state().speedTestDownloadMbps(), 42.0);
    QCOMPARE(fixture.state().speedTestUploadMbps(), 21.0);
    AsyncTestSupport::settle();
    QCOMPARE(fixture.state().speedTestDownloadMbps(), 94.5);
}

void tst_SpeedTestFeature::serviceIsAskedForOnlyByARun()
{
    SpeedTestFlow fixture;
    // A stop with no run must not bring the service into being.
    fixture.feature.stopSpeedTest();
    QCOMPARE(fixture.serviceAsked, 0);
    fixture.feature.runSpeedTest();
    // The service is fetched within the call itself, before the event loop turns.
    QCOMPARE(fixture.serviceAsked, 1);
    // Both calls are traced, in order, even the stop that had nothing to stop.
    QCOMPARE(fixture.context.traced, (QStringList{u"stopSpeedTest"_s, u"runSpeedTest"_s}));
    // Lets the started run finish before the fixture is destroyed.
    AsyncTestSupport::settle();
}

void tst_SpeedTestFeature::viewsCannotWriteTheState()
{
    SpeedTestFlow fixture;
    ReadOnlyStateCheck::assignFromView(fixture.feature.state(), "SpeedTestState", "state.speedTestStatus = \"Done\"");
    // The sentence is still the one a fresh state begins with, so this check also fixes that text.
    QCOMPARE(fixture.state().speedTestStatus(), u"Download & upload against M-Lab's NDT7 servers."_s);
}

} // namespace SpeedTestFeatureTest

QTEST_MAIN(SpeedTestFeatureTest::tst_SpeedTestFeature)
#include "tst_SpeedTestFeature.moc"
