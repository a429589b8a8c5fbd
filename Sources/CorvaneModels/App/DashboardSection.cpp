#include "DashboardSection.h"

#include "CorvanePlatform/Localization/Localization.h"

#include <iterator>

namespace {

using Row = EnumTable<DashboardSection>::Row;

constexpr Row rows[] = {
    {DashboardSection::overview, CORVANE_TR_NOOP("Overview"), "waveform"},
    {DashboardSection::workspace, CORVANE_TR_NOOP("Studio"), "wand.and.stars"},
    {DashboardSection::extensions, CORVANE_TR_NOOP("Extensions"), "puzzlepiece.extension"},
    {DashboardSection::integrations, CORVANE_TR_NOOP("Integrations"), "network"},
    {DashboardSection::settings, CORVANE_TR_NOOP("Settings"), "slider.horizontal.3"},
};

static_assert(std::size(rows) == EnumTable<DashboardSection>::count);

} // namespace

constinit const Row (&EnumTable<DashboardSection>::entries)[EnumTable<DashboardSection>::count] = rows;

QString title(DashboardSection section)
{
    return localized(enumRow(section).raw);
}

QString symbol(DashboardSection section)
{
    return QString::fromLatin1(enumRow(section).symbol);
}
