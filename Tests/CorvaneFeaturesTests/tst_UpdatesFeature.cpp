/*
 * Tests the update check by swapping what stands around the feature: a scripted notice source, an
 * opener that records links, and a clock moved by hand. A check asks the source for a notice,
 * compares its version with the running 1.1.0, and leaves its outcome in the state as an update
 * and a sentence. Most tests wait for a single check; the loop tests start the repeating one and
 * move the clock. One test replaces the scripted source with the real services, talking to a
 * loopback server.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "AsyncTestSupport.h"
#include "LoopbackHttpServer.h"

#include "CorvaneFeatures/Updates/UpdatesFeature.h"
#include "CorvaneModels/App/AppVersion.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvaneServices/Desktop/LinkOpener.h"
#include "CorvaneServices/Identity/FirebaseInstallationService.h"
#include "CorvaneServices/Identity/FirebaseUpdateNoticeSource.h"
#include "CorvaneServices/Identity/RemoteFeatureFlagService.h"

#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace UpdatesFeatureTest {

namespace {

/// Answers every check with `notice`, optionally only once the test opens the gate.
class ScriptedNotices final : public UpdateNoticeSource
{
public:
    // The call is counted before it can suspend, so a test can see that a check has reached the
    // source while the gate is still closed. The flag is read once per call: a waiting call is
    // released by setting the gate, not by clearing the flag.
    QCoro::Task<std::optional<AppUpdateInfo>> latestNotice() override
    {
        ++calls;
        if (gated)
            co_await gate.wait();
        // A copy: the task would move from a member handed back as it is.
        co_return std::optional<AppUpdateInfo>(notice);
    }

    // Left empty, this makes the check a failed one. That nothing newer exists is told
    // differently, by a notice whose version is not above the running one.
    std::optional<AppUpdateInfo> notice;
    bool gated = false;
    OneShotEvent gate;
    int calls = 0;
};

// Notes and the last field are fixed, so offers built for a test and for its expectation differ
// only in version and link.
AppUpdateInfo offer(const QString &version, const std::optional<QUrl> &link = std::nullopt)
{
    return AppUpdateInfo{version, link, u"notes"_s, false};
}

/// The feature asking `notices` (the scripted source unless another is given), its opener
/// collecting the links it is handed.
struct UpdatesFlow {
    FeatureTestContext context;
    ScriptedNotices scripted;
    // Read each time the feature asks for its source, so a test can point it elsewhere after
    // construction, but must do so before starting the check.
    UpdateNoticeSource *notices = &scripted;
    QList<QUrl> opened;
    // Reports success for every link it gets, so a sentence about a refused link cannot stem from
    // an opening that failed here.
    LinkOpener opener{[this](const QUrl &url) {
        opened.append(url);
        return true;
    }};
    // Declared last and so destroyed first, while the source and the opener its callables refer to
    // still exist. Being a pointer, it also lets a test end the feature early.
    std::unique_ptr<UpdatesFeature> feature;

    UpdatesFlow()
    {
        feature = std::make_unique<UpdatesFeature>(context.context(), UpdatesServices{
            .notices = [this]() -> UpdateNoticeSource & { return *notices; },
            .links = [this]() -> const LinkOpener & { return opener; },
        });
    }

    [[nodiscard]] UpdatesState &state() { return *feature->state(); }
    // Returns only when the check has ended, so it doesn't suit a closed gate: nothing would be
    // left to open it. Gated tests keep the task and open the gate before waiting.
    void check(bool showIfCurrent) { QCoro::waitFor(feature->checkForUpdates(showIfCurrent)); }
    // Moving the clock only makes work due. The settling afterwards lets it run, without which the
    // call counts would be read too early.
    void advance(double seconds)
    {
        context.clock.advance(seconds);
        AsyncTestSupport::settle();
    }
};

// None of the outcomes produces this sentence, so finding it after a check proves that the message
// was left alone.
const QString earlier = u"an earlier sentence"_s;
const QString available = u"Corvane 1.2 is available (you have 1.1.0)."_s;
const QString upToDate = u"You're up to date \u2014 Corvane 1.1.0."_s;
const QString failed = u"Couldn't check for updates right now."_s;

/// The installation service's and the remote configuration's answers.
const QByteArray installationBody =
    "{\"fid\":\"fid-1\",\"refreshToken\":\"refresh-1\",\"authToken\":{\"token\":\"token-1\",\"expiresIn\":\"3600s\"}}";
// The version carries a blank and a line break, yet the loopback test expects plain 1.2, so it has
// to be trimmed on its way into the notice.
const QByteArray remoteConfigBody =
    "{\"entries\":{\"latest_version\":\" 1.2\\n\",\"download_url\":\"https://corvane.example/get\"}}";

} // namespace

/// The update check on its feature: the version rule, what each outcome says and keeps, no
/// overlap, the download page through the opener, the real notice services on a loopback
/// server, the repeating check on the feature's clock, "Later", and a state the views cannot
/// write.
class tst_UpdatesFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows together pin one rule: split at the dots, keep the pieces that read as a whole
    // signed 64-bit number, drop the others, and compare number by number with missing ones taken
    // as 0. So 1.10 becomes 1, 10 and beats 1, 9, where a text comparison would put it first.
    void versionComparison_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("newer");

        QTest::newRow("1.10 after 1.9: numbers, not text") << u"1.10"_s << u"1.9"_s << true;
        QTest::newRow("1.9 before 1.10") << u"1.9"_s << u"1.10"_s << false;
        QTest::newRow("1.2 after 1.1.9") << u"1.2"_s << u"1.1.9"_s << true;
        // Both directions are needed: this row fails if a longer version counts as newer, the next
        // one if a shorter version does.
        QTest::newRow("1.1.0 is not newer than 1.1") << u"1.1.0"_s << u"1.1"_s << false;
        QTest::newRow("1.1 is not newer than 1.1.0") << u"1.1"_s << u"1.1.0"_s << false;
        QTest::newRow("1.1.0.1 after 1.1.0") << u"1.1.0.1"_s << u"1.1.0"_s << true;
        QTest::newRow("equal versions") << u"1.1.0"_s << u"1.1.0"_s << false;
        QTest::newRow("letters only read as nothing") << u"beta"_s << u"1.0"_s << false;
        QTest::newRow("two empty versions") << QString() << QString() << false;
        // The piece 0-rc1 is not a number as a whole and is dropped. That leaves 2 against 1, 9,
        // 9, decided by the first number.
        QTest::newRow("2.0-rc1 reads as 2 alone") << u"2.0-rc1"_s << u"1.9.9"_s << true;
        QTest::newRow("2.0-rc1 is not newer than 2") << u"2.0-rc1"_s << u"2"_s << false;
        QTest::newRow("1.2.beta reads as 1.2") << u"1.2.beta"_s << u"1.2"_s << false;
        // Without x the pieces are 1, 3, and the 3 meets the 2 of 1.2. Reading x as 0 would give
        // 1, 0, 3 and the opposite answer.
        QTest::newRow("a skipped piece moves the rest up") << u"1.x.3"_s << u"1.2"_s << true;
        QTest::newRow("empty pieces are dropped") << u"1..2."_s << u"1.1"_s << true;
        // The empty piece goes, leaving 2 against 1. Read as 0.2 it would lose.
        QTest::newRow("leading dot") << u".2"_s << u"1"_s << true;
        QTest::newRow("plus sign reads") << u"1.+3"_s << u"1.2"_s << true;
        QTest::newRow("minus sign reads") << u"1.-1"_s << u"1.0"_s << false;
        QTest::newRow("sign without digits is skipped") << u"1.-.5"_s << u"1.4"_s << true;
        QTest::newRow("blank inside a piece is skipped") << u"1. 5"_s << u"1.0"_s << false;
        // Twenty digits don't fit 64 bits, so only the 1 remains, equal to 1.0. Capping the piece
        // at the largest value would make this version newer.
        QTest::newRow("beyond 64 bits is skipped") << u"1.99999999999999999999"_s << u"1.0"_s << false;
        QTest::newRow("largest 64-bit piece reads") << u"1.9223372036854775807"_s << u"1.0"_s << true;
    }

    void versionComparison()
    {
        QFETCH(QString, candidate);
        QFETCH(QString, current);
        QFETCH(bool, newer);
        QCOMPARE(UpdatesFeature::isNewerVersion(candidate, current), newer);
    }

    void outcomes_data()
    {
        QTest::addColumn<std::optional<AppUpdateInfo>>("notice");
        QTest::addColumn<bool>("showIfCurrent");
        QTest::addColumn<std::optional<AppUpdateInfo>>("update");
        QTest::addColumn<std::optional<QString>>("message");

        // Each row starts with an update to 1.5 known and an earlier sentence shown.
        const std::optional<AppUpdateInfo> known = offer(u"1.5"_s);
        const std::optional<AppUpdateInfo> none;
        QTest::newRow("failure, silent: nothing changes") << none << false << known << std::optional(earlier);
        QTest::newRow("failure, asked: says so, keeps the update") << none << true << known << std::optional(failed);
        // 1.2 is below the known 1.5 and still takes its place: a notice is measured against the
        // running version, not against the update already shown.
        QTest::newRow("newer, silent: announced all the same")
            << std::optional(offer(u"1.2"_s)) << false << std::optional(offer(u"1.2"_s)) << std::optional(available);
        QTest::newRow("newer, asked") << std::optional(offer(u"1.2"_s)) << true << std::optional(offer(u"1.2"_s))
                                      << std::optional(available);
        QTest::newRow("current, silent: update cleared, sentence kept")
            << std::optional(offer(u"1.1.0"_s)) << false << none << std::optional(earlier);
        QTest::newRow("current, asked: up to date")
            << std::optional(offer(u"1.1.0"_s)) << true << none << std::optional(upToDate);
    }

    void outcomes()
    {
        QFETCH(std::optional<AppUpdateInfo>, notice);
        QFETCH(bool, showIfCurrent);
        QFETCH(std::optional<AppUpdateInfo>, update);
        QFETCH(std::optional<QString>, message);

        // The rows and sentences spell out 1.1.0. When the marketing version changes, this line
        // fails first and shows why they no longer fit.
        QCOMPARE(AppVersion::marketing, "1.1.0"_L1);
        UpdatesFlow f;
        f.state().setAppUpdate(offer(u"1.5"_s));
        f.state().setUpdateCheckMessage(earlier);
        f.scripted.notice = notice;

        f.check(showIfCurrent);

        QCOMPARE(f.scripted.calls, 1);
        QCOMPARE(f.state().appUpdate(), update);
        QCOMPARE(f.state().updateCheckMessage(), message);
        QVERIFY(!f.state().isCheckingForUpdates());
        // One trace entry per check, whatever the outcome and whether or not the user asked.
        QCOMPARE(f.context.traced, QStringList{u"checkForUpdates"_s});
    }

    void aCheckDuringACheckDoesNothing()
    {
        UpdatesFlow f;
        f.scripted.gated = true;
        f.scripted.notice = offer(u"1.1.0"_s);

        // A QCoro task starts running when it is called, here as far as the gate, so the busy flag
        // can be seen without waiting.
        QCoro::Task<void> first = f.feature->checkForUpdates(true);
        QVERIFY(f.state().isCheckingForUpdates());
        // The menu's check arrives while the first waits for the services: it returns at once.
        QCoro::Task<void> second = f.feature->checkForUpdates(true);
        QVERIFY(second.isReady());
        QCOMPARE(f.scripted.calls, 1);
        QCOMPARE(f.state().updateCheckMessage(), std::nullopt);

        // The gate has to open before the wait, or the first check would never end.
        f.scripted.gate.set();
        QCoro::waitFor(std::move(first));
        QCOMPARE(f.state().updateCheckMessage(), std::optional(upToDate));
        QVERIFY(!f.state().isCheckingForUpdates());
    }

    void aCheckOutlivedByItsFeatureTouchesNothing()
    {
        auto f = std::make_unique<UpdatesFlow>();
        ScriptedNotices lasting;
        lasting.gated = true;
        lasting.notice = offer(u"1.2"_s);
        f->notices = &lasting;
        QCoro::Task<void> check = f->feature->checkForUpdates(false);
        // The feature goes while its check still hangs at the gate. With no state left to compare,
        // the test demands that the resumed task runs to its end, having asked the source once.
        f->feature.reset();
        lasting.gate.set();
        QCoro::waitFor(std::move(check));
        QCOMPARE(lasting.calls, 1);
    }

    void anOlderNoticeClearsTheAnnouncedUpdate()
    {
        UpdatesFlow f;
        f.scripted.notice = offer(u"1.2"_s);
        f.check(false);
        QCOMPARE(f.state().updateCheckMessage(), std::optional(available));

        f.scripted.notice = offer(u"1.0.9"_s);
        f.check(false);
        QCOMPARE(f.state().appUpdate(), std::nullopt);
        // A silent check that finds nothing newer clears the update but not the sentence, so the
        // two may disagree until a check that was asked for replaces the sentence.
        QCOMPARE(f.state().updateCheckMessage(), std::optional(available));

        f.check(true);
        QCOMPARE(f.state().updateCheckMessage(), std::optional(upToDate));
    }

    void openingTheDownloadPage_data()
    {
        QTest::addColumn<std::optional<AppUpdateInfo>>("update");
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::addColumn<std::optional<QString>>("message");

        const QUrl page(u"https://corvane.example/download"_s);
        QTest::newRow("web page is opened") << std::optional(offer(u"1.2"_s, page)) << QList<QUrl>{page}
                                            << std::optional<QString>();
        QTest::newRow("no update: nothing") << std::optional<AppUpdateInfo>() << QList<QUrl>()
                                            << std::optional<QString>();
        QTest::newRow("update without a link: nothing")
            << std::optional(offer(u"1.2"_s)) << QList<QUrl>() << std::optional<QString>();
        // The expected list is empty, so the link must be stopped before it reaches the recording
        // callable, and the user gets a sentence instead of silence.
        QTest::newRow("a server's file link is refused")
            << std::optional(offer(u"1.2"_s, QUrl(u"file:///usr/bin/xterm"_s))) << QList<QUrl>()
            << std::optional(u"Corvane only opens web and mail links."_s);
        QTest::newRow("a server's custom scheme is refused")
            << std::optional(offer(u"1.2"_s, QUrl(u"smb://host/share"_s))) << QList<QUrl>()
            << std::optional(u"Corvane only opens web and mail links."_s);
    }

    void openingTheDownloadPage()
    {
        QFETCH(std::optional<AppUpdateInfo>, update);
        QFETCH(QList<QUrl>, opened);
        QFETCH(std::optional<QString>, message);

        UpdatesFlow f;
        f.state().setAppUpdate(update);
        f.feature->openAppUpdate();

        QCOMPARE(f.opened, opened);
        QCOMPARE(f.state().updateCheckMessage(), message);
        // The notice stays.
        QCOMPARE(f.state().appUpdate(), update);
    }

    void laterForgetsTheNoticeUntilAFoundRelease()
    {
        UpdatesFlow f;
        f.scripted.notice = offer(u"1.2"_s);
        f.check(false);
        f.feature->dismissUpdate();
        QCOMPARE(f.state().appUpdate(), std::nullopt);
        QCOMPARE(f.state().updateCheckMessage(), std::optional(available));
        // Dismissing clears the update without remembering its version, so the next check that
        // finds the same 1.2 brings it back.
        f.check(false);
        QCOMPARE(f.state().appUpdate(), std::optional(offer(u"1.2"_s)));
    }

    void realServicesOnLoopback()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        const auto json = [](const QByteArray &body) {
            return LoopbackResponse{.headers = {{"Content-Type", "application/json"}}, .body = body};
        };
        server.route("POST", u"/fis/v1/projects/corvane/installations"_s,
                     json(installationBody));
        server.route("POST", u"/rc/v1/projects/proj-1/namespaces/firebase:fetch"_s,
                     json(remoteConfigBody));

        FirebaseOptions options;
        options.apiKey = u"test-api-key"_s;
        options.appID = u"1:123:linux:abc"_s;
        options.projectID = u"proj-1"_s;
        // One base address ends in a slash and the other does not. The request paths compared
        // below show a single slash at both joints, so either form has to work.
        options.installationsEndpoint = server.url(u"/fis/");
        options.remoteConfigEndpoint = server.url(u"/rc");

        UpdatesFlow f;
        FirebaseInstallationService installation(*f.context.settings, options, f.context.secrets, f.context.secretCache);
        RemoteFeatureFlagService flags([options] { return options; });
        FirebaseUpdateNoticeSource notices(installation, flags);
        f.notices = &notices;
        f.check(false);

        QCOMPARE(f.state().updateCheckMessage(), std::optional(available));
        QCOMPARE(f.state().appUpdate(),
                 std::optional(AppUpdateInfo{u"1.2"_s, QUrl(u"https://corvane.example/get"_s), QString(), false}));
        // Paths are compared without their query, in the order of arrival: the installation comes
        // first, then the configuration, each requested once.
        QStringList paths;
        for (const LoopbackRequest &request : server.requests())
            paths.append(request.path.section(u'?', 0, 0));
        QCOMPARE(paths, (QStringList{u"/fis/v1/projects/corvane/installations"_s,
                                     u"/rc/v1/projects/proj-1/namespaces/firebase:fetch"_s}));
    }

    void loopChecksAtOnceThenEverySixHours()
    {
        UpdatesFlow f;
        f.feature->startUpdateChecks();
        QCOMPARE(f.scripted.calls, 0); // the start returns first
        AsyncTestSupport::settle();
        QCOMPARE(f.scripted.calls, 1);

        // Six hours are 21600 seconds: one second short there is still one check, and the next
        // second brings the second.
        f.advance(21599);
        QCOMPARE(f.scripted.calls, 1);
        f.advance(1);
        QCOMPARE(f.scripted.calls, 2);

        // A sleep longer than the pause: the check runs right after the wake, once.
        f.advance(50000);
        // 50000 seconds cover two whole pauses (43200), yet only one check is added: missed rounds
        // are not made up.
        QCOMPARE(f.scripted.calls, 3);
        // The new pause counts from the wake. On the old six-hour grid the next check would have
        // come 14800 seconds after it, well within this step.
        f.advance(21599);
        QCOMPARE(f.scripted.calls, 3);
    }

    void cancelledLoopChecksNoMore()
    {
        UpdatesFlow f;
        f.feature->startUpdateChecks();
        AsyncTestSupport::settle();
        QCOMPARE(f.scripted.calls, 1);

        f.feature->cancelUpdateChecks();
        AsyncTestSupport::settle();
        QVERIFY(f.feature->updateCheckTask().isFinished());
        // Long enough for four more checks (86400 seconds) if the loop were still alive.
        f.advance(100000);
        QCOMPARE(f.scripted.calls, 1);
    }

    void viewsCannotWriteTheState()
    {
        UpdatesFlow f;
        // An update is set first, so that a successful write of undefined would show as its loss.
        f.state().setAppUpdate(offer(u"1.2"_s));
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "UpdatesState", "state.appUpdate = undefined");
        QCOMPARE(f.state().appUpdate(), std::optional(offer(u"1.2"_s)));
    }
};

} // namespace UpdatesFeatureTest

QTEST_MAIN(UpdatesFeatureTest::tst_UpdatesFeature)
#include "tst_UpdatesFeature.moc"
