/*
 * Converts a PCM stream piece by piece by averaging each frame to one sample and then
 * interpolating between neighbours at the speech rate. Three things carry over between calls: the
 * bytes of an unfinished frame, the last mono sample and the position of the next output. Pieces
 * must therefore arrive in stream order, and a new stream needs a new object.
 */
#include "SpeechSampleConverter.h"

#include "SpeechRecognizer.h"

#include <QtCore/QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

SpeechSampleConverter::SpeechSampleConverter(const QAudioFormat &format)
    : m_format(format)
{
}

QAudioFormat SpeechSampleConverter::speechFormat()
{
    QAudioFormat format;
    format.setSampleRate(SpeechRecognizer::sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QByteArray SpeechSampleConverter::convert(const QByteArray &bytes)
{
    const int frameBytes = m_format.bytesPerFrame();
    if (!m_format.isValid() || frameBytes <= 0 || m_format.sampleFormat() == QAudioFormat::Unknown)
        return {};
    // Matching input passes through untouched, cut frames included, and uses none of the carried
    // state.
    if (m_format == speechFormat())
        return bytes;

    m_partialFrame += bytes;
    // Only whole frames count: with 4-byte frames, 10 bytes give 2 frames and leave 2 bytes for
    // the next call.
    const qsizetype frames = m_partialFrame.size() / frameBytes;
    const int channels = m_format.channelCount();
    const int sampleBytes = m_format.bytesPerSample();

    // Every frame as one sample from -1 to 1, the last sample of the previous piece first.
    std::vector<float> mono;
    mono.reserve(size_t(frames) + 1);
    if (m_hasPrevious)
        mono.push_back(m_previous);
    const char *data = m_partialFrame.constData();
    for (qsizetype frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel) {
            const char *sample = data + frame * frameBytes + channel * sampleBytes;
            switch (m_format.sampleFormat()) {
            case QAudioFormat::UInt8:
                // Unsigned samples are centred on 128, so 128 becomes 0 and 0 becomes -1.
                sum += (float(quint8(*sample)) - 128.0f) / 128.0f;
                break;
            case QAudioFormat::Int16:
                sum += float(qFromLittleEndian<qint16>(sample)) / 32768.0f;
                break;
            case QAudioFormat::Int32:
                sum += float(double(qFromLittleEndian<qint32>(sample)) / 2147483648.0);
                break;
            case QAudioFormat::Float: {
                float value;
                // Copied bytewise because the address inside the byte array need not be aligned
                // for a float.
                std::memcpy(&value, sample, sizeof value);
                // One NaN or infinity would spoil the whole frame's average, so it counts as
                // silence.
                sum += std::isfinite(value) ? value : 0.0f;
                break;
            }
            default:
                break;
            }
        }
        mono.push_back(sum / float(channels));
    }
    m_partialFrame.remove(0, frames * frameBytes);
    // Interpolation needs two neighbours; a lone sample is kept as the left one for the next call.
    if (mono.size() < 2) {
        if (!mono.empty()) {
            m_previous = mono.back();
            m_hasPrevious = true;
        }
        return {};
    }

    const double step = double(m_format.sampleRate()) / SpeechRecognizer::sampleRate;
    QByteArray out;
    out.reserve(qsizetype(double(mono.size()) / step + 2) * 2);
    const double last = double(mono.size() - 1);
    // Staying strictly below the last index keeps mono[index + 1] in range.
    while (m_position < last) {
        const auto index = size_t(m_position);
        const float fraction = float(m_position - double(index));
        const float value = mono[index] * (1.0f - fraction) + mono[index + 1] * fraction;
        // Float input may exceed 1, and the clamp keeps the result within 16 bits.
        const auto sample = qint16(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
        char little[2];
        qToLittleEndian(sample, little);
        out.append(little, 2);
        m_position += step;
    }
    // The last sample becomes index 0 of the next call, so the position is rebased onto it. At 48
    // kHz the step is 3: five samples give outputs at 0 and 3, and position 6 becomes 2.
    m_position -= last;
    m_previous = mono.back();
    m_hasPrevious = true;
    return out;
}
#include "moc_SpeechRecognizer.cpp"
