/*
 * Drives the adhan audio download from an address in the prayer state to an installed file,
 * against a loopback TLS server. init() gives each test an emptied support folder, a new server
 * and a new model, and cleanup() takes the model down before the server. The network tests route
 * an answer, start a download, wait for the downloading flag to fall, and then compare messages,
 * settings and files. A generation number ties each callback to one download, and callbacks with
 * an older number must change nothing. Other tests call the delegate or the feature directly,
 * without any request.
 */
#include "CorvaneCore/Schedule/SystemLoop.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneServices/Prayer/AdhanDownloadDelegate.h"
#include "CorvaneModels/Prayer/AdhanRecording.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"
#include "TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkRequest>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace AdhanDownloadTest {

namespace {

// Largest body that is accepted, the limit itself included: the tables below install a body of
// exactly `cap` bytes and expect one of `cap + 1` to be refused.
constexpr qint64 cap = AdhanDownloadDelegate::maxAudioBytes;

// Error statuses carry the same audio type and a body, so a refusal in the failure rows has to
// come from the status and not from the content type.
LoopbackResponse audio(const QByteArray &body, int status = 200)
{
    return {.status = status, .headers = {{"Content-Type", "audio/mpeg"}}, .body = body};
}

// Frames a body in HTTP/1.1 chunked coding: the size in hexadecimal, a line break, the data, a
// line break, and at the end a chunk of size zero. 300000 bytes in chunks of 50000 give six
// chunks, each headed c350. An empty body gives the terminator alone.
QByteArray chunked(const QByteArray &body, qsizetype chunkSize)
{
    QByteArray framed;
    for (qsizetype at = 0; at < body.size(); at += chunkSize) {
        const QByteArray chunk = body.mid(at, chunkSize);
        framed += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    return framed + "0\r\n\r\n";
}

/// The first built-in recording, chosen.
const AdhanRecording &chosenRecording()
{
    return AdhanRecording::prayTimes().constFirst();
}

// Lists the partial downloads still lying in the support folder. Tests expect an empty list after
// each kind of ending: installed, failed, cancelled or replaced. A folder that does not exist
// gives an empty list as well.
QStringList stagedFiles()
{
    return QDir(AbstractAppModel::supportFolder()).entryList({u"adhan-staging-*"_s}, QDir::Files);
}

} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so rows share
// only the authority and the user folders set up once. A slot ending in _data fills the table for
// the slot of the same name.
class tst_AdhanDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void generationOfADescription_data();
    void generationOfADescription();
    void errorSentences_data();
    void errorSentences();
    void progress_data();
    void progress();
    void lateOrStaleProgressChangesNothing();

    void addressesThatAreRefused_data();
    void addressesThatAreRefused();
    void successInstallsTheFile_data();
    void successInstallsTheFile();
    void progressWhileTheBodyArrives();
    void failures_data();
    void failures();
    void refusedPort();
    void cancelReportsOnlyItself();
    void aNewerDownloadMakesTheOlderStale();
    void theSameAddressTwiceStartsOnce();
    void alreadyInstalledFromThatAddress();
    void staleInstallOnlyDeletes();
    void aWaitingAdhanPlaysTheChosenRecording_data();
    void aWaitingAdhanPlaysTheChosenRecording();
    void stopWhileTheAudioDownloads();
    void theUsersOwnSoundOutlivesARelaunch_data();
    void theUsersOwnSoundOutlivesARelaunch();

    void extensions_data();
    void extensions();
    void voiceStatus_data();
    void voiceStatus();
    void removal_data();
    void removal();

private:
    void startDownload(const QString &path);
    void waitForTheEnd();

    // Kept for the whole run: each init() makes its server listen with it and lets it configure
    // the requests, so both ends refer to the same authority.
    TestCertificateAuthority m_authority;
    // Declared before the model, so that the model is destroyed first even where cleanup() has not
    // run; members are destroyed in reverse order.
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<ModelUnderTest> m_test;
};

void tst_AdhanDownload::initTestCase()
{
    // Has to come before the first init(), which deletes the whole support folder.
    TestEnvironment::isolateUserFolders();
    QVERIFY2(m_authority.isValid(), qPrintable(m_authority.errorString()));
}

void tst_AdhanDownload::init()
{
    // Files left by an earlier row would upset the tests that compare the folder's exact contents.
    // The folder is gone afterwards, so a test that writes into it first has to create it.
    QDir(AbstractAppModel::supportFolder()).removeRecursively();
    m_server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(m_server->listenTls(m_authority));
    m_test = std::make_unique<ModelUnderTest>();
    m_test->settleAndForget();
    // Each request of the delegate passes through the authority before it is sent, which lets the
    // https connection to the loopback server succeed. A test that sets its own preparation
    // replaces this one and must call configure() itself.
    m_test->model->prayer()->adhanDownloadDelegate().setRequestPreparation([this](QNetworkRequest &request) { m_authority.configure(request); });
}

void tst_AdhanDownload::cleanup()
{
    // The model goes first, so a transfer it still holds ends while the server is there.
    m_test.reset();
    m_server.reset();
}

// Takes the same way as an address typed by the user: it is written to the state, and
// downloadAdhan() reads it from there. The call returns without waiting for the network.
void tst_AdhanDownload::startDownload(const QString &path)
{
    m_test->model->prayer()->state()->setAdhanRemoteURL(m_server->url(path).toString());
    m_test->model->prayer()->downloadAdhan();
}

// Runs the event loop until the downloading flag falls, for 20 seconds at most. The flag must
// already be up, or the wait ends at once. On a timeout the macro records the failure and returns
// from this helper only, so the caller still runs its own checks. settle() then lets queued
// follow-up work finish.
void tst_AdhanDownload::waitForTheEnd()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_test->model->prayer()->state()->adhanDownloading(), 20000);
    AsyncTestSupport::settle();
}

// The parser accepts an optional sign followed by decimal digits and nothing around them. Text
// that breaks this gives -1.
void tst_AdhanDownload::generationOfADescription_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<qint64>("generation");

    QTest::newRow("digit") << u"3"_s << qint64(3);
    QTest::newRow("plus sign") << u"+3"_s << qint64(3);
    QTest::newRow("minus sign") << u"-4"_s << qint64(-4);
    QTest::newRow("zero") << u"0"_s << qint64(0);
    // This is 2^63 - 1, the last value a qint64 can hold. The row "beyond 64 bits" is one higher
    // and must be rejected, not wrapped round to a negative number.
    QTest::newRow("largest") << u"9223372036854775807"_s << std::numeric_limits<qint64>::max();
    QTest::newRow("empty") << QString() << qint64(-1);
    QTest::newRow("leading space") << u" 3"_s << qint64(-1);
    QTest::newRow("trailing space") << u"3 "_s << qint64(-1);
    QTest::newRow("letter after the digits") << u"3a"_s << qint64(-1);
    QTest::newRow("sign alone") << u"+"_s << qint64(-1);
    QTest::newRow("beyond 64 bits") << u"9223372036854775808"_s << qint64(-1);
    QTest::newRow("decimal point") << u"3.0"_s << qint64(-1);
}

