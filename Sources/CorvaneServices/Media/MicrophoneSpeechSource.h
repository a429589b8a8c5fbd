#pragma once

#include "SpeechAudioSource.h"

#include <QtCore/QPointer>
#include <QtCore/QThread>

#include <memory>

/// The default audio input as speech audio: a QAudioSource on a thread of its own, asked for
/// 16 kHz mono 16-bit samples (the sound server converts); when the device refuses that, its
/// preferred format is converted here. Chunks of 1,024 frames.
class MicrophoneSpeechSource final : public SpeechAudioSource
{
    Q_OBJECT

public:
    explicit MicrophoneSpeechSource(QObject *parent = nullptr);
    /// Closes and waits for the audio thread.
    ~MicrophoneSpeechSource() override;

    [[nodiscard]] bool open(Sink sink) override;
    void close() override;

private:
    struct Delivery;
    std::shared_ptr<Delivery> m_delivery;
    QPointer<QThread> m_thread;
};
