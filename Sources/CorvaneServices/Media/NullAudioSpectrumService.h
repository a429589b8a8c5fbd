#pragma once

#include "AudioSpectrumService.h"

/// Stands in for the spectrum until the real one is built: its levels never move.
class NullAudioSpectrumService final : public AudioSpectrumService
{
public:
    void setPlaying(bool) override { }
    void start() override { }
    void pulse() override { }
};
