#include "ModelUnderTest.h"

#include "CorvaneModels/Clipboard/KeepAwake.h"
#include "CorvaneServices/Desktop/KeepAwakeService.h"

#include "DbusMockService.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace KeepAwakeControlTest {

namespace {

const QString screenSaver = u"org.freedesktop.ScreenSaver"_s;

/// A started model whose keep-awake reaches a fake screen saver on the private session bus.
struct KeepAwakeFixture {
    DbusMockService mock;
    std::unique_ptr<ModelUnderTest> test;

    /// `inhibit` is the Python of the screen saver's Inhibit.
    explicit KeepAwakeFixture(const QString &inhibit = u"ret = dbus.UInt32(42)"_s)
    {
        const bool started = mock.start(screenSaver, u"/org/freedesktop/ScreenSaver"_s, screenSaver)
            && mock.addMethod(screenSaver, {u"Inhibit"_s, u"ss"_s, u"u"_s, inhibit})
            && mock.addMethod(screenSaver, {u"UnInhibit"_s, u"u"_s, u""_s, u""_s});
        if (!started)
            qWarning() << mock.errorString();
        test = std::make_unique<ModelUnderTest>([this](FakeAppModelFactory &factory) {
            factory.screenSaverBus = mock.connection();
        });
        test->settleAndForget();
        test->model->start();
        AsyncTestSupport::settle();
    }

    [[nodiscard]] AppModel &model() const { return *test->model; }
    [[nodiscard]] qsizetype inhibits() { return mock.methodCalls(u"Inhibit"_s).size(); }
    [[nodiscard]] qsizetype releases() { return mock.methodCalls(u"UnInhibit"_s).size(); }
};

} // namespace

/// Keep awake as its card and the system loop drive it: one inhibition, held for as long as
/// keep-awake is on and given back on every way out.
class tst_KeepAwakeControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anHourThenUntilTurnedOffKeepsOneInhibition()
    {
        KeepAwakeFixture f;
        const QDateTime start = f.model().now();
        f.model().startKeepAwake(3600.0);
        QTRY_COMPARE(f.model().keepAwakeUntil(), std::optional(start.addSecs(3600)));
        f.model().startKeepAwake();
        QTRY_COMPARE(f.model().keepAwakeUntil(), std::optional(KeepAwake::distantFuture()));
        QCOMPARE(f.inhibits(), 1);
        QVERIFY(f.model().keepAwakeService().isActive());

        f.model().stopKeepAwake();
        QCOMPARE(f.model().keepAwakeUntil(), std::nullopt);
        QTRY_COMPARE(f.releases(), 1);
        QCOMPARE(f.mock.methodCalls(u"UnInhibit"_s).constFirst(), QVariantList{42u});
    }

    void theSystemLoopEndsATimedKeepAwake()
    {
        KeepAwakeFixture f;
        f.model().startKeepAwake(3600.0);
        QTRY_VERIFY(f.model().keepAwakeUntil());
        f.test->factory->manualClock.advance(3599);
        AsyncTestSupport::settle();
        QVERIFY(f.model().keepAwakeUntil());
        QCOMPARE(f.releases(), 0);

        f.test->factory->manualClock.advance(1);
        QTRY_COMPARE(f.model().keepAwakeUntil(), std::nullopt);
        QTRY_COMPARE(f.releases(), 1);
        QVERIFY(!f.model().keepAwakeService().isActive());
    }

    void aStopWhileTheScreenSaverAnswersReleasesOnArrival()
    {
        KeepAwakeFixture f(u"import time\ntime.sleep(0.3)\nret = dbus.UInt32(9)"_s);
        f.model().startKeepAwake(3600.0);
        f.model().stopKeepAwake();
        QTRY_COMPARE(f.releases(), 1);
        AsyncTestSupport::settle();
        // The late answer turns nothing back on.
        QCOMPARE(f.model().keepAwakeUntil(), std::nullopt);
        QVERIFY(!f.model().keepAwakeService().isActive());
    }

    void aStartAfterAStopWhileAnsweringStaysOn()
    {
        KeepAwakeFixture f(u"import time\ntime.sleep(0.3)\nret = dbus.UInt32(9)"_s);
        f.model().startKeepAwake(3600.0);
        f.model().stopKeepAwake();
        f.model().startKeepAwake();
        QTRY_COMPARE(f.model().keepAwakeUntil(), std::optional(KeepAwake::distantFuture()));
        QVERIFY(f.model().keepAwakeService().isActive());
        QCOMPARE(f.inhibits(), 1);
        QCOMPARE(f.releases(), 0);
        QCOMPARE(f.model().workspaceMessage(), std::nullopt);
    }

    void aRefusalSaysSoAndStaysOff()
    {
        KeepAwakeFixture f(
            u"raise dbus.exceptions.DBusException('not now', name='org.freedesktop.DBus.Error.AccessDenied')"_s);
        f.model().startKeepAwake(3600.0);
        QTRY_COMPARE(f.model().workspaceMessage(), std::optional(u"The desktop refused the keep-awake request."_s));
        QCOMPARE(f.model().keepAwakeUntil(), std::nullopt);
    }

    void quittingReleasesTheInhibition()
    {
        KeepAwakeFixture f;
        f.model().startKeepAwake();
        QTRY_VERIFY(f.model().keepAwakeUntil());
        f.test.reset();
        QTRY_COMPARE(f.releases(), 1);
    }
};

} // namespace KeepAwakeControlTest

QTEST_MAIN(KeepAwakeControlTest::tst_KeepAwakeControl)
#include "tst_KeepAwakeControl.moc"
