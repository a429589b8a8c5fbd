/*
 * Drives FBService against a loopback HTTP server and checks both the requests it sends and what
 * it makes of the answers. Data-driven tests install canned replies, run the coroutine to its end
 * with QCoro::waitFor, then compare the result with the requests the server recorded. The app
 * listing and the release lookup go through the server, whereas time parsing and the
 * FirebaseAccount rules are called directly. The server starts listening once and its request
 * record is emptied before each test and data row.
 */
#include "CorvaneServices/Stores/FBService.h"

#include "CorvaneModels/Stores/FirebaseAccount.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FBServiceTest {

namespace {

const QString fbToken = u"ya29.firebase"_s;

using FBApps = QList<FBApp>;

} // namespace

class tst_FBService : public QObject
{
    Q_OBJECT

private:
    LoopbackHttpServer m_server;

    // Both base URLs point at the same server, so only the paths tell the two APIs apart: /v1beta1
    // for app lists and /v1 for releases.
    [[nodiscard]] FBService service() const { return FBService(m_server.url(), m_server.url()); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
    }

    void init()
    {
        m_server.clearRequests();
    }

    void listsAndroidThenIOS_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<LoopbackResponse>("android");
        QTest::addColumn<LoopbackResponse>("ios");
        QTest::addColumn<std::optional<FBApps>>("apps");