void tst_AdhanDownload::generationOfADescription()
{
    QFETCH(QString, description);
    QFETCH(qint64, generation);
    QCOMPARE(AdhanDownloadDelegate::parseGeneration(description), generation);
    // generation() reads the number from a dynamic property, so a bare QObject can stand in for a
    // network reply here.
    QObject task;
    task.setProperty(AdhanDownloadDelegate::descriptionProperty, description);
    QCOMPARE(AdhanDownloadDelegate::generation(&task), generation);
}

// Several network errors share one sentence: failures to connect ask the user to try again, both
// login errors name the login, and TLS or scheme errors fall to the general sentence about the
// URL.
void tst_AdhanDownload::errorSentences_data()
{
    QTest::addColumn<QNetworkReply::NetworkError>("error");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<QString>("sentence");

    const QString unreachable = u"Cannot reach the audio server. Try again."_s;
    const QString failed = u"Download failed. Check the URL and try again."_s;
    QTest::newRow("host not found") << QNetworkReply::HostNotFoundError << false << unreachable;
    QTest::newRow("connection refused") << QNetworkReply::ConnectionRefusedError << false << unreachable;
    QTest::newRow("remote closed") << QNetworkReply::RemoteHostClosedError << false << unreachable;
    QTest::newRow("temporary network failure") << QNetworkReply::TemporaryNetworkFailureError << false << unreachable;
    QTest::newRow("time-out") << QNetworkReply::TimeoutError << false << u"Download timed out. Try again."_s;
    QTest::newRow("server login") << QNetworkReply::AuthenticationRequiredError << false
                                  << u"The audio server asked for login. Try another URL."_s;
    QTest::newRow("proxy login") << QNetworkReply::ProxyAuthenticationRequiredError << false
                                 << u"The audio server asked for login. Try another URL."_s;
    QTest::newRow("TLS failure") << QNetworkReply::SslHandshakeFailedError << false << failed;
    QTest::newRow("unknown scheme") << QNetworkReply::ProtocolUnknownError << false << failed;
    // The same error gives the "cannot reach" sentence in the first row. With the offline flag
    // set, the missing connection takes precedence over whatever error the request reported.
    QTest::newRow("offline wins") << QNetworkReply::HostNotFoundError << true
                                  << u"No internet connection. Reconnect and try again."_s;
}

void tst_AdhanDownload::errorSentences()
{
    QFETCH(QNetworkReply::NetworkError, error);
    QFETCH(bool, offline);
    QFETCH(QString, sentence);
    QCOMPARE(AdhanDownloadDelegate::message(error, offline), std::optional(sentence));

    using Reason = AdhanDownloadDelegate::AbortReason;
    // A cancelled transfer yields no sentence, so the code that cancels can leave its own message
    // standing, as cancelReportsOnlyItself() checks.
    QCOMPARE(AdhanDownloadDelegate::message(Reason::cancelled, QString()), std::nullopt);
    QCOMPARE(AdhanDownloadDelegate::message(Reason::timedOut, QString()), std::optional(u"Download timed out. Try again."_s));
    QCOMPARE(AdhanDownloadDelegate::message(Reason::tooLarge, QString()),
             std::optional(u"Audio is larger than 20 MB and was rejected."_s));
    // For a file error the system's own text is carried in parentheses.
    QCOMPARE(AdhanDownloadDelegate::message(Reason::fileError, u"No space left on device"_s),
             std::optional(u"Download failed (No space left on device). Try again."_s));
    // Status 0 stands for no HTTP answer at all and gets its own sentence in place of "HTTP 0".
    QCOMPARE(AdhanDownloadDelegate::statusMessage(0), u"No response from the audio server. Try again."_s);
    QCOMPARE(AdhanDownloadDelegate::statusMessage(503), u"Server returned HTTP 503. Try again."_s);
}

void tst_AdhanDownload::progress_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<std::optional<double>>("fraction");
    QTest::addColumn<std::optional<QString>>("detail");

    // Qt reports an unknown total as -1. Without a total there is neither a fraction nor a text.
    QTest::newRow("unknown size") << qint64(400) << qint64(-1) << std::optional<double>() << std::optional<QString>();
    // Sizes are written in decimal units, so 1000 bytes read as 1.0 kB.
    QTest::newRow("nothing yet") << qint64(0) << qint64(1000) << std::optional(0.0)
                                 << std::optional(u"0 bytes of 1.0 kB"_s);
    QTest::newRow("half") << qint64(500) << qint64(1000) << std::optional(0.5)
                          << std::optional(u"500 bytes of 1.0 kB"_s);
    // 1500 of 1000 bytes would be a fraction of 1.5. The fraction stops at 1, while the text keeps
    // the count that really arrived.
    QTest::newRow("more than announced is whole") << qint64(1500) << qint64(1000) << std::optional(1.0)
                                                  << std::optional(u"1.5 kB of 1.0 kB"_s);
    QTest::newRow("megabytes") << qint64(1200000) << qint64(3400000) << std::optional(1200000.0 / 3400000.0)
                               << std::optional(u"1.2 MB of 3.4 MB"_s);
}

void tst_AdhanDownload::progress()
{
    QFETCH(qint64, received);
    QFETCH(qint64, expected);
    QFETCH(std::optional<double>, fraction);
    QFETCH(std::optional<QString>, detail);

    AbstractAppModel &model = *m_test->model;
    // Setting the number by hand makes 7 the current download without any request, so the
    // delegate's callback can be called directly.
    model.prayer()->setAdhanDownloadGeneration(7);
    model.prayer()->state()->setAdhanDownloading(true);
    // Each field starts with a leftover value. Otherwise a row that expects an empty field could
    // pass even if progressed() left that field alone.
    model.prayer()->state()->setAdhanDownloadFailed(true);
    model.prayer()->state()->setAdhanDownloadMessage(u"an older sentence"_s);
    model.prayer()->state()->setAdhanDownloadProgress(0.25);
    model.prayer()->state()->setAdhanDownloadDetail(u"an older detail"_s);

    model.prayer()->adhanDownloadDelegate().progressed(7, received, expected);

    QCOMPARE(model.prayer()->state()->adhanDownloadProgress(), fraction);
    QCOMPARE(model.prayer()->state()->adhanDownloadDetail(), detail);
    QVERIFY(!model.prayer()->state()->adhanDownloadFailed());
    QCOMPARE(model.prayer()->state()->adhanDownloadMessage(), std::nullopt);
}

