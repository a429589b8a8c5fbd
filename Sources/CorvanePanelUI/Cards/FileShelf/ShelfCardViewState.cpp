/*
 * Holds the card's lists and derives them through ShelfCardLogic. A shelf change flows from the
 * state's signal into m_seen, then into the shown rows, and last into the arrival signal.
 * Selection and menu targets are separate lists: a click changes only the selection, and aimMenu()
 * takes the targets from it at that moment. Each list signals only when its value really changes.
 */
#include "ShelfCardViewState.h"

#include "ShelfCardLogic.h"

void ShelfCardViewState::setShelf(FileShelfFeature *shelf)
{
    if (shelf == m_shelf)
        return;
    // Ends the watch on the previous shelf; before the first shelf the handle is empty and this
    // does nothing.
    disconnect(m_watch);
    m_shelf = shelf;
    // Taken over without a comparison, so files already on the shelf are not announced as
    // arrivals.
    m_seen = shelf ? shelf->state()->shelfItems() : QList<QUrl>();
    if (shelf)
        m_watch = connect(shelf->state(), &FileShelfState::shelfItemsChanged, this, &ShelfCardViewState::shelfItemsChanged);
    updateShown();
    Q_EMIT shelfChanged();
}

void ShelfCardViewState::setRows(int rows)
{
    if (rows == m_rows)
        return;
    m_rows = rows;
    updateShown();
    Q_EMIT rowsChanged();
}

void ShelfCardViewState::shelfItemsChanged()
{
    // The old list is kept because the next line overwrites it, and the arrival test needs both.
    const QList<QUrl> before = m_seen;
    m_seen = m_shelf->state()->shelfItems();
    // Runs before the arrival signal, so its listeners already find the updated rows.
    updateShown();
    if (const QUrl added = ShelfCardLogic::justAdded(before, m_seen); !added.isEmpty())
        Q_EMIT arrived(added);
}

void ShelfCardViewState::updateShown()
{
    const QList<QUrl> shown = ShelfCardLogic::first(m_seen, m_rows);
    // A change beyond the visible rows alone sends no signal.
    if (shown == m_shown)
        return;
    m_shown = shown;
    Q_EMIT shownItemsChanged();
}

void ShelfCardViewState::setSelection(const QList<QUrl> &selection)
{
    if (selection == m_selection)
        return;
    m_selection = selection;
    Q_EMIT selectionChanged();
}

void ShelfCardViewState::click(const QUrl &url, bool toggle)
{
    setSelection(ShelfCardLogic::clicked(m_selection, url, toggle));
}

void ShelfCardViewState::clearSelection()
{
    setSelection({});
}

void ShelfCardViewState::aimMenu(const QUrl &url)
{
    const QList<QUrl> targets = ShelfCardLogic::menuTargets(m_selection, url);
    if (targets == m_menuTargets)
        return;
    m_menuTargets = targets;
    Q_EMIT menuTargetsChanged();
}

void ShelfCardViewState::remove(const QUrl &url)
{
    if (m_shelf)
        m_shelf->removeShelfItem(url);
    // Done without a shelf too, so the selection never keeps the removed file.
    setSelection(ShelfCardLogic::without(m_selection, {url}));
}

void ShelfCardViewState::openTargets() const
{
    for (const QUrl &target : m_menuTargets) {
        if (m_shelf)
            m_shelf->openShelfItem(target);
    }
}

void ShelfCardViewState::revealTargets() const
{
    for (const QUrl &target : m_menuTargets) {
        if (m_shelf)
            m_shelf->revealShelfItem(target);
    }
}

void ShelfCardViewState::copyTargets() const
{
    if (m_shelf)
        m_shelf->copyShelfPaths(m_menuTargets);
}

void ShelfCardViewState::removeTargets()
{
    // A copy: the targets stay what the menu was opened on while the shelf changes.
    const QList<QUrl> targets = m_menuTargets;
    for (const QUrl &target : targets) {
        // Tested for each target, since the guarded pointer turns null if the shelf is destroyed
        // midway.
        if (m_shelf)
            m_shelf->removeShelfItem(target);
    }
    setSelection(ShelfCardLogic::without(m_selection, targets));
}

#include "moc_ShelfCardViewState.cpp"