        // The three entries walk down the name fallback: displayName "Shop" wins over the package
        // name, then packageName "com.b", and with neither the app ID itself.
        const LoopbackResponse two = LoopbackResponse::json(
            R"({"apps":[{"appId":"1:42:android:a","displayName":"Shop","packageName":"com.a"},)"
            R"({"appId":"1:42:android:b","packageName":"com.b"},{"appId":"1:42:android:c"}]})");
        // For iOS the name comes from bundleId; the stray packageName "x" must not be picked up.
        const LoopbackResponse one =
            LoopbackResponse::json(R"({"apps":[{"appId":"1:42:ios:d","bundleId":"com.d","packageName":"x"}]})");
        const FBApp d{u"1:42:ios:d"_s, u"com.d"_s, u"iOS"_s};
        QTest::newRow("Android first, each named its own way")
            << u"proj-1"_s << two << one
            << std::optional(FBApps{{u"1:42:android:a"_s, u"Shop"_s, u"Android"_s},
                                    {u"1:42:android:b"_s, u"com.b"_s, u"Android"_s},
                                    {u"1:42:android:c"_s, u"1:42:android:c"_s, u"Android"_s},
                                    d});
        // A refusal on one platform does not void the other, so the iOS app is still returned.
        QTest::newRow("Android refused") << u"proj-2"_s << LoopbackResponse::json("{}", 403) << one
                                         << std::optional(FBApps{d});
        QTest::newRow("Android undecodable") << u"proj-3"_s << LoopbackResponse::json(R"({"apps":[{"x":1}]})") << one
                                             << std::optional(FBApps{d});
        // An object without "apps" is an empty list, which is a success. Only when both platforms
        // fail is the result nullopt, as in the next row.
        QTest::newRow("both empty") << u"proj-4"_s << LoopbackResponse::json("{}") << LoopbackResponse::json("{}")
                                    << std::optional(FBApps{});
        QTest::newRow("both refused") << u"proj-5"_s << LoopbackResponse::json("{}", 401)
                                      << LoopbackResponse::json("{}", 401) << std::optional<FBApps>();
        QTest::newRow("project ID with delimiters") << u"a/b?c"_s << LoopbackResponse::json("{}")
                                                    << LoopbackResponse::json("{}") << std::optional(FBApps{});
    }

    void listsAndroidThenIOS()
    {
        QFETCH(QString, project);
        QFETCH(LoopbackResponse, android);
        QFETCH(LoopbackResponse, ios);
        QFETCH(std::optional<FBApps>, apps);
        const QString base = u"/v1beta1/projects/"_s + QString::fromLatin1(QUrl::toPercentEncoding(project));
        m_server.route("GET", base + u"/androidApps"_s, android);
        m_server.route("GET", base + u"/iosApps"_s, ios);

        // The temporary service lives until the end of the full expression, so it outlasts the
        // coroutine that waitFor is running.
        QCOMPARE(QCoro::waitFor(service().apps(project, fbToken)), apps);
        QStringList paths;
        for (const LoopbackRequest &request : m_server.requests()) {
            paths.append(request.path);
            QCOMPARE(request.headerValues("Authorization"), QList<QByteArray>{"Bearer "_ba + fbToken.toLatin1()});
        }
        // Arrival order is not part of the contract, so the paths are sorted before comparing.
        // Both must be there even in rows where Android fails.
        paths.sort();
        QCOMPARE(paths, (QStringList{base + u"/androidApps"_s, base + u"/iosApps"_s}));
    }

    void readsTheNewestRelease_data()
    {
        QTest::addColumn<LoopbackResponse>("answer");
        QTest::addColumn<std::optional<FBRelease>>("release");
        // QDateTime keeps milliseconds, so .123456 in the reply is expected as .123.
        const QDateTime at(QDate(2024, 5, 1), QTime(10, 20, 30, 123), Qt::UTC);
        QTest::newRow("fractional seconds")
            << LoopbackResponse::json(R"({"releases":[{"displayVersion":"2.1","buildVersion":"77","createTime":"2024-05-01T10:20:30.123456Z"}]})")
            << std::optional(FBRelease{u"2.1"_s, u"77"_s, at});
        QTest::newRow("whole seconds")
            << LoopbackResponse::json(R"({"releases":[{"displayVersion":"2.1","buildVersion":"77","createTime":"2024-05-01T10:20:30Z"}]})")
            << std::optional(FBRelease{u"2.1"_s, u"77"_s, at.addMSecs(-123)});
        // The second entry has no buildVersion, and that rejects the whole answer although the
        // first entry is complete.
        QTest::newRow("one entry incomplete")
            << LoopbackResponse::json(R"({"releases":[{"displayVersion":"2.1","buildVersion":"77","createTime":"2024-05-01T10:20:30Z"},{"displayVersion":"2.0","createTime":"2024-05-01T10:20:30Z"}]})")
            << std::optional<FBRelease>();
        QTest::newRow("no releases") << LoopbackResponse::json("{}") << std::optional<FBRelease>();
        QTest::newRow("empty list") << LoopbackResponse::json(R"({"releases":[]})") << std::optional<FBRelease>();
        QTest::newRow("204") << LoopbackResponse{.status = 204} << std::optional<FBRelease>();
    }

    void readsTheNewestRelease()
    {
        QFETCH(LoopbackResponse, answer);
        QFETCH(std::optional<FBRelease>, release);
        // The project number 42 is the second colon-separated part of the app ID. The route is
        // registered without a query, while the recorded path below includes pageSize=1.
        m_server.route("GET", u"/v1/projects/42/apps/1:42:android:ab/releases"_s, answer);
        QCOMPARE(QCoro::waitFor(service().latestRelease(u"1:42:android:ab"_s, fbToken)), release);
        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(m_server.requests().constFirst().path, u"/v1/projects/42/apps/1:42:android:ab/releases?pageSize=1"_s);
    }

    void unreadableTimeIsNow()
    {
        const QDateTime now(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC);
        // The fallback time is passed in, so the result can be compared exactly without reading
        // the real clock.
        const std::optional<FBRelease> release = FBService::parseLatestRelease(
            R"({"releases":[{"displayVersion":"1","buildVersion":"2","createTime":"yesterday"}]})", now);
        QVERIFY(release);
        QCOMPARE(release->createTime, now);
    }

    void appIDWithoutProjectNumberSendsNothing()
    {
        // "android" has no second part and "1::" has an empty one, so no path can be built and the
        // call ends before any request.
        QVERIFY(!QCoro::waitFor(service().latestRelease(u"android"_s, fbToken)));
        QVERIFY(!QCoro::waitFor(service().latestRelease(u"1::"_s, fbToken)));
        QVERIFY(m_server.requests().isEmpty());
    }

    void accountsTrimAndRefuseDuplicates()
    {
        const FirebaseAccount account = FirebaseAccount::make(u" Shop \n"_s, u"\tproj-1 "_s);
        QCOMPARE(account.name, u"Shop"_s);
        QCOMPARE(account.projectID, u"proj-1"_s);
        QVERIFY(account.isValid());
        // The project ID is trimmed before the check, so one made only of blanks is as invalid as
        // an empty one.
        QVERIFY(!FirebaseAccount::make(u"Shop"_s, u"  \n"_s).isValid());
        QVERIFY(account.mayJoin({FirebaseAccount::make(u"Other"_s, u"proj-2"_s)}));
        // The project ID decides what is a duplicate: a different name does not help. The
        // account's own entry in the list is not held against it, as the next check shows.
        QVERIFY(!account.mayJoin({FirebaseAccount::make(u"Other"_s, u"proj-1"_s)}));
        QVERIFY(account.mayJoin({account}));
    }
};

} // namespace FBServiceTest

QTEST_GUILESS_MAIN(FBServiceTest::tst_FBService)
#include "tst_FBService.moc"
