/*
 * Checks how FirebaseInstallationService obtains, stores, reuses and renews its installation
 * credentials, using a loopback server, in-memory settings and an in-memory secret store. A call
 * can take one of three paths: hand out the stored token, refresh it, or register a new
 * installation when nothing is stored or the refresh fails. The identifier and expiry belong in
 * the settings and the two tokens in the secret backend, so tests inspect both stores as well as
 * the recorded requests. The service is built lazily from the fixture's current options, which is
 * why a test must change those before its first call.
 */
#include "CorvaneServices/Secrets/InMemorySecretBackend.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvaneServices/Secrets/SecretCache.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Identity/FirebaseInstallationService.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
namespace FirebaseInstallationServiceTest {

using Service = FirebaseInstallationService;

namespace {

// The service's clock is fixed to this moment, so expiry dates can be compared exactly and the
// five-minute limit tested to the second.
const QDateTime now = QDateTime::fromString(u"2030-01-01T00:00:00Z"_s, Qt::ISODate);
// "corvane" is the project used when the options name none; the /fis prefix comes from the
// endpoint set in init.
const QString registerPath = u"/fis/v1/projects/corvane/installations"_s;
// The identifier is part of the path, so this route answers only for the installation "fid-old".
const QString refreshPath = u"/fis/v1/projects/corvane/installations/fid-old/authTokens:generate"_s;
// These address the backend directly, so the checks see what was really stored and not what the
// cache holds.
const SecretItem refreshItem{Service::secretService, Service::refreshTokenAccount};
const SecretItem tokenItem{Service::secretService, Service::tokenAccount};

// The "-new" values mark a registration, "-old" ones a stored installation and "token-refreshed" a
// refresh, so a result shows which path produced it.
const LoopbackResponse registration = LoopbackResponse::json(
    R"({"name":"projects/1/installations/fid-new","fid":"fid-new","refreshToken":"refresh-new",)"
    R"("authToken":{"token":"token-new","expiresIn":"604800s"}})");
// A refresh reply has the token and lifetime at the top level, where a registration nests them
// under "authToken".
const LoopbackResponse refreshed = LoopbackResponse::json(R"({"token":"token-refreshed","expiresIn":"3600s"})");

// A body that is not a JSON object gives an empty object, so the comparison with the expected body
// then fails.
QJsonObject bodyOf(const LoopbackRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

} // namespace

class tst_FirebaseInstallationService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        QVERIFY(m_otherServer.listen());
    }

    void init()
    {
        // The service was built on the settings, backend and cache replaced below, so it has to go
        // before they do.
        m_serviceInstance.reset();
        m_server.clearRequests();
        m_otherServer.clearRequests();
        // Several tests put failing replies on these two routes, so the working ones are installed
        // again before each test and data row.
        m_server.route("POST", registerPath, registration);
        m_server.route("POST", refreshPath, refreshed);
        m_settings = SettingsStore::inMemory();
        m_backend = std::make_unique<InMemorySecretBackend>();
        m_cache = std::make_unique<SecretCache>();
        m_options = FirebaseOptions{};
        m_options.apiKey = u"test-api-key"_s;
        m_options.appID = u"1:123:linux:abc"_s;
        m_options.installationsEndpoint = m_server.url(u"/fis/");
    }

    void noApiKeyMeansNoCredentialsAndNoRequest_data()
    {
        QTest::addColumn<std::optional<QString>>("apiKey");
        QTest::newRow("missing") << std::optional<QString>();
        // A key that is present but empty must count the same as no key.
        QTest::newRow("empty") << std::optional<QString>(QString());
    }

    void noApiKeyMeansNoCredentialsAndNoRequest()
    {
        QFETCH(std::optional<QString>, apiKey);
        m_options.apiKey = apiKey;
        // The stored token would be good for another hour, which shows that without an API key
        // even a usable token is withheld.
        storeInstallation(now.addSecs(3600));
        QCOMPARE(credentials(), std::nullopt);
        QVERIFY(m_server.requests().isEmpty());
    }

