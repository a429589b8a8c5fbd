/*
 * Checks that AppDelegate hands its one PanelSessionMonitor to the panels it makes, at launch and
 * after a change of screens, and that the session's signals come out of that monitor. The fake
 * factory records each panel, each panel records the monitor it was given, and the fake session
 * emits on request, so no bus or window is needed. A delegate made without a session has no
 * monitor to hand out.
 */
#include "Corvane/App/AppDelegate.h"

#include "FakeShell.h"

#include "CorvanePanelUI/Controller/PanelSessionMonitor.h"
#include "CorvaneServices/Events/SessionSource.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace PanelLockWiringTest {

namespace {

/// A panel that remembers the session it was told to follow.
class WatchingPanel final : public PanelController
{
public:
    // Null until observeSession() is called, so a panel that was passed over fails the comparison.
    PanelSessionMonitor *monitor = nullptr;

    void closePanel() override {}
    void refreshLayout(bool) override {}
    void setPanelsHidden(bool) override {}
    void presentWelcome() override {}
    void presentSearch() override {}
    void dismissSearch() override {}
    void presentAgent() override {}
    void dismissAgent() override {}
    void applyExpandCommand(std::optional<bool>) override {}
    [[nodiscard]] bool containsPointerDisplay() const override { return false; }
    [[nodiscard]] QSet<qint64> ownedWindowNumbers() const override { return {}; }
    [[nodiscard]] bool overlaps(const QRect &) const override { return false; }
    void observeSession(PanelSessionMonitor *sessionMonitor) override { monitor = sessionMonitor; }
};

// The caller owns the panels; `made` keeps plain pointers in order of creation and never shrinks.
// Entries from before a rebuild may point to destroyed panels, so only the newest may be read
// then.
class WatchingPanels final : public PanelControllerFactory
{
public:
    std::vector<WatchingPanel *> made;

    [[nodiscard]] std::unique_ptr<PanelController> create(std::optional<int>) override
    {
        auto panel = std::make_unique<WatchingPanel>();
        made.push_back(panel.get());
        return panel;
    }
};

// Starting it does nothing, so the signals come exactly when the test calls for them.
class QuietSession final : public SessionSource
{
public:
    void start() override {}
    void lock() { Q_EMIT screenLocked(); }
    void unlock() { Q_EMIT screenUnlocked(); }
    void sleepScreens() { Q_EMIT screensDidSleep(); }
};

} // namespace

/// The delegate gives every panel it makes, also after a rebuild, the session to follow.
class tst_PanelLockWiring : public QObject
{
    Q_OBJECT

private slots:
    void everyPanelFollowsTheSession()
    {
        ShellLog log;
        FakeShellModel model{log};
        FakeShellAgent agent{log};
        WatchingPanels panels;
        FakeScreenList screens;
        FakeDashboard dashboard{log};
        QuietSession session;
        model.display = -2;
        screens.ids = {101, 102};
        // The session is passed as a plain pointer and declared earlier, so it outlives the
        // delegate.
        AppDelegate delegate(model, agent, panels, screens, dashboard, &session);
        delegate.applicationDidFinishLaunching();

        PanelSessionMonitor *monitor = delegate.panelSessionMonitor();
        QVERIFY(monitor);
        QCOMPARE(panels.made.size(), size_t(2));
        for (const WatchingPanel *panel : panels.made)
            QCOMPARE(panel->monitor, monitor);

        // A third screen: the panels are made anew and follow the session too.
        screens.ids = {101, 102, 103};
        model.onLayoutChange();
        // Two panels from the launch and three from the rebuild make five; the loop starts at
        // index 2 to read just the new ones.
        QCOMPARE(panels.made.size(), size_t(5));
        for (size_t index = 2; index < 5; ++index)
            QCOMPARE(panels.made.at(index)->monitor, monitor);

        // What the session tells reaches the panels' side.
        QSignalSpy locked(monitor, &PanelSessionMonitor::screenLocked);
        QSignalSpy unlocked(monitor, &PanelSessionMonitor::screenUnlocked);
        QSignalSpy asleep(monitor, &PanelSessionMonitor::screensDidSleep);
        // Each signal is sent once and counted without waiting, so it must pass through the
        // monitor directly, neither lost nor doubled.
        session.lock();
        session.unlock();
        session.sleepScreens();
        QCOMPARE(locked.size(), 1);
        QCOMPARE(unlocked.size(), 1);
        QCOMPARE(asleep.size(), 1);
    }

    void withoutASessionNothingIsFollowed()
    {
        ShellLog log;
        FakeShellModel model{log};
        FakeShellAgent agent{log};
        WatchingPanels panels;
        FakeScreenList screens;
        FakeDashboard dashboard{log};
        screens.ids = {101};
        AppDelegate delegate(model, agent, panels, screens, dashboard);
        delegate.applicationDidFinishLaunching();
        QVERIFY(!delegate.panelSessionMonitor());
        // One screen still gets its panel, so front() has an element; its monitor stays null
        // whether observeSession() is skipped or called with null.
        QCOMPARE(panels.made.front()->monitor, nullptr);
    }
};

} // namespace PanelLockWiringTest

QTEST_MAIN(PanelLockWiringTest::tst_PanelLockWiring)
#include "tst_PanelLockWiring.moc"
