/*
 * Keeps a stack of named closures and a separate cached name of its newest entry. canUndo() reads
 * that name rather than the list, so each change to the list is followed by setLastAction() before
 * changed() goes out.
 */
#include "PDFEditHistory.h"

PDFEditHistory::PDFEditHistory(QObject *parent)
    : QObject(parent)
{
}

void PDFEditHistory::record(const QString &name, UndoAction undo)
{
    m_entries.push_back({name, std::move(undo)});
    setLastAction(name);
    emit changed();
}

void PDFEditHistory::undo()
{
    if (m_entries.empty())
        return;
    // Off the list before it runs, so an action that records or clears sees the rest.
    Entry newest = std::move(m_entries.back());
    m_entries.pop_back();
    if (newest.undo)
        newest.undo();
    // Looked up again after the action, which may itself have recorded or cleared entries.
    setLastAction(m_entries.empty() ? std::nullopt : std::optional<QString>(m_entries.back().name));
    emit changed();
}

void PDFEditHistory::clear()
{
    if (m_entries.empty())
        return;
    m_entries.clear();
    setLastAction(std::nullopt);
    emit changed();
}

void PDFEditHistory::setLastAction(std::optional<QString> name)
{
    if (m_lastAction == name)
        return;
    m_lastAction = std::move(name);
    emit lastActionChanged();
}

#include "moc_PDFEditHistory.cpp"
