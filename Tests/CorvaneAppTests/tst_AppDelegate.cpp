/*
 * Drives an AppDelegate over fakes and checks what it asks of the model, agent, panels and
 * Dashboard. The fakes write to one shared log, so its entries show the order of calls across
 * objects as well as the calls themselves. Tests start a launch, mostly through a helper that
 * clears the log afterwards, then fire a callback, link, hot key or window event and compare the
 * log or the fakes' fields. Display choice and screen ids have to be set before the launch, since
 * the launch makes the panel controllers from them.
 */
#include "Corvane/App/AppDelegate.h"

#include "FakeShell.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AppDelegateTest {

namespace {

/// The delegate over fakes, launched.
struct Shell {
    // The order of these members matters. The log comes first because the fakes take it while they
    // are constructed, and the delegate comes last because it takes the fakes. Destruction runs in
    // reverse, so the delegate goes while all it was given still exists.
    ShellLog log;
    FakeShellModel model{log};
    FakeShellAgent agent{log};
    FakePanelControllerFactory panels{log};
    FakeScreenList screens;
    FakeDashboard dashboard{log};
    AppDelegate delegate{model, agent, panels, screens, dashboard};

    // The delegate is already constructed when this body runs, so the values count only from the
    // launch on. With the defaults, display -1 and one screen 101, the launch makes a single
    // controller with no forced index, logged as panel0.
    explicit Shell(qint64 display = -1, QList<std::optional<quint32>> ids = {101})
    {
        model.display = display;
        screens.ids = std::move(ids);
    }

    // Clears what the launch logged, so a test can compare the whole log with what its own step
    // caused. Tests that look at the launch's own entries call the delegate directly instead.
    void launch()
    {
        delegate.applicationDidFinishLaunching();
        log.clear();
    }

    // One entry per controller, in the delegate's order: a screen position when there is a
    // controller for each display, nullopt for the lone controller of a single display. The cast
    // holds because the panels come from the fake factory.
    [[nodiscard]] QList<std::optional<int>> forcedIndices() const
    {
        QList<std::optional<int>> indices;
        for (const auto &controller : delegate.panelControllers())
            indices.append(static_cast<FakePanelController *>(controller.get())->forcedScreenIndex);
        return indices;
    }

    // Borrowed pointers, for telling whether controllers are the same objects before and after a
    // change. The delegate keeps the ownership, so a list taken before a rebuild is good for
    // comparing addresses only.
    [[nodiscard]] QList<PanelController *> controllers() const
    {
        QList<PanelController *> list;
        for (const auto &controller : delegate.panelControllers())
            list.append(controller.get());
        return list;
    }
};

using Indices = QList<std::optional<int>>;
using Ids = QList<std::optional<quint32>>;

} // namespace

class tst_AppDelegate : public QObject
{
    Q_OBJECT

private slots:
    void launchRunsInOrder_data()
    {
        // The rows differ only in how the launch ends: lastStep is the final name in the
        // delegate's own launch log, modelCall the final entry in the fakes' shared log.
        QTest::addColumn<bool>("onboarded");
        QTest::addColumn<QString>("lastStep");
        QTest::addColumn<QString>("modelCall");
        QTest::newRow("first launch shows onboarding") << false << u"onboarding"_s << u"model.setShowOnboarding"_s;
        QTest::newRow("later launches show What's New when due")
            << true << u"whatsNew"_s << u"model.presentWhatsNewIfNeeded"_s;
    }

