#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One chip of the roster's filter: its raw value ("admins") and its title ("Admins").
struct TeamRosterFilterChoice {
    Q_GADGET
    QML_VALUE_TYPE(teamRosterFilterChoice)
    Q_PROPERTY(QString key MEMBER key CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)

public:
    QString key;
    QString title;

    friend bool operator==(const TeamRosterFilterChoice &, const TeamRosterFilterChoice &) = default;
};

struct TeamRosterFilterChoiceSequence {
    Q_GADGET
    QML_FOREIGN(QList<TeamRosterFilterChoice>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(TeamRosterFilterChoice)
};
