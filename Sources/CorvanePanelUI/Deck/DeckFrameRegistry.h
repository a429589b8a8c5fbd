#pragma once

#include "DeckFrames.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtQml/qqmlregistration.h>

class DeckFrameReporter;
class QQuickItem;

/// Where the deck's parts sit, collected from their DeckFrameReporters into four channels:
/// card cells, rows and the new-row zone in the deck's coordinates (relative to `root`), and
/// the no-swipe rectangles (card grips, visible band grabbers, carousels) in global ones,
/// which the panel root reads so that it starts no swipe of its own inside them.
///
/// Collecting measures every reporter in the order of their items in the tree: for cards and
/// rows a later report of the same key replaces an earlier one; a new-row reporter that has nothing to say
/// erases nothing; no-swipe lists are appended. A channel's signal fires only when its
/// collected value changed. Collecting runs once after reporters move (coalesced), and at
/// once when a reader calls collect(), as an edit drag does on every step.
class DeckFrameRegistry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The item whose coordinates the deck's frames are in.
    Q_PROPERTY(QQuickItem *root READ root WRITE setRoot NOTIFY rootChanged FINAL)
    /// The new-row zone's frame; an empty rectangle before it was collected.
    Q_PROPERTY(QRectF newRowFrame READ newRowFrame NOTIFY newRowFrameChanged FINAL)
    /// Global rectangles in which the panel starts no swipe.
    Q_PROPERTY(QList<QRectF> noSwipeFrames READ noSwipeFrames NOTIFY noSwipeFramesChanged FINAL)

public:
    explicit DeckFrameRegistry(QObject *parent = nullptr);
    ~DeckFrameRegistry() override;

    [[nodiscard]] QQuickItem *root() const { return m_root; }
    void setRoot(QQuickItem *root);

    [[nodiscard]] const DeckFrames &frames() const { return m_frames; }
    [[nodiscard]] QList<QRectF> noSwipeFrames() const { return m_noSwipe; }
    [[nodiscard]] QRectF newRowFrame() const { return m_frames.newRow.value_or(QRectF()); }
    /// Whether a swipe starting at the global point must be left to the deck.
    Q_INVOKABLE [[nodiscard]] bool isNoSwipe(QPointF globalPoint) const;

    /// Measures every reporter now and updates the channels.
    Q_INVOKABLE void collect();

    // Called by the reporters.
    void enroll(DeckFrameReporter *reporter);
    void withdraw(DeckFrameReporter *reporter);
    /// Asks for one collection after the current event.
    void scheduleCollect();

signals:
    void rootChanged();
    void cardFramesChanged();
    void rowFramesChanged();
    void newRowFrameChanged();
    void noSwipeFramesChanged();

private:
    QPointer<QQuickItem> m_root;
    QList<QPointer<DeckFrameReporter>> m_reporters;
    DeckFrames m_frames;
    QList<QRectF> m_noSwipe;
    bool m_collectPending = false;
};
