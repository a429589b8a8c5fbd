/*
 * Exposes a ranked list of search entries to QML as a flat, read-only model. `setHits` swaps the
 * whole list inside a model reset, and `data` then serves each row's texts under the names from
 * `roleNames`.
 */
#include "DashboardSearchHits.h"

DashboardSearchHits::DashboardSearchHits(QObject *parent)
    : QAbstractListModel(parent)
{
}

void DashboardSearchHits::setHits(QList<DashboardSearchEntry> hits)
{
    // An equal list causes no reset, so attached views keep their delegates and state.
    if (hits == m_hits)
        return;
    const qsizetype before = m_hits.size();
    beginResetModel();
    m_hits = std::move(hits);
    endResetModel();
    // Emitted after the reset ends, so a handler reading `count` sees the new list.
    if (before != m_hits.size())
        emit countChanged();
}

int DashboardSearchHits::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_hits.size());
}

QVariant DashboardSearchHits::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DashboardSearchEntry &hit = m_hits.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return hit.title;
    case LocationRole:
        return hit.location;
    case SymbolRole:
        return hit.symbol;
    case IdentityRole:
        return hit.id();
    default:
        return {};
    }
}

QHash<int, QByteArray> DashboardSearchHits::roleNames() const
{
    return {{TitleRole, "title"}, {LocationRole, "location"}, {SymbolRole, "symbol"}, {IdentityRole, "identity"}};
}

#include "moc_DashboardSearchHits.cpp"
