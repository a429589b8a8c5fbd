/*
 * Builds the tray menu and the Dashboard's main menus from the shell model's current state, anew
 * on each request, so no menu is stored. What is kept is a list of the texts, symbols and enabled
 * flags last shown; when the model reports a change, that list is computed again and changed() is
 * emitted only if it differs. Listeners then fetch the menus once more. QML gets a copy without
 * the actions and sends back an entry's id, which trigger() looks up in freshly built menus.
 */
#include "ShellMenuModel.h"

#include "ShellAgent.h"
#include "ShellModel.h"

#include <QtCore/QPointer>


using namespace Qt::StringLiterals;

namespace {

// Kind and enabled keep their defaults, so the result is an enabled action; callers change the
// flags afterwards where needed.
ShellMenuItem item(QString id, QString title, QString symbol, std::function<void()> action,
                   QKeySequence shortcut = {})
{
    ShellMenuItem entry;
    entry.id = std::move(id);
    entry.title = std::move(title);
    entry.symbol = std::move(symbol);
    entry.shortcut = std::move(shortcut);
    entry.action = std::move(action);
    return entry;
}

// It has neither id nor action, and trigger() skips it by its kind.
ShellMenuItem separator()
{
    ShellMenuItem entry;
    entry.kind = ShellMenuItem::Kind::separator;
    return entry;
}

// Command becomes Ctrl on this desktop.
QKeySequence ctrl(int key)
{
    return QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(key)));
}

QKeySequence ctrlShift(int key)
{
    return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key(key)));
}

DashboardMenuEntryKind::Kind entryKind(ShellMenuItem::Kind kind)
{
    switch (kind) {
    case ShellMenuItem::Kind::action:
        return DashboardMenuEntryKind::Action;
    case ShellMenuItem::Kind::separator:
        return DashboardMenuEntryKind::Separator;
    case ShellMenuItem::Kind::header:
        return DashboardMenuEntryKind::Header;
    }
    // Reached only by a value outside the enumeration; leaving out a default case lets the
    // compiler warn when a new kind is not handled.
    return DashboardMenuEntryKind::Action;
}

} // namespace

