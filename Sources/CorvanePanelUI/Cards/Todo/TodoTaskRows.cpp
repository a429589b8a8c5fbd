#include "TodoTaskRows.h"

using namespace Qt::StringLiterals;

TodoTaskRows::TodoTaskRows(QObject *parent)
    : KeyedRowsModel(parent)
{
    // Names the task property that identifies a row.
    setKeyProperty(u"id"_s);
}

QList<TodoItem> TodoTaskRows::tasks() const
{
    QList<TodoItem> tasks;
    const QVariantList rows = values();
    tasks.reserve(rows.size());
    for (const QVariant &row : rows)
        tasks.append(row.value<TodoItem>());
    return tasks;
}

void TodoTaskRows::setTasks(const QList<TodoItem> &tasks)
{
    QVariantList rows;
    rows.reserve(tasks.size());
    for (const TodoItem &task : tasks)
        rows.append(QVariant::fromValue(task));
    setValues(rows);
}

#include "moc_TodoTaskRows.cpp"
