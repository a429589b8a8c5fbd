/*
 * Tests the TV remote feature against a loopback HTTP server that answers like a television. The
 * fixture stores a key, builds the feature and answers by method name; a test can switch the
 * television off or replace single answers. Most tests first connect, which sets the address,
 * waits for the first refresh and clears the request log, so later counts cover only what the test
 * itself caused. Commands change the shown status at once and some read the real one back after a
 * wait on the manual clock, which passes only when a test advances it.
 */
#include "AsyncTestSupport.h"
#include "FeatureTestContext.h"
#include "LoopbackHttpServer.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/TVRemote/TVRemoteFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvaneServices/Home/BraviaTVRemoteService.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace TVRemoteFeatureTest {

namespace {

/// A TV remote feature on test settings whose television is a loopback one: on, volume 10 of
/// 50, the keys Up and Return, two apps. Its answers can be changed, or made to fail.
struct TVRemoteTelevision {
    LoopbackHttpServer server;
    FeatureTestContext context;
    BraviaTVRemoteService television;
    std::unique_ptr<TVRemoteFeature> feature;
    bool on = true;
    // Looked up before the regular answers at the time of the request, so an entry can be added or
    // cleared between two refreshes.
    QMap<QString, LoopbackResponse> failures; ///< method name to the answer that replaces it

    explicit TVRemoteTelevision(const QString &key = u"0000"_s)
    {
        // A QTest macro would only leave the constructor and let the test run on with a half-built
        // fixture; qFatal ends the program instead.
        if (!server.listen())
            qFatal("loopback server did not start");
        server.setHandler([this](const LoopbackRequest &request) { return answer(request); });
        // The key is in the keyring before the feature exists, so its first request can already
        // carry it.
        if (!QCoro::waitFor(SecretSlots::tvRemote.write(key, context.secrets, context.secretCache)))
            qFatal("the test keyring did not keep the key");
        feature = std::make_unique<TVRemoteFeature>(context.context(), television);
        feature->load(SettingsReader(*context.settings));
    }

    [[nodiscard]] QString host() const { return u"127.0.0.1:%1"_s.arg(server.port()); }
    [[nodiscard]] TVRemoteFeature &remote() const { return *feature; }
    // Returns a copy, so a test can hold on to one state and compare it with a later one.
    [[nodiscard]] TVRemoteState shown() const { return feature->state()->tvRemote(); }

    static QString methodOf(const LoopbackRequest &request)
    {
        // Key presses are told by their path, because their body is XML and has no JSON method to
        // read. Other bodies that are not JSON give an empty name.
        if (request.path == "/sony/IRCC"_L1)
            return u"IRCC"_s;
        return QJsonDocument::fromJson(request.body).object().value(u"method"_s).toString();
    }

    [[nodiscard]] QStringList methods() const
    {
        QStringList sent;
        for (const LoopbackRequest &request : server.requests())
            sent.append(methodOf(request));
        return sent;
    }

    LoopbackResponse answer(const LoopbackRequest &request) const
    {
        const QString method = methodOf(request);
        if (failures.contains(method))
            return failures.value(method);
        // The flag is read per request, so changing it takes effect with the next refresh.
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
        // What is not listed above, such as the set commands, counts as accepted with an empty
        // result.
        return LoopbackResponse::json(R"({"result":[]})");
    }

    /// Sets the address and waits for the refresh it starts.
    void connect()
    {
        QVERIFY(remote().setTVRemoteHost(host()));
        // An error ends the wait as well as a success. The busy flag alone could not tell a
        // finished refresh from one that has not begun.
        QTRY_VERIFY(shown().updatedAt.has_value() || shown().error.has_value());
        QTRY_VERIFY(!shown().busy);
        // Leaves the log empty, so a test that has connected can expect its own first request at
        // index 0.
        server.clearRequests();
    }
};

} // namespace

