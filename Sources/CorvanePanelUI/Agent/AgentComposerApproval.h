#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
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

public:
    QString id;
    QString target;
    QString summary;
    QString callName;
    QString callArguments;

    friend bool operator==(const AgentComposerApproval &, const AgentComposerApproval &) = default;
};
