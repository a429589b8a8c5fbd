#include "CorvaneServices/SpeedTest/NDT7Service.h"

#include "CorvanePlatform/Concurrency/SleepClock.h"

#include "FakeNDT7Server.h"
#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"

#include <QtNetwork/QTcpServer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace NDT7MeasurementsTest {

namespace {

using Kind = SpeedTestError::Kind;

/// The real window of 16 figures, at a twelfth of the pace; limits that never end a test
/// that works.
SpeedTestTiming shortTiming()
{
    SpeedTestTiming timing;
    timing.tick = 40ms;
    timing.pingDeadline = 2s;
    timing.limit = 20s;
    return timing;
}

NDT7Server serverAt(const QUrl &download, const QUrl &upload)
{
    return NDT7Server{u"fake"_s, download, upload, u"Loopback"_s};
}

/// A port nothing listens on.
quint16 unusedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

template<class T>
Kind errorKind(const Expected<T, SpeedTestError> &result)
{
    return result ? Kind::cancelled : result.error().kind;
}

const QString startText = uR"({"msg":"test_start","test":"upload"})"_s;
const QString endText = uR"({"msg":"test_end","test":"upload"})"_s;
constexpr qint64 chunk = 256 * 1024;

} // namespace

/// The speed test's two measurements against a WebSocket server on 127.0.0.1 that speaks
/// ndt7: figures, the window, the limit, closing, and the failures that must not read as
/// a measurement.
class tst_NDT7Measurements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void download_data();
    void download();
    void downloadOverTls();
    void upload_data();
    void upload();
    void serverClosingMidUploadStopsTheSends();
    void closedPort_data();
    void closedPort();
    void unansweredHandshakeTimesOut_data();
    void unansweredHandshakeTimesOut();
    void cancelledMidMeasurement();
    void destroyedMidMeasurement();

private:
    TestCertificateAuthority m_authority;
};

void tst_NDT7Measurements::initTestCase()
{
    QVERIFY2(m_authority.isValid(), qPrintable(m_authority.errorString()));
    // Only this process trusts the test authority.
    QSslConfiguration::setDefaultConfiguration(m_authority.clientConfiguration());
}

void tst_NDT7Measurements::download_data()
{
    QTest::addColumn<FakeNDT7Server::Script>("script");
    QTest::addColumn<qint64>("counted");

    QTest::newRow("binary messages") << FakeNDT7Server::Script{} << qint64(20 * 64 * 1024);
    QTest::newRow("measurement reports are not counted")
        << FakeNDT7Server::Script{.text = uR"({"ConnectionInfo":{"Server":"x"},"BBRInfo":{}})"_s, .textAfter = 5}
        << qint64(20 * 64 * 1024);
    QTest::newRow("\"test_end\" stops receiving")
        << FakeNDT7Server::Script{.text = uR"({"msg":"test_end"})"_s, .textAfter = 8} << qint64(8 * 64 * 1024);
    QTest::newRow("the server closes after sending")
        << FakeNDT7Server::Script{.closeAfter = true} << qint64(20 * 64 * 1024);
}

void tst_NDT7Measurements::download()
{
    QFETCH(FakeNDT7Server::Script, script);
    QFETCH(qint64, counted);
    FakeNDT7Server server;
    server.script = script;
    QVERIFY(server.listen());
    NDT7Service service(NDT7ServiceOptions{.timing = shortTiming()}, SleepClock::system());
    QSignalSpy progress(&service, &NDT7Service::progress);

    const auto result = QCoro::waitFor(service.measureDownload(
        serverAt(server.url(u"/ndt/v7/download?access_token=T0K"_s), {})));
    QVERIFY(result);
    QCOMPARE(server.connections, 1);
    QCOMPARE(server.paths, QStringList{u"/ndt/v7/download?access_token=T0K"_s});
    // The window runs to its end whatever the server does.
    QCOMPARE(progress.count(), 16);
    QCOMPARE(result->bytes, counted);
    QVERIFY(result->seconds >= 16 * 0.04);
    QCOMPARE(result->mbps, NDT7Service::rateMbps(counted, result->seconds));
    QVERIFY(progress.last().first().toDouble() > 0);
    QVERIFY(result->pingMs > 0);
    // Closed once done.
    QTRY_COMPARE(server.disconnects, 1);
}

