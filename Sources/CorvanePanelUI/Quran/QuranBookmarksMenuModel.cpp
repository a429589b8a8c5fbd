/*
 * Rebuilds the menu titles and the disabled row together from the feature's bookmarks, so index 0
 * is unchoosable exactly when it holds the "No bookmarks yet" entry.
 */
#include "QuranBookmarksMenuModel.h"

#include "QuranReaderLogic.h"

void QuranBookmarksMenuModel::setQuran(QuranFeature *quran)
{
    if (m_quran == quran)
        return;
    m_quran = quran;
    if (!follow(m_state.slot(), quran ? quran->state() : nullptr))
        refresh();
}

void QuranBookmarksMenuModel::recompute()
{
    m_titles = QuranReaderLogic::bookmarkTitles(m_quran);
    const bool none = !m_quran || m_quran->state()->quranBookmarks().isEmpty();
    m_disabledIndex = none ? 0 : -1;
}

#include "moc_QuranBookmarksMenuModel.cpp"
