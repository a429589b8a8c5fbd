/*
 * Runs the model's TV remote against a loopback HTTP server that plays the television, so requests
 * cross real sockets while the read-back delay waits on a manual clock. TVRemoteTelevision starts
 * the server, then builds the model around a stored key; connect() sets the address, waits for the
 * first refresh and empties the request log, so a test counts what it causes itself. The answers
 * come from one handler that looks in `failures` first and reads `on` at each request, so a test
 * can change the television between two refreshes. Commands show their result at once, and the
 * tests check that picture against what is sent and read back later.
 */
#include "ModelUnderTest.h"

#include "CorvaneServices/Secrets/TVRemoteKeychain.h"

#include "LoopbackHttpServer.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace TVRemoteControlTest {

namespace {

/// A model whose TV remote talks to a loopback television: on, volume 10 of 50, the keys Up
/// and Return, two apps. Its answers can be changed, or made to fail.
struct TVRemoteTelevision {
    // Declared before the model, so it is destroyed after it: the model never outlives the server
    // it talks to.
    LoopbackHttpServer server;
    std::unique_ptr<ModelUnderTest> test;
    bool on = true;
    QMap<QString, LoopbackResponse> failures; ///< method name to the answer that replaces it

    // Stops the program when the server can't listen. A QVERIFY would only leave the constructor,
    // and the test would go on against a port nobody serves.
    explicit TVRemoteTelevision(const QByteArray &key = "0000")
    {
        if (!server.listen())
            qFatal("loopback server did not start");
        // The handler keeps `this`, so the object has to stay where it was built: a copy or move
        // would leave the handler pointing at the old one.
        server.setHandler([this](const LoopbackRequest &request) { return answer(request); });
        test = std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), {u"tvRemote"_s});
            // This backend and cache only serve to construct the keychain, which names the item
            // under which the key is filed. The key itself goes into the factory's secrets.
            InMemorySecretBackend unused;
            SecretCache cache;
            factory.secrets.setItem(IntegrationSecretKeychain(TVRemoteKeychain::service.toString(), unused, cache)
                                        .item(TVRemoteKeychain::identifier),
                                    key);
        });
        test->settleAndForget();
    }

    [[nodiscard]] QString host() const { return u"127.0.0.1:%1"_s.arg(server.port()); }
    [[nodiscard]] AppModel &model() const { return *test->model; }

    // Key presses go to a path of their own and have no JSON method, so they get the name IRCC.
    // Other requests are named by the `method` of their JSON body; a body that isn't JSON gives an
    // empty name.
    static QString methodOf(const LoopbackRequest &request)
    {
        if (request.path == "/sony/IRCC"_L1)
            return u"IRCC"_s;
        return QJsonDocument::fromJson(request.body).object().value(u"method"_s).toString();
    }

    // Names in the order the requests were recorded, since the last clearRequests().
    [[nodiscard]] QStringList methods() const
    {
        QStringList sent;
        for (const LoopbackRequest &request : server.requests())
            sent.append(methodOf(request));
        return sent;
    }

    // An entry in `failures` wins over the fixed replies, and stays until the test removes it.
    // Methods without a reply of their own, such as setPowerStatus and IRCC, get an empty result,
    // which the remote takes as success.
    LoopbackResponse answer(const LoopbackRequest &request) const
    {
        const QString method = methodOf(request);
        if (failures.contains(method))
            return failures.value(method);
        // Follows `on` alone: a setPowerStatus request doesn't change it. After a power-off
        // command the television therefore still answers "active", and likewise the volume stays
        // at 10 whatever was sent.
        if (method == "getPowerStatus"_L1)
            return LoopbackResponse::json(on ? R"({"result":[{"status":"active"}]})" : R"({"result":[{"status":"standby"}]})");
        if (method == "getVolumeInformation"_L1)
            return LoopbackResponse::json(R"({"result":[[{"target":"speaker","volume":10,"maxVolume":50,"mute":false}]]})");
        if (method == "getRemoteControllerInfo"_L1)
            return LoopbackResponse::json(
                R"({"result":[{"bundled":true},[{"name":"Up","value":"AAAAAQAAAAEAAAB0Aw=="},{"name":"Return","value":"AAAAAgAAAJcAAAAjAw=="}]]})");
        if (method == "getInterfaceInformation"_L1)
            return LoopbackResponse::json(R"({"result":[{"modelName":"KD-55X85J"}]})");
        if (method == "getApplicationList"_L1)
            return LoopbackResponse::json(
                R"({"result":[[{"title":"YouTube","uri":"com.sony.dtv.youtube"},{"title":"Netflix","uri":"com.sony.dtv.netflix"}]]})");
        return LoopbackResponse::json(R"({"result":[]})");
    }

    /// Sets the address and waits for the refresh it starts.
    void connect()
    {
        QVERIFY(model().setTVRemoteHost(host()));
        // The first refresh may end either way, with a time or with an error. The wait for `busy`
        // comes after it, so the log is emptied once the refresh has sent its last request.
        QTRY_VERIFY(model().tvRemote().updatedAt.has_value() || model().tvRemote().error.has_value());
        QTRY_VERIFY(!model().tvRemote().busy);
        server.clearRequests();
    }
};

} // namespace

