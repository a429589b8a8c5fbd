#pragma once

#include "CorvaneModels/Information/TodoItem.h"
#include "CorvaneSharedUI/State/KeyedRowsModel.h"

#include <QtCore/QList>
#include <QtQml/qqmlregistration.h>

/// The to-do card's task rows, each known by its task's id: a list of tasks handed in typed
/// becomes rows that come, go and move as KeyedRowsModel's do.
class TodoTaskRows : public KeyedRowsModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<TodoItem> tasks READ tasks WRITE setTasks NOTIFY valuesChanged FINAL)

public:
    explicit TodoTaskRows(QObject *parent = nullptr);

    [[nodiscard]] QList<TodoItem> tasks() const;
    void setTasks(const QList<TodoItem> &tasks);
};
