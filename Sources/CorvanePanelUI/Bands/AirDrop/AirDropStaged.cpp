#include "AirDropStaged.h"

#include "CorvanePanelUI/Bands/Tools/ToolBandsLogic.h"

void AirDropStaged::setFiles(const QList<QUrl> &files)
{
    if (files == m_files)
        return;
    m_files = files;
    // The summary reads the files' sizes: once per change, not once per binding.
    m_tiles = ToolBandsLogic::airDropTiles(m_files);
    m_summary = ToolBandsLogic::airDropSummary(m_files);
    m_sendName = ToolBandsLogic::sendAccessibleName(m_files);
    emit stagedChanged();
}

#include "moc_AirDropStaged.cpp"
#include "moc_AirDropTile.cpp"
