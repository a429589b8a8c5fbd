// The clipboard history: recording copies, the saved history, copying back, deleting, clearing.
#include "CorvaneFeatures/Clipboard/ClipboardFeature.h"
#include "CorvaneFeatures/Clipboard/ClipboardPoll.h"

#include "CorvaneFeatures/Kit/PlainClipboard.h"
#include "CorvaneServices/Clipboard/ClipboardChangeCounter.h"
#include "CorvaneServices/Clipboard/ClipboardHistoryStore.h"

#include <QCoro/QCoroFuture>

#include <utility>

using namespace Qt::StringLiterals;

ClipboardFeature::ClipboardFeature(FeatureContext context, ClipboardServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new ClipboardState(this))
{
}

// Defined here, where ClipboardPoll is a complete type, because the unique_ptr member needs that
// to delete it.
ClipboardFeature::~ClipboardFeature() = default;

void ClipboardFeature::recordClipboardChange()
{
    m_context.traceOperation("recordClipboardChange"_L1);
    if (!m_services.recording())
        return;
    if (!m_clipboardHistoryLoaded) {
        // Before the credentials load has run, a copy is not worth a history read of its own;
        // the stored history stays as it is.
        if (!m_services.secretsLoaded())
            return;
        // The stored clips have to be in the state before the new one is added: writeHistory()
        // replaces the saved list, so saving the new clip alone would lose the earlier ones.
        m_clipboardHistoryLoaded = true;
        m_state->setClipboardClips(ClipboardHistoryStore::load(m_services.historyPath));
    }
    // The formats are judged before the text is read, so content that must not be recorded is not
    // fetched.
    if (!ClipboardClip::shouldRecord(m_services.clipboard.formats()))
        return;
    const QString text = m_services.clipboard.text();
    if (text.isEmpty())
        return;
    const QList<ClipboardClip> clips =
        ClipboardClip::adding(text, m_state->clipboardClips(), historyLimit, m_context.now());
    // An unchanged list needs neither a state change nor a file write.
    if (clips == m_state->clipboardClips())
        return;
    m_state->setClipboardClips(clips);
    writeHistory(clips);
}

void ClipboardFeature::loadClipboardHistoryIfNeeded()
{
    m_context.traceOperation("loadClipboardHistoryIfNeeded"_L1);
    if (m_clipboardHistoryLoaded)
        return;
    m_clipboardHistoryLoaded = true;
    m_state->setClipboardClips(ClipboardHistoryStore::load(m_services.historyPath));
}

void ClipboardFeature::copyClip(const ClipboardClip &clip)
{
    m_context.traceOperation("copyClip"_L1);
    PlainClipboard::copy(clip.text);
}

void ClipboardFeature::deleteClip(const ClipboardClip &clip)
{
    m_context.traceOperation("deleteClip"_L1);
    // Saving a list never read would replace the stored history with it.
    loadClipboardHistoryIfNeeded();
    QList<ClipboardClip> clips = m_state->clipboardClips();
    // If no clip has this id the list stays the same, and it is still written.
    clips.removeIf([&clip](const ClipboardClip &candidate) { return candidate.id == clip.id; });
    m_state->setClipboardClips(clips);
    writeHistory(clips);
}

void ClipboardFeature::clearClipboardHistory()
{
    m_context.traceOperation("clearClipboardHistory"_L1);
    m_state->setClipboardClips({});
    // No list means the file is cleared; an empty list would be saved as a history with no clips.
    writeHistory(std::nullopt);
}

QCoro::Task<QList<ClipboardClip>> ClipboardFeature::readStoredHistory()
{
    // The job gets its own copy of the path and so needs nothing from the feature while it runs.
    QFuture<QList<ClipboardClip>> loaded =
        m_writer.run([path = m_services.historyPath] { return ClipboardHistoryStore::load(path); });
    co_return co_await loaded;
}

void ClipboardFeature::applyStoredHistory(const QList<ClipboardClip> &clips)
{
    // This happens when a card or a recorded copy loaded the history between the background read
    // and this call; replacing it could lose a clip added since.
    if (m_clipboardHistoryLoaded)
        return;
    m_state->setClipboardClips(clips);
    m_clipboardHistoryLoaded = true;
}

void ClipboardFeature::writeHistory(std::optional<QList<ClipboardClip>> clips)
{
    // The job owns its path and list, so later changes to the state do not reach a write still
    // waiting in line.
    m_writer.start([path = m_services.historyPath, clips = std::move(clips)] {
        if (clips)
            ClipboardHistoryStore::save(*clips, path);
        else
            ClipboardHistoryStore::clear(path);
    });
}

#include "moc_ClipboardFeature.cpp"
