#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/AudioSpectrum/AudioSpectrumState.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>

class CompactWaveFeature;
class AudioSpectrumService;

/// The live audio spectrum the beat-reactive compact wave follows: its service, which animates
/// the bands, and the levels it publishes. The one writer of its state; the model tells it what
/// plays, the compact wave switches it on and off.
class AudioSpectrumFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its service.")
    Q_PROPERTY(AudioSpectrumState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("audioSpectrum"); }
    using Needs = FeatureNeeds<Later<CompactWaveFeature>>;
    /// Made from its services and the features it needs (AudioSpectrumFeature+Registration.cpp).
    [[nodiscard]] static AudioSpectrumFeature *make(FeatureBuild<AudioSpectrumFeature> &build);
    /// Starts following the spectrum, beat-reactive as the compact wave says.
    void start() override;

    AudioSpectrumFeature(FeatureContext context, std::unique_ptr<AudioSpectrumService> service,
                         QObject *parent = nullptr);
    ~AudioSpectrumFeature() override;

    [[nodiscard]] AudioSpectrumState *state() const { return m_state; }
    /// The service whose levels the panel's wave draws.
    [[nodiscard]] AudioSpectrumService &service() const { return *m_service; }

    /// Start-up: from now on the levels published are stored; the bands rest, and animate only
    /// when the reactive wave is on.
    void start(bool reactive);
    /// The track shown now (`identity`) and whether it plays: the bands animate only for
    /// playing media with the reactive wave on, and a new track while they animate gets one
    /// pulse.
    void followPlaying(const QString &identity, bool playing, bool reactive);
    /// The track the spectrum last saw, without a pulse: the one shown when the media feature
    /// is made.
    void setTrack(const QString &identity) { m_track = identity; }

private:
    FeatureContext m_context;
    std::unique_ptr<AudioSpectrumService> m_service;
    AudioSpectrumState *m_state;
    QString m_track; ///< the identity of the track last seen, for the pulse on a new one
    /// Whether the compact wave follows the beat, as start() asks; set by make().
    std::function<bool()> m_reactive;
    bool m_started = false;
};