    void firstCallRegistersAndStoresTheInstallation()
    {
        QCOMPARE(credentials(), std::optional(InstallationCredentials{u"fid-new"_s, u"token-new"_s}));

        QCOMPARE(m_server.requests().size(), 1);
        const LoopbackRequest request = m_server.requests().constFirst();
        QCOMPARE(request.method, "POST");
        QCOMPARE(request.path, registerPath);
        QCOMPARE(request.header("x-goog-api-key"), "test-api-key");
        QCOMPARE(request.header("Content-Type"), "application/json");
        // No refresh token exists yet at registration, so the request carries the API key alone.
        QCOMPARE(request.header("Authorization"), QByteArray());
        // The identifier is sent empty, and the one in the reply is what gets stored.
        const QJsonObject expectedBody{{u"fid"_s, u""_s},
                                       {u"appId"_s, u"1:123:linux:abc"_s},
                                       {u"authVersion"_s, u"FIS_v2"_s},
                                       {u"sdkVersion"_s, u"a:16.0.0"_s}};
        QCOMPARE(bodyOf(request), expectedBody);

        // The identifier and expiry in the settings, both tokens in the secret store only.
        QCOMPARE(m_settings->string(SettingKeys::firebaseInstallationID), std::optional(u"fid-new"_s));
        // The expiry is the clock plus the reply's lifetime: "604800s" is seven days, giving
        // 2030-01-08.
        QCOMPARE(m_settings->dateValue(SettingKeys::firebaseTokenExpiry), std::optional(now.addSecs(604800)));
        // The full list of keys is compared so that a token written to the settings under any name
        // would be noticed.
        QCOMPARE(m_settings->keys(), (QStringList{SettingKeys::firebaseInstallationID.name, SettingKeys::firebaseTokenExpiry.name}));
        QCOMPARE(m_backend->item(refreshItem), std::optional<QByteArray>("refresh-new"));
        QCOMPARE(m_backend->item(tokenItem), std::optional<QByteArray>("token-new"));

        // The next call hands out the stored token without a request.
        QCOMPARE(credentials(), std::optional(InstallationCredentials{u"fid-new"_s, u"token-new"_s}));
        QCOMPARE(m_server.requests().size(), 1);
    }

    void storedTokenIsUsedOnlyWithMoreThanFiveMinutesLeft_data()
    {
        QTest::addColumn<std::optional<QVariant>>("expiry");
        QTest::addColumn<bool>("refreshes");
        // The limit is strict: 301 seconds left still serves the stored token, while exactly 300
        // already refreshes.
        QTest::newRow("301 seconds left") << std::optional<QVariant>(now.addSecs(301)) << false;
        QTest::newRow("an hour left") << std::optional<QVariant>(now.addSecs(3600)) << false;
        QTest::newRow("300 seconds left") << std::optional<QVariant>(now.addSecs(300)) << true;
        QTest::newRow("already expired") << std::optional<QVariant>(now.addSecs(-10)) << true;
        QTest::newRow("no expiry stored") << std::optional<QVariant>() << true;
        // The text reads like a future date but is stored as a string, so it counts as no expiry
        // and leads to a refresh.
        QTest::newRow("expiry that is not a date") << std::optional<QVariant>(u"2031-01-01"_s) << true;
    }

