#include "CorvaneFeatures/KeepAwake/KeepAwakeFeature.h"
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

    [[nodiscard]] AbstractAppModel &model() const { return *test->model; }
    [[nodiscard]] qsizetype releases() { return mock.methodCalls(u"UnInhibit"_s).size(); }
};

} // namespace

/// Keep awake in the whole application: the system loop ends a timed period, and quitting gives
/// the inhibition back (the feature's own operations are tested on it).
class tst_KeepAwakeControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theSystemLoopEndsATimedKeepAwake()
    {
        KeepAwakeFixture f;
        f.model().keepAwake()->startKeepAwake(3600.0);
        QTRY_VERIFY(f.model().keepAwake()->state()->keepAwakeUntil());
        f.test->factory->manualClock.advance(3599);
        AsyncTestSupport::settle();
        QVERIFY(f.model().keepAwake()->state()->keepAwakeUntil());
        QCOMPARE(f.releases(), 0);

        f.test->factory->manualClock.advance(1);
        QTRY_COMPARE(f.model().keepAwake()->state()->keepAwakeUntil(), std::nullopt);
        QTRY_COMPARE(f.releases(), 1);
        QVERIFY(!f.model().keepAwakeService().isActive());
    }

    void quittingReleasesTheInhibition()
    {
        KeepAwakeFixture f;
        f.model().keepAwake()->startKeepAwake();
        QTRY_VERIFY(f.model().keepAwake()->state()->keepAwakeUntil());
        f.test.reset();
        QTRY_COMPARE(f.releases(), 1);
    }
};

} // namespace KeepAwakeControlTest

QTEST_MAIN(KeepAwakeControlTest::tst_KeepAwakeControl)
#include "tst_KeepAwakeControl.moc"
