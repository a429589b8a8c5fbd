/*
 * Turns raw mouse events into an edit drag: the child filter and the item's own handlers both feed
 * pressed(), moved() and released(), which keep the shared state. m_start is set from press to
 * release, m_dragging turns on once the pointer has travelled far enough, and m_owned once the
 * controller reports a drag and this item grabs the mouse. After that grab, moves and the release
 * arrive at the item's own handlers rather than through the filter.
 */
#include "DeckInputItem.h"

#include "DeckEditController.h"
#include "DeckFrameRegistry.h"

#include <QtGui/QMouseEvent>

#include <cmath>
#include <utility>

DeckInputItem::DeckInputItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without an accepted button the item would get no press of its own, and without filtering it
    // would not see presses on its children.
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

void DeckInputItem::setController(DeckEditController *controller)
{
    if (controller == m_controller)
        return;
    m_controller = controller;
    emit controllerChanged();
}

void DeckInputItem::setFrames(DeckFrameRegistry *frames)
{
    if (frames == m_frames)
        return;
    m_frames = frames;
    emit framesChanged();
}

bool DeckInputItem::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    Q_UNUSED(item)
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            pressed(mouse->scenePosition());
        return false;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!(mouse->buttons() & Qt::LeftButton))
            return false;
        return moved(mouse->scenePosition());
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Until the deck owns the drag the child keeps the pointer, so a plain click has to clear
        // the state here; returning false lets the child finish its click.
        if (mouse->button() == Qt::LeftButton && !m_owned)
            released();
        return false;
    }
    default:
        return false;
    }
}

void DeckInputItem::mousePressEvent(QMouseEvent *event)
{
    // A press on no control of a card (an edit-mode card, a gap) starts the drag here.
    pressed(event->scenePosition());
    event->accept();
}

void DeckInputItem::mouseMoveEvent(QMouseEvent *event)
{
    moved(event->scenePosition());
    event->accept();
}

void DeckInputItem::mouseReleaseEvent(QMouseEvent *event)
{
    released();
    event->accept();
}

void DeckInputItem::mouseUngrabEvent()
{
    // Another item took the pointer (or the window lost it): the drag ends where it is.
    if (m_owned)
        released();
}

void DeckInputItem::pressed(QPointF scenePosition)
{
    m_start = mapFromScene(scenePosition);
    m_dragging = false;
    m_owned = false;
}

bool DeckInputItem::moved(QPointF scenePosition)
{
    if (!m_start || !m_controller)
        return false;
    const QPointF location = mapFromScene(scenePosition);
    if (!m_dragging) {
        const QPointF travel = location - *m_start;
        // A travel of (1, 1) is about 1.41 and stays a press, while (2, 0) reaches 2 and becomes a
        // drag. Later moves skip this test, so coming back near the start does not end the drag.
        if (std::hypot(travel.x(), travel.y()) < minimumDistance)
            return false;
        m_dragging = true;
    }
    if (m_frames) {
        // Frames are collected again at each step and handed over before the step itself, so the
        // controller handles the move with the current ones.
        m_frames->collect();
        m_controller->setFrames(m_frames->frames());
    }
    m_controller->editDragChanged({*m_start, location});
    if (m_controller->dragging() && !m_owned) {
        m_owned = true;
        grabMouse();
    }
    return m_owned;
}

void DeckInputItem::released()
{
    const bool dragged = m_dragging;
    m_start.reset();
    m_dragging = false;
    // Cleared before ungrabMouse(), which leads to mouseUngrabEvent(): with m_owned still true,
    // that handler would call released() a second time.
    const bool owned = std::exchange(m_owned, false);
    if (owned)
        ungrabMouse();
    if (dragged && m_controller)
        m_controller->editDragEnded();
}

#include "moc_DeckInputItem.cpp"
