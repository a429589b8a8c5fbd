#include "DashboardSection.h"

#include "CorvanePlatform/Localization/Localization.h"

#include <iterator>

namespace {

using SectionRow = EnumTable<DashboardSection>::Row;

constexpr SectionRow sectionRows[] = {
    {DashboardSection::overview, CORVANE_TR_NOOP("Overview"), "waveform"},
    {DashboardSection::workspace, CORVANE_TR_NOOP("Studio"), "wand.and.stars"},
    {DashboardSection::extensions, CORVANE_TR_NOOP("Extensions"), "puzzlepiece.extension"},
    {DashboardSection::integrations, CORVANE_TR_NOOP("Integrations"), "network"},
    {DashboardSection::settings, CORVANE_TR_NOOP("Settings"), "slider.horizontal.3"},
};

static_assert(std::size(sectionRows) == EnumTable<DashboardSection>::count);

} // namespace

constinit const SectionRow (&EnumTable<DashboardSection>::entries)[EnumTable<DashboardSection>::count] = sectionRows;

QString title(DashboardSection section)
{
    return localized(enumRow(section).raw);
}

QString symbol(DashboardSection section)
{
    return QString::fromLatin1(enumRow(section).symbol);
}
#include "moc_AppUpdateInfo.cpp"
#include "moc_QuickLaunchApp.cpp"
