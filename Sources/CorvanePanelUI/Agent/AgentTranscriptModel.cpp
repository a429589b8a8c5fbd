/*
 * Keeps a copy of the transcript's rows and brings it in line with the state's transcript whenever
 * that changes, the state is replaced or it is destroyed. Each pass first trims the front, then
 * checks that the remaining rows match, then appends, with the model notifications wrapped around
 * each change.
 */
#include "AgentTranscriptModel.h"

void AgentTranscriptModel::setState(AgentState *state)
{
    if (m_state == state)
        return;
    // The QPointer is null once the old state is destroyed, and then there is nothing left to
    // disconnect.
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (state) {
        connect(state, &AgentState::agentTranscriptChanged, this, &AgentTranscriptModel::follow);
        // QPointers are cleared before destroyed is emitted, so follow sees no state, reads an
        // empty transcript and removes the rows.
        connect(state, &QObject::destroyed, this, &AgentTranscriptModel::follow);
    }
    follow();
    emit stateChanged();
}

void AgentTranscriptModel::follow()
{
    const QList<AgentTranscriptEntry> entries = m_state ? m_state->agentTranscript() : QList<AgentTranscriptEntry>();
    // The lines that fell off the front: the rows before the transcript's first line.
    qsizetype dropped = 0;
    // Rows 1, 2, 3 against a transcript of 2, 3, 4 drop row 1 here, and 4 is appended below. If
    // the transcript's first id is in no row, all rows go.
    while (dropped < m_rows.size() && (entries.isEmpty() || m_rows[dropped].id != entries.first().id))
        ++dropped;
    if (dropped > 0) {
        beginRemoveRows({}, 0, int(dropped - 1));
        m_rows.remove(0, dropped);
        endRemoveRows();
    }
    // The rows left must be the transcript's first lines, else the list starts over.
    bool same = m_rows.size() <= entries.size();
    for (qsizetype i = 0; same && i < m_rows.size(); ++i)
        same = m_rows[i].id == entries[i].id;
    if (!same) {
        beginResetModel();
        m_rows = entries;
        endResetModel();
        return;
    }
    if (entries.size() > m_rows.size()) {
        beginInsertRows({}, int(m_rows.size()), int(entries.size() - 1));
        m_rows.append(entries.mid(m_rows.size()));
        endInsertRows();
    }
}

int AgentTranscriptModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AgentTranscriptModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid indexes and rows out of range, which keeps the at() below within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AgentTranscriptEntry &entry = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return entry.idText();
    case RoleRole:
        return entry.role;
    case TextRole:
        return entry.text;
    default:
        return {};
    }
}

QHash<int, QByteArray> AgentTranscriptModel::roleNames() const
{
    return {{IdRole, "id"}, {RoleRole, "role"}, {TextRole, "text"}};
}

#include "moc_AgentTranscriptModel.cpp"
