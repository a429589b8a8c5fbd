#include "Location/LocationService.h"
#include "Location/QtPositionProvider.h"
#include "Location/WebReverseGeocoder.h"

#include "TestEnvironment.h"

#include <QCoro/QCoroTask>
#include <QtDBus/QDBusConnection>
#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVirtualObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(LocationError)

namespace {

/// Refuses every call, as GeoClue does for an application it may not serve.
class RefusingGeoclue : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        connection.send(message.createErrorReply(u"org.freedesktop.DBus.Error.AccessDenied"_s, u"Not allowed"_s));
        return true;
    }
};

} // namespace

/// The desktop's location service through QtPositioning's GeoClue plugin, on a private bus that
/// stands in for the system bus. The plugin reports an access error both when GeoClue is missing
/// and when it refuses; only the second is the user's refusal.
class tst_QtPositionProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void accessErrors_data();
    void accessErrors();
};

void tst_QtPositionProvider::initTestCase()
{
    TestEnvironment::isolateUserFolders();
    // Whatever the machine runs, the plugin must not reach a real GeoClue.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", qgetenv("DBUS_SESSION_BUS_ADDRESS"));
    // QtPositioning hides plugins marked untestable from Qt Test runs; this one is the subject.
    qunsetenv("QT_QTESTLIB_RUNNING");
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run inside dbus-run-session");
}

void tst_QtPositionProvider::accessErrors_data()
{
    QTest::addColumn<bool>("serviceKnown");
    QTest::addColumn<LocationError>("error");
    QTest::newRow("service not there") << false << LocationError::unavailable;
    QTest::newRow("service there, access refused") << true << LocationError::denied;
}

void tst_QtPositionProvider::accessErrors()
{
    QFETCH(bool, serviceKnown);
    QFETCH(LocationError, error);

    QDBusConnection registry = QDBusConnection::sessionBus();
    const QString geoclue = u"org.freedesktop.GeoClue2"_s;
    RefusingGeoclue refusing;
    if (serviceKnown) {
        QVERIFY(registry.registerVirtualObject(u"/org/freedesktop/GeoClue2"_s, &refusing, QDBusConnection::SubPath));
        QVERIFY(registry.registerService(geoclue));
    }
    const auto release = qScopeGuard([&] {
        registry.unregisterService(geoclue);
        registry.unregisterObject(u"/org/freedesktop/GeoClue2"_s, QDBusConnection::UnregisterTree);
    });

    const std::unique_ptr<QtPositionProvider> provider = QtPositionProvider::forGeoclue(registry);
    QCOMPARE(provider->authorization(), LocationAuthorization::authorizedAlways);
    WebReverseGeocoder geocoder(QUrl(u"http://127.0.0.1:9/"_s));
    LocationService service(*provider, geocoder);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Unable to obtain the client"_s));
    QElapsedTimer elapsed;
    elapsed.start();
    const LocationService::Result result = QCoro::waitFor(service.currentPlace());
    QVERIFY(std::holds_alternative<LocationError>(result));
    QCOMPARE(std::get<LocationError>(result), error);
    QCOMPARE_LT(elapsed.elapsed(), 5000); // told, not left to the limit
}

QTEST_GUILESS_MAIN(tst_QtPositionProvider)
#include "tst_QtPositionProvider.moc"
