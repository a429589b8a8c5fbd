#include "CorvaneServices/Networking/SystemNetworkReachability.h"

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
        const QNetworkInformation *information = QNetworkInformation::instance();
        if (!information || !information->supports(QNetworkInformation::Feature::Reachability))
            QCOMPARE(reachability.state(), NetworkReachability::State::unknown);
        else
            QCOMPARE(reachability.state(), SystemNetworkReachability::stateOf(information->reachability()));
    }
};

} // namespace SystemNetworkReachabilityTest

QTEST_GUILESS_MAIN(SystemNetworkReachabilityTest::tst_SystemNetworkReachability)
#include "tst_SystemNetworkReachability.moc"
