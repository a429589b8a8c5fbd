#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

/// A list of values as a view's rows, each known by a key: when `values` changes, rows whose key
/// is gone are removed, rows with a new key are inserted, kept rows move to their new place and
/// take their new value in place. A view then animates each row that came, went or moved instead
/// of rebuilding the list. The key is the value's `keyProperty` (a gadget's property or a map's
/// entry), or the value itself as text when `keyProperty` is empty. A list of texts is given
/// typed as `texts`; a list of one value type, by a model of its own deriving from this one.
class KeyedRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY valuesChanged FINAL)
    /// The values as texts, each its own key (with `keyProperty` empty).
    Q_PROPERTY(QList<QString> texts READ texts WRITE setTexts NOTIFY valuesChanged FINAL)
    Q_PROPERTY(QString keyProperty READ keyProperty WRITE setKeyProperty NOTIFY keyPropertyChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum Role { ValueRole = Qt::UserRole + 1, KeyRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] QVariantList values() const { return m_values; }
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

private:
    [[nodiscard]] QString keyOf(const QVariant &value) const;

    QVariantList m_values;
    QStringList m_keys;
    QString m_keyProperty;
};
