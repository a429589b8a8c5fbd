#pragma once

#include "AudioRecorderService.h"

/// Stands in for the recorder until the real one is built: it never records.
class NullAudioRecorderService final : public AudioRecorderService
{
};
