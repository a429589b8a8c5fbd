/*
 * Builds the shared animations once from the header's springs and millisecond constants, so
 * reading one copies a finished curve instead of sampling its spring again.
 */
#include "DeckMotion.h"

DeckMotion::DeckMotion(QObject *parent)
    : QObject(parent)
    , m_press(DeckAnimation::fromSpring(pressSpring))
    , m_hover(DeckAnimation::easeOut(hoverMs))
    , m_state(DeckAnimation::fromSpring(stateSpring))
    , m_layout(DeckAnimation::fromSpring(layoutSpring))
    , m_layoutReduced(DeckAnimation::easeOut(layoutReducedMs))
    , m_list(DeckAnimation::fromSpring(listSpring))
    , m_listReduced(DeckAnimation::easeOut(listReducedMs))
    , m_follow(DeckAnimation::fromSpring(followSpring))
    , m_highlight(DeckAnimation::easeOut(highlightMs))
{
}

#include "moc_DeckMotion.cpp"