void tst_AdhanDownload::lateOrStaleProgressChangesNothing()
{
    AbstractAppModel &model = *m_test->model;
    model.prayer()->setAdhanDownloadGeneration(4);
    model.prayer()->state()->setAdhanDownloading(true);
    // The number is the current one, so this failure counts and ends the download. The progress
    // report that follows carries the right number but arrives after the end.
    model.prayer()->adhanDownloadDelegate().failed(4, u"Download timed out. Try again."_s);
    QVERIFY(model.prayer()->state()->adhanDownloadFailed());

    // After the end, and from an older download.
    model.prayer()->adhanDownloadDelegate().progressed(4, 10, 100);
    // With the flag raised again, only the older number 3 is left as the reason to ignore the next
    // two calls.
    model.prayer()->state()->setAdhanDownloading(true);
    model.prayer()->adhanDownloadDelegate().progressed(3, 10, 100);
    model.prayer()->adhanDownloadDelegate().failed(3, u"Cannot reach the audio server. Try again."_s);

    QCOMPARE(model.prayer()->state()->adhanDownloadProgress(), std::nullopt);
    QVERIFY(model.prayer()->state()->adhanDownloadFailed());
    QCOMPARE(model.prayer()->state()->adhanDownloadMessage(), std::optional(u"Download timed out. Try again."_s));

    model.prayer()->cancelAdhanDownload();
    // The number is read back after the cancel, so it is current, and the lowered flag alone has
    // to stop this report.
    model.prayer()->adhanDownloadDelegate().progressed(model.prayer()->adhanDownloadGeneration(), 10, 100);
    QCOMPARE(model.prayer()->state()->adhanDownloadMessage(), std::optional(u"Download cancelled."_s));
    QCOMPARE(model.prayer()->state()->adhanDownloadProgress(), std::nullopt);
}

void tst_AdhanDownload::addressesThatAreRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("plain http") << u"http://127.0.0.1/adhan.mp3"_s;
    QTest::newRow("no scheme") << u"example.com/adhan.mp3"_s;
    QTest::newRow("a file") << u"file:///etc/passwd"_s;
    QTest::newRow("empty") << QString();
    // QUrl reads this as the scheme https with the path adhan.mp3 and an empty host, so a check of
    // the scheme alone would let it through.
    QTest::newRow("https without a host") << u"https:adhan.mp3"_s;
}

void tst_AdhanDownload::addressesThatAreRefused()
{
    QFETCH(QString, address);
    AbstractAppModel &model = *m_test->model;
    model.prayer()->state()->setAdhanRemoteURL(address);
    model.prayer()->downloadAdhan();
    QVERIFY(model.prayer()->state()->adhanDownloadFailed());
    QCOMPARE(model.prayer()->state()->adhanDownloadMessage(), std::optional(u"Use a valid HTTPS audio URL."_s));
    QVERIFY(!model.prayer()->state()->adhanDownloading());
    // The number stays at its initial 0: an address is judged before a download is counted, and no
    // request reaches the server.
    QCOMPARE(model.prayer()->adhanDownloadGeneration(), 0);
    QVERIFY(m_server->requests().isEmpty());
}

void tst_AdhanDownload::successInstallsTheFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("installedName");

    QTest::newRow("m4a keeps its extension") << u"/audio/adhan.m4a"_s << QByteArray(3000, 'a') << u"adhan-audio.m4a"_s;
    QTest::newRow("no extension gives mp3") << u"/audio/makkah"_s << QByteArray("ID3 tiny") << u"adhan-audio.mp3"_s;
    QTest::newRow("exactly 20 MB is accepted") << u"/big.mp3"_s << QByteArray(cap, 'b') << u"adhan-audio.mp3"_s;
    // "soundtrack" has ten characters, and extensions are kept up to five. The row after it is
    // refused for its hyphen as well as its length.
    QTest::newRow("an over-long extension gives mp3")
        << u"/audio/adhan.soundtrack"_s << QByteArray("ID3 long") << u"adhan-audio.mp3"_s;
    QTest::newRow("an extension of odd characters gives mp3")
        << u"/audio/adhan.mp3-full"_s << QByteArray("ID3 odd") << u"adhan-audio.mp3"_s;
}

void tst_AdhanDownload::successInstallsTheFile()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QString, installedName);

    m_server->route("GET", path, audio(body));
    AbstractAppModel &model = *m_test->model;
    // Blanks and line breaks around the address are trimmed before it is used and stored.
    const QString address = m_server->url(path).toString();
    model.prayer()->state()->setAdhanRemoteURL(u"  "_s + address + u"\n"_s);
    model.prayer()->downloadAdhan();
    // These three checks run before the event loop does, so they show what downloadAdhan() leaves
    // behind on return: the flag, the first message and a number raised from 0 to 1.
    QVERIFY(model.prayer()->state()->adhanDownloading());
    QCOMPARE(model.prayer()->state()->adhanDownloadMessage(), std::optional(u"Preparing download…"_s));
    QCOMPARE(model.prayer()->adhanDownloadGeneration(), 1);
    waitForTheEnd();

    const QString installed = QDir(AbstractAppModel::supportFolder()).filePath(installedName);
    QCOMPARE(model.prayer()->state()->adhanDownloadMessage(), std::optional(u"Adhan audio downloaded."_s));
    QVERIFY(!model.prayer()->state()->adhanDownloadFailed());
    QCOMPARE(model.prayer()->state()->adhanDownloadProgress(), std::nullopt);
    QCOMPARE(model.prayer()->state()->adhanSoundURL(), std::optional(QUrl::fromLocalFile(installed)));
    QFile file(installed);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), body);
    // The mask keeps only the read bits for group and others. Neither may be set on the installed
    // file.
    QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    SettingsStore &settings = model.defaults();
    QCOMPARE(settings.string(u"adhanSoundURL"_s), std::optional(QUrl::fromLocalFile(installed).toString()));
    // The source setting ties the installed file to its address. It holds the trimmed form, so the
    // same address is recognised later even though it was typed with blanks.
    QCOMPARE(settings.string(SettingKeys::adhanDownloadedSourceURL), std::optional(address));
    QCOMPARE(settings.string(u"adhanRemoteURL"_s), std::optional(address));
    QCOMPARE(stagedFiles(), QStringList());
    QVERIFY(!model.prayer()->adhanDownloadTask());
    // The folder must hold the installed file and nothing else, neither a staged part nor a copy
    // with another extension.
    QCOMPARE(QDir(AbstractAppModel::supportFolder()).entryList(QDir::Files), QStringList{installedName});
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(model.prayer()->adhanVoiceStatus(),
             (AdhanVoiceStatus{u"Saved for offline playback"_s, AdhanDownloadDelegate::byteCount(body.size())}));
}

