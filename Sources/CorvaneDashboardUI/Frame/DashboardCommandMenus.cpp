/*
 * Holds the menu list, comparing whole lists before it signals a change.
 */
#include "DashboardCommandMenus.h"

void DashboardCommandMenus::setMenus(const QList<DashboardMenu> &menus)
{
    if (m_menus == menus)
        return;
    m_menus = menus;
    Q_EMIT menusChanged();
}

#include "moc_DashboardCommandMenus.cpp"
