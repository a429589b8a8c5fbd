#pragma once

#include "AudioRecorderService.h"
#include "NullVoiceMemoBackend.h"

/// The recorder on a system without audio: it has no memos and never records.
class NullAudioRecorderService final : public AudioRecorderService
{
public:
    explicit NullAudioRecorderService(QObject *parent = nullptr)
        : AudioRecorderService(std::make_unique<NullVoiceMemoBackend>(), QString(), parent)
    {
    }
};
