#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QUuid>

/// One line of the agent's visible conversation. Its text may come from the model, which reads
/// web pages: show it as plain text.
struct AgentTranscriptEntry {
    Q_GADGET
    Q_PROPERTY(QString id READ idText CONSTANT FINAL)
    Q_PROPERTY(QString role MEMBER role CONSTANT FINAL)
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)

public:
    QUuid id;
    /// "You" for the task, "Agent" for the model's text and end-of-run lines, "Action" for an
    /// action that ran.
    QString role;
    QString text;

    /// The id as views pass it back: without braces.
    [[nodiscard]] QString idText() const { return id.toString(QUuid::WithoutBraces); }

    friend bool operator==(const AgentTranscriptEntry &, const AgentTranscriptEntry &) = default;
};
