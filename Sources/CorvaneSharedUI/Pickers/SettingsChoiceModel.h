#pragma once

#include "SettingsChoice.h"

#include <QtCore/QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The options of a settings choice control as rows with the roles `value`, `label` and
/// `pickable` (the option's `enabled`).
class SettingsChoiceModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<SettingsChoice> options READ options WRITE setOptions NOTIFY optionsChanged FINAL)
    /// The options' count; announced at every change of the options, their labels included.
    Q_PROPERTY(int count READ count NOTIFY optionsChanged FINAL)

public:
    enum Role { ValueRole = Qt::UserRole + 1, LabelRole, PickableRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] const QList<SettingsChoice> &options() const { return m_choices; }
    void setOptions(const QList<SettingsChoice> &options);
    [[nodiscard]] int count() const { return int(m_choices.size()); }

    /// The row of the first option whose value is `value`; -1 when none is.
    Q_INVOKABLE [[nodiscard]] int indexOf(const QString &value) const;
    /// The value of the option at `row`; empty outside the list.
    Q_INVOKABLE [[nodiscard]] QString value(int row) const;
    /// The label of the option at `row`; empty outside the list.
    Q_INVOKABLE [[nodiscard]] QString label(int row) const;
    /// Whether the option at `row` may be picked; false outside the list.
    Q_INVOKABLE [[nodiscard]] bool pickable(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void optionsChanged();

private:
    QList<SettingsChoice> m_choices;
};
