/*
 * Holds the to-do lists and derives the choices at each read; setting equal lists emits nothing.
 */
#include "TodoListChoices.h"

#include "TodoEditorTexts.h"

void TodoListChoices::setLists(const QList<TodoList> &lists)
{
    if (lists == m_lists)
        return;
    m_lists = lists;
    Q_EMIT listsChanged();
}

QList<SettingsChoice> TodoListChoices::options() const
{
    return TodoEditorTexts::listOptions(m_lists);
}

#include "moc_TodoListChoices.cpp"
