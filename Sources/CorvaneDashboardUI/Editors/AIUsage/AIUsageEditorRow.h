#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One labelled row of the AI usage section's Codex block ("Weekly balance", "42%").
struct AIUsageEditorRow {
    Q_GADGET
    QML_VALUE_TYPE(aiUsageEditorRow)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(QString value MEMBER value CONSTANT FINAL)

public:
    QString label;
    QString value;

    friend bool operator==(const AIUsageEditorRow &, const AIUsageEditorRow &) = default;
};

struct AIUsageEditorRowSequence {
    Q_GADGET
    QML_FOREIGN(QList<AIUsageEditorRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(AIUsageEditorRow)
};
