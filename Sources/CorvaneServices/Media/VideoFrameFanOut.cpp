/*
 * Takes over a media player's video output with a sink of its own and passes each frame on to the
 * attached sinks. The fan-out is found again as the player's direct child, so it needs no registry
 * and ends with the player. Targets are held weakly: a destroyed one is skipped on delivery and
 * swept from the list at the next attach or detach.
 */
#include "VideoFrameFanOut.h"

#include <QtMultimedia/QMediaPlayer>
#include <QtMultimedia/QVideoFrame>
#include <QtMultimedia/QVideoSink>

#include <algorithm>

VideoFrameFanOut::VideoFrameFanOut(QObject *player)
    : QObject(player)
    , m_sink(new QVideoSink(this))
{
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &VideoFrameFanOut::deliver);
}

VideoFrameFanOut::~VideoFrameFanOut() = default;

VideoFrameFanOut *VideoFrameFanOut::of(QObject *player)
{
    auto *mediaPlayer = qobject_cast<QMediaPlayer *>(player);
    if (!mediaPlayer)
        return nullptr;
    if (auto *existing = mediaPlayer->findChild<VideoFrameFanOut *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    auto *fanOut = new VideoFrameFanOut(mediaPlayer);
    mediaPlayer->setVideoSink(fanOut->m_sink);
    return fanOut;
}

void VideoFrameFanOut::attach(QObject *sink)
{
    auto *target = qobject_cast<QVideoSink *>(sink);
    // The fan-out's own sink is refused, since delivering to it would feed the output back into
    // itself.
    if (!target || target == m_sink)
        return;
    m_targets.removeIf([](const QPointer<QVideoSink> &known) { return known.isNull(); });
    if (std::any_of(m_targets.cbegin(), m_targets.cend(), [target](const auto &known) { return known == target; }))
        return;
    m_targets.append(target);
    // A paused picture sends no new frame: the view starts with the one on show.
    const QVideoFrame shown = m_sink->videoFrame();
    if (shown.isValid()) {
        target->setVideoFrame(shown);
        // The starting frame counts as copied too, like those sent by deliver().
        ++m_copied;
    }
}

void VideoFrameFanOut::detach(QObject *sink)
{
    // Comparing addresses needs no cast; a sink that was never attached changes nothing.
    m_targets.removeIf([sink](const QPointer<QVideoSink> &known) { return known.isNull() || known == sink; });
}

qsizetype VideoFrameFanOut::targetCount() const
{
    // Destroyed sinks may still be listed, so the list's size could be too high.
    return std::count_if(m_targets.cbegin(), m_targets.cend(), [](const auto &known) { return !known.isNull(); });
}

void VideoFrameFanOut::deliver(const QVideoFrame &frame)
{
    // Frames share their buffers: each view gets a reference, not a copy of the pixels.
    for (const QPointer<QVideoSink> &target : std::as_const(m_targets)) {
        if (target) {
            target->setVideoFrame(frame);
            ++m_copied;
        }
    }
}

#include "moc_VideoFrameFanOut.cpp"
