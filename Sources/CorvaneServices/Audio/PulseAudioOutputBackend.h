#pragma once

#include "AudioOutputBackend.h"

#include <memory>

class PulseSinkClient;

/// The sound server's outputs (sinks) as the output picker needs them, read from the shared
/// sink client: reads answer at once from its last report.
class PulseAudioOutputBackend final : public AudioOutputBackend
{
    Q_OBJECT

public:
    explicit PulseAudioOutputBackend(std::shared_ptr<PulseSinkClient> client, QObject *parent = nullptr);
    ~PulseAudioOutputBackend() override;

    void start() override;
    [[nodiscard]] QList<AudioSink> sinks() const override;
    [[nodiscard]] QString defaultSinkName() const override;
    [[nodiscard]] QFuture<bool> setDefaultSink(const AudioSink &sink) override;
    [[nodiscard]] QFuture<bool> setVolume(const AudioSink &sink, float volume) override;

private:
    /// Tells listeners once for a burst of reports.
    void announce();

    std::shared_ptr<PulseSinkClient> m_client;
    bool m_announcing = false;
};
