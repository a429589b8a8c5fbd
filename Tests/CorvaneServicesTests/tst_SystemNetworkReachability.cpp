/*
 * Checks how Qt's QNetworkInformation becomes a NetworkReachability state, and how a
 * FirstFrameGate and name lookup reports alter it. The mapping is tested by table; the other tests
 * run against whatever backend the machine offers, so they work out the expected state at run
 * time. QNetworkInformation and NameLookups are reached through process-wide instances, which
 * these tests share.
 */
#include "CorvaneServices/Networking/SystemNetworkReachability.h"

#include "CorvaneServices/Networking/NameLookups.h"

#include "CorvanePlatform/Concurrency/FirstFrameGate.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace SystemNetworkReachabilityTest {

class tst_SystemNetworkReachability : public QObject
{
    Q_OBJECT

private slots:
    void reachabilityMeansForFetching_data()
    {
        QTest::addColumn<QNetworkInformation::Reachability>("reachability");
        QTest::addColumn<NetworkReachability::State>("state");
        using R = QNetworkInformation::Reachability;
        using S = NetworkReachability::State;
        QTest::newRow("no network at all") << R::Disconnected << S::offline;
        QTest::newRow("only this machine") << R::Local << S::offline;
        // A local network alone does not prove that the internet is out of reach, so this is
        // unknown, not offline.
        QTest::newRow("a local network, perhaps behind a proxy") << R::Site << S::unknown;
        QTest::newRow("the internet") << R::Online << S::online;
        QTest::newRow("the backend cannot tell") << R::Unknown << S::unknown;
    }

    void reachabilityMeansForFetching()
    {
        QFETCH(QNetworkInformation::Reachability, reachability);
        QFETCH(NetworkReachability::State, state);
        QCOMPARE(SystemNetworkReachability::stateOf(reachability), state);
    }

    // Whatever backend this machine has (or none), the answer follows it from the start.
    void followsTheLoadedBackend()
    {
        const SystemNetworkReachability reachability;
        // Null until a backend has been loaded, so it is fetched after the object under test has
        // been constructed.
        const QNetworkInformation *information = QNetworkInformation::instance();
        if (!information || !information->supports(QNetworkInformation::Feature::Reachability))
            QCOMPARE(reachability.state(), NetworkReachability::State::unknown);
        else
            QCOMPARE(reachability.state(), SystemNetworkReachability::stateOf(information->reachability()));
    }

    // Given a gate, fetches wait and nothing is asked until it opens; then the answer is the backend's.
    void asksOnceTheGateOpens()
    {
        // Declared before the object that is given it, so it is destroyed after it.
        FirstFrameGate gate;
        const SystemNetworkReachability reachability(gate);
        // Connected before the gate opens, or the change would be missed.
        QSignalSpy changes(&reachability, &NetworkReachability::stateChanged);
        QCOMPARE(reachability.state(), NetworkReachability::State::pending);
        QVERIFY(reachability.holdsFetches());
        gate.open();
        const QNetworkInformation *information = QNetworkInformation::instance();
        const auto answer = information && information->supports(QNetworkInformation::Feature::Reachability)
            ? SystemNetworkReachability::stateOf(information->reachability())
            : NetworkReachability::State::unknown;
        QCOMPARE(reachability.state(), answer);
        // Leaving pending is a change in itself, so one signal is expected even when the answer is
        // unknown.
        QCOMPARE(changes.size(), 1);
    }

    // The shared session's lookups reach it: where the backend sees the internet, two hosts
    // whose names do not resolve hold the fetches until a name resolves; elsewhere they change
    // nothing.
    void followsTheSessionsNameLookups()
    {
        SystemNetworkReachability reachability;
        const NetworkReachability::State system = reachability.state();
        // The outcome is passed in, so the test makes no lookup of its own. The .invalid domain is
        // reserved and never resolves.
        NameLookups::instance().report(u"a.invalid"_qs, false);
        NameLookups::instance().report(u"b.invalid"_qs, false);
        // Failed lookups turn online into offline; any other system state has to stay as it was.
        if (system != NetworkReachability::State::online) {
            QCOMPARE(reachability.state(), system);
            return;
        }
        QCOMPARE(reachability.state(), NetworkReachability::State::offline);
        // A single success is enough to undo both failures.
        NameLookups::instance().report(u"127.0.0.1"_qs, true);
        QCOMPARE(reachability.state(), NetworkReachability::State::online);
    }
};

} // namespace SystemNetworkReachabilityTest

QTEST_GUILESS_MAIN(SystemNetworkReachabilityTest::tst_SystemNetworkReachability)
#include "tst_SystemNetworkReachability.moc"
