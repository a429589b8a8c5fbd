/*
 * Compares the clipboard's change count with the last one handled and, when they differ, tells the
 * history first and the shortcuts second. Several copies between two polls, say a count going from
 * 5 to 8, are told as one change.
 */
#include "CorvaneFeatures/Clipboard/ClipboardPoll.h"

#include "CorvaneFeatures/Clipboard/ClipboardFeature.h"
#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneServices/Clipboard/ClipboardChangeCounter.h"

using namespace Qt::StringLiterals;

ClipboardPoll::ClipboardPoll(ClipboardPollSources sources, qint64 lastChange, Trace trace)
    : m_sources(sources)
    , m_lastChange(lastChange)
    , m_trace(std::move(trace))
{
}

void ClipboardPoll::poll()
{
    if (m_trace)
        m_trace("pollClipboard"_L1);
    const qint64 changes = m_sources.clipboard.changeCount();
    if (changes == m_lastChange)
        return;
    // Kept before the two calls below, so a poll entered again from inside either one finds the
    // count already handled and returns.
    m_lastChange = changes;
    m_sources.history.recordClipboardChange();
    if (m_sources.catalogue.isModuleVisible(ModuleID::shortcuts))
        m_sources.shortcuts.offerClipboardLink(m_sources.clipboard.text());
}
