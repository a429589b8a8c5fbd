@doc The to-do card: the lists, every task and which list is active, and the card's actions on
@doc the tasks.

todoItems
todoLists
activeTodoListID

@action toggleTodo(const QString &id)
@action moveTodo(const QString &id, const QString &listID)
@action deleteTodo(const QString &id)
@action addActiveListTodo(const QString &title)
@action clearActiveListCompletedTodos()