void tst_AdhanDownload::progressWhileTheBodyArrives()
{
    LoopbackResponse slow = audio(QByteArray(300000, 'a'));
    // Qt reports progress at most every 100 ms: the first part comes late enough to be told.
    slow.delay = 400ms;
    // The server pauses partway through the body for 1.5 s, which leaves time for a report that is
    // neither empty nor complete. With 100000 of 300000 bytes that would be a fraction of about
    // 0.33.
    slow.stallAfter = 100000;
    slow.stallFor = 1500ms;
    m_server->route("GET", u"/slow.mp3"_s, slow);
    // Chunked coding announces no length, so the client cannot work out a fraction while the body
    // is arriving.
    LoopbackResponse unsized{.headers = {{"Transfer-Encoding", "chunked"}}, .body = chunked(QByteArray(300000, 'u'), 50000)};
    unsized.delay = 400ms;
    unsized.stallAfter = 100000;
    unsized.stallFor = 1500ms;
    m_server->route("GET", u"/unsized.mp3"_s, unsized);

    // One picture of everything shown at a given moment. Progress, detail and status line are
    // taken together, so they can be compared with each other after the download is over.
    struct Seen {
        std::optional<double> progress;
        std::optional<QString> detail;
        AdhanVoiceStatus status;
    };
    QList<Seen> seen;
    const auto record = [&] {
        seen.append({m_test->model->prayer()->state()->adhanDownloadProgress(), m_test->model->prayer()->state()->adhanDownloadDetail(),
                     m_test->model->prayer()->adhanVoiceStatus()});
    };
    // Both signals are recorded because either value can change without the other, and a snapshot
    // taken at the first may still show the old value of the second.
    connect(m_test->model->prayer()->state(), &PrayerState::adhanDownloadDetailChanged, this, record);
    connect(m_test->model->prayer()->state(), &PrayerState::adhanDownloadProgressChanged, this, record);

    startDownload(u"/slow.mp3"_s);
    waitForTheEnd();
    QCOMPARE(m_test->model->prayer()->state()->adhanDownloadMessage(), std::optional(u"Adhan audio downloaded."_s));
    // Searches for a report from the middle of the transfer: a fraction strictly between 0 and 1,
    // a text ending in the announced total, and a count that is not yet that total, for example
    // "100.0 kB of 300.0 kB".
    const auto partway = std::find_if(seen.cbegin(), seen.cend(), [](const Seen &step) {
        return step.progress && *step.progress > 0 && *step.progress < 1 && step.detail
            && step.detail->endsWith(u" of 300.0 kB"_s) && !step.detail->startsWith(u"300.0 kB"_s);
    });
    QVERIFY(partway != seen.cend());
    // The settings' status line reads the same.
    QCOMPARE(partway->status.title, u"Downloading… %1%"_s.arg(qRound(*partway->progress * 100)));
    QCOMPARE(partway->status.detail, partway->detail);
    // The last signal comes from the clean-up after the install, which empties the progress again.
    QCOMPARE(seen.last().progress, std::nullopt);

    // Without a length the line shows no fraction until the end (Qt tells the total then).
    seen.clear();
    // Needs another address than the first download, because an address that is already installed
    // is answered without a request.
    startDownload(u"/unsized.mp3"_s);
    waitForTheEnd();
    QCOMPARE(m_test->model->prayer()->state()->adhanDownloadMessage(), std::optional(u"Adhan audio downloaded."_s));
    QVERIFY(!seen.isEmpty());
    for (const Seen &step : std::as_const(seen)) {
        // A fraction may appear only as the full 1.0, when the end of the body has revealed the
        // total.
        QVERIFY(!step.progress || *step.progress == 1.0);
        if (!step.progress && m_test->model->prayer()->state()->adhanDownloading())
            QCOMPARE(step.status.title, u"Downloading…"_s);
    }
}

// The last column becomes the delegate's transfer timeout. It is 20 s where the server's answer
// has to decide the result and 500 ms where only silence can end the download.
void tst_AdhanDownload::failures_data()
{
    QTest::addColumn<LoopbackResponse>("response");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("silenceLimitMs");

    QTest::newRow("404 discards the body") << audio("not here", 404) << u"Server returned HTTP 404. Try again."_s << 20000;
    QTest::newRow("500") << audio("busy", 500) << u"Server returned HTTP 500. Try again."_s << 20000;
    QTest::newRow("empty body") << audio(QByteArray()) << u"Downloaded file was empty. Try again."_s << 20000;
    // Announces one byte too many but carries only ten, so the refusal has to come from the
    // announced length, before the bytes could show it.
    QTest::newRow("larger than 20 MB by its announced length")
        << LoopbackResponse{.headers = {{"Content-Length", QByteArray::number(cap + 1)}}, .body = QByteArray(10, 'x')}
        << u"Audio is larger than 20 MB and was rejected."_s << 20000;
    // Here no length is announced, so the limit has to be applied to the bytes as they arrive. The
    // body is framed in pieces of 1 << 20 bytes.
    QTest::newRow("larger than 20 MB in a chunked body")
        << LoopbackResponse{.headers = {{"Transfer-Encoding", "chunked"}}, .body = chunked(QByteArray(cap + 1, 'x'), 1 << 20)}
        << u"Audio is larger than 20 MB and was rejected."_s << 20000;
    QTest::newRow("closed without an answer")
        << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close}
        << u"Cannot reach the audio server. Try again."_s << 20000;
    QTest::newRow("a server that stalls")
        << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang} << u"Download timed out. Try again."_s << 500;
    LoopbackResponse trickle = audio(QByteArray(2000, 'a'));
    // Ten bytes arrive and then nothing for 60 s. The timeout therefore has to cover silence in
    // the middle of a body and not only the wait for the first byte.
    trickle.stallAfter = 10;
    trickle.stallFor = 60s;
    QTest::newRow("a body that stops coming") << trickle << u"Download timed out. Try again."_s << 500;
}

