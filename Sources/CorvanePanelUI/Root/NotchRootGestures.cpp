#include "NotchRootGestures.h"

#include "NotchGestureMath.h"
#include "ShelfDropFilter.h"

#include "CorvaneModels/Media/NotchSwipeAction.h"
#include "CorvanePanelUI/Deck/DeckFrameRegistry.h"

#include <QtCore/QLineF>

#include <algorithm>
#include <cmath>

NotchRootGestures::NotchRootGestures(QObject *parent)
    : QObject(parent)
    , m_clock(&SleepClock::system())
{
}

NotchRootGestures::~NotchRootGestures() = default;

void NotchRootGestures::setExpanded(bool expanded)
{
    const bool first = !m_expandedKnown;
    m_expandedKnown = true;
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    if (!first) {
        m_settle.reset();
        setPullOffset(0);
    }
    emit expandedChanged();
}

void NotchRootGestures::setPull(double offset, std::optional<double> reach)
{
    const double previous = m_pullOffset;
    setPullOffset(offset);
    m_settle.reset();
    if (offset != 0 || !(previous > 0)) {
        emit pulled(std::max(offset, reach.value_or(offset)));
        return;
    }
    // Let the chassis spring home before the window shrinks back.
    m_settle = m_clock->wakeAt(SleepClock::deadlineAfter(m_clock->now(), SleepClock::fromSeconds(settleDelay)),
                               [this] {
                                   m_settle.reset();
                                   emit pulled(0);
                               });
}

void NotchRootGestures::pull(double offset, double reach)
{
    setPull(offset, std::isnan(reach) ? std::nullopt : std::optional<double>(reach));
}

DeckFrameRegistry *NotchRootGestures::deckFrames() const
{
    return m_deckFrames;
}

void NotchRootGestures::setDeckFrames(DeckFrameRegistry *frames)
{
    if (m_deckFrames == frames)
        return;
    m_deckFrames = frames;
    emit deckFramesChanged();
}

bool NotchRootGestures::swipeAllowed(QPointF start) const
{
    if (m_layoutEditing)
        return false;
    if (m_deckFrames && m_deckFrames->isNoSwipe(start))
        return false;
    return std::none_of(m_noSwipeFrames.cbegin(), m_noSwipeFrames.cend(),
                        [start](const QRectF &frame) { return frame.contains(start); });
}

void NotchRootGestures::dragChanged(QPointF start, QPointF translation)
{
    if (m_presentationUp || !swipeAllowed(start))
        return;
    const double dx = translation.x();
    const double dy = translation.y();
    if (m_axis == Axis::none && std::hypot(dx, dy) > axisLockDistance)
        setAxis(std::abs(dx) > 1.2 * std::abs(dy) ? Axis::horizontal : Axis::vertical);
    if (m_axis == Axis::horizontal) {
        setSwipeOffset(dampedHorizontalSwipe(dx));
    } else if (m_axis == Axis::vertical && m_expanded) {
        // Only upwards: a downward drag does not grow the expanded panel.
        setPull(dy <= 0 ? -rubberBand(-dy) : 0);
    }
}

void NotchRootGestures::dragEnded(QPointF start, QPointF translation, QPointF velocity)
{
    endDrag(start, translation, predictedEndTranslation(translation, velocity));
}

void NotchRootGestures::endDrag(QPointF start, QPointF translation, QPointF predicted)
{
    const Axis axis = m_axis;
    setAxis(Axis::none);
    if (m_presentationUp || !swipeAllowed(start))
        return;
    if (axis == Axis::horizontal) {
        const std::optional<NotchSwipeAction> action =
            NotchSwipe::resolve(QSizeF(translation.x(), translation.y()), QSizeF(predicted.x(), predicted.y()));
        if (action && m_mediaAvailable)
            emit skipRequested(*action == NotchSwipeAction::next ? Skip::Next : Skip::Previous);
    }
    if (m_swipeOffset != 0) {
        setSwipeOffset(0);
        return;
    }
    if (!m_expanded)
        return;
    const bool upFarEnough = std::min(translation.y(), predicted.y()) < -notchPullCommitDistance;
    const bool straightEnough =
        std::max(std::abs(translation.x()), std::abs(predicted.x())) < collapseSidewaysLimit;
    setPull(0);
    if (upFarEnough && straightEnough)
        emit collapseRequested();
}

QList<QUrl> NotchRootGestures::acceptedDrop(const QList<QUrl> &urls) const
{
    return ShelfDropFilter::accepted(urls, m_presentationUp);
}

void NotchRootGestures::setPullOffset(double offset)
{
    if (m_pullOffset == offset)
        return;
    m_pullOffset = offset;
    emit pullOffsetChanged();
}

void NotchRootGestures::setSwipeOffset(double offset)
{
    if (m_swipeOffset == offset)
        return;
    m_swipeOffset = offset;
    emit swipeOffsetChanged();
}

void NotchRootGestures::setAxis(Axis axis)
{
    if (m_axis == axis)
        return;
    m_axis = axis;
    emit axisChanged();
}

#include "moc_NotchRootGestures.cpp"
