#include "CorvaneServices/Desktop/DesktopReadinessChecks.h"

#include "DbusMockService.h"

#include <QCoro/QCoroTask>
#include <QtDBus/QDBusConnectionInterface>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

/// Which of the desktop's services the private bus offers.
struct ReadinessBus {
    bool keyring = false;
    bool player = false;
    bool trayHost = false;
    bool trayWatcher = false;
    bool geoClue = false;
};

} // namespace

Q_DECLARE_METATYPE(ReadinessBus)

/// The welcome view's checks against real services on a private bus (the same bus stands in for
/// the system bus, where GeoClue lives).
class tst_DesktopReadinessChecks : public QObject
{
    Q_OBJECT

private slots:
    void checksWhatTheBusOffers_data()
    {
        QTest::addColumn<ReadinessBus>("bus");
        QTest::addColumn<ReadinessReport>("expected");

        QTest::newRow("an empty bus") << ReadinessBus{} << ReadinessReport{};
        QTest::newRow("everything") << ReadinessBus{true, true, true, true, true}
                                    << ReadinessReport{true, true, true, true, false};
        QTest::newRow("a watcher without a host is no tray") << ReadinessBus{false, false, false, true, false}
                                                             << ReadinessReport{};
        QTest::newRow("a keyring and a player") << ReadinessBus{true, true, false, false, false}
                                                << ReadinessReport{true, false, true, false, false};
        QTest::newRow("GeoClue only") << ReadinessBus{false, false, false, false, true}
                                      << ReadinessReport{false, true, false, false, false};
    }

    void checksWhatTheBusOffers()
    {
        QFETCH(ReadinessBus, bus);
        QFETCH(ReadinessReport, expected);

        std::vector<std::unique_ptr<DbusMockService>> services;
        const auto offer = [&services](const QString &name, const QString &path, const QString &interface) {
            services.push_back(std::make_unique<DbusMockService>());
            const bool started = services.back()->start(name, path, interface);
            if (!started)
                qWarning().noquote() << services.back()->errorString();
            return started ? services.back().get() : nullptr;
        };
        if (bus.keyring)
            QVERIFY(offer(u"org.freedesktop.secrets"_s, u"/org/freedesktop/secrets"_s, u"org.freedesktop.Secret.Service"_s));
        if (bus.player)
            QVERIFY(offer(u"org.mpris.MediaPlayer2.fakeplayer"_s, u"/org/mpris/MediaPlayer2"_s,
                          u"org.mpris.MediaPlayer2.Player"_s));
        if (bus.geoClue)
            QVERIFY(offer(u"org.freedesktop.GeoClue2"_s, u"/org/freedesktop/GeoClue2/Manager"_s,
                          u"org.freedesktop.GeoClue2.Manager"_s));
        if (bus.trayWatcher || bus.trayHost) {
            DbusMockService *watcher = offer(u"org.kde.StatusNotifierWatcher"_s, u"/StatusNotifierWatcher"_s,
                                             u"org.kde.StatusNotifierWatcher"_s);
            QVERIFY(watcher);
            QVERIFY(watcher->addProperty(u"org.kde.StatusNotifierWatcher"_s, u"IsStatusNotifierHostRegistered"_s,
                                         bus.trayHost));
        }

        const QDBusConnection session = QDBusConnection::sessionBus();
        // A keyring the bus can start counts as there, as on a desktop where it starts on demand.
        const QStringList startable = session.interface()->activatableServiceNames().value();
        if (startable.contains(u"org.freedesktop.secrets"_s))
            expected.keyring = true;
        DesktopReadinessChecks checks(session, session, false);
        QCOMPARE(QCoro::waitFor(checks.check()), expected);
    }
};

QTEST_GUILESS_MAIN(tst_DesktopReadinessChecks)
#include "tst_DesktopReadinessChecks.moc"
