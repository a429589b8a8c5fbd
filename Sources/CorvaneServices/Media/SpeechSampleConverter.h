#pragma once

#include <QtCore/QByteArray>
#include <QtMultimedia/QAudioFormat>

/// Turns audio of any PCM format into what speech recognisers take: 16 kHz, one channel,
/// signed 16 bits. Channels are averaged and the rate changed by linear interpolation, carried
/// across calls, so a stream converts the same in whatever pieces it comes. One stream per
/// object; any one thread.
class SpeechSampleConverter
{
public:
    /// For input in `format`; an invalid format converts to nothing.
    explicit SpeechSampleConverter(const QAudioFormat &format);

    /// The converted samples of `bytes`, the next piece of the stream; a frame cut at the end
    /// is completed by the next piece.
    [[nodiscard]] QByteArray convert(const QByteArray &bytes);

    /// The format speech recognisers take.
    [[nodiscard]] static QAudioFormat speechFormat();

private:
    QAudioFormat m_format;
    QByteArray m_partialFrame;
    double m_position = 0; ///< where the next output sample falls, in input frames after m_previous
    float m_previous = 0;
    bool m_hasPrevious = false;
};
