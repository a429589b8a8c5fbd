#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One member of the team roster as its row shows them.
struct TeamRosterRow {
    Q_GADGET
    QML_VALUE_TYPE(teamRosterRow)
    /// The store's raw name ("appStore" or "googlePlay"), which the list's sections go by.
    Q_PROPERTY(QString store MEMBER store CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString email MEMBER email CONSTANT FINAL)
    /// Whether the address shows under the name: not when it is the name.
    Q_PROPERTY(bool showsEmail MEMBER showsEmail CONSTANT FINAL)
    /// The readable roles, joined by ", ".
    Q_PROPERTY(QString roles MEMBER roles CONSTANT FINAL)
    Q_PROPERTY(bool isAdmin MEMBER isAdmin CONSTANT FINAL)
    /// An invitation not yet accepted.
    Q_PROPERTY(bool isPending MEMBER isPending CONSTANT FINAL)
    /// The name, address and roles that are not empty, joined by ", ".
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT FINAL)

public:
    QString store;
    QString name;
    QString email;
    bool showsEmail = false;
    QString roles;
    bool isAdmin = false;
    bool isPending = false;
    QString accessibleName;

    friend bool operator==(const TeamRosterRow &, const TeamRosterRow &) = default;
};
