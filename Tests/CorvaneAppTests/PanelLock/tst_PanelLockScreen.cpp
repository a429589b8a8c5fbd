/*
 * Drives a NotchPanelController from mocked D-Bus services: a LockedHint set on the logind mock
 * passes through LogindSessionSource and SessionPanelMonitor to the controller, whose windows, log
 * lines and calls on the model are then checked. The mocks, the source and the monitor are made
 * once and shared, while init() builds a new controller for each test and cleanup() unlocks the
 * session before dropping it. Two kinds of waiting are in play: the controller's own delays run on
 * a ManualClock and end when a test advances it, while D-Bus traffic needs the event loop, hence
 * QTRY_ checks and settle().
 */
#include "Corvane/App/SessionPanelMonitor.h"

#include "AsyncTestSupport.h"
#include "DbusMockService.h"

#include "CorvanePanelUI/Controller/NotchPanelController.h"
#include "CorvanePanelUI/Controller/NotchPanelModel.h"
#include "CorvanePanelUI/Screens/PanelScreenSource.h"
#include "CorvanePanelUI/State/NotchPanelState.h"
#include "CorvanePanelUI/Views/NotchGlowView.h"
#include "CorvanePanelUI/Windows/PanelWindowSystem.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "CorvaneServices/Events/LogindSessionSource.h"

#include <QtCore/QSignalBlocker>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PanelLockScreenTest {

namespace {

const QString sessionInterface = u"org.freedesktop.login1.Session"_s;
const QString sessionPath = u"/org/freedesktop/login1/session/c1"_s;
const QString screenSaverName = u"org.freedesktop.ScreenSaver"_s;

/// The model as the locked panel uses it: settings, the expanded flag and the two calls the
/// lock makes.
class LockPanelModel final : public NotchPanelModel
{
public:
    LockPanelModel()
    {
        values.compactWidth = 220;
        values.expandedWidth = 680;
        values.layoutCardRowsHeight = 346;
        values.cornerRadius = 12;
        values.ambientSpread = 10;
        // The glow is asked for in the compact and the expanded view alike, so the glow checks do
        // not depend on whether the panel is expanded.
        values.ambientLightEnabled = true;
        values.ambientInCompactView = true;
        values.ambientInExpandedView = true;
        values.ambientBrightness = 0.42;
        values.ambientPulseSpeed = 1;
        values.selectedDisplay = -1;
        values.expandOnHover = true;
        values.collapseDelay = 0.65;
    }
    [[nodiscard]] NotchPanelSettings settings() const override { return values; }
    [[nodiscard]] bool isExpanded() const override { return expanded; }
    void layoutDidChange() override {}
    void setExpanded(bool value) override { expanded = value; }
    void storeExpanded(bool value) override { expanded = value; }
    void openDashboard() override {}
    void setDictionaryFieldFocused(bool) override {}
    void setDevToolsFieldFocused(bool) override {}
    void dismissAgentComposer() override {}
    void publishWidgetSnapshot() override { ++snapshots; }
    void restoreLockWallpaper() override { ++wallpaperRestores; }
    void performSystemEventAction(SystemEventAction) override {}
    void hapticTick() override {}
    [[nodiscard]] FeatureRegistry *features() override { return nullptr; }
    [[nodiscard]] NotchAppearanceState *appearance() override { return nullptr; }
    [[nodiscard]] CompactWaveState *compactWave() override { return nullptr; }
    [[nodiscard]] DeckLayoutTarget *deckTarget() override { return nullptr; }

    NotchPanelSettings values;
    bool expanded = false;
    // Both counts start at zero in each test, because init() assigns a new model. They are
    // compared exactly, so a repeated call fails as well as a lost one.
    int snapshots = 0;
    int wallpaperRestores = 0;
};

// The visible frame is 24 shorter than the screen (982 - 958). The pointer rests at (100, 100),
// away from the panel, so expandOnHover does not disturb the expansion the tests set.
class OneScreen final : public PanelScreenSource
{
public:
    [[nodiscard]] QList<PanelScreen> screens() const override
    {
        PanelScreen screen;
        screen.frame = QRectF(0, 0, 1512, 982);
        screen.visibleFrame = QRectF(0, 0, 1512, 958);
        return {screen};
    }
    [[nodiscard]] std::optional<int> mainScreenIndex() const override { return 0; }
    [[nodiscard]] QPointF pointerLocation() const override { return {100, 100}; }
    [[nodiscard]] qreal primaryBottom() const override { return 982; }
};

// At namespace scope because a Qt message handler is a plain function and carries no pointer to
// the test object.
QStringList lockLines;

// Lines of other categories are dropped, not passed on to the previous handler, so they do not
// show while this one is installed.
void collectLockLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Q_UNUSED(type);
    if (context.category && QByteArrayView(context.category) == "com.corvane.native.LockScreen")
        lockLines.append(message);
}

