/*
 * Caches the lists and counts the section reads. Each setter ignores an equal value and otherwise
 * leads to recompute(), which refills all the cached values together.
 */
#include "TodoEditorModel.h"

#include "TodoEditorTexts.h"

void TodoEditorModel::setTodo(TodoFeature *todo)
{
    if (m_todo == todo)
        return;
    m_todo = todo;
    // The feature also supplies now(), so a new one needs a refresh even when the followed state
    // stays the same.
    if (!follow(m_state.slot(), todo ? todo->state() : nullptr))
        refresh();
}

void TodoEditorModel::setSearch(const QString &search)
{
    if (m_search == search)
        return;
    m_search = search;
    refresh();
}

void TodoEditorModel::setFilter(const QString &filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    refresh();
}

void TodoEditorModel::recompute()
{
    TodoState *state = m_state.get();
    const QDateTime now = m_todo ? m_todo->now() : QDateTime::currentDateTimeUtc();
    m_pageTasks = TodoEditorTexts::pageTasks(state);
    m_shownTasks = TodoEditorTexts::filtered(m_pageTasks, m_search, m_filter, now);
    // Counted from the page's tasks, so search and filter leave the chips alone.
    m_counts = TodoEditorTexts::chipCounts(m_pageTasks, now);
    m_clearedListID = state ? TodoEditorTexts::clearedListID(state->activeTodoListID()) : QString();
}

#include "moc_TodoEditorModel.cpp"
