/*
 * Filters the module catalogue by a query, arranges the matches into groups and works out where
 * the highlight goes. The steps build on one another: filtered picks the modules, groups buckets
 * and sorts them, and flattened joins the buckets into the row order. The two selection functions
 * take those rows as an argument, so the caller must pass the list for the current query.
 */
#include "SearchPaletteLogic.h"

#include <QtCore/QHash>

#include <algorithm>

namespace SearchPaletteLogic {

namespace {

QString matchForm(const QString &text)
{
    // Query and module texts both pass through here, so an accented letter typed as a base letter
    // plus a combining mark matches its single-character form.
    return text.toLower().normalized(QString::NormalizationForm_C);
}

} // namespace

const QStringList &groupOrder()
{
    static const QStringList order{
        QStringLiteral("Daily"),  QStringLiteral("Productivity"), QStringLiteral("Markets"),
        QStringLiteral("Media"),  QStringLiteral("System"),       QStringLiteral("Utilities"),
    };
    return order;
}

QString preparedQuery(const QString &query)
{
    return matchForm(query.trimmed());
}

QList<ModuleID> filtered(const QString &query)
{
    const QString needle = preparedQuery(query);
    // The Extensions page's set: a retired module would be installed only to be dropped at the
    // next start.
    const QList<ModuleID> all = ModuleCatalog::catalog();
    if (needle.isEmpty())
        return all;
    QList<ModuleID> result;
    // The three tests are joined by "or", so a module that matches in several texts is still added
    // once.
    for (ModuleID module : all) {
        if (matchForm(ModuleCatalog::title(module)).contains(needle)
            || matchForm(ModuleCatalog::description(module)).contains(needle)
            || matchForm(ModuleCatalog::groupTitle(module)).contains(needle))
            result.append(module);
    }
    return result;
}

QList<Group> groups(const QString &query)
{
    // A hash has no useful order, so the loop over groupOrder decides the display order. A module
    // whose group title is missing from groupOrder never reaches the result; a new group has to be
    // added there as well.
    QHash<QString, QList<ModuleID>> byGroup;
    for (ModuleID module : filtered(query))
        byGroup[ModuleCatalog::groupTitle(module)].append(module);

    QList<Group> result;
    for (const QString &title : groupOrder()) {
        QList<ModuleID> modules = byGroup.value(title);
        if (modules.isEmpty())
            continue;
        // Code points of the composed titles: capitals before small letters, no locale rules.
        QHash<ModuleID, QList<uint>> keys;
        // Keys are built once per module, not in each comparison. UCS-4 is used because UTF-16
        // surrogates would sort characters beyond U+FFFF ahead of some lower code points.
        for (ModuleID module : modules)
            keys.insert(module, ModuleCatalog::title(module).normalized(QString::NormalizationForm_C).toUcs4());
        // "Zebra" comes before "apple", as Z is 90 and a is 97. Equal titles keep their catalogue
        // order because the sort is stable.
        std::stable_sort(modules.begin(), modules.end(),
                         [&keys](ModuleID a, ModuleID b) { return keys.value(a) < keys.value(b); });
        result.append({title, modules});
    }
    return result;
}

QList<ModuleID> flattened(const QString &query)
{
    QList<ModuleID> rows;
    // Built from groups and not from filtered, so arrow keys follow the rows as displayed.
    for (const Group &group : groups(query))
        rows.append(group.modules);
    return rows;
}

std::optional<ModuleID> keptSelection(std::optional<ModuleID> selected, const QList<ModuleID> &rows)
{
    if (selected && rows.contains(*selected))
        return selected;
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

std::optional<ModuleID> movedSelection(std::optional<ModuleID> selected, const QList<ModuleID> &rows, int delta)
{
    if (rows.isEmpty())
        return std::nullopt;
    const qsizetype index = selected ? rows.indexOf(*selected) : -1;
    // With no listed highlight, either arrow lands on the first row and delta is ignored.
    if (index < 0)
        return rows.first();
    // The early return for an empty list keeps the upper bound at 0 or more, as std::clamp
    // requires. In five rows, moving down from index 4 gives 5, which is held at 4.
    return rows.at(std::clamp<qsizetype>(index + delta, 0, rows.size() - 1));
}

} // namespace SearchPaletteLogic