// True when a line since the last clear starts with the text, wherever it stands in the list; a
// negated check therefore covers only that stretch.
bool logged(const QString &start)
{
    return std::any_of(lockLines.cbegin(), lockLines.cend(), [&](const QString &line) { return line.startsWith(start); });
}

} // namespace

/// Locking the session (logind's LockedHint) hides the panel and unlocking brings it back;
/// a missed unlock is found by the reading every two seconds while locked.
class tst_PanelLockScreen : public QObject
{
    Q_OBJECT

    DbusMockService m_logind;
    DbusMockService m_screenSaver;
    std::unique_ptr<LogindSessionSource> m_source;
    std::unique_ptr<SessionPanelMonitor> m_monitor;
    // The clock, screens and model are declared before the controller that is built on them, so
    // they are destroyed after it.
    ManualClock m_clock;
    OneScreen m_screens;
    LockPanelModel m_model;
    std::unique_ptr<NotchPanelController> m_controller;
    QtMessageHandler m_previousHandler = nullptr;

    // True means the mock took the value, not that the panel has heard of it: callers wait for the
    // panel's own state afterwards.
    bool setLocked(bool locked)
    {
        return m_logind.setMockProperty(sessionInterface, u"LockedHint"_s, locked, sessionPath);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_logind.startTemplate(u"logind"_s), qPrintable(m_logind.errorString()));
        // The session has to exist under the id c1 before the source starts, since the source and
        // the monitor are both made for that id and sessionPath ends in it.
        QVERIFY(m_logind.callMock(u"AddSession"_s, {u"c1"_s, u"seat0"_s, 1000u, u"user"_s, true}).type()
                == QDBusMessage::ReplyMessage);
        QVERIFY2(m_screenSaver.start(screenSaverName, u"/org/freedesktop/ScreenSaver"_s, screenSaverName),
                 qPrintable(m_screenSaver.errorString()));
        m_source = std::make_unique<LogindSessionSource>(m_logind.connection(), m_screenSaver.connection(), u"c1"_s);
        m_monitor = std::make_unique<SessionPanelMonitor>(*m_source, m_logind.connection(), u"c1"_s);
        m_source->start();
        // Once GetSession has been called the source has asked for its session; settling then
        // gives the answer time to be handled before a test changes LockedHint.
        QTRY_VERIFY(!m_logind.methodCalls(u"GetSession"_s).isEmpty());
        AsyncTestSupport::settle();
        m_previousHandler = qInstallMessageHandler(collectLockLines);
    }

    void init()
    {
        // Assigned in place while no controller exists, so each new controller gets default
        // settings and zero counts from the same object.
        m_model = LockPanelModel();
        m_controller = std::make_unique<NotchPanelController>(m_model, m_screens, std::nullopt, m_clock,
                                                              std::make_unique<PlainPanelWindowSystem>(true));
        m_controller->observeSession(m_monitor.get());
        AsyncTestSupport::settle();
        // Lines logged while the panel was being made are dropped. The wallpaper restore made at
        // creation stays counted.
        lockLines.clear();
    }

    void cleanup()
    {
        // The mock outlives the test, so a session left locked would carry over into the next one.
        // The controller is kept until it reports the unlock, which shows that the change has come
        // all the way through.
        QVERIFY(setLocked(false));
        QTRY_VERIFY(!m_controller->isScreenLocked());
        m_controller.reset();
    }

    void lockHidesThePanelAndUnlockRestores_data()
    {
        QTest::addColumn<bool>("showOnLockScreen");
        QTest::newRow("panel not asked for on the lock screen") << false;
        QTest::newRow("panel asked for on the lock screen: no layer above it here") << true;
    }

    void lockHidesThePanelAndUnlockRestores()
    {
        QFETCH(bool, showOnLockScreen);
        m_model.values.showOnLockScreen = showOnLockScreen;
        NotchPanelController &panel = *m_controller;
        // Expanded first, so that the collapse checked after the lock is a real change.
        panel.setExpanded(true);
        QVERIFY(panel.panel().isVisible());
        QVERIFY(panel.glowPanel().isVisible());
        QVERIFY(!panel.lockReconcilePending());

        QVERIFY(setLocked(true));
        // The checks below do not wait, so the collapse, the hidden windows and the snapshot must
        // all be done by the time this turns true.
        QTRY_VERIFY(panel.hiddenForLock());
        QVERIFY(panel.isScreenLocked());
        QVERIFY(logged(u"notification: locked"_s));
        QVERIFY(logged(u"present locked=true enabled=%1 panel="_s.arg(showOnLockScreen ? "true"_L1 : "false"_L1)));
        // The line must be there in the row that asks for the panel and absent in the other: the
        // rows differ in the log, not in what is hidden.
        QCOMPARE(logged(u"delegated=false adapter=false"_s), showOnLockScreen);
        // Collapsed, ordered out, and the widgets told.
        QVERIFY(!panel.panelState().isExpanded());
        QVERIFY(!panel.panelState().lockScreenActive());
        QVERIFY(!panel.panel().isVisible());
        QVERIFY(!panel.glowPanel().isVisible());
        QVERIFY(!panel.leftShoulderPanel().isVisible());
        QVERIFY(!panel.rightShoulderPanel().isVisible());
        QCOMPARE(m_model.snapshots, 1);
        // No expansion, and a layout pass does not bring the windows back.
        panel.setExpanded(true);
        QVERIFY(!panel.panelState().isExpanded());
        panel.refreshLayout(false);
        QVERIFY(!panel.panel().isVisible());
        QVERIFY(!panel.glowPanel().isVisible());
        QVERIFY(!panel.glowView().isAnimating());
        // A reading stays scheduled while locked; it is what finds an unlock whose notice is lost.
        QVERIFY(panel.lockReconcilePending());

        lockLines.clear();
        QVERIFY(setLocked(false));
        QTRY_VERIFY(!panel.hiddenForLock());
        QVERIFY(logged(u"notification: unlocked"_s));
        QVERIFY(logged(u"unlock restore panel="_s));
        // The unlock must end with this line, so a later one in the same category would fail here.
        // The list cannot be empty, as the two checks above found lines in it.
        QVERIFY(lockLines.last().contains(u"visible=true"_s));
        QVERIFY(panel.panel().isVisible());
        QVERIFY(panel.glowPanel().isVisible());
        QVERIFY(panel.glowView().isAnimating());
        QCOMPARE(m_model.wallpaperRestores, 2); // at the panel's creation and at unlock
        // Unlocked, nothing keeps reading the lock state: once the collapse's resize is done,
        // no wait is left.
        QVERIFY(!panel.lockReconcilePending());
        m_clock.advance(1);
        // The glow is animating at this point, so it must not hold a wait on this clock either.
        QCOMPARE(m_clock.pendingWakes(), 0);
    }

    void missedUnlockIsFoundByTheNextReading()
    {
        NotchPanelController &panel = *m_controller;
        QVERIFY(setLocked(true));
        QTRY_VERIFY(panel.hiddenForLock());
        {
            // The unlock's notice is lost on its way to the panel.
            const QSignalBlocker lost(m_monitor.get());
            QVERIFY(setLocked(false));
            // Settling belongs inside this scope: blocked signals are discarded, not queued, so
            // the notice has to arrive while the blocker lives. Later it would reach the panel and
            // leave the reading nothing to find.
            AsyncTestSupport::settle();
        }
        QVERIFY(panel.hiddenForLock());
        // The clock has stood still since the lock, so the first reading is due at 2.0: at 1.9 the
        // panel must still be hidden, and the remaining 0.1 sets the reading off.
        m_clock.advance(1.9);
        AsyncTestSupport::settle();
        QVERIFY(panel.hiddenForLock());
        m_clock.advance(0.1);
        QTRY_VERIFY(!panel.hiddenForLock());
        QVERIFY(logged(u"reconcile: session locked=false (notification missed)"_s));
        QVERIFY(panel.panel().isVisible());
        QVERIFY(!panel.lockReconcilePending());
    }

    void lockedReadingsContinueUntilUnlock()
    {
        NotchPanelController &panel = *m_controller;
        QVERIFY(setLocked(true));
        QTRY_VERIFY(panel.hiddenForLock());
        // Still locked at each reading: nothing changes, the next reading is set.
        for (int reading = 0; reading < 3; ++reading) {
            m_clock.advance(NotchPanelController::lockReconcileInterval);
            // The next reading is waited for before the clock moves again; otherwise an advance
            // could pass with none due.
            QTRY_VERIFY(panel.lockReconcilePending());
            QVERIFY(panel.hiddenForLock());
        }
        // A reading that agrees with the panel's state logs nothing.
        QVERIFY(!logged(u"reconcile:"_s));
    }

    void screensAsleepStopTheGlow()
    {
        NotchPanelController &panel = *m_controller;
        QVERIFY(panel.glowView().isAnimating());
        // The session stays unlocked here: the glow stops on the screen saver's signal alone.
        QVERIFY(m_screenSaver.emitSignal(screenSaverName, u"ActiveChanged"_s, u"b"_s, {true}));
        QTRY_VERIFY(!panel.glowView().isAnimating());
        // Waking lays the panel out again, which starts the glow when it is wanted.
        QVERIFY(m_screenSaver.emitSignal(screenSaverName, u"ActiveChanged"_s, u"b"_s, {false}));
        // Ends awake, because the shared source lives on after this test.
        QTRY_VERIFY(panel.glowView().isAnimating());
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(m_previousHandler);
        // Taken down in the reverse order of creation, since the monitor is built on the source
        // and the controller was given the monitor. The controller is still here if a check in
        // cleanup() failed and returned early.
        m_controller.reset();
        m_monitor.reset();
        m_source.reset();
    }
};

} // namespace PanelLockScreenTest

QTEST_MAIN(PanelLockScreenTest::tst_PanelLockScreen)
#include "tst_PanelLockScreen.moc"
