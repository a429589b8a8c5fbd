#include "ModelUnderTest.h"

#include "CorvaneModels/App/AppVersion.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvaneServices/Identity/FirebaseInstallationService.h"
#include "CorvaneServices/Identity/FirebaseUpdateNoticeSource.h"
#include "CorvaneServices/Identity/RemoteFeatureFlagService.h"

#include "LoopbackHttpServer.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace UpdateChecksTest {

namespace {

/// Answers every check with `notice`, optionally only once the test opens the gate.
class ScriptedNotices final : public UpdateNoticeSource
{
public:
    QCoro::Task<std::optional<AppUpdateInfo>> latestNotice() override
    {
        ++calls;
        if (gated)
            co_await gate.wait();
        co_return notice;
    }

    std::optional<AppUpdateInfo> notice;
    bool gated = false;
    OneShotEvent gate;
    int calls = 0;
};

AppUpdateInfo offer(const QString &version, const std::optional<QUrl> &link = std::nullopt)
{
    return AppUpdateInfo{version, link, u"notes"_s, false};
}

/// A model whose checks ask `source`; the source stays the factory's, reachable through the model.
struct UpdateModel {
    ScriptedNotices *source = nullptr;
    std::unique_ptr<ModelUnderTest> test;

    UpdateModel()
    {
        test = std::make_unique<ModelUnderTest>([this](FakeAppModelFactory &factory) {
            auto scripted = std::make_unique<ScriptedNotices>();
            source = scripted.get();
            factory.updateNotices = std::move(scripted);
        });
        test->settleAndForget();
    }

    AppModel &model() { return *test->model; }
    void check(bool showIfCurrent) { QCoro::waitFor(model().checkForUpdates(showIfCurrent)); }
};

const QString earlier = u"an earlier sentence"_s;
const QString available = u"Corvane 1.2 is available (you have 1.1.0)."_s;
const QString upToDate = u"You're up to date \u2014 Corvane 1.1.0."_s;
const QString failed = u"Couldn't check for updates right now."_s;

} // namespace

class tst_UpdateChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionComparison_data();
    void versionComparison();

    void outcomes_data();
    void outcomes();
    void aCheckDuringACheckDoesNothing();
    void anOlderNoticeClearsTheAnnouncedUpdate();

    void openingTheDownloadPage_data();
    void openingTheDownloadPage();

    void realServicesOnLoopback();

    void loopChecksAtOnceThenEverySixHours();
    void cancelledLoopChecksNoMore();
};

void tst_UpdateChecks::versionComparison_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("newer");

    QTest::newRow("1.10 after 1.9: numbers, not text") << u"1.10"_s << u"1.9"_s << true;
    QTest::newRow("1.9 before 1.10") << u"1.9"_s << u"1.10"_s << false;
    QTest::newRow("1.2 after 1.1.9") << u"1.2"_s << u"1.1.9"_s << true;
    QTest::newRow("1.1.0 is not newer than 1.1") << u"1.1.0"_s << u"1.1"_s << false;
    QTest::newRow("1.1 is not newer than 1.1.0") << u"1.1"_s << u"1.1.0"_s << false;
    QTest::newRow("1.1.0.1 after 1.1.0") << u"1.1.0.1"_s << u"1.1.0"_s << true;
    QTest::newRow("equal versions") << u"1.1.0"_s << u"1.1.0"_s << false;
    QTest::newRow("letters only read as nothing") << u"beta"_s << u"1.0"_s << false;
    QTest::newRow("two empty versions") << QString() << QString() << false;
    QTest::newRow("2.0-rc1 reads as 2 alone") << u"2.0-rc1"_s << u"1.9.9"_s << true;
    QTest::newRow("2.0-rc1 is not newer than 2") << u"2.0-rc1"_s << u"2"_s << false;
    QTest::newRow("1.2.beta reads as 1.2") << u"1.2.beta"_s << u"1.2"_s << false;
    QTest::newRow("a skipped piece moves the rest up") << u"1.x.3"_s << u"1.2"_s << true;
    QTest::newRow("empty pieces are dropped") << u"1..2."_s << u"1.1"_s << true;
    QTest::newRow("leading dot") << u".2"_s << u"1"_s << true;
    QTest::newRow("plus sign reads") << u"1.+3"_s << u"1.2"_s << true;
    QTest::newRow("minus sign reads") << u"1.-1"_s << u"1.0"_s << false;
    QTest::newRow("sign without digits is skipped") << u"1.-.5"_s << u"1.4"_s << true;
    QTest::newRow("blank inside a piece is skipped") << u"1. 5"_s << u"1.0"_s << false;
    QTest::newRow("beyond 64 bits is skipped") << u"1.99999999999999999999"_s << u"1.0"_s << false;
    QTest::newRow("largest 64-bit piece reads") << u"1.9223372036854775807"_s << u"1.0"_s << true;
}

