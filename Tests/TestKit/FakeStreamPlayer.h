#pragma once

#include "CorvaneServices/Media/StreamPlayer.h"

#include <QtCore/QList>
#include <QtCore/QUrl>

/// A player that records what it is told; the test makes it report.
class FakeStreamPlayer final : public StreamPlayer
{
public:
    Item setSource(const QUrl &url) override
    {
        sources.append(url);
        playing = false;
        failedNow = false;
        current = url.isEmpty() ? 0 : ++last;
        return current;
    }
    [[nodiscard]] Item item() const override { return current; }
    void play() override
    {
        ++plays;
        playing = current != 0;
    }
    void pause() override
    {
        ++pauses;
        playing = false;
    }
    void setVolume(double value) override { volume = value; }
    [[nodiscard]] bool isPlaying() const override { return playing; }
    [[nodiscard]] bool hasFailed() const override { return failedNow; }

    /// The current item fails, as the player would report it.
    void fail()
    {
        failedNow = true;
        playing = false;
        Q_EMIT failed(current);
    }

    QList<QUrl> sources;
    Item current = 0;
    Item last = 0;
    bool playing = false;
    bool failedNow = false;
    int plays = 0;
    int pauses = 0;
    double volume = 1;
};
