#pragma once

#include "StreamPlayer.h"

/// Stands in for the player where nothing may sound (the model's tests): it keeps the item
/// and the play state it is told and never reports anything.
class NullStreamPlayer final : public StreamPlayer
{
public:
    Item setSource(const QUrl &url) override
    {
        m_playing = false;
        m_item = url.isEmpty() ? 0 : ++m_last;
        return m_item;
    }
    [[nodiscard]] Item item() const override { return m_item; }
    void play() override { m_playing = m_item != 0; }
    void pause() override { m_playing = false; }
    void setVolume(double) override { }
    [[nodiscard]] bool isPlaying() const override { return m_playing; }
    [[nodiscard]] bool hasFailed() const override { return false; }

private:
    Item m_item = 0;
    Item m_last = 0;
    bool m_playing = false;
};
