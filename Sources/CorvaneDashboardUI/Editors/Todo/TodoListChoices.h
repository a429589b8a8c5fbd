#pragma once

#include "CorvaneModels/Information/TodoList.h"
#include "CorvaneSharedUI/Pickers/SettingsChoice.h"

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The to-do lists as the options of a choice control, each by its id and labelled with its
/// name, in order.
class TodoListChoices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<TodoList> lists READ lists WRITE setLists NOTIFY listsChanged FINAL)
    Q_PROPERTY(QList<SettingsChoice> options READ options NOTIFY listsChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QList<TodoList> lists() const { return m_lists; }
    void setLists(const QList<TodoList> &lists);
    [[nodiscard]] QList<SettingsChoice> options() const;

Q_SIGNALS:
    void listsChanged();

private:
    QList<TodoList> m_lists;
};
