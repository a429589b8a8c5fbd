/*
 * Builds the rows of the settings search and ranks them against a query. Rows come from three
 * sources, the fixed table below, the module catalogue and the editor settings, each turned into
 * entries by its own function and kept with their folded texts in a function-local static.
 * `results` walks the three in that order, drops rows whose required module is not offered, scores
 * the rest with one matcher and sorts pointers to them, copying entries only at the end. Those
 * pointers, and the references handed out, rely on the static lists never changing once built.
 */
#include "DashboardSearchIndex.h"

#include "DashboardEditorSetting.h"
#include "DashboardSearchMatcher.h"

#include "CorvanePlatform/Localization/Localization.h"

#include <QtCore/QVarLengthArray>

#include <algorithm>
#include <bitset>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

/// One fixed row: where a setting lives. A Studio row names its sub-page; its location is
/// made from the page and sub-page titles. Adding a place to the search is adding a line.
struct SearchRow {
    const char *title; ///< English title, the localisation key
    DashboardSection page;
    // Decides the destination: when set, the row opens this sub-page; when empty, it opens `page`.
    std::optional<WorkspaceSection> studio;
    const char *keywords;
    const char *symbol;
    // Empty for rows that are offered whatever modules are searched.
    std::optional<ModuleID> requiredModule = std::nullopt;
};

using enum DashboardSection;
constexpr auto layout = WorkspaceSection::layout;
constexpr auto appearance = WorkspaceSection::appearance;
constexpr auto behavior = WorkspaceSection::behavior;
constexpr std::optional<WorkspaceSection> noStudio;

// The order decides between hits of equal score and title.
constexpr SearchRow searchRows[] = {
    {CORVANE_TR_NOOP("Hardware fit"), workspace, layout, "notch width height size presets points calibrate", "ruler"},
    {CORVANE_TR_NOOP("Compact view"), workspace, layout, "collapsed closed notch width height size footprint", "rectangle.compress.vertical"},
    {CORVANE_TR_NOOP("Expanded view"), workspace, layout, "open notch width height size footprint", "rectangle.expand.vertical"},
    {CORVANE_TR_NOOP("Expanded corner radius"), workspace, layout, "corners rounded radius", "square.dashed"},
    {CORVANE_TR_NOOP("Shoulders"), workspace, layout, "chamfer transition edge", "chevron.up"},
    {CORVANE_TR_NOOP("Display"), workspace, layout, "screen monitor external display choose", "display"},
    {CORVANE_TR_NOOP("Notch motion"), workspace, appearance, "animation spring expand collapse style speed", "wind"},
    {CORVANE_TR_NOOP("Ambient light"), workspace, appearance, "glow halo light", "sun.max"},
    {CORVANE_TR_NOOP("Hover beam"), workspace, appearance, "border light hover glow", "light.beacon.max"},
    {CORVANE_TR_NOOP("Compact wave"), workspace, appearance, "equalizer waveform spectrum live activity bars", "waveform"},
    {CORVANE_TR_NOOP("Behavior"), workspace, behavior, "hover pointer expand collapse delay lock screen badge artwork", "hand.tap"},
    {CORVANE_TR_NOOP("Layout"), extensions, noStudio, "order rows carousel size arrange reorder extensions", "square.grid.2x2"},
    {CORVANE_TR_NOOP("Discover extensions"), extensions, noStudio, "add install new extensions catalog", "plus.square"},
    {CORVANE_TR_NOOP("Sources"), integrations, noStudio, "accounts media apps connected status", "point.3.connected.trianglepath.dotted"},
    {CORVANE_TR_NOOP("Music"), integrations, noStudio, "spotify apple music automation player", "music.note"},
    {CORVANE_TR_NOOP("Synced lyrics"), integrations, noStudio, "lyrics lrclib karaoke floating", "quote.bubble", ModuleID::lyrics},
    {CORVANE_TR_NOOP("Global shortcut"), integrations, noStudio, "hotkey keyboard open notch", "command"},
    {CORVANE_TR_NOOP("ClickUp"), integrations, noStudio, "tasks token workspace", "checklist", ModuleID::clickUp},
    {CORVANE_TR_NOOP("App Store Connect"), integrations, noStudio, "asc ios apple app reviews sales key", "apple.logo", ModuleID::appstore},
    {CORVANE_TR_NOOP("Google Play"), integrations, noStudio, "android play console service account", "play.rectangle", ModuleID::googlePlay},
    {CORVANE_TR_NOOP("Huawei AppGallery"), integrations, noStudio, "huawei android appgallery", "bag", ModuleID::huaweiAppGallery},
    {CORVANE_TR_NOOP("Firebase"), integrations, noStudio, "app distribution testers builds", "flame", ModuleID::firebaseDistribution},
    {CORVANE_TR_NOOP("Calendar"), integrations, noStudio, "events meetings eventkit permission", "calendar", ModuleID::calendar},
    {CORVANE_TR_NOOP("Focus status"), integrations, noStudio, "do not disturb focus mode", "moon", ModuleID::focus},
    {CORVANE_TR_NOOP("System"), settings, noStudio, "launch open at login startup", "gearshape"},
    {CORVANE_TR_NOOP("Menu bar"), settings, noStudio, "black background lyric clock", "menubar.rectangle"},
    {CORVANE_TR_NOOP("Keyboard Shortcuts"), settings, noStudio, "hotkey shortcut keys play pause search", "keyboard"},
    {CORVANE_TR_NOOP("Knock Actions"), settings, noStudio, "knock tap gesture accelerometer", "hand.point.up.left"},
    {CORVANE_TR_NOOP("Feedback"), settings, noStudio, "send feedback bug report", "bubble.left"},
    {CORVANE_TR_NOOP("About"), settings, noStudio, "version what's new quit restore defaults reset", "info.circle"},
};