/// The TV remote through the model against a loopback television: the address rules, the
/// refresh and what it reads once, and the card's commands with their read-back.
class tst_TVRemoteControl : public QObject
{
    Q_OBJECT

private slots:
    void addressIsNormalisedStoredAndRefreshed()
    {
        TVRemoteTelevision tv;
        // A public address and a name with an underscore are both refused. The refusal leaves the
        // host empty and sends nothing.
        QVERIFY(!tv.model().setTVRemoteHost(u"8.8.8.8"_s));
        QVERIFY(!tv.model().setTVRemoteHost(u"my_tv"_s));
        QCOMPARE(tv.model().tvRemote().host, QString());
        QVERIFY(tv.server.requests().isEmpty());

        QVERIFY(tv.model().setTVRemoteHost(u"  HTTP://"_s + tv.host() + u"/"_s));
        QCOMPARE(tv.model().tvRemote().host, tv.host());
        QCOMPARE(tv.model().defaults().value(u"tvRemoteHost"_s), std::optional<QVariant>(tv.host()));
        QTRY_VERIFY(tv.model().tvRemote().updatedAt.has_value());
        QTRY_VERIFY(!tv.model().tvRemote().busy);
        const TVRemoteState state = tv.model().tvRemote();
        QCOMPARE(state.status, std::optional(TVStatus{true, 10, 50, false}));
        QCOMPARE(state.modelName, std::optional(u"KD-55X85J"_s));
        // The television lists Up before Return; the names come out sorted.
        QCOMPARE(state.keys.keys(), (QList<QString>{u"Return"_s, u"Up"_s}));
        QCOMPARE(state.apps.size(), 2);
        QCOMPARE(state.error, std::nullopt);
        for (const LoopbackRequest &request : tv.server.requests())
            QCOMPARE(request.header("X-Auth-PSK"), "0000");

        // The same address again changes nothing and asks nothing.
        tv.server.clearRequests();
        // Setting the known address still counts as accepted, unlike the refused ones above. The
        // whole state is compared, so even a new `updatedAt` would fail.
        QVERIFY(tv.model().setTVRemoteHost(tv.host()));
        QCOMPARE(tv.model().tvRemote(), state);
        QCoreApplication::processEvents();
        QVERIFY(tv.server.requests().isEmpty());

        // A second refresh reads only the state: keys, name and apps are known.
        QCoro::waitFor(tv.model().refreshTVRemote());
        QCOMPARE(tv.methods(), (QStringList{u"getPowerStatus"_s, u"getVolumeInformation"_s}));

        // Clearing empties the state and stores an empty address.
        QVERIFY(tv.model().setTVRemoteHost(QString()));
        QCOMPARE(tv.model().tvRemote(), TVRemoteState());
        QCOMPARE(tv.model().defaults().value(u"tvRemoteHost"_s), std::optional<QVariant>(QString()));
    }