    void launchRunsInOrder()
    {
        QFETCH(bool, onboarded);
        QFETCH(QString, lastStep);
        QFETCH(QString, modelCall);
        Shell shell;
        // Set before the launch, which reads it to choose between onboarding and What's New as its
        // last step.
        shell.model.onboarded = onboarded;
        shell.delegate.applicationDidFinishLaunching();

        // The delegate's own list of steps names some that leave no entry in the fakes' log, such
        // as observeSleep and registerHotKeys. Comparing the full list makes an added, dropped or
        // moved step fail here.
        QCOMPARE(shell.delegate.launchLog(),
                 (QStringList{u"model"_s, u"dashboardWindow"_s, u"onOpenDashboard"_s, u"configureNotchPanels"_s,
                              u"observeKeyWindows"_s, u"layoutCallbacks"_s, u"lyricsController"_s,
                              u"registerHotKeys"_s, u"commandCallbacks"_s, u"agentHoldTab"_s, u"agentCallbacks"_s,
                              u"configureHoldTab"_s, u"observeSleep"_s, u"observeLock"_s, u"start"_s, u"welcome"_s,
                              u"dashboardFront"_s, lastStep}));
        // What the fakes were asked, in the same order: the window is made before any callback,
        // the panels before the layout callbacks, the model starts after every callback is set
        // and the welcome and the Dashboard come after the start.
        QCOMPARE(shell.log.entries,
                 (QStringList{u"dashboard.create"_s, u"set onOpenDashboard"_s, u"model.refreshConnectedDisplays"_s,
                              u"create(none)"_s, u"set onLayoutChange"_s, u"set onHoverBeamChange"_s,
                              u"set onPermissionRequestWillBegin"_s, u"set onPermissionRequestDidEnd"_s,
                              u"set onHotKeyChange"_s, u"set onSearchOpen"_s, u"set onSearchClose"_s,
                              u"set onExpandCommandRequested"_s, u"set agent.onConfigurationChange"_s,
                              u"set agent.onOpen"_s, u"set agent.onClose"_s, u"set agent.onPresentationChange"_s,
                              u"model.start"_s, u"panel0.presentWelcome"_s, u"dashboard.front"_s, modelCall}));
        QCOMPARE(shell.model.showOnboarding, !onboarded);
        QVERIFY(shell.delegate.agentHoldTab()->isInstalled());
        QVERIFY(!AppDelegate::applicationShouldTerminateAfterLastWindowClosed());
    }

    void controllersFollowDisplayChoiceAndScreens_data()
    {
        // Each row gives a state to launch with, a state to change to, and the forced indices
        // expected on both sides. In these rows -2 gives one controller per screen, indexed from
        // 0, while -1, 0 and 1 give one controller with nullopt.
        QTest::addColumn<qint64>("display");
        QTest::addColumn<Ids>("ids");
        QTest::addColumn<qint64>("newDisplay");
        QTest::addColumn<Ids>("newIds");
        QTest::addColumn<Indices>("before");
        QTest::addColumn<bool>("rebuilt");
        QTest::addColumn<Indices>("after");

        const Ids three{1, 2, 3};
        QTest::newRow("all displays on three screens; geometry change re-lays out")
            << qint64(-2) << three << qint64(-2) << three << Indices{0, 1, 2} << false << Indices{0, 1, 2};
        QTest::newRow("one display chosen: one controller without index")
            << qint64(1) << three << qint64(1) << three << Indices{std::nullopt} << false << Indices{std::nullopt};
        QTest::newRow("single to all rebuilds")
            << qint64(-1) << Ids{1, 2} << qint64(-2) << Ids{1, 2} << Indices{std::nullopt} << true << Indices{0, 1};
        QTest::newRow("all to single rebuilds")
            << qint64(-2) << Ids{1, 2} << qint64(0) << Ids{1, 2} << Indices{0, 1} << true << Indices{std::nullopt};
        // The count stays at two and the lone controller has no index either way, so only the ids,
        // {1, 2} against {1, 7}, can tell the delegate to rebuild.
        QTest::newRow("another external screen, same count, rebuilds")
            << qint64(-1) << Ids{1, 2} << qint64(-1) << Ids{1, 7} << Indices{std::nullopt} << true
            << Indices{std::nullopt};
        // The missing id is recorded as 0, so the signature goes from {1, 0} to {1, 9} and
        // differs.
        QTest::newRow("screen without id counts 0; gaining one rebuilds")
            << qint64(-1) << Ids{1, std::nullopt} << qint64(-1) << Ids{1, 9} << Indices{std::nullopt} << true
            << Indices{std::nullopt};
        // The indices read 0, 1 before and after, because they are positions and not ids. The
        // order of the ids alone causes the rebuild.
        QTest::newRow("screens reordered rebuild")
            << qint64(-2) << Ids{1, 2} << qint64(-2) << Ids{2, 1} << Indices{0, 1} << true << Indices{0, 1};
        QTest::newRow("resolution change keeps the same objects")
            << qint64(-2) << Ids{1, 2} << qint64(-2) << Ids{1, 2} << Indices{0, 1} << false << Indices{0, 1};
        // Losing id 2 leaves ids 1 and 3 at positions 0 and 1, so the expected indices are 0, 1
        // and not 0, 2.
        QTest::newRow("a screen unplugged from all displays")
            << qint64(-2) << three << qint64(-2) << Ids{1, 3} << Indices{0, 1, 2} << true << Indices{0, 1};
        QTest::newRow("no screens with all displays: nothing, rebuilt on every change")
            << qint64(-2) << Ids{} << qint64(-2) << Ids{} << Indices{} << true << Indices{};
    }

