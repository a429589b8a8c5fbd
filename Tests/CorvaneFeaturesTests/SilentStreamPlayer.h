#pragma once

#include "CorvaneServices/Media/StreamPlayer.h"

/// A player that plays nothing aloud: it takes its source and says it plays until paused.
class SilentStreamPlayer final : public StreamPlayer
{
public:
    Item setSource(const QUrl &url) override { return m_item = url.isEmpty() ? 0 : m_item + 1; }
    [[nodiscard]] Item item() const override { return m_item; }
    void play() override { m_playing = m_item != 0; }
    void pause() override { m_playing = false; }
    void setVolume(double) override {}
    [[nodiscard]] bool isPlaying() const override { return m_playing; }
    [[nodiscard]] bool hasFailed() const override { return false; }

private:
    Item m_item = 0;
    bool m_playing = false;
};
