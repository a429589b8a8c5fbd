#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

/// The approval the agent's composer shows: what the agent wants to do, for the user to allow.
struct AgentComposerApproval {
    Q_GADGET
    QML_VALUE_TYPE(agentComposerApproval)
    /// The approval's id without braces, as it goes back to the session; empty while none waits.
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString target MEMBER target CONSTANT FINAL)
    Q_PROPERTY(QString summary MEMBER summary CONSTANT FINAL)
    Q_PROPERTY(QString callName MEMBER callName CONSTANT FINAL)
    /// The call's arguments as compact JSON.
    Q_PROPERTY(QString callArguments MEMBER callArguments CONSTANT FINAL)
    /// The action as the user reads it: "Type Text", "Launch App".
    Q_PROPERTY(QString action MEMBER action CONSTANT FINAL)
    /// Every argument in full, one "name: value" line each (texts whole, their line ends and
    /// other control characters shown as signs), and for a launch the command it runs.
    Q_PROPERTY(QList<QString> argumentLines MEMBER argumentLines CONSTANT FINAL)

public:
    QString id;
    QString target;
    QString summary;
    QString callName;
    QString callArguments;
    QString action;
    QStringList argumentLines;

    friend bool operator==(const AgentComposerApproval &, const AgentComposerApproval &) = default;
};