    void controllersFollowDisplayChoiceAndScreens()
    {
        QFETCH(qint64, display);
        QFETCH(Ids, ids);
        QFETCH(qint64, newDisplay);
        QFETCH(Ids, newIds);
        QFETCH(Indices, before);
        QFETCH(bool, rebuilt);
        QFETCH(Indices, after);

        Shell shell(display, ids);
        shell.launch();
        QCOMPARE(shell.forcedIndices(), before);
        const QList<PanelController *> old = shell.controllers();

        shell.model.display = newDisplay;
        shell.screens.ids = newIds;
        // Both fields are plain assignments that notify nobody, so the test fires the callback
        // itself once both are in place. The one callback serves a new display choice and a change
        // of screens alike.
        shell.model.onLayoutChange();

        QCOMPARE(shell.forcedIndices(), after);
        // The signature has an entry per screen, not per controller: with display -1 and ids {1,
        // 7} there is one controller but a signature of two.
        QCOMPARE(shell.delegate.lastScreenSignature().size(), newIds.size());
        if (rebuilt) {
            // Every old controller closed before any new one was made.
            for (int i = 0; i < old.size(); ++i)
                QCOMPARE(shell.log.entries.at(i), u"panel%1.closePanel"_s.arg(i));
            QVERIFY(!shell.log.entries.contains(u"panel0.refreshLayout(animated)"_s));
            for (PanelController *controller : shell.controllers())
                QVERIFY(!old.contains(controller));
        } else {
            // Without a rebuild the same objects stay in the same order, and each is laid out
            // again exactly once.
            QCOMPARE(shell.controllers(), old);
            for (int i = 0; i < old.size(); ++i)
                QCOMPARE(shell.log.count(u"panel%1.refreshLayout(animated)"_s.arg(i)), 1);
            // The connected displays are read again only as part of a rebuild. The launch reads
            // them too, but its entries were cleared before the change.
            QVERIFY(!shell.log.entries.contains(u"model.refreshConnectedDisplays"_s));
        }
    }

    void screenWithoutIdentifierCountsZero()
    {
        // The screen without an id keeps its place in the signature as 0 and is not skipped,
        // giving {0, 42}.
        Shell shell(-1, {std::nullopt, 42});
        shell.launch();
        QCOMPARE(shell.delegate.lastScreenSignature(), (QList<quint32>{0, 42}));
    }

    void requestsGoToThePointersController_data()
    {
        QTest::addColumn<std::optional<int>>("pointerScreen");
        QTest::addColumn<int>("target");
        QTest::newRow("pointer on the second screen") << std::optional<int>(1) << 1;
        QTest::newRow("pointer outside every screen") << std::optional<int>() << 0;
    }

    void requestsGoToThePointersController()
    {
        QFETCH(std::optional<int>, pointerScreen);
        QFETCH(int, target);
        Shell shell(-2, {1, 2});
        // Set before the launch because the welcome is also sent to the pointer's controller. With
        // no pointer screen the target falls back to controller 0.
        shell.panels.pointerScreen = pointerScreen;
        shell.delegate.applicationDidFinishLaunching();
        QVERIFY(shell.log.entries.contains(u"panel%1.presentWelcome"_s.arg(target)));
        shell.log.clear();

        // Each request is logged by the fake first and then by the one panel that received it; the
        // exact comparison also proves that the other panel got nothing.
        shell.model.toggleSearch();
        shell.model.requestExpand(true);
        shell.agent.open();
        QCOMPARE(shell.log.entries,
                 (QStringList{u"model.toggleSearch"_s, u"panel%1.presentSearch"_s.arg(target), u"model.requestExpand"_s,
                              u"panel%1.expand"_s.arg(target), u"agent.open"_s, u"panel%1.presentAgent"_s.arg(target)}));

        // Dismissals go to every controller.
        shell.log.clear();
        // The search is open from the first toggle, so this second one closes it.
        shell.model.toggleSearch();
        shell.agent.dismiss();
        QCOMPARE(shell.log.entries,
                 (QStringList{u"model.toggleSearch"_s, u"panel0.dismissSearch"_s, u"panel1.dismissSearch"_s,
                              u"agent.dismiss"_s, u"panel0.dismissAgent"_s, u"panel1.dismissAgent"_s}));
    }