void tst_AdhanDownload::failures()
{
    QFETCH(LoopbackResponse, response);
    QFETCH(QString, message);
    QFETCH(int, silenceLimitMs);

    // An earlier recording stays whatever happens.
    const QString earlier = QDir(AbstractAppModel::supportFolder()).filePath(u"adhan-audio.mp3"_s);
    // init() has removed the folder, so it must be made before the earlier recording can be
    // written into it.
    QVERIFY(QDir().mkpath(AbstractAppModel::supportFolder()));
    QFile old(earlier);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old adhan");
    old.close();
    m_test->model->prayer()->state()->setAdhanSoundURL(QUrl::fromLocalFile(earlier));
    // Has to be set before startDownload(), so that it is in place when the request is made.
    m_test->model->prayer()->adhanDownloadDelegate().transferTimeout = std::chrono::milliseconds(silenceLimitMs);

    m_server->route("GET", u"/adhan.mp3"_s, response);
    startDownload(u"/adhan.mp3"_s);
    waitForTheEnd();

    QCOMPARE(m_test->model->prayer()->state()->adhanDownloadMessage(), std::optional(message));
    QVERIFY(m_test->model->prayer()->state()->adhanDownloadFailed());
    QCOMPARE(m_test->model->prayer()->state()->adhanDownloadProgress(), std::nullopt);
    QCOMPARE(m_test->model->prayer()->state()->adhanDownloadDetail(), std::nullopt);
    QVERIFY(!m_test->model->prayer()->adhanDownloadTask());
    // Whatever ended the download, its staged file must be gone and the sound address must still
    // point at the earlier recording.
    QCOMPARE(stagedFiles(), QStringList());
    QCOMPARE(m_test->model->prayer()->state()->adhanSoundURL(), std::optional(QUrl::fromLocalFile(earlier)));
    // The QFile still names the same path, so opening it again reads what lies on disk now. A
    // failed download that had replaced the recording would show up here.
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old adhan"));
    // The status goes by the recording that is installed, not by the failure. "old adhan" is nine
    // bytes long.
    QCOMPARE(m_test->model->prayer()->adhanVoiceStatus(), (AdhanVoiceStatus{u"Saved for offline playback"_s, u"9 bytes"_s}));
}

void tst_AdhanDownload::refusedPort()
{
    QUrl closed;
    {
        // This server lives only long enough to be given a port. Leaving the scope closes it, and
        // the address kept in `closed` then points at a port where nobody listens.
        LoopbackHttpServer gone;
        QVERIFY(gone.listenTls(m_authority));
        closed = gone.url(u"/adhan.mp3");
    }
    m_test->model->prayer()->state()->setAdhanRemoteURL(closed.toString());
    m_test->model->prayer()->downloadAdhan();
    waitForTheEnd();
    QCOMPARE(m_test->model->prayer()->state()->adhanDownloadMessage(), std::optional(u"Cannot reach the audio server. Try again."_s));
    QVERIFY(m_test->model->prayer()->state()->adhanDownloadFailed());
}

void tst_AdhanDownload::cancelReportsOnlyItself()
{
    m_server->route("GET", u"/hang.mp3"_s, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang});
    startDownload(u"/hang.mp3"_s);
    // Waits until the request has reached the server, so the cancel meets a transfer that is
    // really under way.
    QTRY_COMPARE(m_server->requests().size(), 1);

    m_test->model->prayer()->cancelAdhanDownload();
    AsyncTestSupport::settle();

    AbstractAppModel &model = *m_test->model;
    // The download was number 1 and the cancel moves on to 2. Anything the aborted transfer still
    // reports carries 1 and is ignored.
    QCOMPARE(model.prayer()->adhanDownloadGeneration(), 2);
    QVERIFY(!model.prayer()->state()->adhanDownloading());
    // A cancel is not a failure: the message is set, but the failed flag stays down.
    QVERIFY(!model.prayer()->state()->adhanDownloadFailed());
    QCOMPARE(model.prayer()->state()->adhanDownloadMessage(), std::optional(u"Download cancelled."_s));
    QVERIFY(!model.prayer()->adhanDownloadTask());
    QCOMPARE(stagedFiles(), QStringList());
}

void tst_AdhanDownload::aNewerDownloadMakesTheOlderStale()
{
    m_server->route("GET", u"/hang.mp3"_s, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang});
    m_server->route("GET", u"/good.mp3"_s, audio("good adhan"));
    startDownload(u"/hang.mp3"_s);
    // The first transfer must be running before it is replaced; otherwise its abort would not be
    // put to the test.
    QTRY_COMPARE(m_server->requests().size(), 1);

    startDownload(u"/good.mp3"_s);
    // The second download takes number 2 while the first still hangs. If the abort of the first
    // were reported under its own number 1 and accepted, it would spoil the message or the failed
    // flag checked below.
    QCOMPARE(m_test->model->prayer()->adhanDownloadGeneration(), 2);
    waitForTheEnd();

    QCOMPARE(m_test->model->prayer()->state()->adhanDownloadMessage(), std::optional(u"Adhan audio downloaded."_s));
    QVERIFY(!m_test->model->prayer()->state()->adhanDownloadFailed());
    QCOMPARE(stagedFiles(), QStringList());
}

void tst_AdhanDownload::theSameAddressTwiceStartsOnce()
{
    m_server->route("GET", u"/hang.mp3"_s, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang});
    startDownload(u"/hang.mp3"_s);
    // A QPointer turns null when its object is deleted. Had the second call replaced the reply,
    // this comparison would fail even if the new reply were allocated at the same address.
    QPointer<QNetworkReply> first = m_test->model->prayer()->adhanDownloadTask();
    startDownload(u"/hang.mp3"_s);
    QCOMPARE(m_test->model->prayer()->adhanDownloadGeneration(), 1);
    QCOMPARE(m_test->model->prayer()->adhanDownloadTask(), first);
    // The server will not answer this request, so the test ends the transfer itself.
    m_test->model->prayer()->cancelAdhanDownload();
}

void tst_AdhanDownload::alreadyInstalledFromThatAddress()
{
    m_server->route("GET", u"/adhan.mp3"_s, audio("adhan"));
    startDownload(u"/adhan.mp3"_s);
    waitForTheEnd();
    QCOMPARE(m_server->requests().size(), 1);

    startDownload(u"/adhan.mp3"_s);
    // Checked without running the event loop: the installed file is recognised inside
    // downloadAdhan(), and the server's request count stays at 1.
    QCOMPARE(m_test->model->prayer()->state()->adhanDownloadMessage(), std::optional(u"Adhan audio is ready for offline playback."_s));
    QVERIFY(!m_test->model->prayer()->state()->adhanDownloading());
    QCOMPARE(m_server->requests().size(), 1);
}