    void storedTokenIsUsedOnlyWithMoreThanFiveMinutesLeft()
    {
        QFETCH(std::optional<QVariant>, expiry);
        QFETCH(bool, refreshes);
        // Stored without an expiry first, so the row that gives none really runs with none.
        storeInstallation(std::nullopt);
        // Any stored value, of the right kind or not: by the key's text.
        if (expiry)
            m_settings->set(QString(SettingKeys::firebaseTokenExpiry.name), *expiry);

        const std::optional<InstallationCredentials> result = credentials();
        if (!refreshes) {
            QCOMPARE(result, std::optional(InstallationCredentials{u"fid-old"_s, u"token-old"_s}));
            QVERIFY(m_server.requests().isEmpty());
            return;
        }
        QCOMPARE(result, std::optional(InstallationCredentials{u"fid-old"_s, u"token-refreshed"_s}));
        QCOMPARE(m_server.requests().size(), 1);
        const LoopbackRequest request = m_server.requests().constFirst();
        QCOMPARE(request.path, refreshPath);
        QCOMPARE(request.header("x-goog-api-key"), "test-api-key");
        // The refresh token authorizes the request; the short-lived token that is being replaced
        // is not sent.
        QCOMPARE(request.header("Authorization"), "FIS_v2 refresh-old");
        QCOMPARE(bodyOf(request), (QJsonObject{{u"installationId"_s, u"fid-old"_s}}));
        // A refresh changes the token and its expiry only.
        QCOMPARE(m_settings->string(SettingKeys::firebaseInstallationID), std::optional(u"fid-old"_s));
        // The new expiry counts from the clock, 3600 seconds on, and not from the old expiry.
        QCOMPARE(m_settings->dateValue(SettingKeys::firebaseTokenExpiry), std::optional(now.addSecs(3600)));
        QCOMPARE(m_backend->item(refreshItem), std::optional<QByteArray>("refresh-old"));
        QCOMPARE(m_backend->item(tokenItem), std::optional<QByteArray>("token-refreshed"));
    }

    void lifetimeText_data()
    {
        QTest::addColumn<QString>("expiresIn");
        QTest::addColumn<double>("seconds");
        QTest::newRow("with the unit letter") << u"120s"_s << 120.0;
        QTest::newRow("without the unit letter") << u"120"_s << 120.0;
        QTest::newRow("fraction") << u"1.5s"_s << 1.5;
        // Each "s" is dropped wherever it stands, so the text becomes "3600" before it is read as
        // a number.
        QTest::newRow("every s removed") << u"s3s6s0s0s"_s << 3600.0;
        // A number with anything left over is not read in part: "12x" gives the one-hour fallback
        // of 3600, not 12.
        QTest::newRow("not a number") << u"12x"_s << 3600.0;
        QTest::newRow("empty") << QString() << 3600.0;
        QTest::newRow("blank around the number") << u" 60s"_s << 3600.0;
        QTest::newRow("capital S is no unit") << u"60S"_s << 3600.0;
        QTest::newRow("not finite") << u"nan"_s << 3600.0;
        // The text is a valid finite number, but no date could be computed from it, so it falls
        // back to an hour as well.
        QTest::newRow("beyond any date") << u"1e300s"_s << 3600.0;
    }

    void lifetimeText()
    {
        QFETCH(QString, expiresIn);
        QFETCH(double, seconds);
        QCOMPARE(Service::lifetimeSeconds(expiresIn), seconds);
    }

    void shortLifetimeMakesTheNextCallRefresh()
    {
        // The reply uses "fid-old" so that the refresh that follows hits the route installed in
        // init. A lifetime of 120 seconds is below the 300-second limit, so the first call still
        // returns the token but the second must refresh it.
        m_server.route("POST", registerPath,
                       LoopbackResponse::json(R"({"fid":"fid-old","refreshToken":"refresh-old","authToken":{"token":"t","expiresIn":"120s"}})"));
        QVERIFY(credentials());
        QCOMPARE(m_settings->dateValue(SettingKeys::firebaseTokenExpiry), std::optional(now.addSecs(120)));
        QCOMPARE(credentials(), std::optional(InstallationCredentials{u"fid-old"_s, u"token-refreshed"_s}));
        QCOMPARE(m_server.requests().size(), 2);
        QCOMPARE(m_server.requests().at(1).path, refreshPath);
    }