void tst_NDT7Measurements::downloadOverTls()
{
    FakeNDT7Server server(QWebSocketServer::SecureMode);
    QVERIFY(server.listen(&m_authority));
    NDT7Service service(NDT7ServiceOptions{.timing = shortTiming()}, SleepClock::system());
    QSignalSpy progress(&service, &NDT7Service::progress);
    const auto result = QCoro::waitFor(service.measureDownload(serverAt(server.url(u"/ndt/v7/download"_s), {})));
    QVERIFY(result);
    QCOMPARE(progress.count(), 16);
    QCOMPARE(result->bytes, qint64(20 * 64 * 1024));
}

void tst_NDT7Measurements::upload_data()
{
    QTest::addColumn<bool>("tls");
    QTest::newRow("ws") << false;
    QTest::newRow("wss") << true;
}

void tst_NDT7Measurements::upload()
{
    QFETCH(bool, tls);
    FakeNDT7Server server(tls ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode);
    QVERIFY(server.listen(tls ? &m_authority : nullptr));
    SpeedTestTiming timing = shortTiming();
    // On a busy machine no message may finish leaving within the short window, which rightly
    // reads as a failed upload: the window is the real one, and the limit leaves room for a
    // machine busy enough to slow the sending (and over TLS the encryption) severalfold. The
    // window's 24 queued messages then get as long as they need to leave before the end text
    // and the close: the end text must reach the server.
    timing.tick = 500ms;
    timing.limit = 60s;
    timing.closeGrace = 30s;
    NDT7Service service(NDT7ServiceOptions{.timing = timing}, SleepClock::system());
    QSignalSpy progress(&service, &NDT7Service::progress);

    const auto result = QCoro::waitFor(service.measureUpload(serverAt({}, server.url(u"/ndt/v7/upload"_s))));
    QVERIFY2(result, result ? "" : qPrintable(result.error().description()));
    QCOMPARE(progress.count(), 16);
    QVERIFY(result->bytes > 0);
    QCOMPARE(result->bytes % chunk, 0);
    QCOMPARE(result->mbps, NDT7Service::rateMbps(result->bytes, result->seconds));
    // Never more queued than the window of 24 messages, each with its frame header.
    QVERIFY2(result->peakQueuedBytes <= 24 * (chunk + 14), qPrintable(QString::number(result->peakQueuedBytes)));
    QTRY_COMPARE(server.disconnects, 1);
    // What counted as sent reached the server; what reached it was sent.
    QVERIFY(server.uploadBytesReceived >= result->bytes);
    QVERIFY(server.uploadBytesReceived <= result->messagesSent * chunk);
    QVERIFY(server.uploadTexts.size() >= 1);
    QCOMPARE(server.uploadTexts.first(), startText);
    QCOMPARE(server.uploadTexts.last(), endText);
    QCOMPARE(server.uploadTexts.size(), 2);
}

void tst_NDT7Measurements::serverClosingMidUploadStopsTheSends()
{
    FakeNDT7Server server;
    server.closeUploadAfter = 3;
    QVERIFY(server.listen());
    // The server must take its three messages within the window: the real window's ticks, as a
    // busy machine (or the sanitizers) can take longer than a short window to send them.
    SpeedTestTiming timing = shortTiming();
    timing.tick = 500ms;
    NDT7Service service(NDT7ServiceOptions{.timing = timing}, SleepClock::system());
    QSignalSpy progress(&service, &NDT7Service::progress);
    const auto result = QCoro::waitFor(service.measureUpload(serverAt({}, server.url(u"/ndt/v7/upload"_s))));
    QCOMPARE(server.disconnects, 1);
    QVERIFY2(result, result ? "" : qPrintable(result.error().description()));
    QCOMPARE(progress.count(), 16);
    // Refused sends are neither counted nor refilled: a handful of windows, not a busy loop.
    QVERIFY2(result->messagesSent < 24 * 8, qPrintable(QString::number(result->messagesSent)));
    QVERIFY(result->bytes <= result->messagesSent * chunk);
}

void tst_NDT7Measurements::closedPort_data()
{
    QTest::addColumn<bool>("upload");
    QTest::newRow("download") << false;
    QTest::newRow("upload") << true;
}

