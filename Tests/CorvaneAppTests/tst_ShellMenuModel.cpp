/*
 * Checks the menus in both directions: state set on a fake model has to show in the titles,
 * symbols and enabled flags of the tray and main menus, and an item id given to trigger() has to
 * come back as calls on the fakes. The fakes write those calls to one ShellLog, so their order can
 * be compared too. Tests build a fresh set of objects each time, so no state carries over between
 * rows.
 */
#include "Corvane/App/ShellMenuModel.h"

#include "FakeShell.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ShellMenuModelTest {

namespace {

// Gives a pointer into the list, valid while the list lives unchanged, or null when no item has
// the id. Tests dereference it at once, so an id they name has to exist.
const ShellMenuItem *find(const QList<ShellMenuItem> &items, const QString &id)
{
    for (const ShellMenuItem &item : items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

const ShellMenuItem *findIn(const QList<ShellMenu> &menus, const QString &id)
{
    for (const ShellMenu &menu : menus) {
        if (const ShellMenuItem *item = find(menu.items, id))
            return item;
    }
    return nullptr;
}

// Turns a separator into a dash, so that comparing the lists also checks where the separators
// stand.
QStringList titles(const QList<ShellMenuItem> &items)
{
    QStringList list;
    for (const ShellMenuItem &item : items)
        list.append(item.kind == ShellMenuItem::Kind::separator ? u"—"_s : item.title);
    return list;
}

MediaSnapshot playing(QString title, QString artist, bool isPlaying)
{
    MediaSnapshot media;
    media.source = PlayerSource::browser;
    media.title = std::move(title);
    media.artist = std::move(artist);
    media.isPlaying = isPlaying;
    return media;
}

// The order of the members matters: the fakes refer to the log and the menu model to both fakes,
// so each is made before its users and destroyed after them.
struct Menus {
    ShellLog log;
    FakeShellModel model{log};
    FakeShellAgent agent{log};
    ShellMenuModel menus{model, agent};
};

} // namespace

class tst_ShellMenuModel : public QObject
{
    Q_OBJECT

private slots:
    void trayMenuPerState_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<MediaSnapshot>("media");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("keyboardLocked");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("playbackEnabled");

        QTest::newRow("nothing playing, compact, idle")
            << false << MediaSnapshot{} << false << false
            << QStringList{u"Expand Notch"_s, u"Open Dashboard"_s, u"Computer Agent"_s, u"Nothing playing"_s, u"Play"_s,
                           u"Next Track"_s, u"Previous Track"_s, u"Start Focus"_s, u"Refresh"_s, u"—"_s,
                           u"Lock Keyboard"_s, u"—"_s, u"Quit Corvane"_s}
            << false;
        // The titles name what a click would do next, not the present state: an expanded notch
        // offers Compact, a locked keyboard offers Unlock.
        QTest::newRow("playing, expanded, focusing, keyboard locked")
            << true << playing(u"Blue"_s, u"Joni"_s, true) << true << true
            << QStringList{u"Compact Notch"_s, u"Open Dashboard"_s, u"Computer Agent"_s, u"Blue · Joni"_s, u"Pause"_s,
                           u"Next Track"_s, u"Previous Track"_s, u"Stop Focus"_s, u"Refresh"_s, u"—"_s,
                           u"Unlock Keyboard"_s, u"—"_s, u"Quit Corvane"_s}
            << true;
        // An empty title is enough to lose the song line and disable the playback items, while
        // isPlaying still decides between Play and Pause; so a disabled Pause stands below Nothing
        // playing.
        QTest::newRow("a player with an empty title counts as nothing")
            << false << playing(QString(), u"Joni"_s, true) << false << false
            << QStringList{u"Expand Notch"_s, u"Open Dashboard"_s, u"Computer Agent"_s, u"Nothing playing"_s, u"Pause"_s,
                           u"Next Track"_s, u"Previous Track"_s, u"Start Focus"_s, u"Refresh"_s, u"—"_s,
                           u"Lock Keyboard"_s, u"—"_s, u"Quit Corvane"_s}
            << false;
    }

    void trayMenuPerState()
    {
        QFETCH(bool, expanded);
        QFETCH(MediaSnapshot, media);
        QFETCH(bool, focus);
        QFETCH(bool, keyboardLocked);
        QFETCH(QStringList, expected);
        QFETCH(bool, playbackEnabled);
        Menus shell;
        shell.model.expanded = expanded;
        shell.model.currentMedia = media;
        // An end time of now is as good as a later one: the menu is expected to offer Stop Focus
        // whenever a time is set, even one that has just passed.
        shell.model.focusEndsAt = focus ? std::optional(QDateTime::currentDateTimeUtc()) : std::nullopt;
        shell.model.keyboardLocked = keyboardLocked;

        const QList<ShellMenuItem> tray = shell.menus.trayMenu();
        QCOMPARE(titles(tray), expected);
        for (const QString &id : {u"tray.playPause"_s, u"tray.next"_s, u"tray.previous"_s})
            QCOMPARE(find(tray, id)->enabled, playbackEnabled);
        QCOMPARE(find(tray, u"tray.expand"_s)->symbol, expanded ? u"chevron.up"_s : u"chevron.down"_s);
        QCOMPARE(find(tray, u"tray.keyboardLock"_s)->symbol, keyboardLocked ? u"lock.open"_s : u"lock"_s);
        QVERIFY(find(tray, u"tray.quit"_s)->destructive);

        // The Playback menu stays enabled whatever plays.
        const QList<ShellMenu> main = shell.menus.mainMenus();
        for (const QString &id : {u"playback.previous"_s, u"playback.playPause"_s, u"playback.next"_s})
            QVERIFY(findIn(main, id)->enabled);
        // The main menu's Next is sent in each row, the tray's just when it is enabled. With Blue
        // playing both get through and two commands are sent; with nothing playing the tray's
        // trigger returns false and one is sent.
        QVERIFY(shell.menus.trigger(u"playback.next"_s));
        QCOMPARE(shell.menus.trigger(u"tray.next"_s), playbackEnabled);
        QCOMPARE(shell.model.sent.size(), playbackEnabled ? 2 : 1);
    }

    void mainMenusAndTheirKeys()
    {
        Menus shell;
        const QList<ShellMenu> menus = shell.menus.mainMenus();
        QStringList menuTitles;
        for (const ShellMenu &menu : menus)
            menuTitles.append(menu.title);
        // No File menu: there is nothing to make.
        QCOMPARE(menuTitles, (QStringList{u"Corvane"_s, u"Notch"_s, u"Playback"_s, u"Lyrics"_s, u"Extensions"_s}));
        // QCOMPARE leaves the test when it fails, so the indexes 0 and 3 below are reached just
        // when the five menus above are there in that order.
        QCOMPARE(titles(menus[0].items), (QStringList{u"Expand Notch"_s, u"—"_s, u"Check for Updates…"_s,
                                                      u"Settings…"_s, u"—"_s, u"Quit Corvane"_s}));
        // Floating lyrics start out on and the menu bar lyric off, hence Hide beside Show. The
        // minus in Later is the character U+2212, not a hyphen, and has to match exactly.
        QCOMPARE(titles(menus[3].items),
                 (QStringList{u"Hide Floating Lyrics"_s, u"Show Lyric in Menu Bar"_s, u"Lock Floating Lyrics"_s, u"—"_s,
                              u"Lyrics Earlier (+0.5s)"_s, u"Lyrics Later (\u22120.5s)"_s, u"Reset Timing Offset"_s}));

        // PortableText spells a shortcut alike in each locale and on each platform, which keeps
        // the expected strings fixed.
        const auto keys = [&](const QString &id) { return findIn(menus, id)->shortcut.toString(QKeySequence::PortableText); };
        QCOMPARE(keys(u"app.expand"_s), u"Ctrl+,"_s);
        QCOMPARE(keys(u"app.settings"_s), u"Ctrl+;"_s);
        QCOMPARE(keys(u"app.quit"_s), u"Ctrl+Q"_s);
        QCOMPARE(keys(u"notch.expand"_s), u"Ctrl+Shift+N"_s);
        QCOMPARE(keys(u"notch.overview"_s), u"Ctrl+1"_s);
        QCOMPARE(keys(u"notch.settings"_s), u"Ctrl+5"_s);
        QCOMPARE(keys(u"playback.previous"_s), u"Ctrl+Shift+Left"_s);
        QCOMPARE(keys(u"playback.next"_s), u"Ctrl+Shift+Right"_s);
        QCOMPARE(keys(u"lyrics.floating"_s), u"Ctrl+Shift+L"_s);
        QCOMPARE(keys(u"extensions.refresh"_s), u"Ctrl+R"_s);
        QCOMPARE(keys(u"extensions.addLink"_s), u"Ctrl+Shift+C"_s);
        QCOMPARE(keys(u"extensions.focus"_s), u"Ctrl+Shift+F"_s);
        QCOMPARE(findIn(menus, u"notch.workspace"_s)->title, u"Studio"_s);
        QCOMPARE(findIn(menus, u"notch.workspace"_s)->symbol, symbol(DashboardSection::workspace));
    }

    // The calls column holds the whole log expected from one trigger, in order. In the lyrics rows
    // 0 and 1 stand for off and on, the opposite of what the fake model starts with.
    void actions_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("Ctrl+, toggles the notch") << u"app.expand"_s << QStringList{u"model.requestExpand"_s};
        QTest::newRow("Settings… opens the Dashboard's settings")
            << u"app.settings"_s << QStringList{u"model.openDashboard(Settings)"_s};
        QTest::newRow("check for updates shows the Dashboard first")
            << u"app.checkForUpdates"_s << QStringList{u"model.openDashboard(Settings)"_s, u"model.checkForUpdates(1)"_s};
        QTest::newRow("Studio") << u"notch.workspace"_s << QStringList{u"model.openDashboard(Studio)"_s};
        QTest::newRow("open Dashboard") << u"tray.dashboard"_s << QStringList{u"model.openDashboard(Overview)"_s};
        // A new fake model shows no agent module, so the item leads to Settings;
        // agentItemOpensTheComposerWhenItsModuleIsOn() covers the other branch.
        QTest::newRow("agent module off: its settings")
            << u"tray.agent"_s << QStringList{u"model.openDashboard(Settings)"_s};
        QTest::newRow("focus") << u"extensions.focus"_s << QStringList{u"model.toggleFocus"_s};
        QTest::newRow("keyboard lock") << u"tray.keyboardLock"_s << QStringList{u"model.toggleKeyboardLock"_s};
        QTest::newRow("refresh") << u"tray.refresh"_s << QStringList{u"model.refreshAll"_s};
        QTest::newRow("link from clipboard") << u"extensions.addLink"_s << QStringList{u"model.addShortcutFromClipboard"_s};
        QTest::newRow("floating lyrics off") << u"lyrics.floating"_s << QStringList{u"model.setFloatingLyricsEnabled(0)"_s};
        QTest::newRow("lyric in menu bar on") << u"lyrics.menuBar"_s << QStringList{u"model.setMenuBarLyricsEnabled(1)"_s};
        QTest::newRow("lock floating lyrics") << u"lyrics.lock"_s << QStringList{u"model.setFloatingLyricsLocked(1)"_s};
        QTest::newRow("a separator does nothing") << QString() << QStringList{};
        QTest::newRow("an unknown id does nothing") << u"app.newDocument"_s << QStringList{};
    }

