#include "Corvane/App/AppDelegate.h"
#include "Corvane/App/AppModelShell.h"
#include "Corvane/App/ShellMenuModel.h"
#include "Corvane/App/ShellTray.h"
#include "CorvaneFeatures/Clipboard/ClipboardFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/Focus/FocusFeature.h"
#include "CorvaneFeatures/KeyboardLock/KeyboardLockFeature.h"
#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsFeature.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"

#include "FakeShell.h"
#include "ModelUnderTest.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/Onboarding/OnboardingFeature.h"
#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "CorvaneModels/App/AppVersion.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

using namespace Qt::StringLiterals;

namespace ShellCommandsOnModelTest {

namespace {

/// A keyboard that can always be taken, as on an X11 session.
class FreeKeyboard final : public KeyboardGrab
{
public:
    [[nodiscard]] bool isSupported() const override { return true; }
    bool grab(Duration) override { return held = true; }
    void release() override { held = false; }

    bool held = false;
};

/// The shell as the application makes it over a model on fakes: its menus, the tray built from
/// them, and the delegate that runs the launch.
struct ShellOnModel {
    FreeKeyboard *keyboard = nullptr;
    ModelUnderTest test;
    AbstractAppModel &model = *test.model;
    AppModelShell shell{model};
    ShellMenuModel menus{shell, shell};
    ShellTray tray{menus};

    explicit ShellOnModel(const std::function<void(SettingsStore &)> &settings = {})
        : test([this, &settings](FakeAppModelFactory &factory) {
              auto grab = std::make_unique<FreeKeyboard>();
              keyboard = grab.get();
              factory.keyboardGrab = std::move(grab);
              enableModules(factory.defaults(), {u"clock"_s, u"clipboard"_s, u"keyboardLock"_s});
              if (settings)
                  settings(factory.defaults());
          })
    {
        test.settleAndForget();
        tray.show();
    }

    /// The tray menu's action titled `title`; null when it has none.
    [[nodiscard]] QAction *trayAction(const QString &title) const
    {
        const QList<QAction *> actions = tray.menu()->actions();
        for (QAction *action : actions) {
            if (action->text() == title)
                return action;
        }
        return nullptr;
    }
};

} // namespace

/// The shell's commands on the real model, chosen where the running application offers them:
/// the tray's keyboard lock and focus timer, the menu bar's link from the clipboard and its lyrics timing, and
/// What's New at launch.
class tst_ShellCommandsOnModel : public QObject
{
    Q_OBJECT

private slots:
    void trayLocksAndUnlocksTheKeyboard();
    void trayStartsAndStopsFocus();
    void menuAddsTheLinkOnTheClipboard_data();
    void menuAddsTheLinkOnTheClipboard();
    void launchOpensWhatsNewOncePerVersion_data();
    void launchOpensWhatsNewOncePerVersion();
    void lyricsTimingFromTheMenuIsStoredAndShown();

private:
    // The tray's menu is a widget: the test makes its own QApplication, first of its members.
    static inline int s_argc = 1;
    static inline char s_name[] = "tst_ShellCommandsOnModel";
    static inline char *s_argv[] = {s_name, nullptr};
    QApplication m_application{s_argc, s_argv};
};

void tst_ShellCommandsOnModel::trayLocksAndUnlocksTheKeyboard()
{
    ShellOnModel shell;
    KeyboardLockFeature &keyboardLock = *shell.model.keyboardLock();
    keyboardLock.setKeyboardLockDuration(30);

    QAction *lock = shell.trayAction(u"Lock Keyboard"_s);
    QVERIFY(lock);
    lock->trigger();
    QVERIFY(keyboardLock.state()->isKeyboardLocked());
    QVERIFY(shell.keyboard->held);
    QCOMPARE(keyboardLock.state()->keyboardLockRemaining(), 30.0);

    // The menu follows: the same row now lets go.
    QTRY_VERIFY(shell.trayAction(u"Unlock Keyboard"_s));
    shell.trayAction(u"Unlock Keyboard"_s)->trigger();
    QVERIFY(!keyboardLock.state()->isKeyboardLocked());
    QVERIFY(!shell.keyboard->held);
    QTRY_VERIFY(shell.trayAction(u"Lock Keyboard"_s));
}

void tst_ShellCommandsOnModel::trayStartsAndStopsFocus()
{
    ShellOnModel shell;
    const FocusState &focus = *shell.model.focusTimer()->state();

    QAction *start = shell.trayAction(u"Start Focus"_s);
    QVERIFY(start);
    start->trigger();
    QCOMPARE(focus.focusEnd(), std::optional(shell.model.now().addSecs(1500)));

    // The menu follows: the same row now stops it, as the menu bar's row and the deep link do.
    QTRY_VERIFY(shell.trayAction(u"Stop Focus"_s));
    shell.trayAction(u"Stop Focus"_s)->trigger();
    QCOMPARE(focus.focusEnd(), std::nullopt);
    QTRY_VERIFY(shell.trayAction(u"Start Focus"_s));
    QVERIFY(shell.menus.trigger(u"extensions.focus"_s));
    QVERIFY(focus.focusEnd());
}

void tst_ShellCommandsOnModel::menuAddsTheLinkOnTheClipboard_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("shortcuts");
    QTest::addColumn<bool>("told");

