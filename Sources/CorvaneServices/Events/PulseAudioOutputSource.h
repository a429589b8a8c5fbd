#pragma once

#include "AudioOutputSource.h"

#include <memory>

class PulseSinkClient;

/// The default output (sink) of the sound server, read from the shared sink client, so every
/// read answers at once from its last report. Device numbers are sink index + 1.
class PulseAudioOutputSource : public AudioOutputSource
{
    Q_OBJECT

public:
    explicit PulseAudioOutputSource(std::shared_ptr<PulseSinkClient> client, QObject *parent = nullptr);
    ~PulseAudioOutputSource() override;

    void start() override;

    [[nodiscard]] std::optional<quint32> defaultOutputDevice() const override;
    [[nodiscard]] bool readName(quint32 device, std::optional<QString> &name) const override;
    [[nodiscard]] bool hasMute(quint32 device) const override;
    [[nodiscard]] bool hasVolume(quint32 device) const override;
    [[nodiscard]] std::optional<float> volume(quint32 device) const override;
    [[nodiscard]] std::optional<bool> isMuted(quint32 device) const override;

private:
    void updateDefault();

    std::shared_ptr<PulseSinkClient> m_client;
    std::optional<quint32> m_default;
};
