#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/AudioOutputs/AudioOutputsState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class AudioOutputService;

/// The sound outputs and the default output's volume, for the lock-screen media card. Read on
/// request rather than followed, as the card reads them only when it appears and its chips
/// open. The one writer of its state.
class AudioOutputsFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its sound server.")
    Q_PROPERTY(AudioOutputsState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("audioOutputs"); }
    /// Made from its services and the features it needs (AudioOutputsFeature+Registration.cpp).
    [[nodiscard]] static AudioOutputsFeature *make(FeatureBuild<AudioOutputsFeature> &build);

    /// `service` answers the sound server's outputs, made on first use; it outlives the feature.
    AudioOutputsFeature(FeatureContext context, std::function<AudioOutputService &()> service,
                        QObject *parent = nullptr);
    ~AudioOutputsFeature() override;

    [[nodiscard]] AudioOutputsState *state() const { return m_state; }

    /// Reads the outputs and the default one's volume into the state.
    Q_INVOKABLE void refreshAudioOutputs();
    /// Shows `volume` (held to 0…1) at once and asks the sound server to set the default output
    /// to it; a refusal is not reported. Nothing without a volume.
    Q_INVOKABLE void setSystemVolume(double volume);
    /// Makes the output `id` the default, then reads the outputs again.
    Q_INVOKABLE void chooseAudioOutput(double id);

private:
    FeatureContext m_context;
    std::function<AudioOutputService &()> m_service;
    AudioOutputsState *m_state;
    LivenessGuard m_liveness; ///< last: ends first
};