    QTest::newRow("a web address") << u"https://example.org/notes"_s << QStringList{u"https://example.org/notes"_s}
                                   << false;
    QTest::newRow("an address without its scheme")
        << u"example.org"_s << QStringList{u"https://example.org"_s} << false;
    QTest::newRow("plain words") << u"buy oat milk"_s << QStringList() << true;
    QTest::newRow("nothing") << QString() << QStringList() << true;
}

void tst_ShellCommandsOnModel::menuAddsTheLinkOnTheClipboard()
{
    QFETCH(QString, clipboard);
    QFETCH(QStringList, shortcuts);
    QFETCH(bool, told);

    ShellOnModel shell;
    QGuiApplication::clipboard()->setText(clipboard);

    // The Dashboard window hands its menu bar's choice to the menus by the item's id.
    QVERIFY(shell.menus.trigger(u"extensions.addLink"_s));

    QStringList added;
    for (const QUrl &url : shell.model.linkShortcuts()->state()->shortcuts())
        added.append(url.toString());
    QCOMPARE(added, shortcuts);
    QCOMPARE(shell.model.dashboardNavigation()->state()->workspaceMessage().has_value(), told);
    // Chosen from a menu, the refusal is shown where the user looks, not only on the Extensions page.
    const std::optional<SystemEvent> banner = shell.model.systemBanners()->state()->systemEvent();
    QCOMPARE(banner.has_value(), told);
    if (told) {
        QCOMPARE(banner->title, u"No link added"_s);
        QCOMPARE(banner->detail, u"Copy a link first — the clipboard holds no URL."_s);
    }
}

void tst_ShellCommandsOnModel::lyricsTimingFromTheMenuIsStoredAndShown()
{
    ShellOnModel shell;
    LyricsFeature &lyrics = *shell.model.lyrics();
    int presentations = 0;
    QObject::connect(&lyrics, &LyricsFeature::presentationChanged, [&presentations] { ++presentations; });

    // Each step is stored, so the next launch keeps it, and the lyrics windows apply it at once.
    QVERIFY(shell.menus.trigger(u"lyrics.earlier"_s));
    QVERIFY(shell.menus.trigger(u"lyrics.earlier"_s));
    QVERIFY(shell.menus.trigger(u"lyrics.later"_s));
    QCOMPARE(lyrics.state()->lyricsOffset(), 0.5);
    QCOMPARE(shell.model.defaults().value(u"lyricsOffset"_s), std::optional<QVariant>(0.5));
    QCOMPARE(presentations, 3);
    QVERIFY(shell.menus.trigger(u"lyrics.reset"_s));
    QCOMPARE(lyrics.state()->lyricsOffset(), 0.0);
    QCOMPARE(shell.model.defaults().value(u"lyricsOffset"_s), std::optional<QVariant>(0.0));
    QCOMPARE(presentations, 4);
}

void tst_ShellCommandsOnModel::launchOpensWhatsNewOncePerVersion_data()
{
    QTest::addColumn<bool>("onboarded");
    QTest::addColumn<QString>("lastSeen");
    QTest::addColumn<bool>("whatsNew");
    QTest::addColumn<bool>("onboarding");

    QTest::newRow("an update after onboarding") << true << u"1.0.0"_s << true << false;
    QTest::newRow("this version's notes seen") << true << QString(AppVersion::marketing) << false << false;
    QTest::newRow("first start: onboarding instead") << false << QString() << false << true;
}

void tst_ShellCommandsOnModel::launchOpensWhatsNewOncePerVersion()
{
    QFETCH(bool, onboarded);
    QFETCH(QString, lastSeen);
    QFETCH(bool, whatsNew);
    QFETCH(bool, onboarding);

    ShellOnModel shell([&](SettingsStore &defaults) {
        defaults.set(u"onboardingCompleted"_s, onboarded);
        if (!lastSeen.isEmpty())
            defaults.set(u"lastSeenWhatsNewVersion"_s, lastSeen);
    });
    ShellLog log;
    FakePanelControllerFactory panels(log);
    FakeScreenList screens;
    screens.ids = {101};
    FakeDashboard dashboard(log);
    GlobalKeyLayer keyless;
    AppDelegate delegate(shell.shell, shell.shell, panels, screens, dashboard);
    delegate.useKeyLayer(keyless);

    delegate.applicationDidFinishLaunching();

    QCOMPARE(shell.model.onboarding()->state()->showWhatsNew(), whatsNew);
    QCOMPARE(shell.model.onboarding()->state()->showOnboarding(), onboarding);
}

} // namespace ShellCommandsOnModelTest

QTEST_APPLESS_MAIN(ShellCommandsOnModelTest::tst_ShellCommandsOnModel)
#include "tst_ShellCommandsOnModel.moc"