DashboardSearchEntry entryOf(const SearchRow &row)
{
    DashboardSearchEntry entry;
    entry.title = localized(row.title);
    if (row.studio) {
        // Uses the workspace title outright, so `row.page` is not read for a Studio row; the table
        // gives `workspace` there as well.
        entry.location = title(DashboardSection::workspace) + u" \u203A "_s + title(*row.studio);
        entry.destination = DashboardSearchTarget::Studio{*row.studio};
    } else {
        entry.location = title(row.page);
        entry.destination = DashboardSearchTarget::Page{row.page};
    }
    // The keywords stay as written in the table, so these English words match even where the title
    // is translated.
    entry.keywords = QString::fromUtf8(row.keywords);
    entry.symbol = QString::fromLatin1(row.symbol);
    entry.requiredModule = row.requiredModule;
    return entry;
}

// Leaves `requiredModule` empty: `results` reaches these rows by walking the searched modules, so
// they need no filter.
DashboardSearchEntry moduleEntryOf(ModuleID module)
{
    DashboardSearchEntry entry;
    entry.title = ModuleCatalog::title(module);
    entry.location = title(DashboardSection::extensions);
    // Makes the description and group title searchable without showing them; the fixed words let
    // "module" or "extension" find every module row.
    entry.keywords = ModuleCatalog::description(module) + u' ' + ModuleCatalog::groupTitle(module) + u" extension module"_s;
    entry.symbol = ModuleCatalog::symbol(module);
    entry.destination = DashboardSearchTarget::Module{module};
    return entry;
}

/// A setting of a module's editor sheet: its label, found under the module's place on the
/// Extensions page, with the module's symbol; it opens the module's editor.
DashboardSearchEntry settingEntryOf(const DashboardEditorSetting &setting)
{
    DashboardSearchEntry entry;
    entry.title = localized(setting.title);
    entry.location = title(DashboardSection::extensions) + u" \u203A "_s + ModuleCatalog::title(setting.module);
    entry.keywords = QString::fromUtf8(setting.keywords);
    entry.symbol = ModuleCatalog::symbol(setting.module);
    entry.destination = DashboardSearchTarget::Module{setting.module};
    // Must be set on each setting row, because `results` dereferences it without a check.
    entry.requiredModule = setting.module;
    return entry;
}

// Built once, on first use, with their folded forms: a keystroke then only folds the query.
const std::vector<PreparedSearchEntry> &preparedStaticRows()
{
    // The first caller builds the list while any concurrent caller waits; afterwards the rows keep
    // their addresses, which the pointers in `results` depend on.
    static const std::vector<PreparedSearchEntry> rows = [] {
        std::vector<PreparedSearchEntry> prepared;
        prepared.reserve(std::size(searchRows));
        for (const SearchRow &row : searchRows)
            prepared.emplace_back(entryOf(row));
        return prepared;
    }();
    return rows;
}