/// The TV remote feature against a loopback television: the address rules, the
/// refresh and what it reads once, and the card's commands with their read-back.
class tst_TVRemoteFeature : public QObject
{
    Q_OBJECT

private slots:
    void addressIsNormalisedStoredAndRefreshed()
    {
        TVRemoteTelevision tv;
        // A public address and, below, a name with an underscore are both refused; neither reaches
        // the state or causes a request.
        QVERIFY(!tv.remote().setTVRemoteHost(u"8.8.8.8"_s));
        QVERIFY(!tv.remote().setTVRemoteHost(u"my_tv"_s));
        QCOMPARE(tv.shown().host, QString());
        QVERIFY(tv.server.requests().isEmpty());

        // Surrounding spaces, the scheme in capitals and the closing slash have to go, leaving
        // just host and port.
        QVERIFY(tv.remote().setTVRemoteHost(u"  HTTP://"_s + tv.host() + u"/"_s));
        QCOMPARE(tv.shown().host, tv.host());
        QCOMPARE(tv.context.settings->value(u"tvRemoteHost"_s), std::optional<QVariant>(tv.host()));
        QTRY_VERIFY(tv.shown().updatedAt.has_value());
        QTRY_VERIFY(!tv.shown().busy);
        const TVRemoteState state = tv.shown();
        QCOMPARE(state.status, std::optional(TVStatus{true, 10, 50, false}));
        QCOMPARE(state.modelName, std::optional(u"KD-55X85J"_s));
        // The names come out sorted: the television lists Up first, yet Return leads here.
        QCOMPARE(state.keys.keys(), (QList<QString>{u"Return"_s, u"Up"_s}));
        QCOMPARE(state.apps.size(), 2);
        QCOMPARE(state.error, std::nullopt);
        for (const LoopbackRequest &request : tv.server.requests())
            QCOMPARE(request.header("X-Auth-PSK"), "0000");

        // The same address again changes nothing and asks nothing.
        tv.server.clearRequests();
        QVERIFY(tv.remote().setTVRemoteHost(tv.host()));
        QCOMPARE(tv.shown(), state);
        // Gives a request sent by mistake the chance to arrive before the log is checked; without
        // it the check could pass too early.
        QCoreApplication::processEvents();
        QVERIFY(tv.server.requests().isEmpty());

        // A second refresh reads only the state: keys, name and apps are known.
        QCoro::waitFor(tv.remote().refreshTVRemote());
        QCOMPARE(tv.methods(), (QStringList{u"getPowerStatus"_s, u"getVolumeInformation"_s}));

        // Clearing empties the state and stores an empty address.
        QVERIFY(tv.remote().setTVRemoteHost(QString()));
        // Compared as a whole, so the time of the last update, the keys and the apps must be gone
        // along with the address.
        QCOMPARE(tv.shown(), TVRemoteState());
        QCOMPARE(tv.context.settings->value(u"tvRemoteHost"_s), std::optional<QVariant>(QString()));
    }

    void offTelevisionLoadsAppsOnceOn()
    {
        TVRemoteTelevision tv;
        tv.on = false;
        tv.connect();
        // On standby the status equals a default one: the television is known to be off, which
        // differs from having no status at all.
        QCOMPARE(tv.shown().status, std::optional(TVStatus{}));
        QVERIFY(tv.shown().apps.isEmpty());
        tv.on = true;
        QCoro::waitFor(tv.remote().refreshTVRemote());
        // The first refresh found the television off and left the apps empty, so this one has to
        // ask for them although the address is unchanged.
        QVERIFY(tv.methods().contains(u"getApplicationList"_s));
        QCOMPARE(tv.shown().apps.size(), 2);
    }

