#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include "CorvanePlatform/Concurrency/SleepClock.h"

class DeckFrameRegistry;
Q_MOC_INCLUDE("CorvanePanelUI/Deck/DeckFrameRegistry.h")

/// The panel-wide gestures of the root view: the pull of the chassis (reported to the
/// controller, a released pull only after it settled), the horizontal swipe that skips
/// tracks, the upward flick that collapses, the rectangles where no drag may start, and the
/// file drop. Points, y downwards: a drag's start on the screen (where the deck publishes its
/// rectangles), its movement in the window. GUI thread.
class NotchRootGestures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double pullOffset READ pullOffset NOTIFY pullOffsetChanged FINAL)
    Q_PROPERTY(double swipeOffset READ swipeOffset NOTIFY swipeOffsetChanged FINAL)
    Q_PROPERTY(Axis axis READ axis NOTIFY axisChanged FINAL)
    /// The current drag locked its axis; false between drags.
    Q_PROPERTY(bool axisLocked READ axisLocked NOTIFY axisChanged FINAL)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged FINAL)
    /// The search palette or the agent composer is up: no drag and no drop counts.
    Q_PROPERTY(bool presentationUp MEMBER m_presentationUp NOTIFY presentationUpChanged FINAL)
    Q_PROPERTY(bool layoutEditing MEMBER m_layoutEditing NOTIFY layoutEditingChanged FINAL)
    Q_PROPERTY(bool mediaAvailable MEMBER m_mediaAvailable NOTIFY mediaAvailableChanged FINAL)
    /// The shown deck's frames, whose no-swipe rectangles (carousels, grips; global) no drag
    /// may start in; none while no deck is shown.
    Q_PROPERTY(DeckFrameRegistry *deckFrames READ deckFrames WRITE setDeckFrames NOTIFY deckFramesChanged FINAL)

public:
    enum class Axis { none, horizontal, vertical };
    /// Where a swipe skips to.
    enum class Skip { Previous, Next };
    Q_ENUM(Skip)
    Q_ENUM(Axis)

    /// Seconds between the release of a downward pull and its report of 0.
    static constexpr double settleDelay = 0.52;
    /// A drag locks its axis once it is longer than this.
    static constexpr double axisLockDistance = 8;
    /// Sideways travel at which an upward flick no longer collapses.
    static constexpr double collapseSidewaysLimit = 80;

    explicit NotchRootGestures(QObject *parent = nullptr);
    ~NotchRootGestures() override;

    /// Waits run on `clock` (the system's by default).
    void setClock(SleepClock &clock) { m_clock = &clock; }

    [[nodiscard]] double pullOffset() const { return m_pullOffset; }
    [[nodiscard]] double swipeOffset() const { return m_swipeOffset; }
    [[nodiscard]] Axis axis() const { return m_axis; }
    [[nodiscard]] bool axisLocked() const { return m_axis != Axis::none; }
    [[nodiscard]] bool expanded() const { return m_expanded; }
    /// A change (not the first value) drops the pull at once, without a report.
    void setExpanded(bool expanded);
    [[nodiscard]] bool settlePending() const { return m_settle != nullptr; }

    /// Applies a pull; reports max(offset, reach) at once, except that a downward pull let go
    /// back to 0 is reported 0.52 s later (unless another pull or a mode change comes first).
    void setPull(double offset, std::optional<double> reach = std::nullopt);
    /// For QML: `reach` not a number means none.
    Q_INVOKABLE void pull(double offset, double reach);

    /// Published rectangles where a drag may not start, besides the deck's; kept out of any
    /// property so that their frequent updates re-evaluate nothing.
    Q_INVOKABLE void setNoSwipeFrames(const QList<QRectF> &frames) { m_noSwipeFrames = frames; }
    [[nodiscard]] DeckFrameRegistry *deckFrames() const;
    void setDeckFrames(DeckFrameRegistry *frames);
    /// A drag from `start` (global) may swipe or pull: not while the deck is edited nor from
    /// inside a published rectangle.
    Q_INVOKABLE [[nodiscard]] bool swipeAllowed(QPointF start) const;

    Q_INVOKABLE void dragChanged(QPointF start, QPointF translation);
    /// The end of a drag, its predicted end taken from the release velocity.
    Q_INVOKABLE void dragEnded(QPointF start, QPointF translation, QPointF velocity);
    void endDrag(QPointF start, QPointF translation, QPointF predicted);

    /// The dropped items to shelve (local files, in order); empty refuses the drop.
    Q_INVOKABLE [[nodiscard]] QList<QUrl> acceptedDrop(const QList<QUrl> &urls) const;

signals:
    void pullOffsetChanged();
    void swipeOffsetChanged();
    void axisChanged();
    void expandedChanged();
    void presentationUpChanged();
    void layoutEditingChanged();
    void mediaAvailableChanged();
    void deckFramesChanged();
    /// The pull to tell the controller, points (negative upwards).
    void pulled(double value);
    void collapseRequested();
    void skipRequested(NotchRootGestures::Skip skip);

private:
    void setPullOffset(double offset);
    void setSwipeOffset(double offset);
    void setAxis(Axis axis);

    SleepClock *m_clock = nullptr;
    std::unique_ptr<SleepClock::Wake> m_settle;
    QList<QRectF> m_noSwipeFrames;
    // Read when a drag starts, so the deck's frequent updates cost nothing here.
    QPointer<DeckFrameRegistry> m_deckFrames;
    double m_pullOffset = 0;
    double m_swipeOffset = 0;
    Axis m_axis = Axis::none;
    bool m_expanded = false;
    bool m_expandedKnown = false;
    bool m_presentationUp = false;
    bool m_layoutEditing = false;
    bool m_mediaAvailable = false;
};
