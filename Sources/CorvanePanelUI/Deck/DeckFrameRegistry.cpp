/*
 * Gathers the frames that enrolled reporters measure and publishes them as one snapshot, with a
 * signal per channel that changed. Enrolling, withdrawing, a new root or a reporter's change ends
 * in scheduleCollect, which queues a single collect. That pass sorts the reporters by tree
 * position, measures them, fills fresh containers and swaps them in. Readers therefore see the
 * result of the last pass, not live geometry.
 */
#include "DeckFrameRegistry.h"

#include "DeckFrameReporter.h"

#include <QtQuick/QQuickItem>

#include <algorithm>

namespace {

template <typename Key>
void merge(QList<std::pair<Key, QRectF>> &entries, const Key &key, const QRectF &frame)
{
    for (auto &entry : entries) {
        if (entry.first == key) {
            entry.second = frame;
            return;
        }
    }
    entries.append({key, frame});
}

// The item's place in its tree, as the child index at each level from the top: reports are
// merged in this order, so of two reports of one key the later in the tree wins, whatever
// order the reporters were made in.
QList<qsizetype> treeOrder(const QQuickItem *item)
{
    // An item that is the third child of the top item's first child gives {0, 2}. Lists compare
    // lexicographically, so an ancestor, whose path is a prefix, sorts before its descendants. A
    // null item gives an empty path.
    QList<qsizetype> path;
    for (const QQuickItem *parent = item ? item->parentItem() : nullptr; parent;
         item = parent, parent = parent->parentItem())
        path.prepend(parent->childItems().indexOf(item));
    return path;
}

} // namespace

DeckFrameRegistry::DeckFrameRegistry(QObject *parent)
    : QObject(parent)
{
}

DeckFrameRegistry::~DeckFrameRegistry() = default;

void DeckFrameRegistry::setRoot(QQuickItem *root)
{
    if (root == m_root)
        return;
    m_root = root;
    emit rootChanged();
    scheduleCollect();
}

bool DeckFrameRegistry::isNoSwipe(QPointF globalPoint) const
{
    // Edges follow DeckGeometry::contains: a frame spanning x 0 to 100 holds 0 but not 100. With
    // nothing collected the answer is false.
    return std::any_of(m_noSwipe.cbegin(), m_noSwipe.cend(),
                       [globalPoint](const QRectF &frame) { return DeckGeometry::contains(frame, globalPoint); });
}

void DeckFrameRegistry::enroll(DeckFrameReporter *reporter)
{
    if (!m_reporters.contains(reporter))
        m_reporters.append(reporter);
    scheduleCollect();
}

void DeckFrameRegistry::withdraw(DeckFrameReporter *reporter)
{
    if (m_reporters.removeAll(reporter) > 0)
        scheduleCollect();
}

void DeckFrameRegistry::scheduleCollect()
{
    if (m_collectPending)
        return;
    m_collectPending = true;
    // Queued, so a burst of x, y and width changes costs one pass, run after they have all been
    // applied.
    QMetaObject::invokeMethod(this, &DeckFrameRegistry::collect, Qt::QueuedConnection);
}

void DeckFrameRegistry::collect()
{
    // Cleared before any signal goes out, so a slot that moves an item can queue another pass.
    m_collectPending = false;
    m_reporters.removeAll(nullptr);
    QList<std::pair<QList<qsizetype>, const DeckFrameReporter *>> ordered;
    ordered.reserve(m_reporters.size());
    for (const DeckFrameReporter *reporter : std::as_const(m_reporters))
        ordered.append({treeOrder(reporter->item()), reporter});
    // Stable, so reporters measuring the same item keep their enrolment order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto &left, const auto &right) { return left.first < right.first; });

    DeckFrames frames;
    QList<QRectF> noSwipe;
    for (const auto &[order, reporter] : std::as_const(ordered)) {
        using Channel = DeckFrameReporter::Channel;
        const bool global = reporter->channel() == Channel::NoSwipeFramesKey;
        // The deck's own channels mean nothing without the deck to measure against.
        if (!global && !m_root)
            continue;
        const std::optional<QRectF> frame = reporter->measure(global ? nullptr : m_root.data());
        if (!frame)
            continue;
        switch (reporter->channel()) {
        case Channel::CardFramesKey:
            // A key that names no module is dropped, as is a row key below that does not parse as
            // a UUID.
            if (const std::optional<ModuleID> module = fromRaw<ModuleID>(reporter->key()))
                merge(frames.cards, *module, *frame);
            break;
        case Channel::RowFramesKey:
            if (const QUuid id(reporter->key()); !id.isNull())
                merge(frames.rows, id, *frame);
            break;
        case Channel::NewRowFrameKey:
            frames.newRow = frame;
            break;
        case Channel::NoSwipeFramesKey:
            noSwipe.append(*frame);
            break;
        }
    }

    // The lists compare in order, so a changed order of entries counts as a change even when each
    // frame is the same.
    const bool cardsChanged = frames.cards != m_frames.cards;
    const bool rowsChanged = frames.rows != m_frames.rows;
    const bool newRowChanged = frames.newRow != m_frames.newRow;
    const bool noSwipeChanged = noSwipe != m_noSwipe;
    // Both members are replaced before the first signal, so a slot for one channel never reads
    // another channel's old frames.
    m_frames = std::move(frames);
    m_noSwipe = std::move(noSwipe);
    if (cardsChanged)
        emit cardFramesChanged();
    if (rowsChanged)
        emit rowFramesChanged();
    if (newRowChanged)
        emit newRowFrameChanged();
    if (noSwipeChanged)
        emit noSwipeFramesChanged();
}

#include "moc_DeckFrameRegistry.cpp"
