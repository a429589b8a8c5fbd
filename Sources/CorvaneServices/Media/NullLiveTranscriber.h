#pragma once

#include "LiveTranscriber.h"

#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <memory>

/// The transcriber of a system without speech models: it knows no language, so every start
/// is `unavailable`, and it never opens an input.
class NullLiveTranscriber final : public LiveTranscriber
{
public:
    explicit NullLiveTranscriber(QObject *parent = nullptr)
        : LiveTranscriber(std::make_unique<NoRecognizer>(), std::make_unique<NoInput>(), SleepClock::system(), parent)
    {
    }

private:
    class NoRecognizer final : public SpeechRecognizer
    {
    public:
        [[nodiscard]] QStringList locales() const override { return {}; }
        void beginSegment(quint64, const QString &) override {}
        void takeAudio(const QByteArray &) override {}
        void endAudio(quint64) override {}
        void cancel() override {}
    };

    class NoInput final : public SpeechAudioSource
    {
    public:
        [[nodiscard]] bool open(Sink) override { return false; }
        void close() override {}
    };
};
