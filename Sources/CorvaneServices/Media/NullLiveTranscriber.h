#pragma once

#include "LiveTranscriber.h"

/// Stands in for the live transcriber until the real one is built: it does nothing.
class NullLiveTranscriber final : public LiveTranscriber
{
};