void tst_AdhanDownload::staleInstallOnlyDeletes()
{
    // stage() creates the file that a download is written to, with the extension taken from the
    // address. It returns null on failure, so the result is checked before use.
    std::unique_ptr<QFile> staged = AdhanDownloadDelegate::stage(QUrl(u"https://a.example/x.ogg"_s));
    QVERIFY(staged);
    QVERIFY(QFileInfo(staged->fileName()).fileName().endsWith(u".ogg"_s));
    staged->write("audio");
    staged->close();
    // The current number is 5 and the install below is for 4, so it belongs to a download that has
    // since been replaced.
    m_test->model->prayer()->setAdhanDownloadGeneration(5);
    m_test->model->prayer()->state()->setAdhanDownloadMessage(u"Preparing download…"_s);

    m_test->model->prayer()->installAdhanDownload(staged->fileName(), std::nullopt, 4);

    // The stale install still cleans up its staged file, but leaves the newer download's message
    // and the sound address alone.
    QVERIFY(!QFile::exists(staged->fileName()));
    QCOMPARE(m_test->model->prayer()->state()->adhanDownloadMessage(), std::optional(u"Preparing download…"_s));
    QCOMPARE(m_test->model->prayer()->state()->adhanSoundURL(), std::nullopt);

    // Nothing outside the model's own folder is ever deleted.
    QTemporaryDir elsewhere;
    const QString foreign = elsewhere.filePath(u"user.mp3"_s);
    QFile user(foreign);
    QVERIFY(user.open(QIODevice::WriteOnly));
    user.close();
    // The same stale call with a path outside the support folder must leave that file where it is.
    m_test->model->prayer()->installAdhanDownload(foreign, std::nullopt, 4);
    QVERIFY(QFile::exists(foreign));
}

void tst_AdhanDownload::extensions_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("extension");
    QTest::newRow("m4a") << u"https://a.example/adhan.m4a"_s << u"m4a"_s;
    QTest::newRow("capitals kept") << u"https://a.example/ADHAN.MP3"_s << u"MP3"_s;
    // Five characters is the longest extension that is kept. The six of the next row fall back to
    // mp3.
    QTest::newRow("five characters") << u"https://a.example/adhan.aiff2"_s << u"aiff2"_s;
    QTest::newRow("six characters") << u"https://a.example/adhan.aiffc2"_s << u"mp3"_s;
    QTest::newRow("none") << u"https://a.example/makkah"_s << u"mp3"_s;
    // Only the last part of the path counts; the dot in "v1.2" belongs to a folder.
    QTest::newRow("a dot in a folder only") << u"https://a.example/v1.2/makkah"_s << u"mp3"_s;
    QTest::newRow("the query is no extension") << u"https://a.example/get?file=a.wav"_s << u"mp3"_s;
    // The escape decodes to a blank, giving "mp 3". Extensions with anything but letters and
    // digits fall back to mp3, and so does the encoded slash in the next row, which must not
    // become part of a file name.
    QTest::newRow("an encoded blank") << u"https://a.example/adhan.mp%203"_s << u"mp3"_s;
    QTest::newRow("an encoded slash") << u"https://a.example/adhan.x%2F..%2Fy"_s << u"mp3"_s;
}

void tst_AdhanDownload::extensions()
{
    QFETCH(QString, address);
    QFETCH(QString, extension);
    QCOMPARE(AdhanDownloadDelegate::extensionOf(QUrl(address)), extension);
}

void tst_AdhanDownload::voiceStatus_data()
{
    using Step = std::function<void(AbstractAppModel &, const QString &)>;
    // The column holds a function because Qt Test fills the table before init() has made the row's
    // model. The test calls the function later, with the model and a temporary home folder.
    QTest::addColumn<Step>("setup");
    QTest::addColumn<AdhanVoiceStatus>("status");

    // Makes a file of a given size together with its folder, as neither the support folder nor
    // Music exists when a row starts. A size of 0 leaves an empty file.
    const auto file = [](const QString &path, qint64 size) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile audio(path);
        if (audio.open(QIODevice::WriteOnly))
            audio.write(QByteArray(size, 'a'));
    };
    const auto downloading = [](std::optional<double> progress) {
        return Step([progress](AbstractAppModel &model, const QString &) {
            model.prayer()->state()->setAdhanDownloading(true);
            model.prayer()->state()->setAdhanDownloadProgress(progress);
            model.prayer()->state()->setAdhanDownloadDetail(progress ? std::optional(u"420 bytes of 1.0 kB"_s) : std::nullopt);
        });
    };
    QTest::newRow("downloading, size not told") << downloading(std::nullopt) << AdhanVoiceStatus{u"Downloading…"_s, {}};
    // 0.125 is 12.5 percent, a value a double holds exactly, and it is shown as 13.
    QTest::newRow("downloading, a half rounds away from zero")
        << downloading(0.125) << AdhanVoiceStatus{u"Downloading… 13%"_s, u"420 bytes of 1.0 kB"_s};
    // 99.6 percent rounds to 100, so the line can read 100% while the download is still running.
    QTest::newRow("downloading, nearly all") << downloading(0.996)
                                             << AdhanVoiceStatus{u"Downloading… 100%"_s, u"420 bytes of 1.0 kB"_s};
    QTest::newRow("installed") << Step([file](AbstractAppModel &model, const QString &) {
        const QString path = QDir(AbstractAppModel::supportFolder()).filePath(u"adhan-audio.mp3"_s);
        file(path, 1200000);
        model.prayer()->state()->setAdhanSoundURL(QUrl::fromLocalFile(path));
    }) << AdhanVoiceStatus{u"Saved for offline playback"_s, u"1.2 MB"_s};
    // The file is there, so it counts as saved, but a size of zero is left out and not written as
    // "0 bytes".
    QTest::newRow("installed, empty: no size") << Step([file](AbstractAppModel &model, const QString &) {
        const QString path = QDir(AbstractAppModel::supportFolder()).filePath(u"adhan-audio.mp3"_s);
        file(path, 0);
        model.prayer()->state()->setAdhanSoundURL(QUrl::fromLocalFile(path));
    }) << AdhanVoiceStatus{u"Saved for offline playback"_s, {}};
    QTest::newRow("the user's own file") << Step([file](AbstractAppModel &model, const QString &home) {
        file(home + u"/Music/call.ogg"_s, 2500);
        model.prayer()->state()->setAdhanSoundURL(QUrl::fromLocalFile(home + u"/Music/call.ogg"_s));
    }) << AdhanVoiceStatus{u"Saved for offline playback"_s, u"2.5 kB"_s};
    // An address alone is not enough: the status looks for the file on disk.
    QTest::newRow("the file is gone") << Step([](AbstractAppModel &model, const QString &home) {
        model.prayer()->state()->setAdhanSoundURL(QUrl::fromLocalFile(home + u"/Music/gone.ogg"_s));
    }) << AdhanVoiceStatus{u"Not downloaded"_s, {}};
    // The failure's sentence stays in the download message; the status says only that nothing is
    // installed.
    QTest::newRow("failed") << Step([](AbstractAppModel &model, const QString &) {
        model.prayer()->state()->setAdhanDownloadFailed(true);
        model.prayer()->state()->setAdhanDownloadMessage(u"Server returned HTTP 404. Try again."_s);
    }) << AdhanVoiceStatus{u"Not downloaded"_s, {}};
}