    void refreshFailureKeepsTheStatus_data()
    {
        QTest::addColumn<LoopbackResponse>("answer");
        QTest::addColumn<QString>("sentence");
        // The rows go through the ways an answer can fail: an HTTP status, two error codes, a body
        // that is not JSON and a closed connection. Each has its own sentence.
        QTest::newRow("refused key") << LoopbackResponse::json("{}", 403)
                                     << u"The TV refused the key. Check the pre-shared key in settings."_s;
        QTest::newRow("starting up") << LoopbackResponse::json(R"({"error":[40005,"Display Is Turned off"]})")
                                     << u"The TV is off or still starting up."_s;
        QTest::newRow("other code") << LoopbackResponse::json(R"({"error":[12]})")
                                    << u"The TV didn't accept that command."_s;
        QTest::newRow("unreadable") << LoopbackResponse::json("nope") << u"The TV sent an unexpected reply."_s;
        LoopbackResponse closed;
        closed.behaviour = LoopbackResponse::Behaviour::Close;
        QTest::newRow("unreachable") << closed << u"Can't reach the TV. Check it's on and on the same network."_s;
    }
    void refreshFailureKeepsTheStatus()
    {
        QFETCH(LoopbackResponse, answer);
        QFETCH(QString, sentence);
        TVRemoteTelevision tv;
        tv.connect();
        tv.failures[u"getPowerStatus"_s] = answer;
        QCoro::waitFor(tv.remote().refreshTVRemote());
        QCOMPARE(tv.shown().error, std::optional(sentence));
        // The failed refresh adds its error beside the last known status; it does not blank the
        // card. The next good refresh takes the error away again.
        QCOMPARE(tv.shown().status, std::optional(TVStatus{true, 10, 50, false}));
        tv.failures.clear();
        QCoro::waitFor(tv.remote().refreshTVRemote());
        QCOMPARE(tv.shown().error, std::nullopt);
    }

    void addressChangedDuringRefreshDropsTheAnswer()
    {
        // The second television never answers: its refresh stays busy.
        LoopbackHttpServer silent;
        QVERIFY(silent.listen());
        silent.setHandler([](const LoopbackRequest &) { return LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang}; });
        TVRemoteTelevision tv;
        tv.connect();
        LoopbackResponse late = LoopbackResponse::json(R"({"result":[{"status":"standby"}]})");
        // Holds the answer back long enough for the address to change while the first refresh is
        // still waiting.
        late.delay = 200ms;
        tv.failures[u"getPowerStatus"_s] = late;
        QCoro::Task<void> refresh = tv.remote().refreshTVRemote();
        // The address may change only once the request is on its way; otherwise nothing would be
        // left to drop.
        QTRY_COMPARE(tv.server.requests().size(), 1);
        const QString other = u"127.0.0.1:%1"_s.arg(silent.port());
        QVERIFY(tv.remote().setTVRemoteHost(other));
        QTRY_COMPARE(silent.requests().size(), 1);
        QVERIFY(tv.shown().busy);

