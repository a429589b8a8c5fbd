#include "ShellTray.h"

#include "ShellMenuModel.h"
#include "SymbolIcon.h"

#include "CorvaneSharedUI/Symbols/Symbols.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QSystemTrayIcon>

using namespace Qt::StringLiterals;

ShellTray::ShellTray(ShellMenuModel &menus, QObject *parent)
    : QObject(parent)
    , m_menus(menus)
    , m_menu(std::make_unique<QMenu>())
    , m_icon(std::make_unique<QSystemTrayIcon>())
{
}

ShellTray::~ShellTray()
{
    // The icon lets go of its menu before the menu goes.
    m_icon.reset();
}

void ShellTray::show()
{
    // The icons are drawn and the menu built here, not when the tray is made: the launch shows
    // the tray after the notch's first frame, and nothing of it need hold that frame back.
    if (!m_built) {
        m_built = true;
        Symbols symbols;
        m_icon->setIcon(symbolIcon(symbols, u"rectangle.topthird.inset.filled"_s));
        m_icon->setToolTip(u"Corvane"_s);
        m_icon->setContextMenu(m_menu.get());
        rebuild();
        connect(&m_menus, &ShellMenuModel::changed, this, &ShellTray::rebuild);
    }
    m_icon->show();
}

void ShellTray::rebuild()
{
    Symbols symbols;
    m_menu->clear();
    for (const ShellMenuItem &entry : m_menus.trayMenu()) {
        switch (entry.kind) {
        case ShellMenuItem::Kind::separator:
            m_menu->addSeparator();
            break;
        case ShellMenuItem::Kind::header: {
            // A label: tray hosts draw section titles inconsistently, a disabled row always.
            QAction *header = m_menu->addAction(entry.title);
            header->setEnabled(false);
            break;
        }
        case ShellMenuItem::Kind::action: {
            QAction *action = m_menu->addAction(entry.title);
            if (!entry.symbol.isEmpty())
                action->setIcon(symbolIcon(symbols, entry.symbol));
            action->setEnabled(entry.enabled);
            if (!entry.shortcut.isEmpty())
                action->setShortcut(entry.shortcut);
            const QString id = entry.id;
            connect(action, &QAction::triggered, this, [this, id] { m_menus.trigger(id); });
            break;
        }
        }
    }
}

#include "moc_ShellTray.cpp"
