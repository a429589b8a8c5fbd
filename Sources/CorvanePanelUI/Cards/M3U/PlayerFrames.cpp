/*
 * Keeps a sink attached to a player's frame fan-out while active and both are set. The setters and
 * the destructor go through reconnect(), which compares the wanted pair with the attached one,
 * detaches the old and attaches the new. The attached pair is stored only after attach() has been
 * called.
 */
#include "PlayerFrames.h"

#include "CorvaneServices/Media/VideoFrameFanOut.h"

PlayerFrames::PlayerFrames(QObject *parent)
    : QObject(parent)
{
}

PlayerFrames::~PlayerFrames()
{
    // Wanting nothing makes reconnect() detach whatever is still attached.
    m_active = false;
    reconnect();
}

void PlayerFrames::setPlayer(QObject *player)
{
    if (m_player == player)
        return;
    m_player = player;
    reconnect();
    emit playerChanged();
}

void PlayerFrames::setSink(QObject *sink)
{
    if (m_sink == sink)
        return;
    m_sink = sink;
    reconnect();
    emit sinkChanged();
}

void PlayerFrames::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    reconnect();
    emit activeChanged();
}

void PlayerFrames::reconnect()
{
    QObject *const player = m_active ? m_player.data() : nullptr;
    QObject *const sink = m_active ? m_sink.data() : nullptr;
    if (player == m_attachedPlayer && sink == m_attachedSink)
        return;
    if (m_attachedPlayer && m_attachedSink) {
        if (VideoFrameFanOut *fanOut = VideoFrameFanOut::of(m_attachedPlayer))
            fanOut->detach(m_attachedSink);
    }
    // Cleared first, so that when no fan-out is found the pair stays empty and the next
    // reconnect() tries again.
    m_attachedPlayer = nullptr;
    m_attachedSink = nullptr;
    if (!player || !sink)
        return;
    if (VideoFrameFanOut *fanOut = VideoFrameFanOut::of(player)) {
        fanOut->attach(sink);
        m_attachedPlayer = player;
        m_attachedSink = sink;
    }
}

#include "moc_PlayerFrames.cpp"
