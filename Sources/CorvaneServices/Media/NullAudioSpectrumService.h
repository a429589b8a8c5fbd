#pragma once

#include "AudioSpectrumService.h"

/// A spectrum whose levels never move, for models that need no wave.
class NullAudioSpectrumService final : public AudioSpectrumService
{
public:
    void setPlaying(bool) override { }
    void start() override { }
    void stop() override { }
    void pulse() override { }
    [[nodiscard]] SpectrumSnapshot snapshot() const override { return {}; }
};