    // A television in standby gives a default status and no apps. The empty list must not count as
    // read: the refresh that finds the television on has to ask for it again. connect() emptied
    // the log, so the getApplicationList found here comes from that second refresh.
    void offTelevisionLoadsAppsOnceOn()
    {
        TVRemoteTelevision tv;
        tv.on = false;
        tv.connect();
        QCOMPARE(tv.model().tvRemote().status, std::optional(TVStatus{}));
        QVERIFY(tv.model().tvRemote().apps.isEmpty());
        tv.on = true;
        QCoro::waitFor(tv.model().refreshTVRemote());
        QVERIFY(tv.methods().contains(u"getApplicationList"_s));
        QCOMPARE(tv.model().tvRemote().apps.size(), 2);
    }

    void refreshFailureKeepsTheStatus_data()
    {
        // Each row replaces the getPowerStatus answer and names the sentence the card shows for
        // it. Together they cover an HTTP refusal, error codes in a valid reply, a body that can't
        // be parsed and a connection closed without an answer.
        QTest::addColumn<LoopbackResponse>("answer");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("refused key") << LoopbackResponse::json("{}", 403)
                                     << u"The TV refused the key. Check the pre-shared key in settings."_s;
        // The first number in the `error` array picks the sentence. 40005 gives this one, as 7
        // does in failedPowerReadsTheRealStateBack(), while 12 falls through to the general one.
        QTest::newRow("starting up") << LoopbackResponse::json(R"({"error":[40005,"Display Is Turned off"]})")
                                     << u"The TV is off or still starting up."_s;
        QTest::newRow("other code") << LoopbackResponse::json(R"({"error":[12]})")
                                    << u"The TV didn't accept that command."_s;
        QTest::newRow("unreadable") << LoopbackResponse::json("nope") << u"The TV sent an unexpected reply."_s;
        LoopbackResponse closed;
        closed.behaviour = LoopbackResponse::Behaviour::Close;
        QTest::newRow("unreachable") << closed << u"Can't reach the TV. Check it's on and on the same network."_s;
    }
    // connect() has read 10 of 50 before the failure is put in place, so there is a status to
    // lose. The error is set beside it, and the next refresh that succeeds clears the error.
    void refreshFailureKeepsTheStatus()
    {
        QFETCH(LoopbackResponse, answer);
        QFETCH(QString, sentence);
        TVRemoteTelevision tv;
        tv.connect();
        tv.failures[u"getPowerStatus"_s] = answer;
        QCoro::waitFor(tv.model().refreshTVRemote());
        QCOMPARE(tv.model().tvRemote().error, std::optional(sentence));
        QCOMPARE(tv.model().tvRemote().status, std::optional(TVStatus{true, 10, 50, false}));
        tv.failures.clear();
        QCoro::waitFor(tv.model().refreshTVRemote());
        QCOMPARE(tv.model().tvRemote().error, std::nullopt);
    }

    void addressChangedDuringRefreshDropsTheAnswer()
    {
        // The second television never answers: its refresh stays busy.
        LoopbackHttpServer silent;
        QVERIFY(silent.listen());
        silent.setHandler([](const LoopbackRequest &) { return LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang}; });
        // Comes after `silent`, so the model goes first and the server holding its open request
        // goes last.
        TVRemoteTelevision tv;
        tv.connect();
        // Standby differs from the "active" read by connect(), so a late answer that got through
        // would show in the status.
        LoopbackResponse late = LoopbackResponse::json(R"({"result":[{"status":"standby"}]})");
        late.delay = 200ms;
        tv.failures[u"getPowerStatus"_s] = late;
        QCoro::Task<void> refresh = tv.model().refreshTVRemote();
        // The address may change only once the first television has the request. Otherwise there
        // would be no answer under way to drop.
        QTRY_COMPARE(tv.server.requests().size(), 1);
        const QString other = u"127.0.0.1:%1"_s.arg(silent.port());
        QVERIFY(tv.model().setTVRemoteHost(other));
        QTRY_COMPARE(silent.requests().size(), 1);
        QVERIFY(tv.model().tvRemote().busy);

