/*
 * Holds the names, titles, symbols and subtitles of the Studio sub-pages in one table and answers
 * symbol() and subtitle() from it. The English texts are only marked for translation in the table;
 * subtitle() translates at each call.
 */
#include "WorkspaceSection.h"

#include "CorvanePlatform/Localization/Localization.h"

#include <iterator>

namespace {

using WorkspaceRow = EnumTable<WorkspaceSection>::Row;

constexpr WorkspaceRow workspaceRows[] = {
    {WorkspaceSection::layout, "layout", CORVANE_TR_NOOP("Layout"), "rectangle.inset.filled",
     CORVANE_TR_NOOP("Tune the hardware fit and see every geometry change immediately.")},
    {WorkspaceSection::appearance, "appearance", CORVANE_TR_NOOP("Appearance"), "paintbrush",
     CORVANE_TR_NOOP("Control notch motion, glow, and hover beam styling.")},
    {WorkspaceSection::behavior, "behavior", CORVANE_TR_NOOP("Behavior"), "hand.tap",
     CORVANE_TR_NOOP("Choose how the notch responds to the pointer.")},
};

// The count is written by hand in the header, so a row added or removed here must change it too.
static_assert(std::size(workspaceRows) == EnumTable<WorkspaceSection>::count);

} // namespace

// Bound at compile time, so static initialisers elsewhere can already use the table.
constinit const WorkspaceRow (&EnumTable<WorkspaceSection>::entries)[EnumTable<WorkspaceSection>::count] = workspaceRows;

QString symbol(WorkspaceSection section)
{
    return QString::fromLatin1(enumRow(section).symbol);
}

QString subtitle(WorkspaceSection section)
{
    return localized(enumRow(section).subtitle);
}
