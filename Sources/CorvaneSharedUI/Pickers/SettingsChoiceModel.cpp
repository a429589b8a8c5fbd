/*
 * Serves a flat list of options to a view and answers lookups by value or by row. A changed list
 * replaces all rows in one model reset, while the row lookups tolerate any number, so the -1 from
 * indexOf() can be passed straight to them.
 */
#include "SettingsChoiceModel.h"

void SettingsChoiceModel::setOptions(const QList<SettingsChoice> &options)
{
    // An equal list causes no reset, so a view keeps its delegates when a binding hands in the
    // same options again.
    if (options == m_choices)
        return;
    beginResetModel();
    m_choices = options;
    endResetModel();
    // Sent after the reset has ended, so receivers already see the new rows and count.
    emit optionsChanged();
}

int SettingsChoiceModel::indexOf(const QString &value) const
{
    for (qsizetype row = 0; row < m_choices.size(); ++row) {
        if (m_choices.at(row).value == value)
            return int(row);
    }
    return -1;
}

QString SettingsChoiceModel::value(int row) const
{
    // An option whose own value is empty looks the same as a row outside the list.
    return row >= 0 && row < m_choices.size() ? m_choices.at(row).value : QString();
}

QString SettingsChoiceModel::label(int row) const
{
    return row >= 0 && row < m_choices.size() ? m_choices.at(row).label : QString();
}

bool SettingsChoiceModel::pickable(int row) const
{
    return row >= 0 && row < m_choices.size() && m_choices.at(row).enabled;
}

int SettingsChoiceModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : count();
}

QVariant SettingsChoiceModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case ValueRole:
        return m_choices.at(index.row()).value;
    case LabelRole:
        return m_choices.at(index.row()).label;
    case PickableRole:
        return m_choices.at(index.row()).enabled;
    default:
        return {};
    }
}

QHash<int, QByteArray> SettingsChoiceModel::roleNames() const
{
    return {{ValueRole, "value"}, {LabelRole, "label"}, {PickableRole, "pickable"}};
}

#include "moc_SettingsChoiceModel.cpp"
#include "moc_SettingsChoice.cpp"
