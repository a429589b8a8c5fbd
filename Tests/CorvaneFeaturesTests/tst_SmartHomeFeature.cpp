/*
 * Drives SmartHomeFeature against a loopback HTTP server that plays the Tuya cloud, and checks the
 * state, the stored settings, the keyring and the requests that went out. One server serves the
 * whole class: init() empties its request log and sets the default answers again before a test
 * runs, and a test then replaces the route or handler it wants to behave differently.
 * connectedFeature() is the usual start, a fixture that has already gone through connecting.
 * Commands are coroutines, so a test can look at the state while an answer is still on its way and
 * then wait for the task to end.
 */
#include "AsyncTestSupport.h"
#include "FeatureTestContext.h"
#include "LoopbackHttpServer.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/SmartHome/SmartHomeFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Secrets/SecretStatus.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace SmartHomeFeatureTest {

namespace {

// These paths serve both as exact routes in init() and as prefixes in smartCount().
const QString smartTokenPath = u"/v1.0/token"_s;
const QString smartDevicesPath = u"/v1.0/iot-01/associated-users/devices"_s;

// The result is pasted in as raw JSON, so callers pass a finished object or array, quotes and
// brackets included.
QByteArray smartSuccess(const QByteArray &result)
{
    return "{\"success\":true,\"result\":" + result + "}";
}

// The token lives 7200 seconds, the figure tokenIsKeptUntilItsLastMinute() counts down from.
QByteArray smartToken(const QByteArray &token)
{
    return smartSuccess("{\"access_token\":\"" + token + "\",\"expire_time\":7200}");
}

/// The cloud of one lamp (on, brightness 100) and one sensor, owned by user "u1".
QByteArray smartDevices(bool lampOn)
{
    // The lamp alone carries a uid; the scene routes in init() hang on it, from u1 to home 7 to
    // the scenes of that home. The lamp can be switched and the sensor cannot, which decides their
    // order in notchDevices() when nothing is pinned.
    return smartSuccess(QByteArray(R"({"devices":[)")
                        + R"({"id":"lamp","name":"Desk lamp","online":true,"category":"dj","uid":"u1","status":[)"
                        + R"({"code":"switch_led","value":)" + (lampOn ? "true" : "false")
                        + R"(},{"code":"bright_value","value":100}]},)"
                        + R"({"id":"sensor","name":"Sensor","online":true,"category":"wsdcg","status":[{"code":"temp_current","value":215}]}]})");
}

// Counts by prefix, so a request whose path goes on after it, with a query for example, is counted
// too. The log covers the time since init() cleared it, connecting included.
int smartCount(const LoopbackHttpServer &server, const QString &prefix)
{
    int count = 0;
    for (const LoopbackRequest &request : server.requests())
        count += request.path.startsWith(prefix) ? 1 : 0;
    return count;
}

/// The feature on test settings and keyring, its cloud a loopback server.
struct SmartHome {
    FeatureTestContext context;
    std::unique_ptr<SmartHomeFeature> feature;

    // The address function ignores the region, so whichever data center is chosen leads to the
    // loopback server. Settings are loaded first; the credentials answer then has to follow,
    // because a refresh holds back until it is known, as refreshWaitsForTheCredentialsLoad()
    // shows.
    explicit SmartHome(const QUrl &cloud)
    {
        feature = std::make_unique<SmartHomeFeature>(context.context(),
                                                     SmartHomeServices{.cloudAddress = [cloud](TuyaRegion) { return cloud; }});
        feature->load(SettingsReader(*context.settings));
        // The credentials load found none.
        feature->applyStoredCredentials(false);
    }

    [[nodiscard]] const TuyaState &tuya() const { return feature->state()->tuya(); }
};

} // namespace

