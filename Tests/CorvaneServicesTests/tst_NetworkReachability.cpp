/*
 * Sets the system's network state by hand, reports name lookups on top of it and checks the state
 * that results. Failed lookups of two different hosts turn online into offline, and a name that
 * resolves undoes this; the system's other states stand as they are. The first test checks single
 * sequences from a table, the second follows one object across a change of network.
 */
#include "CorvaneServices/Networking/NetworkReachability.h"

#include "ManualNetworkReachability.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace NetworkReachabilityTest {

using State = NetworkReachability::State;

/// One request's end as the shared session reports it.
struct Lookup {
    QString host;
    // False by default, so a row that gives only a host means a failed lookup.
    bool resolved = false;
};

} // namespace NetworkReachabilityTest

// The macro must stand at global scope, so the namespace is closed before it and opened again
// after it.
Q_DECLARE_METATYPE(QList<NetworkReachabilityTest::Lookup>)

namespace NetworkReachabilityTest {

/// The system's answer as corrected by the requests' name lookups.
class tst_NetworkReachability : public QObject
{
    Q_OBJECT

private slots:
    void nameLookupsCorrectTheSystemsAnswer_data()
    {
        QTest::addColumn<State>("system");
        QTest::addColumn<QList<Lookup>>("lookups");
        QTest::addColumn<State>("expected");
        // The same host failing twice counts once: it may be that host that is gone, not the
        // network.
        QTest::newRow("one host that does not resolve, tried again")
            << State::online << QList<Lookup>{{u"gone.example"_qs}, {u"gone.example"_qs}} << State::online;
        QTest::newRow("two hosts that do not resolve")
            << State::online << QList<Lookup>{{u"a.example"_qs}, {u"b.example"_qs}} << State::offline;
        // The success of c.example clears the failure of a.example, which leaves b.example as the
        // only one.
        QTest::newRow("a name that resolves between them")
            << State::online << QList<Lookup>{{u"a.example"_qs}, {u"c.example"_qs, true}, {u"b.example"_qs}}
            << State::online;
        QTest::newRow("a name that resolves afterwards")
            << State::online << QList<Lookup>{{u"a.example"_qs}, {u"b.example"_qs}, {u"c.example"_qs, true}}
            << State::online;
        // Without the system's word, failed feeds keep backing off on their timer.
        QTest::newRow("no backend") << State::unknown << QList<Lookup>{{u"a.example"_qs}, {u"b.example"_qs}}
                                    << State::unknown;
        QTest::newRow("before the system's answer")
            << State::pending << QList<Lookup>{{u"a.example"_qs}, {u"b.example"_qs}} << State::pending;
        // A resolved name lifts only the offline state that lookups caused, not the system's own.
        QTest::newRow("offline already") << State::offline
                                         << QList<Lookup>{{u"a.example"_qs}, {u"b.example"_qs, true}} << State::offline;
    }

    void nameLookupsCorrectTheSystemsAnswer()
    {
        QFETCH(State, system);
        QFETCH(QList<Lookup>, lookups);
        QFETCH(State, expected);
        ManualNetworkReachability reachability;
        // The system's state goes in first, because a change of it starts the count of lookups
        // afresh.
        reachability.setState(system);
        for (const Lookup &lookup : lookups)
            reachability.noteNameLookup(lookup.host, lookup.resolved);
        QCOMPARE(reachability.state(), expected);
    }

    // A network that resolves no name holds the fetches until the system's answer changes, and
    // the lookups then count afresh.
    void aChangeOfNetworkStartsOver()
    {
        ManualNetworkReachability reachability;
        reachability.setState(State::online);
        QSignalSpy changes(&reachability, &NetworkReachability::stateChanged);
        reachability.noteNameLookup(u"a.example"_qs, false);
        reachability.noteNameLookup(u"b.example"_qs, false);
        QCOMPARE(reachability.state(), State::offline);
        QVERIFY(reachability.holdsFetches());

        // The state is offline already through the lookups, so this step must emit no signal; the
        // one after it does, which makes two in all.
        reachability.setState(State::offline);
        reachability.setState(State::online);
        QCOMPARE(reachability.state(), State::online);
        // Were a.example or b.example still counted, this single failure would turn the state
        // offline again.
        reachability.noteNameLookup(u"c.example"_qs, false);
        QCOMPARE(reachability.state(), State::online);
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.at(0).at(0).value<State>(), State::offline);
        QCOMPARE(changes.at(1).at(0).value<State>(), State::online);
    }
};

} // namespace NetworkReachabilityTest

QTEST_GUILESS_MAIN(NetworkReachabilityTest::tst_NetworkReachability)
#include "tst_NetworkReachability.moc"