void tst_AdhanDownload::voiceStatus()
{
    QFETCH(std::function<void(AbstractAppModel &, const QString &)>, setup);
    QFETCH(AdhanVoiceStatus, status);
    // The temporary folder has to exist until the comparison is done, because the status is worked
    // out from the file on disk.
    QTemporaryDir home;
    setup(*m_test->model, home.path());
    QCOMPARE(m_test->model->prayer()->adhanVoiceStatus(), status);
}

// The file is deleted only when both conditions hold: it lies in the model's own folder and a
// source address is stored. Either one alone leaves the file in place.
void tst_AdhanDownload::removal_data()
{
    QTest::addColumn<bool>("ownFolder");
    QTest::addColumn<bool>("sourceKnown");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("the downloaded copy") << true << true << true;
    QTest::newRow("a file the user chose") << false << false << false;
    QTest::newRow("a file the user chose, a source address left by an older download") << false << true << false;
    QTest::newRow("a file the user chose from the model's folder") << true << false << false;
}

void tst_AdhanDownload::removal()
{
    QFETCH(bool, ownFolder);
    QFETCH(bool, sourceKnown);
    QFETCH(bool, deleted);

    QTemporaryDir music;
    const QString folder = ownFolder ? AbstractAppModel::supportFolder() : music.path();
    QVERIFY(QDir().mkpath(folder));
    // The name is the same in both folders, so the name cannot be what decides about deletion.
    const QString path = QDir(folder).filePath(u"adhan-audio.mp3"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("adhan");
    file.close();

    AbstractAppModel &model = *m_test->model;
    SettingsStore &settings = model.defaults();
    model.prayer()->state()->setAdhanSoundURL(QUrl::fromLocalFile(path));
    // The setting is written by hand beside the state, so that the removal can be seen to clear
    // both.
    settings.set(u"adhanSoundURL"_s, QUrl::fromLocalFile(path).toString());
    if (sourceKnown)
        settings.set(SettingKeys::adhanDownloadedSourceURL, u"https://a.example/adhan.mp3"_s);
    model.prayer()->state()->setAdhanDownloadFailed(true);
    // Playing when removed: the sound stops.
    model.prayer()->state()->setAdhanActivePrayer(PrayerTime{.name = u"Asr"_s, .value = u"15:42"_s});
    // The file exists already, so playing starts the sound at once and does not fetch anything.
    model.prayer()->playAdhan();
    QVERIFY(model.prayer()->adhanSound() && model.prayer()->adhanSound()->isPlaying());

    model.prayer()->deleteAdhanAudio();

    // Only the fate of the file differs between the rows. Sound, state, both settings and the
    // failed flag are cleared in every case.
    QCOMPARE(QFile::exists(path), !deleted);
    QVERIFY(!model.prayer()->adhanSound());
    QCOMPARE(model.prayer()->state()->adhanSoundURL(), std::nullopt);
    QVERIFY(!model.prayer()->state()->adhanDownloadFailed());
    QCOMPARE(model.prayer()->state()->adhanDownloadMessage(), std::optional(u"Downloaded audio removed."_s));
    QVERIFY(!settings.contains(u"adhanSoundURL"_s));
    QVERIFY(!settings.contains(SettingKeys::adhanDownloadedSourceURL));
    QCOMPARE(model.prayer()->adhanVoiceStatus(), (AdhanVoiceStatus{u"Not downloaded"_s, {}}));
}

void tst_AdhanDownload::aWaitingAdhanPlaysTheChosenRecording_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("installed: it plays at once") << 200;
    QTest::newRow("refused: the adhan ends at the next check") << 404;
}

void tst_AdhanDownload::aWaitingAdhanPlaysTheChosenRecording()
{
    QFETCH(int, status);

    // The recording's own address stands for the loopback server, which answers in its place.
    m_server->route("GET", u"/recording.mp3"_s, audio("ID3 recording", status));
    // Replaces the preparation that init() set, so it calls configure() itself, after the address
    // has been changed.
    m_test->model->prayer()->adhanDownloadDelegate().setRequestPreparation([this](QNetworkRequest &request) {
        request.setUrl(m_server->url(u"/recording.mp3"_s));
        m_authority.configure(request);
    });
    AbstractAppModel &model = *m_test->model;
    model.prayer()->state()->setSelectedAdhanRecordingID(chosenRecording().id);
    model.prayer()->state()->setAdhanActivePrayer(PrayerTime{.name = u"Asr"_s, .value = u"15:42"_s});

    // No audio yet: playing fetches the chosen recording, and the adhan waits for it.
    model.prayer()->playAdhan();
    QVERIFY(model.prayer()->state()->adhanDownloading());
    // The state keeps the recording's own address, because the redirection touches only the
    // outgoing request.
    QCOMPARE(model.prayer()->state()->adhanRemoteURL(), chosenRecording().url.toString());
    QVERIFY(!model.prayer()->adhanSound());
    // There is no sound to wait for yet. The running download is what keeps this check from ending
    // the adhan.
    model.prayer()->retireFinishedAdhan();
    QVERIFY(model.prayer()->state()->adhanActivePrayer());

    waitForTheEnd();
    QCOMPARE(m_server->requests().size(), 1);
    if (status != 200) {
        QVERIFY(model.prayer()->state()->adhanDownloadFailed());
        // The failure alone does not end the adhan; it stays active until the next check runs.
        QVERIFY(model.prayer()->state()->adhanActivePrayer());
        // Moves the manual clock on by one idle pause, which brings that check about without any
        // real waiting.
        m_test->factory->manualClock.advance(SystemLoop::idlePollPause);
        AsyncTestSupport::settle();
        QCOMPARE(model.prayer()->state()->adhanActivePrayer(), std::nullopt);
        QVERIFY(!model.prayer()->adhanSound());
        return;
    }
    const QUrl installed = QUrl::fromLocalFile(QDir(AbstractAppModel::supportFolder()).filePath(u"adhan-audio.mp3"_s));
    QCOMPARE(model.prayer()->state()->adhanSoundURL(), std::optional(installed));
    // The stored source is the recording's own address, which is how the same choice is recognised
    // as installed further down.
    QCOMPARE(model.defaults().string(SettingKeys::adhanDownloadedSourceURL), std::optional(chosenRecording().url.toString()));
    QVERIFY(model.prayer()->adhanSound() && model.prayer()->adhanSound()->isPlaying());
    QVERIFY(model.prayer()->state()->adhanActivePrayer());

    // Chosen again: already in place, nothing is fetched.
    model.prayer()->downloadSelectedAdhan();
    QCOMPARE(model.prayer()->state()->adhanDownloadMessage(), std::optional(u"Adhan audio is ready for offline playback."_s));
    QCOMPARE(m_server->requests().size(), 1);
}

