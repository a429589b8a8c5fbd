/*
 * Derives the menu's titles and disabled position from one copy of the state's lists, so the index
 * always fits the titles.
 */
#include "TodoMoveMenuModel.h"

#include "TodoCardLogic.h"

void TodoMoveMenuModel::setListID(const QString &listID)
{
    if (m_listID == listID)
        return;
    // Stored before refreshing, because recompute() reads it.
    m_listID = listID;
    refresh();
}

void TodoMoveMenuModel::recompute()
{
    const QList<TodoList> lists = m_state.get() ? m_state.get()->todoLists() : QList<TodoList>();
    m_titles = TodoCardLogic::listNames(lists);
    m_disabledIndex = TodoCardLogic::listIndex(lists, m_listID);
}

#include "moc_TodoMoveMenuModel.cpp"
