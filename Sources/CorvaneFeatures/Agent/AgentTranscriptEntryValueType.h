#pragma once

#include "CorvaneServices/Agent/AgentTranscriptEntry.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQml/qqml.h>

/// A line of the agent's conversation as the QML value type `agentTranscriptEntry`. The agent
/// service's library is no QML module, so this one extends its struct: it holds nothing but the
/// entry, which QML's value-type wrapper hands to these readers.
struct AgentTranscriptEntryValueType {
    Q_GADGET
    QML_FOREIGN(AgentTranscriptEntry)
    QML_VALUE_TYPE(agentTranscriptEntry)
    QML_EXTENDED(AgentTranscriptEntryValueType)
    /// Without braces, as views pass it back.
    Q_PROPERTY(QString id READ id FINAL)
    Q_PROPERTY(QString role READ role FINAL)
    Q_PROPERTY(QString text READ text FINAL)

public:
    AgentTranscriptEntry v;

    [[nodiscard]] QString id() const { return v.idText(); }
    [[nodiscard]] QString role() const { return v.role; }
    [[nodiscard]] QString text() const { return v.text; }
};

/// The conversation as a QML sequence, read one element at a time.
struct AgentTranscriptEntrySequence {
    Q_GADGET
    QML_FOREIGN(QList<AgentTranscriptEntry>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(AgentTranscriptEntry)
};