void tst_UpdateChecks::versionComparison()
{
    QFETCH(QString, candidate);
    QFETCH(QString, current);
    QFETCH(bool, newer);
    QCOMPARE(AppModel::isNewerVersion(candidate, current), newer);
}

void tst_UpdateChecks::outcomes_data()
{
    QTest::addColumn<std::optional<AppUpdateInfo>>("notice");
    QTest::addColumn<bool>("showIfCurrent");
    QTest::addColumn<std::optional<AppUpdateInfo>>("update");
    QTest::addColumn<std::optional<QString>>("message");

    // The model starts each row with an update to 1.5 known and an earlier sentence shown.
    const std::optional<AppUpdateInfo> known = offer(u"1.5"_s);
    const std::optional<AppUpdateInfo> none;
    QTest::newRow("failure, silent: nothing changes") << none << false << known << std::optional(earlier);
    QTest::newRow("failure, asked: says so, keeps the update") << none << true << known << std::optional(failed);
    QTest::newRow("newer, silent: announced all the same")
        << std::optional(offer(u"1.2"_s)) << false << std::optional(offer(u"1.2"_s)) << std::optional(available);
    QTest::newRow("newer, asked") << std::optional(offer(u"1.2"_s)) << true << std::optional(offer(u"1.2"_s))
                                  << std::optional(available);
    QTest::newRow("current, silent: update cleared, sentence kept")
        << std::optional(offer(u"1.1.0"_s)) << false << none << std::optional(earlier);
    QTest::newRow("current, asked: up to date")
        << std::optional(offer(u"1.1.0"_s)) << true << none << std::optional(upToDate);
}

void tst_UpdateChecks::outcomes()
{
    QFETCH(std::optional<AppUpdateInfo>, notice);
    QFETCH(bool, showIfCurrent);
    QFETCH(std::optional<AppUpdateInfo>, update);
    QFETCH(std::optional<QString>, message);

    QCOMPARE(AppVersion::marketing, "1.1.0"_L1);
    UpdateModel test;
    test.model().setAppUpdate(offer(u"1.5"_s));
    test.model().setUpdateCheckMessage(earlier);
    test.source->notice = notice;

    test.check(showIfCurrent);

    QCOMPARE(test.source->calls, 1);
    QCOMPARE(test.model().appUpdate(), update);
    QCOMPARE(test.model().updateCheckMessage(), message);
    QVERIFY(!test.model().isCheckingForUpdates());
}

void tst_UpdateChecks::aCheckDuringACheckDoesNothing()
{
    UpdateModel test;
    test.source->gated = true;
    test.source->notice = offer(u"1.1.0"_s);

    QCoro::Task<void> first = test.model().checkForUpdates(true);
    QVERIFY(test.model().isCheckingForUpdates());
    // The menu's check arrives while the first waits for the services: it returns at once.
    QCoro::Task<void> second = test.model().checkForUpdates(true);
    QVERIFY(second.isReady());
    QCOMPARE(test.source->calls, 1);
    QCOMPARE(test.model().updateCheckMessage(), std::nullopt);

    test.source->gate.set();
    QCoro::waitFor(std::move(first));
    QCOMPARE(test.model().updateCheckMessage(), std::optional(upToDate));
    QVERIFY(!test.model().isCheckingForUpdates());
}

void tst_UpdateChecks::anOlderNoticeClearsTheAnnouncedUpdate()
{
    UpdateModel test;
    test.source->notice = offer(u"1.2"_s);
    test.check(false);
    QCOMPARE(test.model().updateCheckMessage(), std::optional(available));

    test.source->notice = offer(u"1.0.9"_s);
    test.check(false);
    QCOMPARE(test.model().appUpdate(), std::nullopt);
    QCOMPARE(test.model().updateCheckMessage(), std::optional(available));

    test.check(true);
    QCOMPARE(test.model().updateCheckMessage(), std::optional(upToDate));
}

void tst_UpdateChecks::openingTheDownloadPage_data()
{
    QTest::addColumn<std::optional<AppUpdateInfo>>("update");
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::addColumn<std::optional<QString>>("message");

    const QUrl page(u"https://corvane.example/download"_s);
    QTest::newRow("web page is opened") << std::optional(offer(u"1.2"_s, page)) << QList<QUrl>{page}
                                        << std::optional<QString>();
    QTest::newRow("no update: nothing") << std::optional<AppUpdateInfo>() << QList<QUrl>() << std::optional<QString>();
    QTest::newRow("update without a link: nothing")
        << std::optional(offer(u"1.2"_s)) << QList<QUrl>() << std::optional<QString>();
    QTest::newRow("a server's file link is refused")
        << std::optional(offer(u"1.2"_s, QUrl(u"file:///usr/bin/xterm"_s))) << QList<QUrl>()
        << std::optional(u"Corvane only opens web and mail links."_s);
    QTest::newRow("a server's custom scheme is refused")
        << std::optional(offer(u"1.2"_s, QUrl(u"smb://host/share"_s))) << QList<QUrl>()
        << std::optional(u"Corvane only opens web and mail links."_s);
}