void tst_AdhanDownload::stopWhileTheAudioDownloads()
{
    m_server->route("GET", u"/hang.mp3"_s, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang});
    AbstractAppModel &model = *m_test->model;
    model.prayer()->state()->setAdhanActivePrayer(PrayerTime{.name = u"Isha"_s, .value = u"20:15"_s});
    startDownload(u"/hang.mp3"_s);
    QTRY_COMPARE(m_server->requests().size(), 1);
    // Read while the transfer is running, so the check after the stop can show that the number
    // went up by exactly one.
    const qint64 generation = model.prayer()->adhanDownloadGeneration();

    // Stopping the adhan also gives up its download. It raises the number as a cancel does, but
    // writes no message of its own.
    model.prayer()->stopAdhan();
    AsyncTestSupport::settle();
    QCOMPARE(model.prayer()->adhanDownloadGeneration(), generation + 1);
    QVERIFY(!model.prayer()->state()->adhanDownloading());
    QVERIFY(!model.prayer()->adhanDownloadTask());
    QCOMPARE(model.prayer()->state()->adhanActivePrayer(), std::nullopt);
    // The download's last sentence stays; nothing of it comes later.
    QCOMPARE(model.prayer()->state()->adhanDownloadMessage(), std::optional(u"Preparing download…"_s));
    QVERIFY(!model.prayer()->state()->adhanDownloadFailed());
    QCOMPARE(stagedFiles(), QStringList());
}

void tst_AdhanDownload::theUsersOwnSoundOutlivesARelaunch_data()
{
    QTest::addColumn<bool>("typedAddress");
    QTest::newRow("after the chosen recording") << false;
    QTest::newRow("after a typed address") << true;
}

void tst_AdhanDownload::theUsersOwnSoundOutlivesARelaunch()
{
    QFETCH(bool, typedAddress);

    // The recordings' own hosts stand for the loopback server, which answers in their place.
    m_server->route("GET", u"/recording.mp3"_s, audio("ID3 recording"));
    m_server->route("GET", u"/typed.mp3"_s, audio("ID3 typed"));
    // A typed address already carries the loopback port and passes unchanged. A recording's
    // address has another port, or -1 when it names none, and is sent to the /recording.mp3 route.
    const auto toServer = [this](QNetworkRequest &request) {
        if (request.url().port() != m_server->port())
            request.setUrl(m_server->url(u"/recording.mp3"_s));
        m_authority.configure(request);
    };
    const QString recordingID = chosenRecording().id;

    // First run: the recording chosen and downloaded, perhaps an address typed after it, and
    // then a file of the user's own chosen as the sound.
    AbstractAppModel &first = *m_test->model;
    first.prayer()->adhanDownloadDelegate().setRequestPreparation(toServer);
    // Choosing a recording starts its download, so there is no separate call for it here.
    first.prayer()->selectAdhanRecording(recordingID);
    waitForTheEnd();
    if (typedAddress) {
        startDownload(u"/typed.mp3"_s);
        waitForTheEnd();
    }
    // One request for the recording and, in the second row, one more for the typed address. This
    // confirms that a download really took place before the user's file is chosen.
    QCOMPARE(m_server->requests().size(), typedAddress ? 2 : 1);
    QTemporaryDir music;
    const QString ownPath = music.filePath(u"grandfather.ogg"_s);
    QFile own(ownPath);
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("OggS the user's own adhan");
    own.close();
    // Must also drop the stored source address. If it remained, the user's file could pass for the
    // copy downloaded from there.
    first.prayer()->useAdhanSoundFile(QUrl::fromLocalFile(ownPath));

    // Relaunch on what the first run stored, and switch the adhan on.
    const SettingsStore &stored = first.defaults();
    // The settings are copied in the configure callback, so they are in place before the new model
    // is created and reads them.
    ModelUnderTest relaunched([&stored](FakeAppModelFactory &factory) {
        for (const QString &key : stored.keys())
            factory.defaults().set(key, *stored.value(key));
    });
    relaunched.settleAndForget();
    // Only now may the first model go, since `stored` refers to its settings and the copy above
    // reads through that reference.
    m_test.reset();
    AbstractAppModel &model = *relaunched.model;
    model.prayer()->adhanDownloadDelegate().setRequestPreparation(toServer);
    QCOMPARE(model.prayer()->state()->selectedAdhanRecordingID(), std::optional(recordingID));
    QCOMPARE(model.prayer()->state()->adhanSoundURL(), std::optional(QUrl::fromLocalFile(ownPath)));
    // Forgets the first run's requests, so the empty list checked below speaks for the relaunched
    // model alone.
    m_server->clearRequests();

    model.prayer()->switchAdhan(true);
    AsyncTestSupport::settle();

    // The user's file stays the sound, untouched, and is never taken for a download.
    QCOMPARE(relaunched.count(u"downloadAdhan"_s), 0);
    QVERIFY(!model.prayer()->state()->adhanDownloading());
    QVERIFY(m_server->requests().isEmpty());
    QCOMPARE(model.prayer()->state()->adhanSoundURL(), std::optional(QUrl::fromLocalFile(ownPath)));
    QCOMPARE(model.defaults().string(u"adhanSoundURL"_s), std::optional(QUrl::fromLocalFile(ownPath).toString()));
    QVERIFY(!model.defaults().contains(SettingKeys::adhanDownloadedSourceURL));
    QVERIFY(!model.prayer()->adhanSoundIsOwnDownload());
    // The contents are read back as well, because a download installed over this path would leave
    // the address unchanged.
    QVERIFY(own.open(QIODevice::ReadOnly));
    QCOMPARE(own.readAll(), "OggS the user's own adhan"_ba);

    // Removing it forgets it and leaves the file where it lies.
    model.prayer()->deleteAdhanAudio();
    QVERIFY(QFile::exists(ownPath));
    QCOMPARE(model.prayer()->state()->adhanSoundURL(), std::nullopt);
}

} // namespace AdhanDownloadTest

// Supplies main() for this one test class. The moc include after it is needed because a class with
// Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(AdhanDownloadTest::tst_AdhanDownload)
#include "tst_AdhanDownload.moc"
