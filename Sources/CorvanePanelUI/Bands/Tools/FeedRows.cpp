/*
 * Rebuilds the rows before signalling, so listeners find items and rows that match; an equal list
 * changes nothing.
 */
#include "FeedRows.h"

#include "ToolBandsLogic.h"

void FeedRows::setItems(const QList<FeedItem> &items)
{
    if (items == m_items)
        return;
    m_items = items;
    m_rows = ToolBandsLogic::feedRows(m_items);
    emit rowsChanged();
}

#include "moc_FeedRows.cpp"
#include "moc_FeedRow.cpp"
#include "moc_ImageFormatChoice.cpp"
