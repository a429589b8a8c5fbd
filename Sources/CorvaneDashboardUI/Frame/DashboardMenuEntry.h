#pragma once

#include "DashboardMenuEntryKind.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One entry of a Dashboard menu: an action, a separator or a header, with the identifier its
/// choice hands back, its title, symbol, shortcut text ("Ctrl+,") and whether it can be chosen.
struct DashboardMenuEntry {
    Q_GADGET
    QML_VALUE_TYPE(dashboardMenuEntry)
    /// A DashboardMenuEntryKind::Kind; a number, as Qt 6.4's compiled bindings read a value type's enumeration.
    Q_PROPERTY(int kind READ qmlKind CONSTANT FINAL)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString shortcut MEMBER shortcut CONSTANT FINAL)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT FINAL)

public:
    DashboardMenuEntryKind::Kind kind = DashboardMenuEntryKind::Action;
    QString id;
    QString title;
    QString symbol;
    QString shortcut;
    bool enabled = true;

    [[nodiscard]] int qmlKind() const { return kind; }

    friend bool operator==(const DashboardMenuEntry &, const DashboardMenuEntry &) = default;
};

struct DashboardMenuEntrySequence {
    Q_GADGET
    QML_FOREIGN(QList<DashboardMenuEntry>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(DashboardMenuEntry)
};