    void withoutScreensRequestsAreDropped()
    {
        Shell shell(-2, {});
        shell.delegate.applicationDidFinishLaunching();
        QVERIFY(shell.delegate.panelControllers().empty());
        // With no controller to present it, the welcome step is left out of the launch log
        // altogether.
        QVERIFY(!shell.delegate.launchLog().contains(u"welcome"_s));
        shell.log.clear();
        shell.model.toggleSearch();
        shell.model.requestExpand(std::nullopt);
        shell.agent.open();
        shell.model.onHoverBeamChange();
        // The three entries come from the fakes being asked. No panel call follows them, and the
        // hover beam callback, fired directly, leaves no entry.
        QCOMPARE(shell.log.entries, (QStringList{u"model.toggleSearch"_s, u"model.requestExpand"_s, u"agent.open"_s}));
    }

    void rebuildDismissesTheComposerFirst()
    {
        // Display -1 over two screens starts with one controller, so the later switch to -2 forces
        // a rebuild while the composer is open.
        Shell shell(-1, {1, 2});
        shell.launch();
        shell.agent.composer = true;
        shell.model.display = -2;
        shell.model.onLayoutChange();
        // Only the first four entries are compared. The dismissal has to reach panel0 before it is
        // closed, as the rebuild then replaces that controller.
        QCOMPARE(shell.log.entries.mid(0, 4), (QStringList{u"agent.dismiss"_s, u"panel0.dismissAgent"_s,
                                                           u"panel0.closePanel"_s, u"model.refreshConnectedDisplays"_s}));
    }

    void callbacksReachEveryController()
    {
        Shell shell(-2, {1, 2});
        shell.launch();
        shell.model.onHoverBeamChange();
        shell.model.onPermissionRequestWillBegin();
        shell.model.onPermissionRequestDidEnd();
        shell.agent.onPresentationChange();
        // The hover beam lays the panels out without animation and the agent's presentation change
        // with it. A permission request hides the panels when it begins and shows them when it
        // ends.
        QCOMPARE(shell.log.entries,
                 (QStringList{u"panel0.refreshLayout"_s, u"panel1.refreshLayout"_s, u"panel0.hide"_s, u"panel1.hide"_s,
                              u"panel0.show"_s, u"panel1.show"_s, u"panel0.refreshLayout(animated)"_s,
                              u"panel1.refreshLayout(animated)"_s}));
    }

    void callbacksOutliveTheDelegateHarmlessly()
    {
        // Built by hand instead of through Shell, so that the delegate can be destroyed in an
        // inner scope while the model and agent that hold its callbacks live on.
        ShellLog log;
        FakeShellModel model(log);
        FakeShellAgent agent(log);
        FakePanelControllerFactory panels(log);
        FakeScreenList screens;
        screens.ids = {1};
        FakeDashboard dashboard(log);
        {
            AppDelegate delegate(model, agent, panels, screens, dashboard);
            delegate.applicationDidFinishLaunching();
        }
        // Cleared after the delegate is gone, so that anything logged by the launch or the
        // teardown does not count against the callbacks below.
        log.clear();
        model.onLayoutChange();
        model.onOpenDashboard();
        model.onExpandCommandRequested(true);
        agent.onOpen();
        QVERIFY(log.entries.isEmpty());
    }

