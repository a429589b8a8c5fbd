#include "CorvaneServices/Desktop/KeepAwakeService.h"

#include "AsyncTestSupport.h"
#include "DbusMockService.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace KeepAwakeServiceTest {

namespace {

const QString screenSaver = u"org.freedesktop.ScreenSaver"_s;
const QString screenSaverPath = u"/org/freedesktop/ScreenSaver"_s;

} // namespace

/// Runs on a private session bus (dbus-run-session) with a fake screen saver.
class tst_KeepAwakeService : public QObject
{
    Q_OBJECT

private:
    /// A screen saver whose Inhibit runs `inhibit` (Python) and whose UnInhibit accepts a cookie.
    bool startScreenSaver(DbusMockService &mock, const QString &inhibit)
    {
        return mock.start(screenSaver, screenSaverPath, screenSaver)
            && mock.addMethod(screenSaver, {u"Inhibit"_s, u"ss"_s, u"u"_s, inhibit})
            && mock.addMethod(screenSaver, {u"UnInhibit"_s, u"u"_s, u""_s, u""_s});
    }

private slots:
    void cookieIsHeldOnceAndReleasedOnce();
    void overlappingStartsShareOneInhibition();
    void stopDuringStartReleasesOnArrival();
    void destroyedDuringStartReleasesOnArrival();
    void refusals_data();
    void refusals();
};

void tst_KeepAwakeService::cookieIsHeldOnceAndReleasedOnce()
{
    DbusMockService mock;
    QVERIFY2(startScreenSaver(mock, u"ret = dbus.UInt32(42)"_s), qPrintable(mock.errorString()));

    KeepAwakeService service(mock.connection());
    QVERIFY(!service.isActive());
    QVERIFY(QCoro::waitFor(service.start()));
    QVERIFY(service.isActive());
    QVERIFY(QCoro::waitFor(service.start()));

    const QList<QVariantList> inhibits = mock.methodCalls(u"Inhibit"_s);
    QCOMPARE(inhibits.size(), 1);
    QCOMPARE(inhibits.first(), (QVariantList{u"Corvane"_s, u"Corvane Keep Awake"_s}));

    service.stop();
    service.stop();
    QVERIFY(!service.isActive());
    QTRY_COMPARE(mock.methodCalls(u"UnInhibit"_s).size(), 1);
    QCOMPARE(mock.methodCalls(u"UnInhibit"_s).first(), QVariantList{42u});
}

void tst_KeepAwakeService::overlappingStartsShareOneInhibition()
{
    DbusMockService mock;
    QVERIFY2(startScreenSaver(mock, u"ret = dbus.UInt32(7)"_s), qPrintable(mock.errorString()));

    KeepAwakeService service(mock.connection());
    QCoro::Task<bool> first = service.start();
    QCoro::Task<bool> second = service.start();
    QVERIFY(QCoro::waitFor(std::move(second)));
    QVERIFY(QCoro::waitFor(std::move(first)));
    QCOMPARE(mock.methodCalls(u"Inhibit"_s).size(), 1);

    // Destroying the service releases what it holds.
    {
        KeepAwakeService other(mock.connection());
        QVERIFY(QCoro::waitFor(other.start()));
    }
    QTRY_COMPARE(mock.methodCalls(u"UnInhibit"_s).size(), 1);
    QVERIFY(service.isActive());
}

void tst_KeepAwakeService::stopDuringStartReleasesOnArrival()
{
    DbusMockService mock;
    // Held back like below: D-Bus answers on its own thread, so a quick answer can finish the
    // start before stop() is reached.
    QVERIFY2(startScreenSaver(mock, u"import time\ntime.sleep(0.3)\nret = dbus.UInt32(9)"_s),
             qPrintable(mock.errorString()));

    KeepAwakeService service(mock.connection());
    QCoro::Task<bool> start = service.start();
    QVERIFY(!start.isReady());
    service.stop();
    QVERIFY(!QCoro::waitFor(std::move(start)));
    QVERIFY(!service.isActive());
    QTRY_COMPARE(mock.methodCalls(u"UnInhibit"_s).size(), 1);
    QCOMPARE(mock.methodCalls(u"UnInhibit"_s).first(), QVariantList{9u});
}

void tst_KeepAwakeService::destroyedDuringStartReleasesOnArrival()
{
    DbusMockService mock;
    // The answer is held back, so the request is surely under way when the service goes: an
    // answer that came at once would finish the start before it.
    QVERIFY2(startScreenSaver(mock, u"import time\ntime.sleep(0.3)\nret = dbus.UInt32(11)"_s),
             qPrintable(mock.errorString()));

    auto service = std::make_unique<KeepAwakeService>(mock.connection());
    QCoro::Task<bool> start = service->start();
    QVERIFY(!start.isReady());
    QCoro::Task<bool> joined = service->start();
    service.reset(); // a closed view, a quitting application
    QVERIFY(!QCoro::waitFor(std::move(joined)));
    QVERIFY(!QCoro::waitFor(std::move(start)));
    QTRY_COMPARE(mock.methodCalls(u"UnInhibit"_s).size(), 1);
    QCOMPARE(mock.methodCalls(u"UnInhibit"_s).first(), QVariantList{11u});
    QCOMPARE(mock.methodCalls(u"Inhibit"_s).size(), 1);
}

void tst_KeepAwakeService::refusals_data()
{
    QTest::addColumn<QString>("inhibit"); // empty: no screen saver at all

    QTest::newRow("no screen saver on the bus") << QString();
    QTest::newRow("screen saver raises an error")
        << u"raise dbus.exceptions.DBusException('not now', name='org.freedesktop.DBus.Error.AccessDenied')"_s;
    QTest::newRow("screen saver answers with cookie 0") << u"ret = dbus.UInt32(0)"_s;
}

void tst_KeepAwakeService::refusals()
{
    QFETCH(QString, inhibit);
    DbusMockService mock;
    if (!inhibit.isEmpty())
        QVERIFY2(startScreenSaver(mock, inhibit), qPrintable(mock.errorString()));

    KeepAwakeService service(inhibit.isEmpty() ? QDBusConnection::sessionBus() : mock.connection());
    QVERIFY(!QCoro::waitFor(service.start()));
    QVERIFY(!service.isActive());
    service.stop();
    if (!inhibit.isEmpty())
        QCOMPARE(mock.methodCalls(u"UnInhibit"_s).size(), 0);
}

} // namespace KeepAwakeServiceTest

QTEST_GUILESS_MAIN(KeepAwakeServiceTest::tst_KeepAwakeService)
#include "tst_KeepAwakeService.moc"
