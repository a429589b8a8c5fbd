#pragma once

#include "CorvaneFeatures/Todo/TodoState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

/// A task row's "Move to…" menu: every list's name, the task's own list unchoosable, following
/// the state's lists.
class TodoMoveMenuModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TodoState *state READ state WRITE setState NOTIFY changed FINAL)
    /// The id of the task's own list.
    Q_PROPERTY(QString listID READ listID WRITE setListID NOTIFY changed FINAL)
    Q_PROPERTY(QList<QString> titles READ titles NOTIFY changed FINAL)
    /// The position of the task's own list; -1 when it is none of them.
    Q_PROPERTY(int disabledIndex READ disabledIndex NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] TodoState *state() const { return m_state.get(); }
    void setState(TodoState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QString listID() const { return m_listID; }
    void setListID(const QString &listID);
    [[nodiscard]] QList<QString> titles() const { return m_titles; }
    [[nodiscard]] int disabledIndex() const { return m_disabledIndex; }

protected:
    void recompute() override;

private:
    FollowedInput<TodoState> m_state;
    QString m_listID;
    QList<QString> m_titles;
    int m_disabledIndex = -1;
};