    void deepLinks_data()
    {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QStringList>("calls");
        // The log names only the call, and toggle, next and previous all read model.send here.
        // Which command was sent is checked in deepLinkCommandsReachThePlayer.
        QTest::newRow("toggle") << QStringList{u"corvane://toggle"_s} << QStringList{u"model.send"_s};
        QTest::newRow("host in capitals") << QStringList{u"corvane://TOGGLE"_s} << QStringList{u"model.send"_s};
        QTest::newRow("focus") << QStringList{u"corvane://focus"_s} << QStringList{u"model.toggleFocus"_s};
        QTest::newRow("open") << QStringList{u"corvane://open"_s} << QStringList{u"dashboard.front"_s};
        QTest::newRow("no host") << QStringList{u"corvane:"_s} << QStringList{u"dashboard.front"_s};
        QTest::newRow("unknown host") << QStringList{u"corvane://weather"_s} << QStringList{u"dashboard.front"_s};
        // QUrl splits this into host "next", path "/elsewhere" and query "x=1"; the host alone
        // picks the command.
        QTest::newRow("path and query not read")
            << QStringList{u"corvane://next/elsewhere?x=1"_s} << QStringList{u"model.send"_s};
        QTest::newRow("several, in order")
            << QStringList{u"corvane://focus"_s, u"corvane://open"_s, u"corvane://previous"_s}
            << QStringList{u"model.toggleFocus"_s, u"dashboard.front"_s, u"model.send"_s};
    }

    void deepLinks()
    {
        QFETCH(QStringList, links);
        QFETCH(QStringList, calls);
        Shell shell;
        shell.launch();
        QList<QUrl> urls;
        for (const QString &link : links)
            urls.append(QUrl(link));
        shell.delegate.openUrls(urls);
        QCOMPARE(shell.log.entries, calls);
    }

    void deepLinkCommandsReachThePlayer()
    {
        Shell shell;
        shell.launch();
        shell.delegate.openUrls({QUrl(u"corvane://toggle"_s), QUrl(u"corvane://previous"_s), QUrl(u"corvane://Next"_s)});
        QCOMPARE(shell.model.sent, (QList<PlayerCommand>{{PlayerCommand::Toggle{}}, {PlayerCommand::Previous{}},
                                                         {PlayerCommand::Next{}}}));
    }

    void reopenBringsTheDashboardWithItsStartupId()
    {
        Shell shell;
        shell.launch();
        shell.delegate.applicationShouldHandleReopen("launcher-1_TIME42");
        QCOMPARE(shell.log.entries, QStringList{u"dashboard.front"_s});
        QCOMPARE(shell.dashboard.lastStartupId, QByteArray("launcher-1_TIME42"));
    }

    void hotKeysFollowTheShortcuts()
    {
        Shell shell;
        shell.launch();
        QCOMPARE(shell.delegate.hotKey()->keyCode(), KeyCombo::defaultToggle.keyCode);
        QCOMPARE(shell.delegate.searchHotKey()->modifiers(), KeyCombo::defaultSearch.modifiers);

        shell.delegate.hotKey()->trigger();
        QCOMPARE(shell.model.sent, (QList<PlayerCommand>{{PlayerCommand::Toggle{}}}));
        shell.delegate.searchHotKey()->trigger();
        // Looks for the entry instead of comparing the whole log, which also holds what the toggle
        // hot key and the model logged before it.
        QVERIFY(shell.log.entries.contains(u"panel0.presentSearch"_s));

        // Changing either shortcut registers both again.
        const GlobalHotKey *oldSearch = shell.delegate.searchHotKey();
        shell.model.toggleShortcut = KeyCombo{12, KeyCombo::commandBit | KeyCombo::optionBit};
        // Assigning the shortcut does not register it; the delegate reads the new combination when
        // this callback fires.
        shell.model.onHotKeyChange();
        QCOMPARE(shell.delegate.hotKey()->keyCode(), 12u);
        QCOMPARE(shell.delegate.hotKey()->modifiers(), KeyCombo::commandBit | KeyCombo::optionBit);
        // The search shortcut itself did not change, yet its hot key is a new object, so a pointer
        // to a hot key must not be kept across a shortcut change.
        QVERIFY(shell.delegate.searchHotKey() != oldSearch);
    }

