#pragma once

#include <QtCore/QObject>
#include <QtCore/QUrl>

/// One audio-video player that plays one item at a time: a stream, a recitation or a sound
/// file. Each item it is given gets a number, and every report names the item it is about, so
/// a late report about an item replaced meanwhile can be told apart and dropped. GUI thread.
class StreamPlayer : public QObject
{
    Q_OBJECT

public:
    /// Numbers items from 1; 0 is no item.
    using Item = quint64;

    ~StreamPlayer() override;

    /// Replaces the current item with `url` (an empty address removes it) and pauses; gives
    /// the new item's number, or 0 for none.
    virtual Item setSource(const QUrl &url) = 0;
    /// The current item's number; 0 without one.
    [[nodiscard]] virtual Item item() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    /// From 0 (silent) to 1.
    virtual void setVolume(double volume) = 0;
    /// Told to play and not yet paused, ended or failed.
    [[nodiscard]] virtual bool isPlaying() const = 0;
    /// The current item could not be played.
    [[nodiscard]] virtual bool hasFailed() const = 0;
    /// The media player underneath (a QMediaPlayer), lent to a video view; none when there
    /// is no picture to give.
    [[nodiscard]] virtual QObject *videoSource() const;

Q_SIGNALS:
    /// The item cannot be played (missing, unreachable, or in a form no decoder reads).
    void failed(StreamPlayer::Item item);
    /// The item is loaded and can play.
    void ready(StreamPlayer::Item item);
    /// Told to play, the player waits for data (loading, buffering or stalled), or no longer.
    void waitingChanged(StreamPlayer::Item item, bool waiting);
    /// The item has a picture, or no longer.
    void hasVideoChanged(StreamPlayer::Item item, bool hasVideo);
    /// Playback reached the end of the item.
    void ended(StreamPlayer::Item item);

protected:
    explicit StreamPlayer(QObject *parent = nullptr);
};
