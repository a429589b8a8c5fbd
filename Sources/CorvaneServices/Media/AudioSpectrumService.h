#pragma once

#include "SpectrumSource.h"

/// The animated levels of the compact wave. GUI thread.
class AudioSpectrumService : public SpectrumSource
{
    Q_OBJECT

public:
    ~AudioSpectrumService() override = default;

    /// Whether music plays; the levels follow the beat while true and decay while false.
    virtual void setPlaying(bool playing) = 0;
    /// Starts the band animation; does nothing while it runs already.
    virtual void start() = 0;
    /// Stops the animation, clears the levels and publishes one empty list.
    virtual void stop() = 0;
    /// Starts a new beat with a fresh pattern, for a track change.
    virtual void pulse() = 0;

protected:
    explicit AudioSpectrumService(QObject *parent = nullptr) : SpectrumSource(parent) { }
};
