/*
 * Tests keep-awake from the feature down to D-Bus calls, with a mock screen saver answering in
 * place of the desktop's own. Starting asks the service for an inhibition and, once the number for
 * it arrives, the state gets its end time; stopping clears the state and hands that number back.
 * The tests compare the state with the calls the mock recorded, so a lost or doubled inhibition
 * shows. Answers cross the bus, so results that depend on them are awaited, while the clock in the
 * context is moved by hand.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "AsyncTestSupport.h"
#include "DbusMockService.h"

#include "CorvaneFeatures/KeepAwake/KeepAwakeFeature.h"
#include "CorvaneModels/Clipboard/KeepAwake.h"
#include "CorvaneServices/Desktop/KeepAwakeService.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace KeepAwakeFeatureTest {

namespace {

// Serves as both the bus name and the interface name of the mock.
const QString screenSaver = u"org.freedesktop.ScreenSaver"_s;

/// The feature whose service reaches a fake screen saver on the private session bus.
struct KeepAwakeFlow {
    // The order of the members matters: the service uses the mock's connection and the feature
    // uses the service, so they are destroyed in the reverse order.
    DbusMockService mock;
    FeatureTestContext context;
    std::unique_ptr<KeepAwakeService> service;
    std::unique_ptr<KeepAwakeFeature> feature;
    QStringList messages;
    QList<SystemEvent> banners;

    /// `inhibit` is the Python of the screen saver's Inhibit.
    /// Without `inhibit` no screen saver is on the bus.
    explicit KeepAwakeFlow(const std::optional<QString> &inhibit = u"ret = dbus.UInt32(42)"_s)
    {
        // The chain stops at the first step that fails. Without `inhibit` nothing is started and
        // that counts as success, since the missing service is what the test wants.
        const bool started = !inhibit
            || (mock.start(screenSaver, u"/org/freedesktop/ScreenSaver"_s, screenSaver)
                && mock.addMethod(screenSaver, {u"Inhibit"_s, u"ss"_s, u"u"_s, *inhibit})
                && mock.addMethod(screenSaver, {u"UnInhibit"_s, u"u"_s, u""_s, u""_s}));
        // A constructor cannot fail a test by itself, so the reason is logged here to explain the
        // failed checks that follow.
        if (!started)
            qWarning() << mock.errorString();
        service = std::make_unique<KeepAwakeService>(mock.connection());
        feature = std::make_unique<KeepAwakeFeature>(context.context(), *service);
        QObject::connect(&context.requests, &FeatureRequests::workspaceMessageRequested,
                         [this](const std::optional<QString> &message) {
                             // A cleared message arrives as nullopt and is skipped, so the list
                             // holds just the sentences a user would read.
                             if (message)
                                 messages.append(*message);
                         });
        QObject::connect(&context.requests, &FeatureRequests::bannerRequested,
                         [this](const SystemEvent &banner) { banners.append(banner); });
    }

    [[nodiscard]] std::optional<QDateTime> until() const { return feature->state()->keepAwakeUntil(); }
    // Asks the mock for its recorded calls each time, so a comparison that retries sees new ones
    // arrive.
    [[nodiscard]] qsizetype inhibits() { return mock.methodCalls(u"Inhibit"_s).size(); }
    [[nodiscard]] qsizetype releases() { return mock.methodCalls(u"UnInhibit"_s).size(); }
};

} // namespace

/// Keep awake on its feature: one inhibition, held for as long as keep-awake is on and given
/// back on every way out, and a state the views cannot write.
class tst_KeepAwakeFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anHourThenUntilTurnedOffKeepsOneInhibition()
    {
        KeepAwakeFlow f;
        // Taken from the context's clock, not the system's, so the expected end is exact to the
        // second.
        const QDateTime start = f.context.now();
        f.feature->startKeepAwake(3600.0);
        QTRY_COMPARE(f.until(), std::optional(start.addSecs(3600)));
        // Started again without a stop and without a length: the end moves to the distant future
        // on the inhibition already held.
        f.feature->startKeepAwake();
        QTRY_COMPARE(f.until(), std::optional(KeepAwake::distantFuture()));
        QCOMPARE(f.inhibits(), 1);
        QVERIFY(f.service->isActive());

        f.feature->stopKeepAwake();
        // The state is cleared within the call, whereas the release travels over the bus and has
        // to be awaited.
        QCOMPARE(f.until(), std::nullopt);
        QTRY_COMPARE(f.releases(), 1);
        // UnInhibit gets back the 42 that Inhibit returned; the screen saver uses this number to
        // find the inhibition to end.
        QCOMPARE(f.mock.methodCalls(u"UnInhibit"_s).constFirst(), QVariantList{42u});
        QCOMPARE(f.context.traced, (QStringList{u"startKeepAwake"_s, u"startKeepAwake"_s, u"stopKeepAwake"_s}));
    }

    void aStopWhileTheScreenSaverAnswersReleasesOnArrival()
    {
        // The mock sleeps for 0.3 seconds before it answers, which leaves time for the stop to
        // come while the request is still open.
        KeepAwakeFlow f(u"import time\ntime.sleep(0.3)\nret = dbus.UInt32(9)"_s);
        f.feature->startKeepAwake(3600.0);
        f.feature->stopKeepAwake();
        // At the time of the stop there was no number to give back, so the release can only follow
        // once the answer has come in.
        QTRY_COMPARE(f.releases(), 1);
        AsyncTestSupport::settle();
        // The late answer turns nothing back on.
        QCOMPARE(f.until(), std::nullopt);
        QVERIFY(!f.service->isActive());
    }

    void aStartAfterAStopWhileAnsweringStaysOn()
    {
        KeepAwakeFlow f(u"import time\ntime.sleep(0.3)\nret = dbus.UInt32(9)"_s);
        f.feature->startKeepAwake(3600.0);
        f.feature->stopKeepAwake();
        f.feature->startKeepAwake();
        // The second start takes over the answer still on its way, so one Inhibit serves both
        // starts. Its end replaces the hour asked for first.
        QTRY_COMPARE(f.until(), std::optional(KeepAwake::distantFuture()));
        QVERIFY(f.service->isActive());
        QCOMPARE(f.inhibits(), 1);
        // The stop in between must not release the inhibition on arrival, because keep-awake is
        // wanted again by then.
        QCOMPARE(f.releases(), 0);
        QCOMPARE(f.messages, QStringList());
    }

    void aRefusalSaysSoAndStaysOff_data()
    {
        QTest::addColumn<std::optional<QString>>("inhibit");
        // The two rows fail at different places, one with an error reply from a running service
        // and one with no service to call, and both give the same sentence.
        QTest::newRow("the screen saver refuses")
            << std::optional(u"raise dbus.exceptions.DBusException('not now', name='org.freedesktop.DBus.Error.AccessDenied')"_s);
        QTest::newRow("no screen saver service") << std::optional<QString>();
    }
    void aRefusalSaysSoAndStaysOff()
    {
        QFETCH(std::optional<QString>, inhibit);
        KeepAwakeFlow f(inhibit);
        f.feature->startKeepAwake(3600.0);
        const QString sentence = u"Keep awake isn't available: the desktop's screen saver service is missing or refused."_s;
        // The refusal comes back over the bus, so the message is awaited; the banner and the state
        // are checked after it.
        QTRY_COMPARE(f.messages, QStringList{sentence});
        // Where the user pressed "1h": the notch's banner, under the card's title.
        QCOMPARE(f.banners.size(), 1);
        QCOMPARE(f.banners.constFirst().title, u"Keep Awake"_s);
        QCOMPARE(f.banners.constFirst().detail, sentence);
        QCOMPARE(f.until(), std::nullopt);
    }

    void onlyAPassedEndIsEnded_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("advance");
        QTest::addColumn<bool>("ended");

        QTest::newRow("a second before the end") << 3600.0 << 3599.0 << false;
        QTest::newRow("at the end") << 3600.0 << 3600.0 << true;
        // A negative number stands for a start without a length, as the column cannot hold an
        // empty value. Its end is so far off that a billion seconds do not reach it.
        QTest::newRow("until turned off") << -1.0 << 1e9 << false;
    }
    void onlyAPassedEndIsEnded()
    {
        QFETCH(double, seconds);
        QFETCH(double, advance);
        QFETCH(bool, ended);
        KeepAwakeFlow f;
        f.feature->startKeepAwake(seconds < 0 ? std::nullopt : std::optional(seconds));
        // The end is set when the screen saver has answered, so the clock must not move before
        // then.
        QTRY_VERIFY(f.until());
        f.context.clock.advance(advance);
        // Moving the clock ends nothing by itself here; this call compares the time with the end.
        // At exactly 3600 seconds the end counts as passed, at 3599 it does not.
        f.feature->endExpiredKeepAwake();
        QCOMPARE(!f.until(), ended);
        QTRY_COMPARE(f.releases(), ended ? 1 : 0);
    }

    void viewsCannotWriteTheState()
    {
        KeepAwakeFlow f;
        // Keep-awake was never started, so an end time in the state could only have come from the
        // view.
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "KeepAwakeState", "state.keepAwakeUntil = new Date()");
        QCOMPARE(f.until(), std::nullopt);
    }
};

} // namespace KeepAwakeFeatureTest

QTEST_MAIN(KeepAwakeFeatureTest::tst_KeepAwakeFeature)
#include "tst_KeepAwakeFeature.moc"
