/*
 * Reconciles the rows with each new list of picks instead of resetting the model. Existing rows
 * are moved or marked as leaving first, then rows are appended for texts that have none. A leaving
 * row is removed later, through the queued call that drop() posts. From A, B to B, C: A leaves
 * from slot 0, B moves to slot 0 and C enters at slot 1.
 */
#include "ColorSwatchGrid.h"

#include <algorithm>

void ColorSwatchGrid::setPicks(const QStringList &picks)
{
    // The first list goes through even when empty, so that m_filled is set and later picks enter.
    if (m_filled && m_picks == picks)
        return;
    m_picks = picks;
    for (qsizetype row = 0; row < m_swatches.size(); ++row) {
        Swatch &swatch = m_swatches[row];
        const auto slot = int(picks.indexOf(swatch.hex));
        Swatch updated = swatch;
        if (slot >= 0) {
            updated.slot = slot;
            updated.leaving = false;
        } else {
            // The slot is left alone, so the swatch fades where it last stood.
            updated.leaving = true;
        }
        if (updated == swatch)
            continue;
        swatch = updated;
        const QModelIndex changed = index(int(row));
        Q_EMIT dataChanged(changed, changed, {SlotRole, LeavingRole});
    }
    for (qsizetype slot = 0; slot < picks.size(); ++slot) {
        const QString &hex = picks.at(slot);
        // Rows added earlier in this loop count too, so a duplicate text gets one row, at its
        // first place.
        const bool shown = std::any_of(m_swatches.cbegin(), m_swatches.cend(),
                                       [&hex](const Swatch &swatch) { return swatch.hex == hex; });
        if (shown)
            continue;
        const auto row = int(m_swatches.size());
        beginInsertRows({}, row, row);
        // m_filled is still false during the first list, which keeps those swatches from entering.
        m_swatches.append({hex, int(slot), false, m_filled});
        endInsertRows();
    }
    m_filled = true;
    Q_EMIT picksChanged();
}

void ColorSwatchGrid::drop(const QString &hex)
{
    // The lambda holds its own copy of the text, as the caller's may be gone when it runs.
    QMetaObject::invokeMethod(this, [this, hex] { dropNow(hex); }, Qt::QueuedConnection);
}

void ColorSwatchGrid::dropNow(const QString &hex)
{
    for (qsizetype row = 0; row < m_swatches.size(); ++row) {
        // A pick listed again before the queued call runs is no longer leaving, so its row is
        // kept.
        if (m_swatches.at(row).hex != hex || !m_swatches.at(row).leaving)
            continue;
        beginRemoveRows({}, int(row), int(row));
        m_swatches.removeAt(row);
        endRemoveRows();
        return;
    }
}

int ColorSwatchGrid::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_swatches.size());
}

QVariant ColorSwatchGrid::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Swatch &swatch = m_swatches.at(index.row());
    switch (role) {
    case HexRole:
        return swatch.hex;
    case SlotRole:
        return swatch.slot;
    case LeavingRole:
        return swatch.leaving;
    case EnteringRole:
        return swatch.entering;
    default:
        return {};
    }
}

QHash<int, QByteArray> ColorSwatchGrid::roleNames() const
{
    return {{HexRole, "hex"}, {SlotRole, "slot"}, {LeavingRole, "leaving"}, {EnteringRole, "entering"}};
}

#include "moc_ColorSwatchGrid.cpp"
