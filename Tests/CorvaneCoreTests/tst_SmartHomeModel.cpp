/*
 * Runs the app model's Tuya code against a loopback HTTP server, so whole request chains are
 * tested without the real cloud. init() resets the routes before each test, modelOnServer() builds
 * a model that talks to this server, and connectedModel() also signs it in. A test then changes a
 * route or handler and checks the model's state, the stored secrets or the requests the server
 * recorded. Commands return tasks that have already started, so their immediate effect is checked
 * before the task is awaited.
 */
#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Secrets/SecretStatus.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace SmartHomeModelTest {

namespace {

const QString smartTokenPath = u"/v1.0/token"_s;
const QString smartDevicesPath = u"/v1.0/iot-01/associated-users/devices"_s;

// The result is pasted in unchanged, so it has to be valid JSON already.
QByteArray smartSuccess(const QByteArray &result)
{
    return "{\"success\":true,\"result\":" + result + "}";
}

// The lifetime of 7200 seconds is what tokenIsKeptUntilItsLastMinute() counts down from.
QByteArray smartToken(const QByteArray &token)
{
    return smartSuccess("{\"access_token\":\"" + token + "\",\"expire_time\":7200}");
}

/// The cloud of one lamp (on, brightness 100) and one sensor, owned by user "u1".
QByteArray smartDevices(bool lampOn)
{
    // Only the lamp carries the uid, which leads on to the scenes: u1 gives the homes path, and
    // home 7 listed there gives the scenes path routed in init().
    return smartSuccess(QByteArray(R"({"devices":[)")
                        + R"({"id":"lamp","name":"Desk lamp","online":true,"category":"dj","uid":"u1","status":[)"
                        + R"({"code":"switch_led","value":)" + (lampOn ? "true" : "false")
                        + R"(},{"code":"bright_value","value":100}]},)"
                        + R"({"id":"sensor","name":"Sensor","online":true,"category":"wsdcg","status":[{"code":"temp_current","value":215}]}]})");
}

// Matches by prefix, so a path still counts when something such as a query follows it.
int smartCount(const LoopbackHttpServer &server, const QString &prefix)
{
    int count = 0;
    for (const LoopbackRequest &request : server.requests())
        count += request.path.startsWith(prefix) ? 1 : 0;
    return count;
}

} // namespace

