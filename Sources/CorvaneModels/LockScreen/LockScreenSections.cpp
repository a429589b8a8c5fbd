#include "LockScreenSections.h"

double LockScreenSections::contentHeight() const
{
    if (isEmpty())
        return rowHeight + padding;
    double height = m_media ? mediaHeight : 0;
    for (const bool row : {m_prayer, m_glance, m_calendar}) {
        if (row)
            height += rowHeight;
    }
    return height + padding;
}
