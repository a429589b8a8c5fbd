/*
 * Drives the update check of a model through a scripted notice source and through the real
 * Firebase services talking to a loopback server. Every test gives the model's factory its notice
 * source, acts on the model, and then reads the updates state, the count of checks or the links
 * the factory recorded. Time comes from the factory's manual clock, so six hours pass without
 * waiting. The event loop has to settle after each step, because a check runs as a coroutine after
 * the call that caused it.
 */
#include "ModelUnderTest.h"

#include "CorvaneFeatures/Updates/UpdatesFeature.h"

#include "CorvaneServices/Identity/FirebaseInstallationService.h"
#include "CorvaneServices/Identity/FirebaseUpdateNoticeSource.h"
#include "CorvaneServices/Identity/RemoteFeatureFlagService.h"

#include "LoopbackHttpServer.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace UpdateChecksTest {

namespace {

/// Answers every check with `notice`, counting the checks.
class ScriptedNotices final : public UpdateNoticeSource
{
public:
    QCoro::Task<std::optional<AppUpdateInfo>> latestNotice() override
    {
        ++calls;
        // A copy: the task would move from a member handed back as it is.
        co_return std::optional<AppUpdateInfo>(notice);
    }

    std::optional<AppUpdateInfo> notice;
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
            // Taken before the move, which leaves `scripted` empty. The raw pointer must not be
            // used once `test` is gone.
            source = scripted.get();
            factory.updateNotices = std::move(scripted);
        });
        test->settleAndForget();
    }

    AbstractAppModel &model() { return *test->model; }
};

const QString available = u"Corvane 1.2 is available (you have 1.1.0)."_s;

} // namespace

/// The update check as the application runs it: the factory's notice services, the repeating
/// check the model's start begins, and the model's link opener.
class tst_UpdateChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void realServicesOnLoopback();
    void loopChecksAtOnceThenEverySixHours();
    void theDownloadPageGoesThroughTheModelsOpener();
};

void tst_UpdateChecks::realServicesOnLoopback()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    const auto json = [](const QByteArray &body) {
        return LoopbackResponse{.headers = {{"Content-Type", "application/json"}}, .body = body};
    };
    server.route("POST", u"/fis/v1/projects/corvane/installations"_s,
                 json(R"({"fid":"fid-1","refreshToken":"refresh-1","authToken":{"token":"token-1","expiresIn":"3600s"}})"));
    // The version arrives with a space before it and a line break after it; the state and the
    // message must both show plain `1.2`.
    server.route("POST", u"/rc/v1/projects/proj-1/namespaces/firebase:fetch"_s,
                 json(R"({"entries":{"latest_version":" 1.2\n","download_url":"https://corvane.example/get"}})"));

    FirebaseOptions options;
    options.apiKey = u"test-api-key"_s;
    options.appID = u"1:123:linux:abc"_s;
    options.projectID = u"proj-1"_s;
    // One endpoint ends in a slash and the other does not. Both must lead to paths with a single
    // slash before `v1`, or the routes above would not match.
    options.installationsEndpoint = server.url(u"/fis/");
    options.remoteConfigEndpoint = server.url(u"/rc");

    // The services are declared before the model and so outlive it; the notice source inside the
    // model's factory is built from `installation` and `flags`.
    auto settings = SettingsStore::inMemory();
    InMemorySecretBackend backend;
    SecretCache cache;
    FirebaseInstallationService installation(*settings, options, backend, cache);
    RemoteFeatureFlagService flags([options] { return options; });

    ModelUnderTest test([&](FakeAppModelFactory &factory) {
        factory.updateNotices = std::make_unique<FirebaseUpdateNoticeSource>(installation, flags);
    });
    test.settleAndForget();
    // Runs the event loop until the check has ended, so the state can be read on the next line.
    QCoro::waitFor(test.model->updates()->checkForUpdates(false));

    const UpdatesState &state = *test.model->updates()->state();
    QCOMPARE(state.updateCheckMessage(), std::optional(available));
    // The fetched entries hold no notes, so the notes are expected to be empty.
    QCOMPARE(state.appUpdate(),
             std::optional(AppUpdateInfo{u"1.2"_s, QUrl(u"https://corvane.example/get"_s), QString(), false}));
    QStringList paths;
    // Cuts off the query, so only the path and the order count: the installation is registered
    // first, then the flags are fetched, and nothing else is asked.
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

    // Six hours are 21600 s: one second short of that nothing may run, and the last second brings
    // the second check.
    test.test->factory->manualClock.advance(21599);
    AsyncTestSupport::settle();
    QCOMPARE(test.source->calls, 1);
    test.test->factory->manualClock.advance(1);
    AsyncTestSupport::settle();
    QCOMPARE(test.source->calls, 2);

    // A sleep longer than the pause: the check runs right after the wake, once.
    test.test->factory->manualClock.advance(50000);
    // 50000 s would hold two pauses (43200 s), yet the count rises by one only.
    AsyncTestSupport::settle();
    QCOMPARE(test.source->calls, 3);
    // The new pause counts from the late check, so 21599 s after it there is still no further one.
    test.test->factory->manualClock.advance(21599);
    AsyncTestSupport::settle();
    QCOMPARE(test.source->calls, 3);
}

void tst_UpdateChecks::theDownloadPageGoesThroughTheModelsOpener()
{
    UpdateModel test;
    const QUrl page(u"https://corvane.example/download"_s);
    // The offer is put into the state directly, so no check is needed. The opener is the
    // factory's, which records the link in `openedLinks`.
    test.model().updates()->state()->setAppUpdate(offer(u"1.2"_s, page));
    test.model().updates()->openAppUpdate();
    QCOMPARE(test.test->factory->openedLinks, QList<QUrl>{page});
}

} // namespace UpdateChecksTest

QTEST_MAIN(UpdateChecksTest::tst_UpdateChecks)
#include "tst_UpdateChecks.moc"