void tst_UpdateChecks::openingTheDownloadPage()
{
    QFETCH(std::optional<AppUpdateInfo>, update);
    QFETCH(QList<QUrl>, opened);
    QFETCH(std::optional<QString>, message);

    UpdateModel test;
    test.model().setAppUpdate(update);
    test.model().openAppUpdate();

    QCOMPARE(test.test->factory->openedLinks, opened);
    QCOMPARE(test.model().updateCheckMessage(), message);
}

void tst_UpdateChecks::realServicesOnLoopback()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    const auto json = [](const QByteArray &body) {
        return LoopbackResponse{.headers = {{"Content-Type", "application/json"}}, .body = body};
    };
    server.route("POST", u"/fis/v1/projects/corvane/installations"_s,
                 json(R"({"fid":"fid-1","refreshToken":"refresh-1","authToken":{"token":"token-1","expiresIn":"3600s"}})"));
    server.route("POST", u"/rc/v1/projects/proj-1/namespaces/firebase:fetch"_s,
                 json(R"({"entries":{"latest_version":" 1.2\n","download_url":"https://corvane.example/get"}})"));

    FirebaseOptions options;
    options.apiKey = u"test-api-key"_s;
    options.appID = u"1:123:linux:abc"_s;
    options.projectID = u"proj-1"_s;
    options.installationsEndpoint = server.url(u"/fis/");
    options.remoteConfigEndpoint = server.url(u"/rc");

    auto settings = SettingsStore::inMemory();
    InMemorySecretBackend backend;
    SecretCache cache;
    FirebaseInstallationService installation(*settings, options, backend, cache);
    RemoteFeatureFlagService flags([options] { return options; });

    ModelUnderTest test([&](FakeAppModelFactory &factory) {
        factory.updateNotices = std::make_unique<FirebaseUpdateNoticeSource>(installation, flags);
    });
    test.settleAndForget();
    QCoro::waitFor(test.model->checkForUpdates(false));

    QCOMPARE(test.model->updateCheckMessage(), std::optional(available));
    QCOMPARE(test.model->appUpdate(),
             std::optional(AppUpdateInfo{u"1.2"_s, QUrl(u"https://corvane.example/get"_s), QString(), false}));
    QStringList paths;
    for (const LoopbackRequest &request : server.requests())
        paths.append(request.path.section(u'?', 0, 0));
    QCOMPARE(paths, (QStringList{u"/fis/v1/projects/corvane/installations"_s,
                                 u"/rc/v1/projects/proj-1/namespaces/firebase:fetch"_s}));
}

void tst_UpdateChecks::loopChecksAtOnceThenEverySixHours()
{
    UpdateModel test;
    test.model().start();
    QCOMPARE(test.source->calls, 0); // start() returns first
    AsyncTestSupport::settle();
    QCOMPARE(test.source->calls, 1);

    test.test->factory->manualClock.advance(21599);
    AsyncTestSupport::settle();
    QCOMPARE(test.source->calls, 1);
    test.test->factory->manualClock.advance(1);
    AsyncTestSupport::settle();
    QCOMPARE(test.source->calls, 2);

    // A sleep longer than the pause: the check runs right after the wake, once.
    test.test->factory->manualClock.advance(50000);
    AsyncTestSupport::settle();
    QCOMPARE(test.source->calls, 3);
    test.test->factory->manualClock.advance(21599);
    AsyncTestSupport::settle();
    QCOMPARE(test.source->calls, 3);
}

void tst_UpdateChecks::cancelledLoopChecksNoMore()
{
    UpdateModel test;
    test.model().start();
    AsyncTestSupport::settle();
    QCOMPARE(test.source->calls, 1);

    test.model().cancelUpdateChecks();
    AsyncTestSupport::settle();
    QVERIFY(test.model().updateCheckTask().isFinished());
    test.test->factory->manualClock.advance(100000);
    AsyncTestSupport::settle();
    QCOMPARE(test.source->calls, 1);
}

} // namespace UpdateChecksTest

QTEST_MAIN(UpdateChecksTest::tst_UpdateChecks)
#include "tst_UpdateChecks.moc"
