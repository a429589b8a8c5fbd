#pragma once

#include "DashboardMenu.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The menus of the Dashboard's menu bar, as the application's menu model last gave them. The
/// window rebuilds its menu bar whole when they change.
class DashboardCommandMenus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<DashboardMenu> menus READ menus WRITE setMenus NOTIFY menusChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QList<DashboardMenu> menus() const { return m_menus; }
    /// Stores `menus`; equal menus change nothing.
    void setMenus(const QList<DashboardMenu> &menus);

Q_SIGNALS:
    void menusChanged();

private:
    QList<DashboardMenu> m_menus;
};
