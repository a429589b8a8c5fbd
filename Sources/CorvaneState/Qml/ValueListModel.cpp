/*
 * Answers a view's questions about rows and roles from the list a subclass holds, with `data` and
 * `roleNames` bound to the same numbering of roles.
 */
#include "ValueListModel.h"

#include <QtCore/QMetaProperty>

namespace {

/// `modelData`; the element's properties follow it, in declaration order.
constexpr int elementRole = Qt::UserRole;

} // namespace

ValueListModel::ValueListModel(const QMetaObject *gadget, QObject *parent)
    : QAbstractListModel(parent)
    , m_gadget(gadget)
{
}

int ValueListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(size());
}

QVariant ValueListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == elementRole || role == Qt::DisplayRole)
        return elementValue(index.row());
    // Inverse of the numbering in `roleNames`: elementRole + 1 is the property at
    // propertyOffset(), so inherited properties get no role.
    const int property = role - elementRole - 1 + (m_gadget ? m_gadget->propertyOffset() : 0);
    // Without the lower bound, a built-in role below elementRole would turn into a wrong property
    // index.
    if (!m_gadget || role <= elementRole || property >= m_gadget->propertyCount())
        return {};
    return m_gadget->property(property).readOnGadget(element(index.row()));
}

QHash<int, QByteArray> ValueListModel::roleNames() const
{
    QHash<int, QByteArray> roles{{elementRole, QByteArrayLiteral("modelData")}};
    if (m_gadget) {
        for (int i = m_gadget->propertyOffset(); i < m_gadget->propertyCount(); ++i)
            roles.insert(elementRole + 1 + i - m_gadget->propertyOffset(), m_gadget->property(i).name());
    }
    return roles;
}

#include "moc_ValueListModel.cpp"
