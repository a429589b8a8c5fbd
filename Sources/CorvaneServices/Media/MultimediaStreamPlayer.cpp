/*
 * Plays one URL at a time through a single media player and turns its status changes into signals
 * that carry an item number. setSource() gives out the number, and what the media player reports
 * afterwards goes out under it, or not at all while it is 0. m_playing holds what the caller asked
 * for rather than what the media player is doing. It drops at the end of the media, on failure and
 * with a new source, so play() has to be called again after each.
 */
#include "MultimediaStreamPlayer.h"

#include <QtMultimedia/QAudioOutput>
#include <QtMultimedia/QMediaPlayer>

#include <algorithm>
#include <cmath>

MultimediaStreamPlayer::MultimediaStreamPlayer(QObject *parent)
    : StreamPlayer(parent)
    , m_player(std::make_unique<QMediaPlayer>())
    , m_output(std::make_unique<QAudioOutput>())
{
    m_player->setAudioOutput(m_output.get());
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, &MultimediaStreamPlayer::followStatus);
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            fail();
    });
    connect(m_player.get(), &QMediaPlayer::hasVideoChanged, this, [this](bool hasVideo) {
        if (m_item != 0)
            Q_EMIT hasVideoChanged(m_item, hasVideo);
    });
}

MultimediaStreamPlayer::~MultimediaStreamPlayer()
{
    // The player reports its last states while it goes; nobody should hear them.
    m_player->disconnect(this);
}

StreamPlayer::Item MultimediaStreamPlayer::setSource(const QUrl &url)
{
    m_playing = false;
    m_failed = false;
    // Cleared without a waitingChanged(): a new item starts out as not waiting.
    m_waiting = false;
    // Numbered before the player hears of it, so what it reports about the new source is
    // already told as the new item's.
    m_item = url.isEmpty() ? 0 : ++m_last;
    m_player->setSource(url);
    // An empty URL gives 0 but leaves m_last alone: two sources with an empty one between them get
    // 1, 0 and 2, so no number is reused.
    return m_item;
}

void MultimediaStreamPlayer::play()
{
    if (m_item == 0)
        return;
    m_playing = true;
    m_player->play();
    // Needed although the status may not change here: media that is still loading counts as waited
    // for only once m_playing is true.
    updateWaiting();
}

void MultimediaStreamPlayer::pause()
{
    m_playing = false;
    m_player->pause();
    updateWaiting();
}

void MultimediaStreamPlayer::setVolume(double volume)
{
    // std::clamp would let a NaN through, so it is caught first. 1.5 becomes 1, but infinity
    // becomes 0.
    m_output->setVolume(float(std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0));
}

QObject *MultimediaStreamPlayer::videoSource() const
{
    return m_player.get();
}

void MultimediaStreamPlayer::followStatus()
{
    if (m_item == 0)
        return;
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::InvalidMedia:
        fail();
        return;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        updateWaiting();
        // Can go out more than once for an item, as both statuses lead here and buffering may
        // complete again after a stall.
        Q_EMIT ready(m_item);
        return;
    case QMediaPlayer::EndOfMedia:
        m_playing = false;
        updateWaiting();
        Q_EMIT ended(m_item);
        return;
    default:
        updateWaiting();
        return;
    }
}

void MultimediaStreamPlayer::fail()
{
    // An error and an unreadable status often come together: one report per item.
    if (m_failed || m_item == 0)
        return;
    m_failed = true;
    m_playing = false;
    m_waiting = false;
    Q_EMIT failed(m_item);
}

void MultimediaStreamPlayer::updateWaiting()
{
    const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
    const bool waiting = m_playing
        && (status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::BufferingMedia
            || status == QMediaPlayer::StalledMedia);
    if (waiting == m_waiting)
        return;
    m_waiting = waiting;
    Q_EMIT waitingChanged(m_item, waiting);
}

#include "moc_MultimediaStreamPlayer.cpp"