    void failedRefreshRegistersAnew_data()
    {
        QTest::addColumn<LoopbackResponse>("refreshReply");
        QTest::newRow("401") << LoopbackResponse::json(R"({"error":{"code":401}})", 401);
        QTest::newRow("500") << LoopbackResponse::json("{}", 500);
        // In a reply, a missing lifetime is a failure; the one-hour fallback applies only to text
        // that is there but unreadable.
        QTest::newRow("200 without expiresIn") << LoopbackResponse::json(R"({"token":"t"})");
        QTest::newRow("200 with empty token") << LoopbackResponse::json(R"({"token":"","expiresIn":"3600s"})");
        QTest::newRow("connection closed") << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close};
    }

    void failedRefreshRegistersAnew()
    {
        QFETCH(LoopbackResponse, refreshReply);
        m_server.route("POST", refreshPath, refreshReply);
        // The token expired a second ago, so the call has to try the refresh before anything else.
        storeInstallation(now.addSecs(-1));

        QCOMPARE(credentials(), std::optional(InstallationCredentials{u"fid-new"_s, u"token-new"_s}));
        // (A closed connection may be tried once more by the network layer.)
        QCOMPARE(m_server.requests().constFirst().path, refreshPath);
        QCOMPARE(m_server.requests().constLast().path, registerPath);
        // The new registration replaces the old installation as a whole: identifier, refresh token
        // and token change together, since tokens belong to one installation.
        QCOMPARE(m_settings->string(SettingKeys::firebaseInstallationID), std::optional(u"fid-new"_s));
        QCOMPARE(m_backend->item(refreshItem), std::optional<QByteArray>("refresh-new"));
        QCOMPARE(m_backend->item(tokenItem), std::optional<QByteArray>("token-new"));
    }

    void failedRegistrationStoresNothing_data()
    {
        QTest::addColumn<LoopbackResponse>("registerReply");
        QTest::addColumn<bool>("hadInstallation");
        // Each reply breaks one requirement. The last two rows carry the complete valid
        // registration body, so only the status 201 or the length can cause the refusal: 64 * 1024
        // + 1 blanks already exceed 65536 bytes before the JSON starts. The elements must all
        // deduce to the same pair type for this list to compile.
        const auto rows = {
            std::pair{"reply without refreshToken", LoopbackResponse::json(R"({"fid":"f","authToken":{"token":"t","expiresIn":"1s"}})")},
            std::pair{"reply without expiresIn", LoopbackResponse::json(R"({"fid":"f","refreshToken":"r","authToken":{"token":"t"}})")},
            std::pair{"token that is not text", LoopbackResponse::json(R"({"fid":"f","refreshToken":"r","authToken":{"token":7,"expiresIn":"1s"}})")},
            std::pair{"empty identifier", LoopbackResponse::json(R"({"fid":"","refreshToken":"r","authToken":{"token":"t","expiresIn":"1s"}})")},
            std::pair{"body that is not JSON", LoopbackResponse::json("<html>busy</html>")},
            std::pair{"status 201", LoopbackResponse::json(registration.body, 201)},
            std::pair{"body over the cap", LoopbackResponse::json(QByteArray(64 * 1024 + 1, ' ') + registration.body)},
        };
        for (const auto &[name, reply] : rows) {
            // Every bad reply runs twice, once with nothing stored and once over an expired
            // installation that has to survive.
            QTest::addRow("%s, first launch", name) << reply << false;
            QTest::addRow("%s, earlier installation kept", name) << reply << true;
        }
    }

    void failedRegistrationStoresNothing()
    {
        QFETCH(LoopbackResponse, registerReply);
        QFETCH(bool, hadInstallation);
        m_server.route("POST", registerPath, registerReply);
        // With an installation stored, a working refresh would end the call early, so it is
        // refused to force the registration.
        m_server.route("POST", refreshPath, LoopbackResponse::json("{}", 401));
        if (hadInstallation)
            storeInstallation(now.addSecs(-1));
        // Taken after the installation is stored and before the call, so the comparisons below
        // show what the call itself changed.
        const QStringList keysBefore = m_settings->keys();
        const std::optional<QVariant> expiryBefore = m_settings->value(SettingKeys::firebaseTokenExpiry);

        QCOMPARE(credentials(), std::nullopt);
        QCOMPARE(m_server.requests().constLast().path, registerPath);
        QCOMPARE(m_settings->keys(), keysBefore);
        QCOMPARE(m_settings->value(SettingKeys::firebaseTokenExpiry), expiryBefore);
        // Two items are the refresh token and the token of the earlier installation; on a first
        // launch none may appear.
        QCOMPARE(m_backend->itemCount(), hadInstallation ? 2 : 0);
        if (hadInstallation) {
            QCOMPARE(m_settings->string(SettingKeys::firebaseInstallationID), std::optional(u"fid-old"_s));
            QCOMPARE(m_backend->item(refreshItem), std::optional<QByteArray>("refresh-old"));
        }
    }

    void withoutAppIDStoredAndRefreshedTokensStillServe()
    {
        // Only registering needs the application identifier, so the stored token and the refresh
        // are tried without it.
        m_options.appID.reset();
        storeInstallation(now.addSecs(3600));
        QCOMPARE(credentials(), std::optional(InstallationCredentials{u"fid-old"_s, u"token-old"_s}));

        // Ten seconds left is under the limit, so this call refreshes. Storing again also discards
        // the service, so the next call starts from the stores and not from what the last one
        // remembered.
        storeInstallation(now.addSecs(10));
        QCOMPARE(credentials(), std::optional(InstallationCredentials{u"fid-old"_s, u"token-refreshed"_s}));

        // The successful refresh above was recorded too, and the count at the end must cover the
        // last call alone.
        m_server.clearRequests();
        m_server.route("POST", refreshPath, LoopbackResponse::json("{}", 401));
        storeInstallation(now.addSecs(10));
        QCOMPARE(credentials(), std::nullopt);
        QCOMPARE(m_server.requests().size(), 1); // no registration without an application identifier
    }

    void projectOfTheRequestPaths_data()
    {
        QTest::addColumn<std::optional<QString>>("projectID");
        QTest::addColumn<QString>("path");
        QTest::newRow("no project configured") << std::optional<QString>() << registerPath;
        QTest::newRow("configured project") << std::optional(u"corvane-linux"_s)
                                            << u"/fis/v1/projects/corvane-linux/installations"_s;
        // The slash and question mark are sent as %2F and %3F; left as they are, they would split
        // the path and start a query.
        QTest::newRow("characters that would change the path")
            << std::optional(u"a/b?c"_s) << u"/fis/v1/projects/a%2Fb%3Fc/installations"_s;
    }

    void projectOfTheRequestPaths()
    {
        QFETCH(std::optional<QString>, projectID);
        QFETCH(QString, path);
        m_options.firebaseProjectID = projectID;
        // The handler answers whatever path is asked for, so a wrong one shows up in the
        // comparison below and not as a failed registration.
        m_server.setHandler([](const LoopbackRequest &) { return registration; });
        QVERIFY(credentials());
        QCOMPARE(m_server.requests().constFirst().path, path);
        // The server is shared with the later tests, which rely on their routes, so the handler is
        // taken away again.
        m_server.setHandler({});
    }

    void tokensKeptInSettingsByEarlierVersionsMoveToTheSecretStore()
    {
        // All four values lie in the settings and the backend is empty, the state this migration
        // starts from.
        m_settings->set(SettingKeys::firebaseInstallationID, u"fid-old"_s);
        m_settings->set(SettingKeys::firebaseRefreshTokenOld, u"refresh-old"_s);
        m_settings->set(SettingKeys::firebaseTokenOld, u"token-old"_s);
        m_settings->set(SettingKeys::firebaseTokenExpiry, now.addSecs(3600));

        QCOMPARE(credentials(), std::optional(InstallationCredentials{u"fid-old"_s, u"token-old"_s}));
        // The moved token has an hour left, so it is handed out at once; moving it needs no
        // request.
        QVERIFY(m_server.requests().isEmpty());
        QVERIFY(!m_settings->contains(SettingKeys::firebaseRefreshTokenOld));
        QVERIFY(!m_settings->contains(SettingKeys::firebaseTokenOld));
        QCOMPARE(m_backend->item(refreshItem), std::optional<QByteArray>("refresh-old"));
        QCOMPARE(m_backend->item(tokenItem), std::optional<QByteArray>("token-old"));
    }

    void tokensStayInSettingsWhileTheKeyringRefusesThem()
    {
        m_settings->set(SettingKeys::firebaseInstallationID, u"fid-old"_s);
        m_settings->set(SettingKeys::firebaseRefreshTokenOld, u"refresh-old"_s);
        m_settings->set(SettingKeys::firebaseTokenOld, u"token-old"_s);
        m_settings->set(SettingKeys::firebaseTokenExpiry, now.addSecs(3600));
        // The backend now fails as a locked keyring does, so the old tokens can be neither moved
        // nor read from there.
        m_backend->setFailure(SecretStatus::locked);

        // Nothing can be stored, but the service's answer still serves this call.
        QCOMPARE(credentials(), std::optional(InstallationCredentials{u"fid-new"_s, u"token-new"_s}));
        QCOMPARE(m_settings->string(SettingKeys::firebaseRefreshTokenOld), std::optional(u"refresh-old"_s));
        QCOMPARE(m_settings->string(SettingKeys::firebaseTokenOld), std::optional(u"token-old"_s));
        // The identifier must stay with the refresh token kept beside it: "fid-new" next to
        // "refresh-old" would be a pair the server never issued.
        QCOMPARE(m_settings->string(SettingKeys::firebaseInstallationID), std::optional(u"fid-old"_s));
        // The old token can no longer pass as current: the installation it belongs to is unsure.
        QVERIFY(!m_settings->contains(SettingKeys::firebaseTokenExpiry));

        // Once the keyring opens, the next call moves them.
        m_backend->setFailure(std::nullopt);
        m_server.clearRequests();
        // The same service instance recovers without being rebuilt. It moves the old tokens, finds
        // no expiry, and so refreshes "fid-old" instead of using "token-old" or registering again.
        QCOMPARE(credentials(), std::optional(InstallationCredentials{u"fid-old"_s, u"token-refreshed"_s}));
        QVERIFY(!m_settings->contains(SettingKeys::firebaseRefreshTokenOld));
        QVERIFY(!m_settings->contains(SettingKeys::firebaseTokenOld));
    }

    void overlappingCallsRegisterOnce()
    {
        // QCoro tasks start running when called, so the first call is already under way when the
        // second begins. The second must wait for it and use its result, or two installations
        // would be registered.
        QCoro::Task<std::optional<InstallationCredentials>> first = m_service().installationCredentials();
        QCoro::Task<std::optional<InstallationCredentials>> second = m_serviceInstance->installationCredentials();
        QCOMPARE(QCoro::waitFor(std::move(first)), std::optional(InstallationCredentials{u"fid-new"_s, u"token-new"_s}));
        QCOMPARE(QCoro::waitFor(std::move(second)), std::optional(InstallationCredentials{u"fid-new"_s, u"token-new"_s}));
        QCOMPARE(m_server.requests().size(), 1);
    }

    void credentialsNeverFollowARedirectToAnotherHost()
    {
        const QUrl elsewhere = m_otherServer.url(u"/steal");
        // A 307 asks for the same method and body at the new address, so following it would repeat
        // the registration there.
        m_server.route("POST", registerPath,
                       LoopbackResponse{.status = 307, .headers = {{"Location", elsewhere.toEncoded()}}});
        // The other server would answer with a valid registration, so a followed redirect would
        // show up as credentials and not just as a recorded request.
        m_otherServer.route("POST", u"/steal"_s, registration);

        QCOMPARE(credentials(), std::nullopt);
        QVERIFY(m_otherServer.requests().isEmpty());
        QCOMPARE(m_backend->itemCount(), 0);
    }

    void serviceGoesWhileARegistrationIsPending()
    {
        // The reply is held back for 300 milliseconds, which leaves time to destroy the service
        // between the request and its answer.
        m_server.route("POST", registerPath, LoopbackResponse{registration.status, registration.headers,
                                                              registration.body, std::chrono::milliseconds(300)});
        QCoro::Task<std::optional<InstallationCredentials>> pending = m_service().installationCredentials();
        QCoro::Task<std::optional<InstallationCredentials>> waiting = m_serviceInstance->installationCredentials();
        // Runs the event loop until the request has arrived, so the service is destroyed with the
        // registration in flight and not before it was sent.
        QTRY_COMPARE(m_server.requests().size(), 1);
        m_serviceInstance.reset();

        // Both tasks outlive the service. They must still finish, with no credentials, or waitFor
        // would never return.
        QCOMPARE(QCoro::waitFor(std::move(pending)), std::nullopt);
        QCOMPARE(QCoro::waitFor(std::move(waiting)), std::nullopt);
        QCOMPARE(m_server.requests().size(), 1); // the call in line started nothing
        // The answer that was on its way may not be written anywhere once the service is gone.
        QVERIFY(m_settings->keys().isEmpty());
        QCOMPARE(m_backend->itemCount(), 0);
    }

