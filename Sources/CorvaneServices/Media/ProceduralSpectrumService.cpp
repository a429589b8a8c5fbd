/*
 * Runs the procedural spectrum from a timer and publishes the outcome both as a stored snapshot
 * and through bandsChanged(). Each timeout goes through stepNow(), which measures the elapsed
 * time, to step(), which advances m_state and refreshes m_published. Starting, playing and a
 * change of viewers can wake the timer; stopping, falling quiet or losing a required viewer halts
 * it.
 */
#include "ProceduralSpectrumService.h"

#include <QtCore/QDateTime>
#include <QtCore/QRandomGenerator>

#include <memory>

namespace {

/// Seconds from the Unix epoch to 2001-01-01, the reference date of the wall time.
constexpr double referenceDateOffset = 978'307'200;

double wallSeconds()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - referenceDateOffset;
}

ProceduralSpectrum::UnitRandom ownGenerator()
{
    // Copies of a std::function copy the lambda too; holding the generator by shared pointer makes
    // them all draw from one sequence instead of each repeating it.
    auto generator = std::make_shared<QRandomGenerator>(QRandomGenerator::securelySeeded());
    return [generator] { return generator->generateDouble(); };
}

} // namespace

ProceduralSpectrumService::ProceduralSpectrumService(ProceduralSpectrum::UnitRandom random, QObject *parent)
    : AudioSpectrumService(parent)
    , m_random(random ? std::move(random) : ownGenerator())
{
    m_timer.setInterval(stepInterval);
    connect(&m_timer, &QTimer::timeout, this, &ProceduralSpectrumService::stepNow);
    connect(this, &SpectrumSource::watchedChanged, this, &ProceduralSpectrumService::followDemand);
}

ProceduralSpectrumService::~ProceduralSpectrumService() = default;

void ProceduralSpectrumService::setPlaying(bool playing)
{
    m_state.playing = playing;
    m_published.playing = playing;
    // Pausing does not stop the timer here: the following steps fade the levels out, and step()
    // stops it once they are silent.
    if (playing && stepsNow() && !m_timer.isActive())
        resumeStepping();
}

void ProceduralSpectrumService::setRestsUnwatched(bool rests)
{
    m_restsUnwatched = rests;
    followDemand();
}

bool ProceduralSpectrumService::stepsNow() const
{
    return m_state.enabled && (!m_restsUnwatched || isWatched());
}

void ProceduralSpectrumService::followDemand()
{
    // Nobody shows the levels: nothing to step for; they go on from where they stood.
    if (!stepsNow()) {
        m_timer.stop();
        return;
    }
    if (m_state.playing && !m_timer.isActive())
        resumeStepping();
}

void ProceduralSpectrumService::start()
{
    if (m_state.enabled)
        return;
    m_state.enabled = true;
    // Makes the first step count as a change: when started without playing, that step finds zero
    // levels, publishes one empty list and stops the timer.
    m_wasQuiet = false;
    if (stepsNow())
        resumeStepping();
}

void ProceduralSpectrumService::stop()
{
    m_timer.stop();
    m_state.enabled = false;
    m_state.playing = false;
    // Stopping clears the levels at once instead of fading them, so a later start rises from zero.
    // The beat position and phases are kept.
    m_state.levels = QList<double>(SpectrumState::bandCount, 0.0);
    m_published = SpectrumSnapshot{};
    Q_EMIT bandsChanged({});
}

void ProceduralSpectrumService::pulse()
{
    m_state = ProceduralSpectrum::pulsed(std::move(m_state), m_random);
}

SpectrumSnapshot ProceduralSpectrumService::snapshot() const
{
    return m_published;
}

void ProceduralSpectrumService::step(double elapsed, double wall)
{
    // m_state is moved from here and must be refilled before anything reads it; the signals below
    // are emitted only after that.
    SpectrumTick tick = ProceduralSpectrum::tick(std::move(m_state), ProceduralSpectrum::clampedStep(elapsed), wall);
    m_state = std::move(tick.next);
    // Must be worked out before m_wasQuiet is overwritten, or the change to quiet would go
    // unnoticed.
    const bool fellQuiet = tick.quiet && !m_wasQuiet;
    m_wasQuiet = tick.quiet;
    if (tick.quiet) {
        // Nothing sounds until setPlaying(true), which wakes the timer again.
        m_timer.stop();
        if (fellQuiet) {
            m_published = SpectrumSnapshot{};
            Q_EMIT bandsChanged({});
        }
        return;
    }
    if (tick.bands) {
        m_published = SpectrumSnapshot{.bands = *tick.bands, .playing = true};
        Q_EMIT bandsChanged(m_published.bands);
    }
}

void ProceduralSpectrumService::stepNow()
{
    const double elapsed = double(m_stepClock.restart()) / 1000.0;
    step(elapsed, wallSeconds());
}

void ProceduralSpectrumService::resumeStepping()
{
    // Starting the clock afresh keeps the time spent resting out of the first step. It also has to
    // be running before stepNow() calls restart().
    m_stepClock.start();
    m_timer.start();
}

#include "moc_ProceduralSpectrumService.cpp"