ShellMenuModel::ShellMenuModel(ShellModel &model, ShellAgent &agent, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_agent(agent)
{
    // Filled before the connection is made, so the first report is compared with the real starting
    // state and not with an empty list.
    m_shown = shownState();
    // The now-playing snapshot changes with every position update: only a change that
    // shows in a menu rebuilds them.
    connect(&model, &ShellModel::observedStateChanged, this, [this] {
        QStringList shown = shownState();
        if (shown == m_shown)
            return;
        // Stored before the signal goes out, so a listener that causes another report is compared
        // with the new state.
        m_shown = std::move(shown);
        Q_EMIT changed();
    });
}

// A paused track gives the tray entry "Play|play.fill|1", and starting it gives
// "Pause|pause.fill|1", so the lists differ. A state that shows in a menu must reach the title,
// symbol or enabled flag to cause a rebuild; ids and shortcuts are not compared.
QStringList ShellMenuModel::shownState() const
{
    QStringList shown;
    const auto add = [&shown](const QList<ShellMenuItem> &items) {
        for (const ShellMenuItem &entry : items)
            shown.append(entry.title + u'|' + entry.symbol + (entry.enabled ? u"|1"_s : u"|0"_s));
    };
    add(trayMenu());
    for (const ShellMenu &menu : mainMenus())
        add(menu.items);
    return shown;
}

QString ShellMenuModel::nowPlayingLine() const
{
    const MediaSnapshot media = m_model.media();
    if (!media.isAvailable())
        return tr("Nothing playing");
    return media.title + u" · "_s + media.artist;
}

// Used for three entries (tray, application and notch menu) that differ only in id and shortcut.
// The lambda captures the shell model and not this object, so the action needs only the shell
// model to be alive.
ShellMenuItem ShellMenuModel::expandItem(const QString &id, const QKeySequence &shortcut) const
{
    const bool expanded = m_model.isExpanded();
    return item(id, expanded ? tr("Compact Notch") : tr("Expand Notch"), expanded ? u"chevron.up"_s : u"chevron.down"_s,
                [&model = m_model] { model.requestExpand(std::nullopt); }, shortcut);
}

ShellMenuItem ShellMenuModel::focusItem(const QString &id, const QKeySequence &shortcut) const
{
    // Only the title depends on the state at build time; the action asks the model to toggle, so a
    // menu left open while Focus ends still acts on the current state.
    return item(id, m_model.focusEnd() ? tr("Stop Focus") : tr("Start Focus"), u"timer"_s,
                [&model = m_model] { model.toggleFocus(); }, shortcut);
}

ShellMenuItem ShellMenuModel::keyboardLockItem(const QString &id) const
{
    const bool locked = m_model.isKeyboardLocked();
    return item(id, locked ? tr("Unlock Keyboard") : tr("Lock Keyboard"), locked ? u"lock.open"_s : u"lock"_s,
                [&model = m_model] { model.toggleKeyboardLock(); });
}

ShellMenuItem ShellMenuModel::quitItem(const QString &id, const QKeySequence &shortcut) const
{
    // Reading a menu changes nothing; choosing Quit only tells the listeners.
    QPointer<ShellMenuModel> self(const_cast<ShellMenuModel *>(this));
    // The item may outlive this object in a menu someone still holds; the guarded pointer then
    // makes Quit do nothing. The const_cast is needed because a const method cannot emit the
    // signal.
    ShellMenuItem quit = item(id, tr("Quit Corvane"), u"power"_s, [self] {
        if (self)
            Q_EMIT self->quitRequested();
    }, shortcut);
    quit.destructive = true;
    return quit;
}

QList<ShellMenuItem> ShellMenuModel::trayMenu() const
{
    ShellModel &model = m_model;
    const MediaSnapshot media = model.media();
    const bool available = media.isAvailable();

    QList<ShellMenuItem> items;
    items.append(expandItem(u"tray.expand"_s, {}));
    items.append(item(u"tray.dashboard"_s, tr("Open Dashboard"), u"rectangle.grid.2x2"_s,
                      [&model] { model.openDashboard(DashboardSection::overview); }));
    // Without the agent module the agent's settings are the place to start.
    items.append(item(u"tray.agent"_s, tr("Computer Agent"), u"sparkles"_s, [&model, &agent = m_agent] {
        if (model.isModuleVisible(ModuleID::computerAgent))
            agent.open();
        else
            model.openDashboard(DashboardSection::settings);
    }));

    ShellMenuItem header;
    header.kind = ShellMenuItem::Kind::header;
    header.id = u"tray.nowPlaying"_s;
    header.title = nowPlayingLine();
    // The flag affects only how the line is shown, since trigger() does not run a header.
    header.enabled = available;
    items.append(header);
    QList<ShellMenuItem> playback{
        item(u"tray.playPause"_s, media.isPlaying ? tr("Pause") : tr("Play"), media.isPlaying ? u"pause.fill"_s : u"play.fill"_s,
             [&model] { model.send({PlayerCommand::Toggle{}}); }),
        item(u"tray.next"_s, tr("Next Track"), u"forward.fill"_s, [&model] { model.send({PlayerCommand::Next{}}); }),
        item(u"tray.previous"_s, tr("Previous Track"), u"backward.fill"_s,
             [&model] { model.send({PlayerCommand::Previous{}}); }),
    };
    // With no media available the three entries stay in the menu but are disabled, and trigger()
    // refuses them as well. The entries of the main playback menu stay enabled in either case.
    for (ShellMenuItem &entry : playback) {
        entry.enabled = available;
        items.append(entry);
    }

    items.append(focusItem(u"tray.focus"_s, {}));
    items.append(item(u"tray.refresh"_s, tr("Refresh"), u"arrow.clockwise"_s, [&model] { model.refreshAll(); }));
    items.append(separator());
    items.append(keyboardLockItem(u"tray.keyboardLock"_s));
    items.append(separator());
    items.append(quitItem(u"tray.quit"_s, ctrl(Qt::Key_Q)));
    return items;
}

// Ids must be unique across these menus and the tray, since trigger() searches them all by id;
// hence the prefix per menu, as in "tray.quit" and "app.quit".
QList<ShellMenu> ShellMenuModel::mainMenus() const
{
    ShellModel &model = m_model;
    // The section is copied into the inner lambda, which runs long after openOn() has returned; a
    // reference would dangle.
    const auto openOn = [&model](DashboardSection section) { return [&model, section] { model.openDashboard(section); }; };

    ShellMenu corvane{u"Corvane"_s,
                      {
                          expandItem(u"app.expand"_s, ctrl(Qt::Key_Comma)),
                          separator(),
                          item(u"app.checkForUpdates"_s, tr("Check for Updates…"), {},
                               [&model] {
                                   model.openDashboard(DashboardSection::settings);
                                   model.checkForUpdates(true);
                               }),
                          item(u"app.settings"_s, tr("Settings…"), {}, openOn(DashboardSection::settings),
                               ctrl(Qt::Key_Semicolon)),
                          separator(),
                          quitItem(u"app.quit"_s, ctrl(Qt::Key_Q)),
                      }};

    ShellMenu notch{tr("Notch"), {expandItem(u"notch.expand"_s, ctrlShift(Qt::Key_N)), separator()}};
    const struct {
        DashboardSection section;
        const char *title;
        const char *id;
    } pages[] = {
        {DashboardSection::overview, "Overview", "notch.overview"},
        {DashboardSection::workspace, "Studio", "notch.workspace"},
        {DashboardSection::extensions, "Extensions", "notch.extensions"},
        {DashboardSection::integrations, "Integrations", "notch.integrations"},
        {DashboardSection::settings, "Dashboard Settings", "notch.settings"},
    };
    int number = 1;
    // The shortcuts follow the order of the table: the first page gets Key_0 + 1, so Ctrl+1, and
    // the fifth Ctrl+5. Moving a row changes its shortcut but not its id.
    for (const auto &page : pages)
        notch.items.append(item(QString::fromLatin1(page.id), tr(page.title), symbol(page.section), openOn(page.section),
                                ctrl(Qt::Key_0 + number++)));

    const bool playing = model.media().isPlaying;
    ShellMenu playback{tr("Playback"),
                       {
                           item(u"playback.previous"_s, tr("Previous"), {},
                                [&model] { model.send({PlayerCommand::Previous{}}); }, ctrlShift(Qt::Key_Left)),
                           item(u"playback.playPause"_s, playing ? tr("Pause") : tr("Play"), {},
                                [&model] { model.send({PlayerCommand::Toggle{}}); }),
                           item(u"playback.next"_s, tr("Next"), {}, [&model] { model.send({PlayerCommand::Next{}}); },
                                ctrlShift(Qt::Key_Right)),
                       }};

    // These three are captured by value, so an entry does what its title said when it was built:
    // "Show Floating Lyrics" sets true even if the lyrics were switched on meanwhile. trigger()
    // builds the menus anew, so there the values are current.
    const bool floating = model.floatingLyricsEnabled();
    const bool inMenuBar = model.menuBarLyricsEnabled();
    const bool locked = model.floatingLyricsLocked();
    ShellMenu lyrics{tr("Lyrics"),
                     {
                         item(u"lyrics.floating"_s, floating ? tr("Hide Floating Lyrics") : tr("Show Floating Lyrics"),
                              u"quote.bubble"_s, [&model, floating] { model.setFloatingLyricsEnabled(!floating); },
                              ctrlShift(Qt::Key_L)),
                         item(u"lyrics.menuBar"_s, inMenuBar ? tr("Hide Lyric in Menu Bar") : tr("Show Lyric in Menu Bar"),
                              u"menubar.rectangle"_s, [&model, inMenuBar] { model.setMenuBarLyricsEnabled(!inMenuBar); }),
                         item(u"lyrics.lock"_s, locked ? tr("Unlock Floating Lyrics") : tr("Lock Floating Lyrics"),
                              locked ? u"lock.open"_s : u"lock"_s, [&model, locked] { model.setFloatingLyricsLocked(!locked); }),
                         separator(),
                         item(u"lyrics.earlier"_s, tr("Lyrics Earlier (+0.5s)"), {}, [&model] { model.nudgeLyricsOffset(0.5); }),
                         item(u"lyrics.later"_s, tr("Lyrics Later (−0.5s)"), {}, [&model] { model.nudgeLyricsOffset(-0.5); }),
                         item(u"lyrics.reset"_s, tr("Reset Timing Offset"), {}, [&model] { model.updateLyricsOffset(0); }),
                     }};

    ShellMenu extensions{tr("Extensions"),
                         {
                             item(u"extensions.refresh"_s, tr("Refresh All"), u"arrow.clockwise"_s,
                                  [&model] { model.refreshAll(); }, ctrl(Qt::Key_R)),
                             separator(),
                             item(u"extensions.addLink"_s, tr("Add Link from Clipboard"), u"link.badge.plus"_s,
                                  [&model] { model.addShortcutFromClipboard(); }, ctrlShift(Qt::Key_C)),
                             focusItem(u"extensions.focus"_s, ctrlShift(Qt::Key_F)),
                             keyboardLockItem(u"extensions.keyboardLock"_s),
                         }};

    return {corvane, notch, playback, lyrics, extensions};
}

QList<DashboardMenu> ShellMenuModel::mainMenusForQml() const
{
    QList<DashboardMenu> menus;
    for (const ShellMenu &menu : mainMenus()) {
        DashboardMenu shown{.title = menu.title, .items = {}};
        for (const ShellMenuItem &entry : menu.items) {
            // The action is left out, as QML only reports the id. The shortcut goes as portable
            // text, such as "Ctrl+Shift+N", which does not vary with the language; an entry
            // without one gets an empty string.
            shown.items.append({.kind = entryKind(entry.kind),
                                .id = entry.id,
                                .title = entry.title,
                                .symbol = entry.symbol,
                                .shortcut = entry.shortcut.toString(QKeySequence::PortableText),
                                .enabled = entry.enabled});
        }
        menus.append(shown);
    }
    return menus;
}

// Returns whether an action ran; an unknown id, a separator, a header or a disabled entry gives
// false.
bool ShellMenuModel::trigger(const QString &id)
{
    const auto run = [&id](const QList<ShellMenuItem> &items) {
        for (const ShellMenuItem &entry : items) {
            if (entry.id == id && entry.kind == ShellMenuItem::Kind::action && entry.enabled && entry.action) {
                // The action may change the model and so cause a rebuild; the loop is not
                // disturbed, because it walks a list built for this call.
                entry.action();
                return true;
            }
        }
        return false;
    };
    // The tray menu comes first, and the main menus are built only when the id is not found there.
    if (run(trayMenu()))
        return true;
    for (const ShellMenu &menu : mainMenus()) {
        if (run(menu.items))
            return true;
    }
    return false;
}

#include "moc_ShellMenuModel.cpp"