        // Waits for the first refresh alone; the one to the silent television is still hanging.
        // The late answer must leave the new host's empty status as it is, and must not clear
        // `busy`, which now belongs to the second refresh.
        QCoro::waitFor(std::move(refresh));
        const TVRemoteState shown = tv.model().tvRemote();
        QCOMPARE(shown.host, other);
        QCOMPARE(shown.status, std::nullopt);
        QVERIFY(shown.busy);
        // Still one request: the dropped refresh stops after getPowerStatus and doesn't go on to
        // ask the old address for the volume.
        QCOMPARE(tv.server.requests().size(), 1);
    }

    void commands_data()
    {
        // `shownAtOnce` is the status right after the call, `sentBody` a piece the request must
        // contain, and `readsBack` tells whether getPowerStatus follows the command.
        QTest::addColumn<QString>("command");
        QTest::addColumn<std::optional<TVStatus>>("shownAtOnce");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("sentBody");
        QTest::addColumn<bool>("readsBack");

        // Turning off also drops the volume, and the maximum becomes 100 instead of the 50 the
        // television reported.
        QTest::newRow("power off") << u"power"_s << std::optional(TVStatus{false, std::nullopt, 100, false})
                                   << u"setPowerStatus"_s << QByteArray(R"("params":[{"status":false}])") << true;
        // The card shows the sum, 10 + 1 = 11, but the request carries the relative step "+1".
        QTest::newRow("volume up") << u"up"_s << std::optional(TVStatus{true, 11, 50, false}) << u"setAudioVolume"_s
                                   << QByteArray(R"("volume":"+1")") << true;
        QTest::newRow("volume down") << u"down"_s << std::optional(TVStatus{true, 9, 50, false})
                                     << u"setAudioVolume"_s << QByteArray(R"("volume":"-1")") << true;
        QTest::newRow("mute") << u"mute"_s << std::optional(TVStatus{true, 10, 50, true}) << u"setAudioMute"_s
                              << QByteArray(R"("params":[{"status":true}])") << true;
        // Goes through tvSend(), which takes the key's name. The code in the body is the value
        // getRemoteControllerInfo gave for Return, and the status stays as it was.
        QTest::newRow("back key") << u"Return"_s << std::optional(TVStatus{true, 10, 50, false}) << u"IRCC"_s
                                  << QByteArray("<IRCCCode>AAAAAgAAAJcAAAAjAw==</IRCCCode>") << false;
        QTest::newRow("launch") << u"launch"_s << std::optional(TVStatus{true, 10, 50, false}) << u"setActiveApp"_s
                                << QByteArray(R"("uri":"com.sony.dtv.netflix")") << false;
    }
    void commands()
    {
        QFETCH(QString, command);
        QFETCH(std::optional<TVStatus>, shownAtOnce);
        QFETCH(QString, method);
        QFETCH(QByteArray, sentBody);
        QFETCH(bool, readsBack);
        TVRemoteTelevision tv;
        tv.connect();
        AppModel &model = tv.model();
        ManualClock &clock = tv.test->factory->manualClock;
        // Taken before the command, because the clock may already hold other waits. The read-back
        // is recognised as one more than this number.
        const int wakesBefore = clock.pendingWakes();
        if (command == "power"_L1)
            model.tvTogglePower();
        else if (command == "up"_L1)
            model.tvStepVolume(true);
        else if (command == "down"_L1)
            model.tvStepVolume(false);
        else if (command == "mute"_L1)
            model.tvToggleMute();
        else if (command == "launch"_L1)
            model.tvLaunch(model.tvRemote().apps.at(1));
        else
            model.tvSend(command);
        // No event has been processed since the command, so this status can't come from the
        // television: the model sets it before any answer.
        QCOMPARE(model.tvRemote().status, shownAtOnce);
        QTRY_COMPARE(tv.server.requests().size(), 1);
        QCOMPARE(tv.methods(), QStringList{method});
        QVERIFY2(tv.server.requests().first().body.contains(sentBody), tv.server.requests().first().body);
        AsyncTestSupport::settle();
        // The read-back waits 0.35 seconds on the model's clock.
        QCOMPARE(tv.server.requests().size(), 1);
        // The read-back's wait starts once the answer is in, which on a busy machine can be
        // after the request was seen: the clock turns only when the wait is there.
        if (readsBack)
            QTRY_COMPARE(clock.pendingWakes(), wakesBefore + 1);
        clock.advance(0.35);
        // value(1) gives an empty string while there is only one request, so the check can be
        // repeated until the second arrives.
        if (readsBack)
            QTRY_COMPARE(tv.methods().value(1), u"getPowerStatus"_s);
        else
            QCOMPARE(tv.server.requests().size(), 1);
    }

    // The card shows "off" at once although the television refuses. The read-back runs after a
    // failed command too, and since `on` is still true it brings back the full status, volume
    // included.
    void failedPowerReadsTheRealStateBack()
    {
        TVRemoteTelevision tv;
        tv.connect();
        tv.failures[u"setPowerStatus"_s] = LoopbackResponse::json(R"({"error":[7,"Illegal State"]})");
        tv.model().tvTogglePower();
        QCOMPARE(tv.model().tvRemote().status->isOn, false);
        QTRY_COMPARE(tv.model().tvRemote().error, std::optional(u"The TV is off or still starting up."_s));
        tv.test->factory->manualClock.advance(0.35);
        QTRY_COMPARE(tv.model().tvRemote().status, std::optional(TVStatus{true, 10, 50, false}));
    }

    void volumeStaysWithinItsRange()
    {
        TVRemoteTelevision tv;
        tv.connect();
        // The state is written directly because the television always reports 10. A step up at 50
        // of 50 stays at 50 but takes the mute off.
        tv.model().editTvRemote([](TVRemoteState &state) { state.status = TVStatus{true, 50, 50, true}; });
        tv.model().tvStepVolume(true);
        QCOMPARE(tv.model().tvRemote().status, std::optional(TVStatus{true, 50, 50, false}));
        tv.model().editTvRemote([](TVRemoteState &state) { state.status = TVStatus{true, 0, 50, false}; });
        tv.model().tvStepVolume(false);
        tv.model().tvStepVolume(false);
        QCOMPARE(tv.model().tvRemote().status->volume, std::optional(0));
        // One step up and two down make three requests. The limits hold for the shown number; the
        // command is sent even when that number can't move.
        QTRY_COMPARE(tv.server.requests().size(), 3);
    }

    void missingKeySendsNothing()
    {
        TVRemoteTelevision tv;
        tv.connect();
        // The television offered just Up and Return, so there is no code to send for this key. The
        // error is set before tvSend() returns, without asking the television.
        tv.model().tvSend(TVRemoteKey::left);
        QCOMPARE(tv.model().tvRemote().error, std::optional(u"This TV doesn't offer that button."_s));
        AsyncTestSupport::settle();
        QVERIFY(tv.server.requests().isEmpty());
    }
};

} // namespace TVRemoteControlTest

QTEST_GUILESS_MAIN(TVRemoteControlTest::tst_TVRemoteControl)
#include "tst_TVRemoteControl.moc"