    void actions()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, calls);
        Menus shell;
        // One column serves both checks: trigger() has to return true exactly for the rows that
        // expect calls, and false with an empty log for the others.
        QCOMPARE(shell.menus.trigger(id), !calls.isEmpty());
        QCOMPARE(shell.log.entries, calls);
    }

    void agentItemOpensTheComposerWhenItsModuleIsOn()
    {
        Menus shell;
        shell.model.visibleModules = {ModuleID::computerAgent};
        QVERIFY(shell.menus.trigger(u"tray.agent"_s));
        QCOMPARE(shell.log.entries, QStringList{u"agent.open"_s});
        QVERIFY(shell.agent.composer);
    }

    // Earlier adds half a second, twice making 1.0; the reset brings 0.0, so Later then gives
    // -0.5. Halves are exact in binary, so no rounding creeps into the sums.
    void lyricsOffsetNudgesAndResets()
    {
        Menus shell;
        QVERIFY(shell.menus.trigger(u"lyrics.earlier"_s));
        QVERIFY(shell.menus.trigger(u"lyrics.earlier"_s));
        QCOMPARE(shell.model.lyricsOffset, 1.0);
        QVERIFY(shell.menus.trigger(u"lyrics.reset"_s));
        QCOMPARE(shell.model.lyricsOffset, 0.0);
        QVERIFY(shell.menus.trigger(u"lyrics.later"_s));
        QCOMPARE(shell.model.lyricsOffset, -0.5);
    }

    // Both ids have to raise the signal, two in all; ending the process is left to whoever
    // listens, so the test runs on after them.
    void quitIsToldToTheApplication()
    {
        Menus shell;
        QSignalSpy quit(&shell.menus, &ShellMenuModel::quitRequested);
        QVERIFY(shell.menus.trigger(u"tray.quit"_s));
        QVERIFY(shell.menus.trigger(u"app.quit"_s));
        QCOMPARE(quit.size(), 2);
    }

    // The changed signal is expected when the menus differ, not on each change of the model:
    // expanding makes the count one, the new song two, and a move to position 42 leaves it at two.
    void menusFollowTheModel()
    {
        Menus shell;
        QSignalSpy changed(&shell.menus, &ShellMenuModel::changed);
        shell.model.expanded = true;
        shell.model.changeObservedState();
        QCOMPARE(changed.size(), 1);
        // A new playback position shows nowhere: the menus stay as they are.
        MediaSnapshot media = playing(u"Blue"_s, u"Joni"_s, true);
        shell.model.currentMedia = media;
        shell.model.changeObservedState();
        QCOMPARE(changed.size(), 2);
        media.position = 42;
        shell.model.currentMedia = media;
        shell.model.changeObservedState();
        QCOMPARE(changed.size(), 2);
        // For QML the shortcut is text rather than a key sequence. The first title reads Compact
        // Notch because expanded was set at the start of this test.
        const QList<DashboardMenu> menus = shell.menus.mainMenusForQml();
        const DashboardMenuEntry first = menus.first().items.first();
        QCOMPARE(first.title, u"Compact Notch"_s);
        QCOMPARE(first.shortcut, u"Ctrl+,"_s);
        QCOMPARE(first.kind, DashboardMenuEntryKind::Action);
    }
};

} // namespace ShellMenuModelTest

QTEST_MAIN(ShellMenuModelTest::tst_ShellMenuModel)
#include "tst_ShellMenuModel.moc"
