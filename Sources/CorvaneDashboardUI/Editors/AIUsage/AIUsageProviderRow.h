#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One provider of the AI usage section's detected list: its name, its symbol's name and what
/// its meter reports.
struct AIUsageProviderRow {
    Q_GADGET
    QML_VALUE_TYPE(aiUsageProviderRow)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString value MEMBER value CONSTANT FINAL)

public:
    QString name;
    QString symbol;
    QString value;

    friend bool operator==(const AIUsageProviderRow &, const AIUsageProviderRow &) = default;
};

struct AIUsageProviderRowSequence {
    Q_GADGET
    QML_FOREIGN(QList<AIUsageProviderRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(AIUsageProviderRow)
};
