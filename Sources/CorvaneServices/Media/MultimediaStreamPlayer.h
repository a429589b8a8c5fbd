#pragma once

#include "StreamPlayer.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

/// The player on Qt Multimedia: one media player with its audio output, made with the adapter
/// and kept for every item after. The media player is lent to a video view for the picture.
class MultimediaStreamPlayer final : public StreamPlayer
{
    Q_OBJECT

public:
    explicit MultimediaStreamPlayer(QObject *parent = nullptr);
    ~MultimediaStreamPlayer() override;

    Item setSource(const QUrl &url) override;
    [[nodiscard]] Item item() const override { return m_item; }
    void play() override;
    void pause() override;
    void setVolume(double volume) override;
    [[nodiscard]] bool isPlaying() const override { return m_playing; }
    [[nodiscard]] bool hasFailed() const override { return m_failed; }
    [[nodiscard]] QObject *videoSource() const override;

private:
    void followStatus();
    void fail();
    /// Tells whether the player waits for data while it is meant to play, when that changed.
    void updateWaiting();

    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
    Item m_item = 0;
    Item m_last = 0;
    bool m_playing = false;
    bool m_failed = false;
    bool m_waiting = false;
};
