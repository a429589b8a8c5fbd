#pragma once

#include "AudioSpectrumService.h"
#include "ProceduralSpectrum.h"
#include "SpectrumState.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>

#include <chrono>

/// The compact wave's spectrum, synthesised from a beat (see ProceduralSpectrum) on the GUI
/// thread. It steps every 66 ms only while something sounds: nothing runs while it is stopped,
/// nor once the levels have fallen quiet after a pause; setPlaying(true) wakes it again. Told
/// to rest unwatched (setRestsUnwatched()), it also steps only while a view shows the levels.
class ProceduralSpectrumService final : public AudioSpectrumService
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds stepInterval{66};

    /// `random` gives uniform doubles in [0, 1) for pulse(); by default a securely seeded
    /// generator of this service's own.
    explicit ProceduralSpectrumService(ProceduralSpectrum::UnitRandom random = {}, QObject *parent = nullptr);
    ~ProceduralSpectrumService() override;

    void setPlaying(bool playing) override;
    void start() override;
    void stop() override;
    void pulse() override;
    [[nodiscard]] SpectrumSnapshot snapshot() const override;

    /// Whether it steps only while a view watches (see SpectrumSource::watch()); off by default.
    void setRestsUnwatched(bool rests);

    /// Whether the step timer runs.
    [[nodiscard]] bool isStepping() const { return m_timer.isActive(); }
    [[nodiscard]] const SpectrumState &state() const { return m_state; }

    /// One step as the timer makes it: `elapsed` seconds since the last step (held to
    /// [0.01, 0.1]) at `wall` seconds since 2001-01-01, then the publication.
    void step(double elapsed, double wall);

private:
    void stepNow();
    void resumeStepping();
    /// Steps when it is enabled, playing and, if it must be, watched; rests otherwise.
    void followDemand();
    [[nodiscard]] bool stepsNow() const;

    ProceduralSpectrum::UnitRandom m_random;
    SpectrumState m_state;
    SpectrumSnapshot m_published;
    /// Whether the previous step was quiet, so falling quiet is published once.
    bool m_wasQuiet = false;
    bool m_restsUnwatched = false;
    QTimer m_timer;
    QElapsedTimer m_stepClock;
};