    void terminationStopsTheAgent()
    {
        Shell shell;
        shell.launch();
        shell.agent.running = true;
        shell.delegate.applicationWillTerminate();
        // The launch installed the hold-tab, and termination has to take it out again as well as
        // cancel the running agent.
        QVERIFY(!shell.delegate.agentHoldTab()->isInstalled());
        QCOMPARE(shell.agent.status, u"Stopped. Completed actions were not undone."_s);
        QCOMPARE(shell.log.entries, QStringList{u"agent.cancel"_s});
    }

    void popupElevation_data()
    {
        QTest::addColumn<bool>("panel");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<bool>("raised");
        // A window is raised when it is a panel or when its name holds one of the known words,
        // matched with case. Two things overrule that: belonging to the notch panel's own windows,
        // and having no window number.
        QTest::newRow("dialog") << true << u"QQuickWindowQmlImpl"_s << qint64(50) << true;
        QTest::newRow("alert by name") << false << u"QuitAlert_QMLTYPE_3"_s << qint64(51) << true;
        QTest::newRow("sharing picker by name") << false << u"SharingPicker"_s << qint64(52) << true;
        QTest::newRow("popover by name") << false << u"CalendarPopover"_s << qint64(53) << true;
        QTest::newRow("lower-case name is not one") << false << u"somealert"_s << qint64(54) << false;
        QTest::newRow("ordinary window") << false << u"QQuickWindowQmlImpl"_s << qint64(55) << false;
        QTest::newRow("one of the panel's own windows") << true << u"NotchPanel"_s << qint64(7) << false;
        QTest::newRow("no window number") << true << u"Alert"_s << qint64(0) << false;
    }

    void popupElevation()
    {
        QFETCH(bool, panel);
        QFETCH(QString, name);
        QFETCH(qint64, number);
        QFETCH(bool, raised);
        Shell shell;
        shell.launch();
        auto *controller = static_cast<FakePanelController *>(shell.controllers().constFirst());
        // Makes 7 and 8 the panel's own window numbers. The row with number 7 is a panel too, but
        // must keep its level because of this list.
        controller->windows = {7, 8};
        controller->frame = QRect(760, 0, 400, 40);

        FakeShellWindow window;
        window.panel = panel;
        window.name = name;
        window.windowNumber = number;
        window.windowLevel = 3;
        // Overlaps the panel's frame: the panel covers x 760 to 1160 and y 0 to 40, the window x
        // 700 to 1200 from y 20 down, so they share a strip 20 high. Without an overlap the panel
        // would not be hidden.
        window.windowFrame = QRect(700, 20, 500, 300);

        shell.delegate.windowDidBecomeKey(&window);
        QCOMPARE(window.windowLevel, raised ? AppDelegate::raisedPopupLevel : 3);
        QCOMPARE(shell.delegate.raisedPopupLevels().contains(number), raised);
        // The panels under a raised popup step aside.
        QCOMPARE(controller->hidden, raised);

        // Key again while raised: the first recorded level is kept.
        shell.delegate.windowDidBecomeKey(&window);
        shell.delegate.windowDidResignKey(&window);
        // Had the second key event recorded the level anew, it would have stored the raised one
        // and the window would stay up there. Getting 3 back shows that the first record survived.
        QCOMPARE(window.windowLevel, 3);
        QVERIFY(shell.delegate.raisedPopupLevels().isEmpty());
        QVERIFY(!controller->hidden);
    }

    void closingARaisedPopupForgetsItsLevel()
    {
        Shell shell;
        shell.launch();
        FakeShellWindow window;
        window.panel = true;
        window.windowNumber = 60;
        window.windowLevel = 0;
        shell.delegate.windowDidBecomeKey(&window);
        // The literal pins the value of raisedPopupLevel, which the test above compares only by
        // name.
        QCOMPARE(window.windowLevel, 27);
        shell.delegate.windowWillClose(&window);
        QVERIFY(shell.delegate.raisedPopupLevels().isEmpty());
        // Closing drops the record without putting the old level 0 back, unlike resigning key,
        // which restores it.
        QCOMPARE(window.windowLevel, 27);
        // A popup that does not overlap the panel leaves it alone.
        QVERIFY(!shell.log.entries.contains(u"panel0.hide"_s));
    }
};

} // namespace AppDelegateTest

// The macro supplies main, with the application object made before the tests run. The moc output
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(AppDelegateTest::tst_AppDelegate)
#include "tst_AppDelegate.moc"
