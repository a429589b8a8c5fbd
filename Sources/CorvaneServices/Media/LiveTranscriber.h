#pragma once

/// Turns live speech into text for the transcript card.
/// The model owns one for the whole run; what it offers comes with its feature.
class LiveTranscriber
{
public:
    virtual ~LiveTranscriber() = default;

protected:
    LiveTranscriber() = default;
    LiveTranscriber(const LiveTranscriber &) = default;
    LiveTranscriber &operator=(const LiveTranscriber &) = default;
};
