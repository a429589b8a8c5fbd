#pragma once

#include "CorvaneServices/Media/AudioSpectrumService.h"

#include <QtCore/QList>

/// A spectrum that only counts what it is asked: its starts and stops and each playing flag.
class CountedSpectrum final : public AudioSpectrumService
{
public:
    void setPlaying(bool playing) override { playingCalls.append(playing); }
    void start() override { ++starts; }
    void stop() override { ++stops; }
    void pulse() override { ++pulses; }
    [[nodiscard]] SpectrumSnapshot snapshot() const override { return {}; }

    QList<bool> playingCalls;
    int starts = 0;
    int stops = 0;
    int pulses = 0;
};
