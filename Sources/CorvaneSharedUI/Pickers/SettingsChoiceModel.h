#pragma once

#include "SettingsChoice.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// The options of a settings choice control as rows with the roles `value`, `label` and
/// `pickable` (the option's `enabled`). It reads the list its caller hands over: a list of settingsChoice, a script array
/// of { value, label, enabled }, or a list of any other value type with `value` and `label`
/// properties (a feature's own option type). An entry without a label is left out; one without
/// `enabled` may be picked.
class SettingsChoiceModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The list as the caller gave it.
    Q_PROPERTY(QVariant options READ options WRITE setOptions NOTIFY optionsChanged FINAL)
    /// The options' count; announced at every change of the options, their labels included.
    Q_PROPERTY(int count READ count NOTIFY optionsChanged FINAL)

public:
    enum Role { ValueRole = Qt::UserRole + 1, LabelRole, PickableRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] QVariant options() const { return m_options; }
    void setOptions(const QVariant &options);
    [[nodiscard]] int count() const { return int(m_choices.size()); }
    [[nodiscard]] const QList<SettingsChoice> &choices() const { return m_choices; }

    /// Whether two values are the same choice: equal, or both null or undefined.
    Q_INVOKABLE [[nodiscard]] static bool same(const QVariant &a, const QVariant &b);
    /// The row of the first option whose value is the same as `value`; -1 when none is.
    Q_INVOKABLE [[nodiscard]] int indexOf(const QVariant &value) const;
    /// The value of the option at `row`; undefined outside the list.
    Q_INVOKABLE [[nodiscard]] QVariant value(int row) const;
    /// The label of the option at `row`; empty outside the list.
    Q_INVOKABLE [[nodiscard]] QString label(int row) const;
    /// Whether the option at `row` may be picked; false outside the list.
    Q_INVOKABLE [[nodiscard]] bool pickable(int row) const;

    /// The options of `options`, read as setOptions() reads them.
    [[nodiscard]] static QList<SettingsChoice> read(const QVariant &options);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void optionsChanged();

private:
    QVariant m_options;
    QList<SettingsChoice> m_choices;
};
