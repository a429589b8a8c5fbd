#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>

class QVideoFrame;
class QVideoSink;

/// Shows one media player's picture in several video views at once. A player feeds a single
/// video output, so the fan-out owns that output and copies each frame to the views that are
/// attached; a view that is hidden detaches, and nothing is copied for it. One fan-out per
/// player, living as its child; the views hold it through `of()`. GUI thread.
///
/// Types are passed as QObject so views can hand over what QML gives them: the player is a
/// QMediaPlayer, the targets are the QVideoSinks of video views.
class VideoFrameFanOut final : public QObject
{
    Q_OBJECT

public:
    ~VideoFrameFanOut() override;

    /// The player's fan-out, made (and put in place as its video output) on first use; none
    /// when `player` is not a media player.
    [[nodiscard]] static VideoFrameFanOut *of(QObject *player);

    /// Starts copying frames to `sink` (a QVideoSink), beginning with the frame on show;
    /// attaching twice counts once.
    void attach(QObject *sink);
    void detach(QObject *sink);
    [[nodiscard]] qsizetype targetCount() const;
    /// Frames handed to targets so far, for tests and measurements.
    [[nodiscard]] quint64 framesCopied() const { return m_copied; }

private:
    explicit VideoFrameFanOut(QObject *player);
    void deliver(const QVideoFrame &frame);

    QVideoSink *m_sink = nullptr;
    QList<QPointer<QVideoSink>> m_targets;
    quint64 m_copied = 0;
};
