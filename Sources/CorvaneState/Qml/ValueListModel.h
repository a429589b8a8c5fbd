#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtQmlIntegration/qqmlintegration.h>

#include "CorvaneState/Qml/ListDiff.h"
#include "CorvaneState/StateEquality.h"

/// A list held by a state holder, as a Qt Quick view shows it: one row per element, one role
/// per property of the element's gadget, and `modelData` for the whole element. When the
/// holder's list changes, only the rows that differ are removed, inserted or changed (see
/// ListDiff), so a view keeps its other delegates and its scroll position; it is never reset.
class ValueListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A state holder owns each of its list models.")

public:
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    /// `gadget` is the element's meta-object; none for a list of plain values.
    ValueListModel(const QMetaObject *gadget, QObject *parent);

    [[nodiscard]] virtual qsizetype size() const = 0;
    [[nodiscard]] virtual const void *element(qsizetype row) const = 0;
    [[nodiscard]] virtual QVariant elementValue(qsizetype row) const = 0;

    /// Announces one hunk to the views: `change` replaces rows in place, `remove` and
    /// `insert` change the number of rows; each runs between its begin and end calls.
    template <typename Change, typename Remove, typename Insert>
    void applyHunk(qsizetype row, const ListDiff::Hunk &hunk, Change change, Remove remove, Insert insert)
    {
        const qsizetype changed = std::min(hunk.removed, hunk.inserted);
        if (changed > 0) {
            change(row, changed);
            Q_EMIT dataChanged(index(int(row)), index(int(row + changed - 1)));
        }
        if (hunk.removed > changed) {
            beginRemoveRows({}, int(row + changed), int(row + hunk.removed - 1));
            remove(row + changed, hunk.removed - changed);
            endRemoveRows();
        }
        if (hunk.inserted > changed) {
            beginInsertRows({}, int(row + changed), int(row + hunk.inserted - 1));
            insert(row + changed, hunk.newIndex + changed, hunk.inserted - changed);
            endInsertRows();
        }
    }

private:
    const QMetaObject *m_gadget;
};

/// The list model of a QList<T> property.
template <typename T>
class ValueListModelOf final : public ValueListModel
{
public:
    explicit ValueListModelOf(QObject *parent = nullptr)
        : ValueListModel(gadgetOf(), parent)
    {
    }

    [[nodiscard]] const QList<T> &rows() const { return m_rows; }

    /// Makes the rows equal to `next`, telling the views of each differing row.
    void sync(const QList<T> &next)
    {
        if (m_rows.constData() == next.constData() && m_rows.size() == next.size())
            return;
        const QList<ListDiff::Hunk> hunks = ListDiff::hunks(
            m_rows.size(), next.size(), [&](qsizetype i, qsizetype j) { return StateEquality::same(m_rows.at(i), next.at(j)); });
        // Hunks are in list order: each shifts the rows after it by its change in size.
        qsizetype shift = 0;
        for (const ListDiff::Hunk &hunk : hunks) {
            applyHunk(
                hunk.oldIndex + shift, hunk,
                [&](qsizetype row, qsizetype count) {
                    for (qsizetype i = 0; i < count; ++i)
                        m_rows[row + i] = next.at(hunk.newIndex + i);
                },
                [&](qsizetype row, qsizetype count) { m_rows.remove(row, count); },
                [&](qsizetype row, qsizetype from, qsizetype count) {
                    m_rows.insert(row, count, T{});
                    for (qsizetype i = 0; i < count; ++i)
                        m_rows[row + i] = next.at(from + i);
                });
            shift += hunk.inserted - hunk.removed;
        }
        m_rows = next; // equal by now; share the holder's storage
    }

protected:
    qsizetype size() const override { return m_rows.size(); }
    const void *element(qsizetype row) const override { return &m_rows.at(row); }
    QVariant elementValue(qsizetype row) const override { return QVariant::fromValue(m_rows.at(row)); }

private:
    static const QMetaObject *gadgetOf()
    {
        if constexpr (QtPrivate::IsGadgetHelper<T>::IsRealGadget)
            return &T::staticMetaObject;
        else
            return nullptr;
    }

    QList<T> m_rows;
};