// A row's position equals its module's numeric value, because `moduleEntry` and `results` index by
// it. This needs `ModuleCatalog::allCases` to list each module once, in ascending value from 0; a
// gap or another order would return a different module's row.
const std::vector<PreparedSearchEntry> &preparedModuleRows()
{
    static const std::vector<PreparedSearchEntry> rows = [] {
        std::vector<PreparedSearchEntry> prepared;
        prepared.reserve(EnumTable<ModuleID>::count);
        for (ModuleID module : ModuleCatalog::allCases())
            prepared.emplace_back(moduleEntryOf(module));
        return prepared;
    }();
    return rows;
}

// Keeps the order of `dashboardEditorSettings`, which settles ties between settings of equal score
// and title.
const std::vector<PreparedSearchEntry> &preparedSettingRows()
{
    static const std::vector<PreparedSearchEntry> rows = [] {
        std::vector<PreparedSearchEntry> prepared;
        prepared.reserve(dashboardEditorSettings().size());
        for (const DashboardEditorSetting &setting : dashboardEditorSettings())
            prepared.emplace_back(settingEntryOf(setting));
        return prepared;
    }();
    return rows;
}

} // namespace

namespace DashboardSearchIndex {

// Copies the entries without their folded forms into a static of its own, so the returned
// reference stays valid after the call.
const QList<DashboardSearchEntry> &staticEntries()
{
    static const QList<DashboardSearchEntry> entries = [] {
        QList<DashboardSearchEntry> list;
        for (const PreparedSearchEntry &row : preparedStaticRows())
            list.append(row.entry);
        return list;
    }();
    return entries;
}

const DashboardSearchEntry &moduleEntry(ModuleID module)
{
    // The index is unchecked, so `module` must be one of the catalogue's cases.
    return preparedModuleRows()[std::size_t(module)].entry;
}

// With English titles, "notch" gives "Notch motion" 0, as its title starts with the query, and
// "Compact view" and "Hardware fit" 2, as only their keywords hold it. "Notch motion" therefore
// comes first, then "Compact view" before "Hardware fit" by title, although the table lists those
// two the other way round.
QList<DashboardSearchEntry> results(QStringView query, const QList<ModuleID> &modules)
{
    // Trimmed because the title prefix test uses the query with its spaces: "music " is no prefix
    // of "Music" and would score 1 instead of 0.
    const DashboardSearchMatcher matcher(query.trimmed());
    // A blank query gives no hits, rather than the whole index.
    if (matcher.isEmpty())
        return {};
    // One bit per module makes the filter a constant-time test for each row, however long
    // `modules` is.
    std::bitset<EnumTable<ModuleID>::count> offered;
    for (ModuleID module : modules)
        offered.set(std::size_t(module));

    // Points into the static rows, so sorting moves small records, not entries with their strings.
    struct Hit {
        int score;
        const PreparedSearchEntry *row;
    };
    QVarLengthArray<Hit, 128> hits;
    for (const PreparedSearchEntry &row : preparedStaticRows()) {
        if (row.entry.requiredModule && !offered.test(std::size_t(*row.entry.requiredModule)))
            continue;
        if (const std::optional<int> score = matcher.score(row))
            hits.append({*score, &row});
    }
    // Walks the caller's list, not the catalogue, so ties keep the order of `modules`, and a
    // module listed twice yields its row twice.
    const std::vector<PreparedSearchEntry> &moduleRows = preparedModuleRows();
    for (ModuleID module : modules) {
        const PreparedSearchEntry &row = moduleRows[std::size_t(module)];
        if (const std::optional<int> score = matcher.score(row))
            hits.append({*score, &row});
    }
    // The editors' settings of the searched modules, after the modules themselves.
    for (const PreparedSearchEntry &row : preparedSettingRows()) {
        if (!offered.test(std::size_t(*row.entry.requiredModule)))
            continue;
        if (const std::optional<int> score = matcher.score(row))
            hits.append({*score, &row});
    }
    // Stable, so rows equal in score and title keep the order they were appended in: fixed,
    // module, setting.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) {
        if (a.score != b.score)
            return a.score < b.score;
        // Compares titles composed when the row was prepared; `precedes` would normalise both on
        // each comparison.
        return DashboardSearchText::codePointLess(a.row->composedTitle, b.row->composedTitle);
    });

    QList<DashboardSearchEntry> entries;
    entries.reserve(hits.size());
    for (const Hit &hit : hits)
        entries.append(hit.row->entry);
    return entries;
}

} // namespace DashboardSearchIndex
