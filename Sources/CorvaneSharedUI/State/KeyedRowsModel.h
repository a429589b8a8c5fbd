#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

/// A list of values as a view's rows, each known by a key: when `values` changes, rows whose key
/// is gone are removed, rows with a new key are inserted, kept rows move to their new place and
/// take their new value in place. A view then animates each row that came, went or moved instead
/// of rebuilding the list. The key is the value's `keyProperty` (a gadget's property or a map's
/// entry), or the value itself as text when `keyProperty` is empty. A view hands the values in
/// typed: a list of texts as `texts`, a list of one value type through a model of its own
/// deriving from this one, which declares the list and stores it with setTyped().
class KeyedRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The values as texts, each its own key (with `keyProperty` empty).
    Q_PROPERTY(QList<QString> texts READ texts WRITE setTexts NOTIFY valuesChanged FINAL)
    Q_PROPERTY(QString keyProperty READ keyProperty WRITE setKeyProperty NOTIFY keyPropertyChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum Role { ValueRole = Qt::UserRole + 1, KeyRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] QVariantList values() const { return m_values; }
    /// The rows for `values`, each of any type with the key property.
    void setValues(const QVariantList &values);
    // Spelt QList<QString>, as QML's list<string> is: Qt 6.4's QML compiler tells the two apart.
    [[nodiscard]] QList<QString> texts() const;
    void setTexts(const QList<QString> &texts);
    [[nodiscard]] QString keyProperty() const { return m_keyProperty; }
    void setKeyProperty(const QString &keyProperty);
    [[nodiscard]] int count() const { return int(m_values.size()); }
    /// The row of the value with `key`, or -1.
    Q_INVOKABLE [[nodiscard]] int indexOfKey(const QString &key) const { return int(m_keys.indexOf(key)); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void valuesChanged();
    void keyPropertyChanged();
    void countChanged();

protected:
    /// The rows for a list of one value type.
    template <typename T>
    void setTyped(const QList<T> &values)
    {
        QVariantList rows;
        rows.reserve(values.size());
        for (const T &value : values)
            rows.append(QVariant::fromValue(value));
        setValues(rows);
    }
    /// The rows' values, given as setTyped<T>() took them.
    template <typename T>
    [[nodiscard]] QList<T> typed() const
    {
        QList<T> values;
        values.reserve(m_values.size());
        for (const QVariant &value : m_values)
            values.append(value.value<T>());
        return values;
    }

private:
    [[nodiscard]] QString keyOf(const QVariant &value) const;

    QVariantList m_values;
    QStringList m_keys;
    QString m_keyProperty;
};
