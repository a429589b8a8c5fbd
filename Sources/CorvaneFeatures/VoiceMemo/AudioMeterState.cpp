/*
 * Holds the recorder's level and elapsed seconds; each setter writes through
 * StateEquality::replace and emits its own signal only when that reports a change.
 */
#include "CorvaneFeatures/VoiceMemo/AudioMeterState.h"

#include "CorvaneState/StateEquality.h"

AudioMeterState::AudioMeterState(QObject *parent)
    : QObject(parent)
{
}

void AudioMeterState::setLevel(double level)
{
    if (StateEquality::replace(m_level, level))
        Q_EMIT levelChanged();
}

void AudioMeterState::setElapsed(double elapsed)
{
    if (StateEquality::replace(m_elapsed, elapsed))
        Q_EMIT elapsedChanged();
}

#include "moc_AudioMeterState.cpp"
