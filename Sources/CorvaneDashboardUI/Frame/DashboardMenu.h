#pragma once

#include "DashboardMenuEntry.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One menu of the Dashboard's menu bar: its title and its entries in order.
struct DashboardMenu {
    Q_GADGET
    QML_VALUE_TYPE(dashboardMenu)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QList<DashboardMenuEntry> items MEMBER items CONSTANT FINAL)

public:
    QString title;
    QList<DashboardMenuEntry> items;

    friend bool operator==(const DashboardMenu &, const DashboardMenu &) = default;
};

struct DashboardMenuSequence {
    Q_GADGET
    QML_FOREIGN(QList<DashboardMenu>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(DashboardMenu)
};