void tst_NDT7Measurements::closedPort()
{
    QFETCH(bool, upload);
    const quint16 port = unusedPort();
    QVERIFY(port != 0);
    const QUrl url(u"ws://127.0.0.1:%1/ndt/v7/test"_s.arg(port));
    NDT7Service service(NDT7ServiceOptions{.timing = shortTiming()}, SleepClock::system());
    QSignalSpy progress(&service, &NDT7Service::progress);
    const Kind kind = upload ? errorKind(QCoro::waitFor(service.measureUpload(serverAt(url, url))))
                             : errorKind(QCoro::waitFor(service.measureDownload(serverAt(url, url))));
    QCOMPARE(kind, Kind::connectionFailed);
    // At once: no window was sampled.
    QCOMPARE(progress.count(), 0);
}

void tst_NDT7Measurements::unansweredHandshakeTimesOut_data()
{
    QTest::addColumn<bool>("upload");
    QTest::newRow("download") << false;
    QTest::newRow("upload") << true;
}

void tst_NDT7Measurements::unansweredHandshakeTimesOut()
{
    QFETCH(bool, upload);
    LoopbackHttpServer http;
    QVERIFY(http.listen());
    http.route("GET", u"/ndt/v7/test"_s, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang});
    QUrl url = http.url(u"/ndt/v7/test?access_token=SECRET"_s);
    url.setScheme(u"ws"_s);
    SpeedTestTiming timing = shortTiming();
    timing.limit = 300ms;
    NDT7Service service(NDT7ServiceOptions{.timing = timing}, SleepClock::system());
    const Kind kind = upload ? errorKind(QCoro::waitFor(service.measureUpload(serverAt(url, url))))
                             : errorKind(QCoro::waitFor(service.measureDownload(serverAt(url, url))));
    QCOMPARE(kind, Kind::timedOut);
    QCOMPARE((SpeedTestError{kind, std::nullopt}.description()),
             u"Speed test timed out \u2014 the server stopped responding."_s);
    // The handshake as the server saw it: the token in the query, our user agent, ndt7 offered.
    QCOMPARE(http.requests().size(), 1);
    const LoopbackRequest request = http.requests().first();
    QCOMPARE(request.path, u"/ndt/v7/test?access_token=SECRET"_s);
    QCOMPARE(request.header("User-Agent"), "Corvane/1.0 (com.corvane.native; Linux)"_ba);
    QCOMPARE(request.header("Sec-WebSocket-Protocol"), "net.measurementlab.ndt.v7"_ba);
}

void tst_NDT7Measurements::cancelledMidMeasurement()
{
    FakeNDT7Server server;
    QVERIFY(server.listen());
    NDT7Service service(NDT7ServiceOptions{.timing = shortTiming()}, SleepClock::system());
    QSignalSpy progress(&service, &NDT7Service::progress);
    const CancellationToken token;
    auto task = service.measureUpload(serverAt({}, server.url(u"/ndt/v7/upload"_s)), token);
    QTRY_VERIFY(progress.count() >= 3);
    token.cancel();
    QTRY_VERIFY(task.isReady());
    QCOMPARE(errorKind(QCoro::waitFor(task)), Kind::cancelled);
    const qsizetype reported = progress.count();
    QVERIFY(reported < 16);
    // The connection is closed, and nothing is reported after the end.
    QTRY_COMPARE(server.disconnects, 1);
    QTest::qWait(100);
    QCOMPARE(progress.count(), reported);
}

void tst_NDT7Measurements::destroyedMidMeasurement()
{
    FakeNDT7Server server;
    server.script.messages = 400; // still arriving when the service is gone
    QVERIFY(server.listen());
    auto service = std::make_unique<NDT7Service>(NDT7ServiceOptions{.timing = shortTiming()}, SleepClock::system());
    int reported = 0;
    QObject::connect(service.get(), &NDT7Service::progress, service.get(), [&reported] { ++reported; });
    auto task = service->measureDownload(serverAt(server.url(u"/ndt/v7/download"_s), {}));
    QTRY_VERIFY(reported >= 2);
    service.reset();
    QTRY_VERIFY(task.isReady());
    QCOMPARE(errorKind(QCoro::waitFor(task)), Kind::cancelled);
    QTRY_COMPARE(server.disconnects, 1);
}

} // namespace NDT7MeasurementsTest

QTEST_MAIN(NDT7MeasurementsTest::tst_NDT7Measurements)
#include "tst_NDT7Measurements.moc"
