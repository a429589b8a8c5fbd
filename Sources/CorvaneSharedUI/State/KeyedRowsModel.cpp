/*
 * Turns each new list of values into single row removals, insertions, moves and updates by
 * comparing keys. Values and keys live in two parallel lists that must change together, between
 * the matching begin and end calls. setTexts() and the typed setters of subclasses all end in
 * setValues(), and keyOf() decides what identifies a row.
 */
#include "KeyedRowsModel.h"

#include <QtCore/QMetaProperty>

// From A, B, C to C, A, D: B is removed, C moves from row 1 to 0, A is then in place, and D is
// inserted at row 2.
void KeyedRowsModel::setValues(const QVariantList &values)
{
    const int before = count();
    QStringList keys;
    keys.reserve(values.size());
    for (const QVariant &value : values)
        keys.append(keyOf(value));

    // Gone rows first, from the end so the rows still to check keep their places.
    for (qsizetype row = m_keys.size() - 1; row >= 0; --row) {
        if (keys.contains(m_keys.at(row)))
            continue;
        beginRemoveRows({}, int(row), int(row));
        m_keys.removeAt(row);
        m_values.removeAt(row);
        endRemoveRows();
    }
    // Then in the new order: every row before `row` is in place already, so a kept row is found
    // at or after it and moves up.
    for (qsizetype row = 0; row < keys.size(); ++row) {
        // Searching from `row` lets a repeated key match a separate old row each time; when the
        // old ones run out, a row is inserted.
        const qsizetype at = m_keys.indexOf(keys.at(row), row);
        if (at < 0) {
            beginInsertRows({}, int(row), int(row));
            m_keys.insert(row, keys.at(row));
            m_values.insert(row, values.at(row));
            endInsertRows();
            continue;
        }
        if (at != row) {
            // Moves only go up, so the destination is simply `row`; a downward move would need the
            // row after the target here.
            beginMoveRows({}, int(at), int(at), {}, int(row));
            m_keys.move(at, row);
            m_values.move(at, row);
            endMoveRows();
        }
        if (m_values.at(row) != values.at(row)) {
            m_values[row] = values.at(row);
            Q_EMIT dataChanged(index(int(row)), index(int(row)), {ValueRole});
        }
    }
    // Rows left over had a key given twice before.
    if (m_keys.size() > keys.size()) {
        // Going from A, A to a single A, both old rows pass the first check, row 0 is matched and
        // row 1 is cut here.
        beginRemoveRows({}, int(keys.size()), int(m_keys.size() - 1));
        m_keys.resize(keys.size());
        m_values.resize(keys.size());
        endRemoveRows();
    }
    Q_EMIT valuesChanged();
    // Unlike valuesChanged, which follows every call, this is sent only when the size differs.
    if (count() != before)
        Q_EMIT countChanged();
}

QList<QString> KeyedRowsModel::texts() const
{
    QList<QString> texts;
    texts.reserve(m_values.size());
    for (const QVariant &value : m_values)
        texts.append(value.toString());
    return texts;
}

void KeyedRowsModel::setTexts(const QList<QString> &texts)
{
    // With a `keyProperty` set, plain texts all get the empty key and are then matched by
    // position.
    setValues(QVariantList(texts.cbegin(), texts.cend()));
}

void KeyedRowsModel::setKeyProperty(const QString &keyProperty)
{
    if (m_keyProperty == keyProperty)
        return;
    m_keyProperty = keyProperty;
    Q_EMIT keyPropertyChanged();
    // Other keys make other rows: start over.
    beginResetModel();
    // The values stay as they are, so neither their count nor their order changes.
    m_keys.clear();
    for (const QVariant &value : std::as_const(m_values))
        m_keys.append(keyOf(value));
    endResetModel();
}

int KeyedRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant KeyedRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case ValueRole:
        return m_values.at(index.row());
    case KeyRole:
        return m_keys.at(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> KeyedRowsModel::roleNames() const
{
    // The name "modelData" lets a delegate read the value as it would from a plain list model.
    return {{ValueRole, "modelData"}, {KeyRole, "key"}};
}

QString KeyedRowsModel::keyOf(const QVariant &value) const
{
    if (m_keyProperty.isEmpty())
        return value.toString();
    if (value.metaType().id() == QMetaType::QVariantMap)
        return value.toMap().value(m_keyProperty).toString();
    // The flag matters because object pointers also carry a meta-object, but their data is a
    // pointer, which readOnGadget() cannot read.
    if (const QMetaObject *gadget = value.metaType().metaObject(); gadget && value.metaType().flags().testFlag(QMetaType::IsGadget)) {
        const int property = gadget->indexOfProperty(m_keyProperty.toUtf8().constData());
        if (property >= 0)
            return gadget->property(property).readOnGadget(value.constData()).toString();
    }
    // Values without the property share the empty key.
    return {};
}

#include "moc_KeyedRowsModel.cpp"