/// The model's smart-home side against a loopback cloud: connecting, the token kept and
/// renewed, the refresh, commands shown at once and taken back, and the pins.
class tst_SmartHomeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_server.listen()); }
    // Runs before each test and each data row, so request counts start at zero and routes replaced
    // by an earlier test are back to their usual answers.
    void init()
    {
        m_server.clearRequests();
        // Commands are confirmed unless a test answers otherwise.
        m_server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::json(R"({"success":true})"); });
        m_server.route("GET", smartTokenPath, LoopbackResponse::json(smartToken("T1")));
        m_server.route("GET", smartDevicesPath, LoopbackResponse::json(smartDevices(true)));
        m_server.route("GET", u"/v1.0/iot-03/devices/lamp/specification"_s,
                       LoopbackResponse::json(smartSuccess(R"({"category":"dj","functions":[{"code":"bright_value","type":"Integer","values":{"min":10,"max":1000}}]})")));
        // This specification fails in each test, so connecting has to succeed without it.
        m_server.route("GET", u"/v1.0/iot-03/devices/sensor/specification"_s, LoopbackResponse{.status = 500});
        m_server.route("GET", u"/v1.0/users/u1/homes"_s, LoopbackResponse::json(smartSuccess(R"([{"home_id":7}])")));
        m_server.route("GET", u"/v1.0/homes/7/scenes"_s,
                       LoopbackResponse::json(smartSuccess(R"([{"scene_id":"s1","name":"Evening"}])")));
    }

    void connectListsDevicesSpecsAndScenes()
    {
        std::unique_ptr<ModelUnderTest> test = connectedModel();
        AppModel &model = *test->model;
        const TuyaState &tuya = model.tuya();
        QVERIFY(tuya.connected);
        QVERIFY(!tuya.busy);
        QCOMPARE(tuya.devices.size(), 2);
        QVERIFY(tuya.specs.contains(u"lamp"_s));
        QVERIFY(!tuya.specs.contains(u"sensor"_s)); // its request failed: asked again later
        // The home id arrives as the number 7 and is kept as text.
        QCOMPARE(tuya.scenes, (QList<TuyaScene>{{u"s1"_s, u"Evening"_s, u"7"_s}}));
        QVERIFY(tuya.status.startsWith(u"Updated "_s));
        QCOMPARE(smartCount(m_server, smartTokenPath), 1);
        // The keyring holds what was typed, trimmed.
        const TuyaKeychain::Credentials stored{u"id"_s, u"secret"_s};
        QCOMPARE(QCoro::waitFor(TuyaKeychain::read(test->factory->secretBackend(), test->factory->secretCache())), stored);
    }

    void tokenIsKeptUntilItsLastMinute()
    {
        std::unique_ptr<ModelUnderTest> test = connectedModel();
        AppModel &model = *test->model;
        QCoro::waitFor(model.refreshSmartHome(false));
        QCOMPARE(smartCount(m_server, smartTokenPath), 1);
        QCOMPARE(m_server.requests().last().header("access_token"), "T1");

        // From here a new token request gets T2, so the header shows which token a refresh used.
        m_server.route("GET", smartTokenPath, LoopbackResponse::json(smartToken("T2")));
        // After 7200 - 60 = 7140 seconds the token has 60 seconds left, and that is already too
        // few to use it again.
        test->factory->manualClock.advance(7200 - 60);
        QCoro::waitFor(model.refreshSmartHome(false));
        QCOMPARE(smartCount(m_server, smartTokenPath), 2);
        QCOMPARE(m_server.requests().last().header("access_token"), "T2");
    }

    void listingFailures_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("tokenKept");
        // An HTTP failure says nothing about the token, so it stays for the next refresh. An
        // answer with success false may mean the token is no longer accepted, so it is dropped.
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
        std::unique_ptr<ModelUnderTest> test = connectedModel();
        AppModel &model = *test->model;
        // Changed only after connecting, so the model has two devices to keep while it is marked
        // stale.
        m_server.route("GET", smartDevicesPath, LoopbackResponse::json(answer, status));
        QCoro::waitFor(model.refreshSmartHome(false));
        QCOMPARE(model.tuya().status, sentence);
        QVERIFY(model.tuya().stale);
        QCOMPARE(model.tuya().devices.size(), 2);
        QCOMPARE(model.tuyaToken().has_value(), tokenKept);
    }

    void refusedCredentialsAreNotStored()
    {
        // The token request is the step that tests the credentials, so the refusal belongs there.
        // The server's msg is then quoted inside the model's own sentence.
        m_server.route("GET", smartTokenPath, LoopbackResponse::json(R"({"success":false,"msg":"clientId is invalid"})"));
        std::unique_ptr<ModelUnderTest> test = modelOnServer();
        QCoro::waitFor(test->model->connectTuya(u"id"_s, u"secret"_s));
        QCOMPARE(test->model->tuya().status,
                 u"Tuya didn't accept these credentials (clientId is invalid). Check the Access ID, Secret and data center."_s);
        QVERIFY(!test->model->tuya().connected);
        QVERIFY(!QCoro::waitFor(TuyaKeychain::read(test->factory->secretBackend(), test->factory->secretCache())));
    }

    void aKeyringThatRefusesLeavesTheAccountUnconnected()
    {
        std::unique_ptr<ModelUnderTest> test = modelOnServer();
        // The cloud would accept these credentials, so the failed write alone keeps the account
        // unconnected, and no device listing is requested.
        test->factory->secrets.setWriteFailure(SecretStatus::locked);
        QCoro::waitFor(test->model->connectTuya(u"id"_s, u"secret"_s));
        QVERIFY(!test->model->tuya().connected);
        QVERIFY(test->model->tuya().status.startsWith(u"Couldn't save the Tuya credentials"_s));
        QCOMPARE(smartCount(m_server, smartDevicesPath), 0);
    }

    void aConfirmedCommandKeepsItsValueThroughARefresh()
    {
        std::unique_ptr<ModelUnderTest> test = connectedModel();
        AppModel &model = *test->model;
        // The command's answer comes late, after a refresh that still reads the lamp as on.
        LoopbackResponse late = LoopbackResponse::json(R"({"success":true})");
        late.delay = std::chrono::milliseconds(400);
        // The handler copies the answer, because it stays in the server after this function's
        // local is gone. The routed listing is not delayed, so the refresh overtakes the command.
        m_server.setHandler([late](const LoopbackRequest &) { return late; });
        // The task runs to its first suspension inside this call, so the pending mark and the new
        // value are visible without awaiting it.
        QCoro::Task<void> toggle = model.toggleTuyaDevice(u"lamp"_s);
        QVERIFY(model.tuya().isPending(u"lamp"_s));
        QCOMPARE(model.tuya().devices.first().isOn(), false);

        QCoro::waitFor(model.refreshSmartHome(false));
        QCOMPARE(model.tuya().devices.first().isOn(), false);
        QCOMPARE(model.tuya().devices.first().status.value(u"bright_value"_s), TuyaValue::fromInt(100));

        QCoro::waitFor(std::move(toggle));
        QVERIFY(!model.tuya().isPending(u"lamp"_s));
        // The confirmation must not bring back the on state that the refresh read in the meantime.
        QCOMPARE(model.tuya().devices.first().isOn(), false);
        QList<QJsonObject> sent;
        for (const LoopbackRequest &request : m_server.requests()) {
            // The GET requests of connecting and refreshing are skipped. One POST must remain,
            // carrying false as the opposite of the listed true.
            if (request.method == "POST")
                sent.append(QJsonDocument::fromJson(request.body).object());
        }
        QCOMPARE(sent, QList<QJsonObject>{QJsonDocument::fromJson(R"({"commands":[{"code":"switch_led","value":false}]})").object()});
    }

    // Both rows send the same colour, and the code alone decides whether there is an earlier
    // value: bright_value was listed as 100, colour_data_v2 was not listed.
    void refusedValuesAreTakenBack_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("hadValue");
        QTest::newRow("previous value back") << u"bright_value"_s << true;
        QTest::newRow("code without a value removed") << u"colour_data_v2"_s << false;
    }
    void refusedValuesAreTakenBack()
    {
        QFETCH(QString, code);
        QFETCH(bool, hadValue);
        std::unique_ptr<ModelUnderTest> test = connectedModel();
        AppModel &model = *test->model;
        m_server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::json(R"({"success":false,"code":2001})"); });
        // For a code without a value this is only a default, so it is compared below just when
        // hadValue is set.
        const TuyaValue before = model.tuya().devices.first().status.value(code);
        QCoro::Task<void> send = model.setTuyaValue(u"lamp"_s, code, TuyaValue::fromColor(120, 1000, 500));
        // Shown at once in the form the colour control reads back.
        QCOMPARE(model.tuya().devices.first().status.value(code), TuyaValue::fromString(uR"({"h":120,"s":1000,"v":500})"_s));
        QCoro::waitFor(std::move(send));
        // A code that had no value must leave the map again; an empty value left behind would fail
        // here.
        QCOMPARE(model.tuya().devices.first().status.contains(code), hadValue);
        if (hadValue)
            QCOMPARE(model.tuya().devices.first().status.value(code), before);
        QCOMPARE(model.tuya().status, u"Couldn't reach that device. It may be offline."_s);
        // The device's entry itself must go, not just drop to a count of zero.
        QVERIFY(model.tuya().pending.isEmpty());
        const QJsonObject sent = QJsonDocument::fromJson(m_server.requests().last().body).object();
        // The colour travels as a JSON object, although the state holds it as text.
        QCOMPARE(sent, QJsonDocument::fromJson(("{\"commands\":[{\"code\":\"" + code.toUtf8() + "\",\"value\":{\"h\":120,\"s\":1000,\"v\":500}}]}")).object());
    }

    void anOlderFailureDoesNotUndoANewerValue()
    {
        std::unique_ptr<ModelUnderTest> test = connectedModel();
        AppModel &model = *test->model;
        // The first value is refused late, after the second was confirmed.
        m_server.setHandler([](const LoopbackRequest &request) {
            // The match depends on the body having no space after the colon. With other spacing
            // both commands would be confirmed and the late refusal never tried.
            const bool first = request.body.contains("\"value\":200");
            LoopbackResponse answer = LoopbackResponse::json(first ? R"({"success":false})" : R"({"success":true})");
            answer.delay = std::chrono::milliseconds(first ? 400 : 0);
            return answer;
        });
        QCoro::Task<void> first = model.setTuyaValue(u"lamp"_s, u"bright_value"_s, TuyaValue::fromInt(200));
        QCoro::Task<void> second = model.setTuyaValue(u"lamp"_s, u"bright_value"_s, TuyaValue::fromInt(300));
        // The count is per device: 2 here, 1 once the second command ends, and none after the
        // first. A plain flag would be cleared too early.
        QCOMPARE(model.tuya().pending.value(u"lamp"_s), 2);
        QCoro::waitFor(std::move(second));
        QVERIFY(model.tuya().isPending(u"lamp"_s)); // the first is still in flight
        QCoro::waitFor(std::move(first));
        QVERIFY(!model.tuya().isPending(u"lamp"_s));
        // Undoing the first command would bring back 100, the value before it, and lose the
        // confirmed 300.
        QCOMPARE(model.tuya().devices.first().status.value(u"bright_value"_s), TuyaValue::fromInt(300));
    }

    void pinsKeepOrderAndAreStored()
    {
        std::unique_ptr<ModelUnderTest> test = connectedModel();
        AppModel &model = *test->model;
        model.setTuyaPinned(u"sensor"_s, true);
        model.setTuyaPinned(u"lamp"_s, true);
        // Pinning again neither moves nor repeats the entry.
        model.setTuyaPinned(u"sensor"_s, true);
        QCOMPARE(model.tuya().pinned, (QList<QString>{u"sensor"_s, u"lamp"_s}));
        QCOMPARE(model.tuya().notchDevices().first().id, u"sensor"_s);
        QCOMPARE(model.defaults().value(u"tuyaPinned"_s)->toStringList(), (QStringList{u"sensor"_s, u"lamp"_s}));
        model.setTuyaPinned(u"sensor"_s, false);
        // Unpinning an id that is not pinned changes nothing.
        model.setTuyaPinned(u"ghost"_s, false);
        QCOMPARE(model.defaults().value(u"tuyaPinned"_s)->toStringList(), QStringList{u"lamp"_s});
        model.setTuyaPinned(u"lamp"_s, false);
        // Unpinned: switchable devices first.
        QCOMPARE(model.tuya().notchDevices().first().id, u"lamp"_s);

        model.disconnectTuya();
        QCOMPARE(model.tuya(), TuyaState());
        // After disconnecting the key is absent, not stored as an empty list.
        QVERIFY(!model.defaults().value(u"tuyaPinned"_s));
    }

private:
    // The callback gives the factory the server's address while the fixture is being built, so the
    // model's Tuya requests go to m_server from the start.
    [[nodiscard]] std::unique_ptr<ModelUnderTest> modelOnServer()
    {
        auto test = std::make_unique<ModelUnderTest>([this](FakeAppModelFactory &factory) { factory.tuya = m_server.url(); });
        test->settleAndForget();
        return test;
    }
    [[nodiscard]] std::unique_ptr<ModelUnderTest> connectedModel()
    {
        std::unique_ptr<ModelUnderTest> test = modelOnServer();
        // The surrounding spaces and the line break exercise the trimming; the keyring must later
        // hold the two values without them.
        QCoro::waitFor(test->model->connectTuya(u"  id "_s, u"secret\n"_s));
        return test;
    }

    // Listens once for the whole run, while init() resets its requests, routes and handler.
    LoopbackHttpServer m_server;
};

} // namespace SmartHomeModelTest

QTEST_GUILESS_MAIN(SmartHomeModelTest::tst_SmartHomeModel)
#include "tst_SmartHomeModel.moc"
