#pragma once

#include "CorvaneFeatures/Agent/AgentState.h"
#include "CorvaneServices/Agent/AgentTranscriptEntry.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

/// The agent's transcript as rows for the composer's list, with the roles `id`, `role` and
/// `text`. It follows the transcript line by line, so that a new line moves in on its own:
/// lines that fell off the front are removed, new ones appended; anything else resets it.
class AgentTranscriptModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AgentState *state READ state WRITE setState NOTIFY stateChanged FINAL)

public:
    enum Role { IdRole = Qt::UserRole + 1, RoleRole, TextRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] AgentState *state() const { return m_state; }
    void setState(AgentState *state);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void stateChanged();

private:
    void follow();

    QPointer<AgentState> m_state;
    QList<AgentTranscriptEntry> m_rows;
};