        QCoro::waitFor(std::move(refresh));
        const TVRemoteState shown = tv.shown();
        QCOMPARE(shown.host, other);
        // Had the late answer been taken, the standby status of the first television would now
        // show under the second one's address.
        QCOMPARE(shown.status, std::nullopt);
        // Busy belongs to the second refresh by now, so the first one must not switch it off when
        // it ends.
        QVERIFY(shown.busy);
        QCOMPARE(tv.server.requests().size(), 1);
    }

    void commands_data()
    {
        QTest::addColumn<QString>("command");
        // The status expected right after the call, before the television has answered. The rows
        // start from what connect() read: on, volume 10 of 50, not muted.
        QTest::addColumn<std::optional<TVStatus>>("shownAtOnce");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("sentBody");
        QTest::addColumn<bool>("readsBack");

        // Switching off also drops the volume reading and puts the maximum from 50 to 100, so the
        // whole status is replaced and not just its first field.
        QTest::newRow("power off") << u"power"_s << std::optional(TVStatus{false, std::nullopt, 100, false})
                                   << u"setPowerStatus"_s << QByteArray(R"("params":[{"status":false}])") << true;
        // The request carries a relative step, while the card shows the sum: 10 + 1 = 11.
        QTest::newRow("volume up") << u"up"_s << std::optional(TVStatus{true, 11, 50, false}) << u"setAudioVolume"_s
                                   << QByteArray(R"("volume":"+1")") << true;
        QTest::newRow("volume down") << u"down"_s << std::optional(TVStatus{true, 9, 50, false})
                                     << u"setAudioVolume"_s << QByteArray(R"("volume":"-1")") << true;
        QTest::newRow("mute") << u"mute"_s << std::optional(TVStatus{true, 10, 50, true}) << u"setAudioMute"_s
                              << QByteArray(R"("params":[{"status":true}])") << true;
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
        TVRemoteFeature &remote = tv.remote();
        ManualClock &clock = tv.context.clock;
        // Other waits may already be pending on the clock, so the read-back is recognised as one
        // more than this count.
        const int wakesBefore = clock.pendingWakes();
        if (command == "power"_L1)
            remote.tvTogglePower();
        else if (command == "up"_L1)
            remote.tvStepVolume(true);
        else if (command == "down"_L1)
            remote.tvStepVolume(false);
        else if (command == "mute"_L1)
            remote.tvToggleMute();
        else if (command == "launch"_L1)
            remote.tvLaunch(tv.shown().apps.at(1));
        else
            remote.tvSend(command);
        // No event has been processed since the command, so this is the feature's own guess and
        // not an answer.
        QCOMPARE(tv.shown().status, shownAtOnce);
        QTRY_COMPARE(tv.server.requests().size(), 1);
        QCOMPARE(tv.methods(), QStringList{method});
        QVERIFY2(tv.server.requests().first().body.contains(sentBody), tv.server.requests().first().body);
        AsyncTestSupport::settle();
        // The read-back waits 0.35 seconds on the feature's clock.
        QCOMPARE(tv.server.requests().size(), 1);
        // The read-back's wait starts once the answer is in, which on a busy machine can be
        // after the request was seen: the clock turns only when the wait is there.
        if (readsBack)
            QTRY_COMPARE(clock.pendingWakes(), wakesBefore + 1);
        // Commands without a read-back get the same advance, so that a wait started by mistake
        // would run out here too.
        clock.advance(0.35);
        if (readsBack)
            QTRY_COMPARE(tv.methods().value(1), u"getPowerStatus"_s);
        else
            QCOMPARE(tv.server.requests().size(), 1);
    }

    void failedPowerReadsTheRealStateBack()
    {
        TVRemoteTelevision tv;
        tv.connect();
        tv.failures[u"setPowerStatus"_s] = LoopbackResponse::json(R"({"error":[7,"Illegal State"]})");
        tv.remote().tvTogglePower();
        // The card shows off at once, although the television is about to refuse.
        QCOMPARE(tv.shown().status->isOn, false);
        QTRY_COMPARE(tv.shown().error, std::optional(u"The TV is off or still starting up."_s));
        tv.context.clock.advance(0.35);
        // The fixture's television stayed on throughout, so the read-back brings back the status
        // from before the command.
        QTRY_COMPARE(tv.shown().status, std::optional(TVStatus{true, 10, 50, false}));
    }

    void volumeStaysWithinItsRange()
    {
        TVRemoteTelevision tv;
        tv.connect();
        // Written straight into the state, past the television, which still reports volume 10; an
        // early read-back would therefore spoil the checks.
        tv.remote().state()->editTvRemote([](TVRemoteState &state) { state.status = TVStatus{true, 50, 50, true}; });
        tv.remote().tvStepVolume(true);
        // At 50 of 50 a step up leaves the volume as it is but still lifts the mute.
        QCOMPARE(tv.shown().status, std::optional(TVStatus{true, 50, 50, false}));
        tv.remote().state()->editTvRemote([](TVRemoteState &state) { state.status = TVStatus{true, 0, 50, false}; });
        tv.remote().tvStepVolume(false);
        tv.remote().tvStepVolume(false);
        QCOMPARE(tv.shown().status->volume, std::optional(0));
        // Steps at either end are sent all the same: one up and two down make 3. The clock is not
        // advanced, so no read-back joins them.
        QTRY_COMPARE(tv.server.requests().size(), 3);
    }

    void missingKeySendsNothing()
    {
        TVRemoteTelevision tv;
        tv.connect();
        // The television offers only Up and Return, so this key has no code to send and ends as an
        // error on the card.
        tv.remote().tvSend(TVRemoteKey::left);
        QCOMPARE(tv.shown().error, std::optional(u"This TV doesn't offer that button."_s));
        AsyncTestSupport::settle();
        QVERIFY(tv.server.requests().isEmpty());
    }

    void storedAddressIsReadAtLaunch()
    {
        TVRemoteTelevision tv;
        // Without a stored address there is no television, as QML reads it too.
        QCOMPARE(tv.remote().state()->property("tvRemote"), QVariant::fromValue(TVRemoteState()));
        tv.context.settings->set(u"tvRemoteHost"_s, u"192.168.1.40"_s);
        tv.remote().load(SettingsReader(*tv.context.settings));
        // Loading fills in the address alone; nothing else in the state differs from a default
        // one.
        QCOMPARE(tv.shown(), TVRemoteState{.host = u"192.168.1.40"_s});
    }

    void keyFromTheSettings_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("removing");
        QTest::addColumn<bool>("keyringRefuses");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("keySaved");
        QTest::addColumn<QString>("kept");
        QTest::newRow("typed key saved, trimmed") << u" 1234 "_s << false << false << u"saved"_s << true << u"1234"_s;
        // The saved flag stays false although the keyring holds a key, because nothing has read it
        // yet. The read at the end of the test turns it true.
        QTest::newRow("blank field changes nothing") << u"  "_s << false << false << QString() << false << u"0000"_s;
        QTest::newRow("refused by the keyring") << u"1234"_s << false << true << u"failed"_s << false << u"0000"_s;
        QTest::newRow("removed") << QString() << true << false << u"saved"_s << false << QString();
    }
    void keyFromTheSettings()
    {
        QFETCH(QString, typed);
        QFETCH(bool, removing);
        QFETCH(bool, keyringRefuses);
        QFETCH(QString, outcome);
        QFETCH(bool, keySaved);
        QFETCH(QString, kept);
        TVRemoteTelevision tv;
        // Set after the fixture is built, since its constructor writes a key itself and would stop
        // the program if that failed.
        if (keyringRefuses)
            tv.context.secrets.setWriteFailure(SecretStatus::failed);
        TVRemoteFeatureState &state = *tv.remote().state();
        if (removing) {
            // Starts from true, so that the false expected afterwards can only come from the
            // removal.
            state.setTvRemoteKeySaved(true);
            tv.remote().removeTVRemoteKey();
        } else {
            tv.remote().saveTVRemoteKey(typed);
        }
        if (outcome.isEmpty()) {
            // No outcome is expected, so there is nothing to wait for; settling gives a wrong one
            // time to appear.
            AsyncTestSupport::settle();
            QCOMPARE(state.tvRemoteKeyOutcome(), std::nullopt);
        } else {
            QTRY_COMPARE(state.tvRemoteKeyOutcome(), std::optional(outcome));
        }
        QCOMPARE(state.tvRemoteKeySaved(), keySaved);
        // What the keyring itself holds, read past the feature's cache.
        SecretCache fresh;
        QCOMPARE(QCoro::waitFor(SecretSlots::tvRemote.read(tv.context.secrets, fresh)).value_or(QString()), kept);
        tv.remote().readTVRemoteKeySaved();
        QTRY_COMPARE(state.tvRemoteKeySaved(), !kept.isEmpty());
    }

    void settingsAreAskedForThroughASignal()
    {
        TVRemoteTelevision tv;
        QSignalSpy asked(&tv.context.requests, &FeatureRequests::moduleSettingsRequested);
        // Called by name, as QML would do it, so the method has to stay invokable through the
        // meta-object.
        QMetaObject::invokeMethod(&tv.remote(), "openModuleSettings");
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.constFirst().constFirst().toString(), u"tvRemote"_s);
    }

    void viewsCannotAssignTheState()
    {
        TVRemoteTelevision tv;
        ReadOnlyStateCheck::assignFromView(tv.remote().state(), "TVRemoteFeatureState", "state.tvRemoteKeySaved = true");
        QVERIFY(!tv.remote().state()->tvRemoteKeySaved());
    }
};

} // namespace TVRemoteFeatureTest

QTEST_MAIN(TVRemoteFeatureTest::tst_TVRemoteFeature)
#include "tst_TVRemoteFeature.moc"
