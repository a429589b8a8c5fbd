#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "CorvaneServices/Location/LocationService.h"
#include "CorvaneServices/Location/QtPositionProvider.h"
#include "CorvaneServices/Location/WebReverseGeocoder.h"

#include "LoopbackHttpServer.h"
#include "TestEnvironment.h"

#include <QCoro/QCoroTask>
#include <cstdlib>
#include <QtDBus/QDBusConnection>
#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusObjectPath>
#include <QtDBus/QDBusVariant>
#include <QtDBus/QDBusVirtualObject>
#include <QtTest/QTest>

#include <atomic>

using namespace Qt::StringLiterals;

namespace QtPositionProviderTest {

namespace {

/// Set in the environment of the child that runs a provider with no application object.
constexpr char withoutApplicationVariable[] = "CORVANE_TEST_PROVIDER_WITHOUT_APPLICATION";

/// A recorded stream that gives a fix only when read.
QByteArray nmeaSentences()
{
    QFile file(QStringLiteral(CORVANE_TEST_DATA_DIR "/location/dublin.nmea"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// At quit the application object goes first and the provider after it, so its thread's event
/// loop delivers nothing. Exit status 0 when the worker (with the stream it owns) was deleted.
int runProviderWithoutApplication()
{
    std::atomic<bool> streamDeleted = false;
    {
        auto stream = std::make_unique<QBuffer>();
        stream->setData(nmeaSentences());
        QObject::connect(stream.get(), &QObject::destroyed, [&streamDeleted] { streamDeleted = true; });
        std::unique_ptr<QtPositionProvider> provider = QtPositionProvider::fromNmea(std::move(stream));
        provider->requestLocation();
    }
    return streamDeleted ? 0 : 1;
}

const QString geoclueRoot = u"/org/freedesktop/GeoClue2"_s;
const QString clientPath = u"/org/freedesktop/GeoClue2/Client/1"_s;
const QString locationPath = u"/org/freedesktop/GeoClue2/Client/1/Location/1"_s;

/// GeoClue as the plugin meets it: it either refuses every call, as it does for an application
/// it may not serve, or hands out one client whose location is `latitude`, `longitude`.
class FakeGeoclue : public QDBusVirtualObject
{
public:
    bool refuse = false;
    double latitude = 0;
    double longitude = 0;
    /// Client properties the plugin set.
    QVariantMap clientSettings;

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        connection.send(answer(message));
        return true;
    }

private:
    QDBusMessage answer(const QDBusMessage &message)
    {
        if (refuse)
            return message.createErrorReply(u"org.freedesktop.DBus.Error.AccessDenied"_s, u"Not allowed"_s);
        const QString member = message.member();
        const QList<QVariant> arguments = message.arguments();
        if (member == "GetClient"_L1)
            return message.createReply(QVariant::fromValue(QDBusObjectPath(clientPath)));
        if (member == "Start"_L1 || member == "Stop"_L1)
            return message.createReply();
        if (member == "Set"_L1 && arguments.size() == 3) {
            clientSettings.insert(arguments.at(1).toString(), arguments.at(2).value<QDBusVariant>().variant());
            return message.createReply();
        }
        if (member == "Get"_L1 && arguments.size() == 2) {
            const QString name = arguments.at(1).toString();
            QVariant value;
            if (message.path() == geoclueRoot + u"/Manager"_s && name == "AvailableAccuracyLevel"_L1)
                value = 8u;
            else if (message.path() == clientPath && name == "Location"_L1)
                value = QVariant::fromValue(QDBusObjectPath(locationPath));
            else if (message.path() == locationPath && name == "Latitude"_L1)
                value = latitude;
            else if (message.path() == locationPath && name == "Longitude"_L1)
                value = longitude;
            else if (message.path() == locationPath)
                value = -1.0; // altitude, accuracy, speed and heading unknown
            if (value.isValid())
                return message.createReply(QVariant::fromValue(QDBusVariant(value)));
        }
        return message.createErrorReply(u"org.freedesktop.DBus.Error.UnknownMethod"_s, member);
    }
};

} // namespace

/// The desktop's location service through QtPositioning's GeoClue plugin, on a private bus that
/// stands in for the system bus. The plugin reports an access error both when GeoClue is missing
/// and when it refuses; only the second is the user's refusal.
class tst_QtPositionProvider : public QObject
{
    Q_OBJECT

public:
    /// Runs before any application object exists: the child process of
    /// workerGoesWhenTheApplicationWentFirst() does its work here and never makes one.
    static void initMain()
    {
        if (qEnvironmentVariableIsSet(withoutApplicationVariable))
            std::exit(runProviderWithoutApplication());
    }

private slots:
    void initTestCase();
    void accessErrors_data();
    void accessErrors();
    void fixFromGeoclue();
    void providerGoesWhileAFixIsPending();
    void workerGoesWhenTheApplicationWentFirst();
};

void tst_QtPositionProvider::initTestCase()
{
    TestEnvironment::isolateUserFolders();
    // A stand-in GeoClue takes the service's name: only ever on a private bus.
    const QByteArray session = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (session.isEmpty() || session.contains("/run/user/"))
        QSKIP("needs a private session bus: run under dbus-run-session");
    // Whatever the machine runs, the plugin must not reach a real GeoClue.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", session);
    // QtPositioning hides plugins marked untestable from Qt Test runs; this one is the subject.
    qunsetenv("QT_QTESTLIB_RUNNING");
    QVERIFY(QDBusConnection::sessionBus().isConnected());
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
    FakeGeoclue refusing;
    refusing.refuse = true;
    if (serviceKnown) {
        QVERIFY(registry.registerVirtualObject(geoclueRoot, &refusing, QDBusConnection::SubPath));
        QVERIFY(registry.registerService(geoclue));
    }
    const auto release = qScopeGuard([&] {
        registry.unregisterService(geoclue);
        registry.unregisterObject(geoclueRoot, QDBusConnection::UnregisterTree);
    });

    const std::unique_ptr<QtPositionProvider> provider = QtPositionProvider::forGeoclue(registry);
    QCOMPARE(provider->authorization(), LocationAuthorization::authorizedAlways);
    WebReverseGeocoder geocoder(QUrl(u"http://127.0.0.1:9/"_s));
    // The clock never moves, so an answer cannot come from the time limit: it was told.
    ManualClock clock;
    LocationService service(*provider, geocoder, clock);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Unable to obtain the client"_s));
    QCoro::Task<LocationService::Result> pending = service.currentPlace();
    QTRY_VERIFY(pending.isReady());
    const LocationService::Result result = QCoro::waitFor(std::move(pending));
    QVERIFY(std::holds_alternative<LocationError>(result));
    QCOMPARE(std::get<LocationError>(result), error);
}

void tst_QtPositionProvider::fixFromGeoclue()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString geoclue = u"org.freedesktop.GeoClue2"_s;
    FakeGeoclue service;
    service.latitude = 53.3498;
    service.longitude = -6.2603;
    QVERIFY(bus.registerVirtualObject(geoclueRoot, &service, QDBusConnection::SubPath));
    QVERIFY(bus.registerService(geoclue));
    const auto release = qScopeGuard([&] {
        bus.unregisterService(geoclue);
        bus.unregisterObject(geoclueRoot, QDBusConnection::UnregisterTree);
    });
    LoopbackHttpServer names; // knows no place: the fallback name
    QVERIFY(names.listen());

    const std::unique_ptr<QtPositionProvider> provider = QtPositionProvider::forGeoclue(bus);
    WebReverseGeocoder geocoder(names.url(u"/"));
    LocationService location(*provider, geocoder);
    const LocationService::Result result = QCoro::waitFor(location.currentPlace());
    QVERIFY(std::holds_alternative<LocatedPlace>(result));
    QCOMPARE(std::get<LocatedPlace>(result),
             (LocatedPlace{53.3498, -6.2603, LocationService::fallbackName(), QString(), QString()}));
    // GeoClue serves applications by their desktop entry, and a town needs no exact fix.
    QCOMPARE(service.clientSettings.value(u"DesktopId"_s).toString(), QCoreApplication::applicationName());
    QCOMPARE(service.clientSettings.value(u"RequestedAccuracyLevel"_s).toUInt(), 6u);
}

void tst_QtPositionProvider::providerGoesWhileAFixIsPending()
{
    // The worker reports through the provider: it must be gone before the provider is.
    for (int round = 0; round < 20; ++round) {
        auto stream = std::make_unique<QBuffer>();
        stream->setData(nmeaSentences());
        QVERIFY(!stream->data().isEmpty());
        std::unique_ptr<QtPositionProvider> provider = QtPositionProvider::fromNmea(std::move(stream));
        QObject receiver;
        connect(provider.get(), &PositionProvider::locationsUpdated, &receiver, [] { });
        provider->requestLocation();
        provider.reset();
        QCoreApplication::processEvents();
    }
}

void tst_QtPositionProvider::workerGoesWhenTheApplicationWentFirst()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(withoutApplicationVariable), u"1"_s);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {u"tst_QtPositionProvider"_s});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
}

} // namespace QtPositionProviderTest

QTEST_GUILESS_MAIN(QtPositionProviderTest::tst_QtPositionProvider)
#include "tst_QtPositionProvider.moc"