/// The smart-home feature against a loopback cloud: connecting, the token kept and
/// renewed, the refresh, commands shown at once and taken back, and the pins.
class tst_SmartHomeFeature : public QObject
{
    Q_OBJECT

private slots:
    // Listening once is enough for all tests; the port stays the same, so url() can be handed to
    // each new fixture.
    void initTestCase() { QVERIFY(m_server.listen()); }
    void init()
    {
        // Qt Test calls init() before each test function and each data row, so request counts
        // start at zero and a route changed by an earlier test gets its default answer back.
        m_server.clearRequests();
        // Commands are confirmed unless a test answers otherwise.
        m_server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::json(R"({"success":true})"); });
        m_server.route("GET", smartTokenPath, LoopbackResponse::json(smartToken("T1")));
        m_server.route("GET", smartDevicesPath, LoopbackResponse::json(smartDevices(true)));
        m_server.route("GET", u"/v1.0/iot-03/devices/lamp/specification"_s,
                       LoopbackResponse::json(smartSuccess(R"({"category":"dj","functions":[{"code":"bright_value","type":"Integer","values":{"min":10,"max":1000}}]})")));
        // One failing specification among good answers shows that connecting still succeeds and
        // leaves just that device without a spec.
        m_server.route("GET", u"/v1.0/iot-03/devices/sensor/specification"_s, LoopbackResponse{.status = 500});
        m_server.route("GET", u"/v1.0/users/u1/homes"_s, LoopbackResponse::json(smartSuccess(R"([{"home_id":7}])")));
        m_server.route("GET", u"/v1.0/homes/7/scenes"_s,
                       LoopbackResponse::json(smartSuccess(R"([{"scene_id":"s1","name":"Evening"}])")));
    }

    void connectListsDevicesSpecsAndScenes()
    {
        // Connecting has run to its end here, listing included, so no further wait is needed
        // before the checks.
        std::unique_ptr<SmartHome> test = connectedFeature();
        const TuyaState &tuya = test->tuya();
        QVERIFY(tuya.connected);
        QVERIFY(!tuya.busy);
        QCOMPARE(tuya.devices.size(), 2);
        QVERIFY(tuya.specs.contains(u"lamp"_s));
        QVERIFY(!tuya.specs.contains(u"sensor"_s)); // its request failed: asked again later
        // The third field is the home the scene was found under, 7, which arrives as a number and
        // is kept as text.
        QCOMPARE(tuya.scenes, (QList<TuyaScene>{{u"s1"_s, u"Evening"_s, u"7"_s}}));
        QVERIFY(tuya.status.startsWith(u"Updated "_s));
        // One token served the device, specification and scene requests together.
        QCOMPARE(smartCount(m_server, smartTokenPath), 1);
        // The keyring holds what was typed, trimmed.
        const TuyaCredentials stored{u"id"_s, u"secret"_s};
        QCOMPARE(QCoro::waitFor(TuyaCredentials::read(test->context.secrets, test->context.secretCache)), stored);
    }

    void tokenIsKeptUntilItsLastMinute()
    {
        std::unique_ptr<SmartHome> test = connectedFeature();
        SmartHomeFeature &feature = *test->feature;
        // The clock has not moved since connecting, so the refresh goes out with T1 and asks for
        // no new token.
        QCoro::waitFor(feature.refreshSmartHome(false));
        QCOMPARE(smartCount(m_server, smartTokenPath), 1);
        QCOMPARE(m_server.requests().last().header("access_token"), "T1");

        // Offering T2 changes nothing by itself; the feature sees it when it next asks for a
        // token.
        m_server.route("GET", smartTokenPath, LoopbackResponse::json(smartToken("T2")));
        // Moves to second 7140 of 7200. Exactly 60 seconds are left, and that boundary already
        // counts as time to renew.
        test->context.clock.advance(7200 - 60);
        QCoro::waitFor(feature.refreshSmartHome(false));
        QCOMPARE(smartCount(m_server, smartTokenPath), 2);
        QCOMPARE(m_server.requests().last().header("access_token"), "T2");
    }

    void listingFailures_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("tokenKept");
        // The two rows differ in who answered: a 502 with an empty body says nothing about the
        // token, while a 200 with success false is the cloud's own refusal, whose msg is shown as
        // it came.
        QTest::newRow("unreachable keeps the token") << QByteArray() << 502
                                                     << u"Tuya is unreachable. Check your connection."_s << true;
        QTest::newRow("refusal drops the token") << QByteArray(R"({"success":false,"msg":"token invalid"})") << 200
                                                 << u"token invalid"_s << false;
    }
    void listingFailures()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, sentence);
        QFETCH(bool, tokenKept);
        std::unique_ptr<SmartHome> test = connectedFeature();
        SmartHomeFeature &feature = *test->feature;
        // Replaced after connecting, so the feature already holds a token and two devices that the
        // failing refresh could lose.
        m_server.route("GET", smartDevicesPath, LoopbackResponse::json(answer, status));
        QCoro::waitFor(feature.refreshSmartHome(false));
        QCOMPARE(test->tuya().status, sentence);
        // A failed listing marks the devices as stale and keeps them on show instead of emptying
        // the list.
        QVERIFY(test->tuya().stale);
        QCOMPARE(test->tuya().devices.size(), 2);
        QCOMPARE(feature.tuyaToken().has_value(), tokenKept);
    }

    void refusedCredentialsAreNotStored()
    {
        // The refusal comes at the token request, the first step of connecting. Its msg ends up in
        // parentheses inside the longer sentence.
        m_server.route("GET", smartTokenPath, LoopbackResponse::json(R"({"success":false,"msg":"clientId is invalid"})"));
        std::unique_ptr<SmartHome> test = featureOnServer();
        QCoro::waitFor(test->feature->connectingTuya(u"id"_s, u"secret"_s));
        QCOMPARE(test->tuya().status,
                 u"Tuya didn't accept these credentials (clientId is invalid). Check the Access ID, Secret and data center."_s);
        QVERIFY(!test->tuya().connected);
        // Reading gives an empty result, so refused credentials never reached the keyring.
        QVERIFY(!QCoro::waitFor(TuyaCredentials::read(test->context.secrets, test->context.secretCache)));
    }

    void aKeyringThatRefusesLeavesTheAccountUnconnected()
    {
        std::unique_ptr<SmartHome> test = featureOnServer();
        // The cloud would accept these credentials; the keyring alone fails, on the write.
        test->context.secrets.setWriteFailure(SecretStatus::locked);
        QCoro::waitFor(test->feature->connectingTuya(u"id"_s, u"secret"_s));
        QVERIFY(!test->tuya().connected);
        QVERIFY(test->tuya().status.startsWith(u"Couldn't save the Tuya credentials"_s));
        // Connecting stops at the failed save, before any device is listed.
        QCOMPARE(smartCount(m_server, smartDevicesPath), 0);
    }

    void aConfirmedCommandKeepsItsValueThroughARefresh()
    {
        std::unique_ptr<SmartHome> test = connectedFeature();
        SmartHomeFeature &feature = *test->feature;
        // The command's answer comes late, after a refresh that still reads the lamp as on.
        LoopbackResponse late = LoopbackResponse::json(R"({"success":true})");
        late.delay = std::chrono::milliseconds(400);
        m_server.setHandler([late](const LoopbackRequest &) { return late; });
        // A QCoro task starts running when it is called and returns at its first suspension, so
        // the pending mark and the new value can be checked before the event loop turns.
        QCoro::Task<void> toggle = feature.toggleTuyaDevice(u"lamp"_s);
        QVERIFY(test->tuya().isPending(u"lamp"_s));
        QCOMPARE(test->tuya().devices.first().isOn(), false);

        // The refresh finishes inside the 400 ms delay. The listing still says the lamp is on, yet
        // the pending value false wins, while brightness 100 is taken from the listing as usual.
        QCoro::waitFor(feature.refreshSmartHome(false));
        QCOMPARE(test->tuya().devices.first().isOn(), false);
        QCOMPARE(test->tuya().devices.first().status.value(u"bright_value"_s), TuyaValue::fromInt(100));

        QCoro::waitFor(std::move(toggle));
        QVERIFY(!test->tuya().isPending(u"lamp"_s));
        // Confirmation removes the pending mark and leaves the value in place; no new listing is
        // needed to keep it.
        QCOMPARE(test->tuya().devices.first().isOn(), false);
        QList<QJsonObject> sent;
        for (const LoopbackRequest &request : m_server.requests()) {
            if (request.method == "POST")
                sent.append(QJsonDocument::fromJson(request.body).object());
        }
        // Comparing the whole list also proves that a single command was sent, and that toggling
        // an on lamp sends false. Connecting and refreshing add GET requests, which the loop above
        // passes over.
        QCOMPARE(sent, QList<QJsonObject>{QJsonDocument::fromJson(R"({"commands":[{"code":"switch_led","value":false}]})").object()});
    }

    void refusedValuesAreTakenBack_data()
    {
        // The lamp lists bright_value and has no colour_data_v2, so the rows cover the two ways
        // back: restoring 100 and removing the code altogether.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("hadValue");
        QTest::newRow("previous value back") << u"bright_value"_s << true;
        QTest::newRow("code without a value removed") << u"colour_data_v2"_s << false;
    }
    void refusedValuesAreTakenBack()
    {
        QFETCH(QString, code);
        QFETCH(bool, hadValue);
        std::unique_ptr<SmartHome> test = connectedFeature();
        SmartHomeFeature &feature = *test->feature;
        m_server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::json(R"({"success":false,"code":2001})"); });
        // For colour_data_v2 this is a default value, since the lamp has none; it is compared
        // below just when hadValue is true.
        const TuyaValue before = test->tuya().devices.first().status.value(code);
        // Both rows send the same colour, even to bright_value, whose specification says Integer.
        // The kind of value does not matter here, just that it differs from the one before.
        QCoro::Task<void> send = feature.setTuyaValue(u"lamp"_s, code, TuyaValue::fromColor(120, 1000, 500));
        // Shown at once in the form the colour control reads back.
        QCOMPARE(test->tuya().devices.first().status.value(code), TuyaValue::fromString(uR"({"h":120,"s":1000,"v":500})"_s));
        QCoro::waitFor(std::move(send));
        QCOMPARE(test->tuya().devices.first().status.contains(code), hadValue);
        if (hadValue)
            QCOMPARE(test->tuya().devices.first().status.value(code), before);
        QCOMPARE(test->tuya().status, u"Couldn't reach that device. It may be offline."_s);
        // The map itself is empty, so a finished device leaves no entry with a zero count behind.
        QVERIFY(test->tuya().pending.isEmpty());
        // The state holds the colour as a string, but the cloud gets it as a nested JSON object
        // with h, s and v.
        const QJsonObject sent = QJsonDocument::fromJson(m_server.requests().last().body).object();
        QCOMPARE(sent, QJsonDocument::fromJson(("{\"commands\":[{\"code\":\"" + code.toUtf8() + "\",\"value\":{\"h\":120,\"s\":1000,\"v\":500}}]}")).object());
    }

    void anOlderFailureDoesNotUndoANewerValue()
    {
        std::unique_ptr<SmartHome> test = connectedFeature();
        SmartHomeFeature &feature = *test->feature;
        // The first value is refused late, after the second was confirmed.
        m_server.setHandler([](const LoopbackRequest &request) {
            // Both commands go to the same device and code, so the value in the body is what tells
            // them apart.
            const bool first = request.body.contains("\"value\":200");
            LoopbackResponse answer = LoopbackResponse::json(first ? R"({"success":false})" : R"({"success":true})");
            answer.delay = std::chrono::milliseconds(first ? 400 : 0);
            return answer;
        });
        QCoro::Task<void> first = feature.setTuyaValue(u"lamp"_s, u"bright_value"_s, TuyaValue::fromInt(200));
        QCoro::Task<void> second = feature.setTuyaValue(u"lamp"_s, u"bright_value"_s, TuyaValue::fromInt(300));
        // Pending is a count per device and not a flag: 2 here, 1 once the second is confirmed, 0
        // after the first fails. A flag would be cleared by whichever answer came first.
        QCOMPARE(test->tuya().pending.value(u"lamp"_s), 2);
        QCoro::waitFor(std::move(second));
        QVERIFY(test->tuya().isPending(u"lamp"_s)); // the first is still in flight
        QCoro::waitFor(std::move(first));
        QVERIFY(!test->tuya().isPending(u"lamp"_s));
        // The late refusal of 200 would take the value back to 100 if it undid its own change
        // blindly; 300 stays because it was set later.
        QCOMPARE(test->tuya().devices.first().status.value(u"bright_value"_s), TuyaValue::fromInt(300));
    }

    void pinsKeepOrderAndAreStored()
    {
        std::unique_ptr<SmartHome> test = connectedFeature();
        SmartHomeFeature &feature = *test->feature;
        feature.setTuyaPinned(u"sensor"_s, true);
        feature.setTuyaPinned(u"lamp"_s, true);
        // Pinning a device twice neither adds it again nor moves it to the end.
        feature.setTuyaPinned(u"sensor"_s, true);
        QCOMPARE(test->tuya().pinned, (QList<QString>{u"sensor"_s, u"lamp"_s}));
        QCOMPARE(test->tuya().notchDevices().first().id, u"sensor"_s);
        QCOMPARE(test->context.settings->value(u"tuyaPinned"_s)->toStringList(), (QStringList{u"sensor"_s, u"lamp"_s}));
        feature.setTuyaPinned(u"sensor"_s, false);
        // Unpinning an id that is not pinned leaves the list as it was.
        feature.setTuyaPinned(u"ghost"_s, false);
        QCOMPARE(test->context.settings->value(u"tuyaPinned"_s)->toStringList(), QStringList{u"lamp"_s});
        feature.setTuyaPinned(u"lamp"_s, false);
        // Unpinned: switchable devices first.
        QCOMPARE(test->tuya().notchDevices().first().id, u"lamp"_s);

        // Disconnecting puts the whole Tuya state back to its defaults and removes the stored
        // pins; the key is gone, not left with an empty list.
        feature.disconnectTuya();
        QCOMPARE(test->tuya(), TuyaState());
        QVERIFY(!test->context.settings->value(u"tuyaPinned"_s));
    }

    void storedRegionAndPinsAreReadAtLaunch()
    {
        // The fixture has loaded once already, on settings without these keys, so load() is called
        // again below to read them as at launch.
        SmartHome home(m_server.url());
        home.context.settings->set(u"tuyaRegion"_s, u"eu"_s);
        home.context.settings->set(u"tuyaPinned"_s, QStringList{u"lamp"_s});
        home.feature->load(SettingsReader(*home.context.settings));
        QCOMPARE(home.tuya().region, TuyaRegion::centralEurope);
        QCOMPARE(home.tuya().pinned, QList<QString>{u"lamp"_s});
    }

    void refreshWaitsForTheCredentialsLoad()
    {
        // Built by hand because SmartHome reports the credentials load in its constructor, and the
        // wait under test would be over before it began.
        FeatureTestContext context;
        const QUrl cloud = m_server.url();
        SmartHomeFeature feature(context.context(), SmartHomeServices{.cloudAddress = [cloud](TuyaRegion) { return cloud; }});
        QCoro::waitFor(TuyaCredentials::write({u"id"_s, u"secret"_s}, context.secrets, context.secretCache));
        QCoro::Task<void> refresh = feature.refreshSmartHome(false);
        // Gives the event loop a chance to send something, without which the empty log would prove
        // little.
        AsyncTestSupport::settle();
        QVERIFY(m_server.requests().isEmpty());
        // Saying that credentials were found releases the waiting refresh, which then goes through
        // token and listing by itself.
        feature.applyStoredCredentials(true);
        QCoro::waitFor(std::move(refresh));
        QCOMPARE(feature.state()->tuya().devices.size(), 2);
    }

    void settingsAreAskedForThroughASignal()
    {
        SmartHome home(m_server.url());
        QSignalSpy asked(&home.context.requests, &FeatureRequests::moduleSettingsRequested);
        // Called by name through the meta-object, so the method has to stay invokable that way, as
        // a slot or Q_INVOKABLE. The spy is attached first, since it records nothing emitted
        // earlier.
        QMetaObject::invokeMethod(home.feature.get(), "openModuleSettings");
        QCOMPARE(asked.count(), 1);
    }

    void viewsCannotAssignTheState()
    {
        SmartHome home(m_server.url());
        ReadOnlyStateCheck::assignFromView(home.feature->state(), "SmartHomeState", "state.tuya = state.tuya");
        QCOMPARE(home.tuya(), TuyaState());
    }

private:
    [[nodiscard]] std::unique_ptr<SmartHome> featureOnServer() { return std::make_unique<SmartHome>(m_server.url()); }
    // The blanks and the line break around the credentials are deliberate:
    // connectListsDevicesSpecsAndScenes() expects them trimmed in the keyring. Success is not
    // checked here, so a test that changes the token route must do so knowing that the fixture may
    // come back unconnected.
    [[nodiscard]] std::unique_ptr<SmartHome> connectedFeature()
    {
        std::unique_ptr<SmartHome> test = featureOnServer();
        QCoro::waitFor(test->feature->connectingTuya(u"  id "_s, u"secret\n"_s));
        return test;
    }

    // Outlives the fixtures, which the tests create and destroy within themselves.
    LoopbackHttpServer m_server;
};

} // namespace SmartHomeFeatureTest

QTEST_MAIN(SmartHomeFeatureTest::tst_SmartHomeFeature)
#include "tst_SmartHomeFeature.moc"
