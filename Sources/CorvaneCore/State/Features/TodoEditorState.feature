@doc The to-do module's editor section: the lists, every task and the selected list, the
@doc list and task actions, and the time the section counts and filters against.

todoItems
todoLists
activeTodoListID

@action addTodoList(const QString &name)
@action renameTodoList(const QString &id, const QString &name)
@action deleteTodoList(const QString &id)
@action setActiveTodoList(const QString &id)
@action addTodoTask(const QString &title, const QString &priority, const QDateTime &dueDate)
@action toggleTodo(const QString &id)
@action renameTodo(const QString &id, const QString &title)
@action setTodoPriority(const QString &id, const QString &priority)
@action moveTodo(const QString &id, const QString &listID)
@action deleteTodo(const QString &id)
@action clearCompletedTodosIn(const QString &listID)
@query QDateTime now() = QDateTime::currentDateTimeUtc()