private:
    /// An installation stored the way this service stores it; no expiry when none is given.
    void storeInstallation(std::optional<QDateTime> expiry)
    {
        m_settings->set(SettingKeys::firebaseInstallationID, u"fid-old"_s);
        if (expiry)
            m_settings->set(SettingKeys::firebaseTokenExpiry, *expiry);
        else
            m_settings->remove(SettingKeys::firebaseTokenExpiry);
        // Written straight to the backend, past the cache, so a cache filled earlier would not
        // know these values.
        m_backend->setItem(refreshItem, "refresh-old");
        m_backend->setItem(tokenItem, "token-old");
        m_cache = std::make_unique<SecretCache>(); // as after a restart
        // The service was built on the cache just replaced; m_service() makes the next one from
        // the current members.
        m_serviceInstance.reset();
    }

    // Builds the service on first use and keeps it until it is reset. Options changed after that
    // point are not passed to the existing instance, so tests set them first or go through
    // storeInstallation, which resets it.
    FirebaseInstallationService &m_service()
    {
        if (!m_serviceInstance) {
            m_serviceInstance = std::make_unique<FirebaseInstallationService>(*m_settings, m_options, *m_backend, *m_cache);
            m_serviceInstance->setClock([] { return now; });
        }
        return *m_serviceInstance;
    }

    // Blocks in an event loop until the call completes. Tests of overlapping calls or of
    // destroying the service use the task directly instead.
    std::optional<InstallationCredentials> credentials()
    {
        return QCoro::waitFor(m_service().installationCredentials());
    }

    LoopbackHttpServer m_server;
    // Stands for a foreign host in the redirect test; nothing should ever reach it.
    LoopbackHttpServer m_otherServer;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<InMemorySecretBackend> m_backend;
    std::unique_ptr<SecretCache> m_cache;
    FirebaseOptions m_options;
    // Declared last so that it is destroyed first, while the settings, backend and cache it was
    // given still exist.
    std::unique_ptr<FirebaseInstallationService> m_serviceInstance;
};

} // namespace FirebaseInstallationServiceTest

// Creates a QCoreApplication without a GUI, which supplies the event handling that the local
// server and the waiting coroutines need.
QTEST_GUILESS_MAIN(FirebaseInstallationServiceTest::tst_FirebaseInstallationService)
#include "tst_FirebaseInstallationService.moc"
