// The live audio spectrum: its bands follow what plays and are stored as they come.
#include "CorvaneFeatures/AudioSpectrum/AudioSpectrumFeature.h"

#include "CorvaneServices/Media/AudioSpectrumService.h"

#include <utility>

AudioSpectrumFeature::AudioSpectrumFeature(FeatureContext context, std::unique_ptr<AudioSpectrumService> service,
                                           QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_service(std::move(service))
    , m_state(new AudioSpectrumState(this))
{
}

// Defined here because deleting the service through its unique_ptr needs the complete type, which
// the header only declares.
AudioSpectrumFeature::~AudioSpectrumFeature() = default;

void AudioSpectrumFeature::start(bool reactive)
{
    // Connects on the first call only; a second connection would store each set of levels twice.
    if (!std::exchange(m_started, true))
        connect(m_service.get(), &AudioSpectrumService::bandsChanged, this,
                [this](const QList<double> &levels) { m_state->setAudioSpectrum(levels); });
    m_service->setPlaying(false);
    if (reactive)
        m_service->start();
}

void AudioSpectrumFeature::followPlaying(const QString &identity, bool playing, bool reactive)
{
    const bool animate = playing && reactive;
    m_service->setPlaying(animate);
    // The track is remembered even while nothing animates: if it changes from A to B during a
    // pause, resuming B gives no pulse.
    const QString previous = std::exchange(m_track, identity);
    if (animate && m_track != previous)
        m_service->pulse();
}

#include "moc_AudioSpectrumFeature.cpp"
