/*
 * Drives the search palette from key, pointer and text input, and tells the view what changed
 * through signals. Lists are worked out afresh from the query by SearchPaletteLogic, so the stored
 * state is just the query, the highlight and the scroll flag. Every later change of highlight
 * passes through setSelection, which announces it and, after an arrow key, asks for one scroll.
 * Toggling and closing are requested by signal and not carried out here.
 */
#include "SearchPaletteController.h"

#include "SearchPaletteLogic.h"

#include "CorvaneModels/Modules/ModuleNames.h"

// The highlight is set directly in the initialiser, so no change signal is sent for the starting
// row.
SearchPaletteController::SearchPaletteController(QObject *parent)
    : QObject(parent)
    , m_selected(SearchPaletteLogic::keptSelection(std::nullopt, SearchPaletteLogic::flattened(QString())))
{
}

void SearchPaletteController::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    // Runs after queryChanged, so bindings on the lists have been told of the new rows before the
    // highlight moves among them. A highlight that the new query filters out falls to the first
    // row, or to none when nothing matches.
    setSelection(SearchPaletteLogic::keptSelection(m_selected, SearchPaletteLogic::flattened(m_query)));
}

QList<SearchPaletteEntry> SearchPaletteController::entries() const
{
    QList<SearchPaletteEntry> result;
    // The first flag reads result before the heading is appended, so it is true for the opening
    // group alone.
    for (const SearchPaletteLogic::Group &group : SearchPaletteLogic::groups(m_query)) {
        // Group names are fixed English words: upper-cased as they are, whatever the locale.
        result.append({.isHeading = true, .heading = group.title.toUpper(), .first = result.isEmpty()});
        for (ModuleID module : group.modules) {
            result.append({.module = {.id = Module::of(module),
                                      .title = ModuleCatalog::title(module),
                                      .description = ModuleCatalog::description(module),
                                      .symbol = ModuleCatalog::symbol(module)}});
        }
    }
    return result;
}

bool SearchPaletteController::isSwitchedOn(const QStringList &enabledModules, Module::ID module)
{
    // A module without a raw name counts as off, whatever the list contains.
    const QString raw = ModuleNames::raw(module);
    return !raw.isEmpty() && enabledModules.contains(raw);
}

int SearchPaletteController::entryIndex(Module::ID module) const
{
    const QList<SearchPaletteEntry> all = entries();
    for (qsizetype i = 0; i < all.size(); ++i) {
        // Headings carry the default id None, so without the isHeading test a search for None
        // would return a heading. The index counts headings: the second module of the first group
        // is at 2.
        if (!all.at(i).isHeading && all.at(i).module.id == module)
            return int(i);
    }
    return -1;
}

QList<int> SearchPaletteController::flattened() const
{
    QList<int> numbers;
    for (const Module::ID module : flattenedModules())
        numbers.append(static_cast<int>(module));
    return numbers;
}

QList<Module::ID> SearchPaletteController::flattenedModules() const
{
    return Module::of(SearchPaletteLogic::flattened(m_query));
}

bool SearchPaletteController::hasResults() const
{
    return !SearchPaletteLogic::filtered(m_query).isEmpty();
}

QString SearchPaletteController::escapeHint() const
{
    // Must test the same condition as goBackOrDismiss, or the hint would promise something other
    // than what Escape does.
    return m_query.isEmpty() ? QStringLiteral("close") : QStringLiteral("back");
}

QList<SearchPaletteHint> SearchPaletteController::hints() const
{
    return {{QStringLiteral("↑↓"), QStringLiteral("navigate")},
            {QStringLiteral("↵"), QStringLiteral("toggle")},
            {QStringLiteral("esc"), escapeHint()}};
}

DeckAnimation SearchPaletteController::tileAnimation()
{
    return DeckAnimation::fromSpring(DeckSpring{0.3, 1.0});
}

void SearchPaletteController::moveSelection(int delta)
{
    const QList<ModuleID> rows = SearchPaletteLogic::flattened(m_query);
    if (rows.isEmpty())
        return;
    // Raised before the highlight changes because setSelection reads the flag to decide whether to
    // scroll.
    setPendingKeyboardScroll(true);
    setSelection(SearchPaletteLogic::movedSelection(m_selected, rows, delta));
}

void SearchPaletteController::select(Module::ID module)
{
    // An id that Module::known does not recognise leaves the highlight where it was instead of
    // clearing it.
    if (const std::optional<ModuleID> id = Module::known(module))
        setSelection(id);
}

void SearchPaletteController::enter()
{
    if (m_selected)
        emit toggleRequested(Module::of(*m_selected));
}

void SearchPaletteController::goBackOrDismiss()
{
    // Clearing goes through setQuery, so the highlight is checked against the full list and stays
    // on its module if that is listed. A second Escape then finds no text and asks to close.
    if (!m_query.isEmpty())
        setQuery(QString());
    else
        emit dismissRequested();
}

void SearchPaletteController::setSelection(std::optional<ModuleID> module)
{
    if (module == m_selected)
        return;
    // Stored before the signal is sent, so a handler that reads selectedModule sees the new value.
    m_selected = module;
    emit selectedModuleChanged();
    // Only a change that follows an arrow key scrolls; pointer moves leave the list in place.
    if (m_pendingKeyboardScroll && m_selected) {
        // Lowered before the request goes out, so one arrow press gives one scroll and a handler
        // already sees the flag cleared.
        setPendingKeyboardScroll(false);
        emit scrollToSelectionRequested(Module::of(*m_selected));
    }
}

void SearchPaletteController::setPendingKeyboardScroll(bool pending)
{
    if (pending == m_pendingKeyboardScroll)
        return;
    m_pendingKeyboardScroll = pending;
    emit pendingKeyboardScrollChanged();
}

#include "moc_SearchPaletteController.cpp"
#include "moc_SearchPaletteEntry.cpp"
#include "moc_SearchPaletteHint.cpp"
#include "moc_SearchPaletteModule.cpp"
