#pragma once

#include <QtCore/QLatin1StringView>

#include <functional>

class ClipboardChangeCounter;
class ClipboardFeature;
class LinkShortcutsFeature;
class ModuleCatalogueFeature;

/// What the clipboard poll reads and tells.
struct ClipboardPollSources {
    ClipboardChangeCounter &clipboard;
    ClipboardFeature &history;
    LinkShortcutsFeature &shortcuts;
    const ModuleCatalogueFeature &catalogue;
};

/// Hands a copy made since the last poll to the clipboard history and, while the shortcuts
/// card is on, offers a copied link as a shortcut. The system loop polls on each pass, and the
/// clipboard feature on each copy.
class ClipboardPoll
{
public:
    using Trace = std::function<void(QLatin1StringView)>;

    /// `lastChange` is the clipboard's change count already handled: what was copied before
    /// the program started is not new.
    ClipboardPoll(ClipboardPollSources sources, qint64 lastChange, Trace trace);

    void poll();
    [[nodiscard]] qint64 lastChange() const { return m_lastChange; }
    void setLastChange(qint64 change) { m_lastChange = change; }

private:
    ClipboardPollSources m_sources;
    qint64 m_lastChange;
    Trace m_trace;
};
