/*
 * Builds one-second tones in several sample formats, runs them through SpeechSampleConverter and
 * checks the length, loudness and stability of the 16-bit output. Each data row supplies a format.
 * The tone is converted once as a whole and once in small pieces by a second converter, and both
 * results must match byte for byte. A separate test covers a format that is not valid.
 */
#include "CorvaneServices/Media/SpeechSampleConverter.h"

#include <QtCore/QtEndian>
#include <QtTest/QTest>

#include <cmath>
#include <cstring>

namespace SpeechSampleConverterTest {

namespace {

QAudioFormat speechInputFormat(int rate, int channels, QAudioFormat::SampleFormat sampleFormat)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleFormat(sampleFormat);
    return format;
}

/// `seconds` of a 440 Hz tone at half scale in `format`, every channel alike.
QByteArray speechTone(const QAudioFormat &format, double seconds)
{
    // The product is cut down to whole frames: 1.0 s at 22,050 Hz gives 22,050 frames.
    const int frames = int(seconds * format.sampleRate());
    // Leaving the bytes uninitialised works because the loops below write one sample per channel
    // and frame, which fills the array exactly.
    QByteArray bytes(qsizetype(frames) * format.bytesPerFrame(), Qt::Uninitialized);
    char *at = bytes.data();
    for (int frame = 0; frame < frames; ++frame) {
        const double value = 0.5 * std::sin(2 * M_PI * 440 * frame / format.sampleRate());
        for (int channel = 0; channel < format.channelCount(); ++channel) {
            switch (format.sampleFormat()) {
            case QAudioFormat::UInt8:
                *at = char(quint8(std::lround(value * 127 + 128)));
                break;
            case QAudioFormat::Int16:
                qToLittleEndian(qint16(std::lround(value * 32767)), at);
                break;
            case QAudioFormat::Int32:
                qToLittleEndian(qint32(std::lround(value * 2147483647.0)), at);
                break;
            // Float lands here, and memcpy writes it without needing an aligned address.
            default: {
                const float sample = float(value);
                std::memcpy(at, &sample, sizeof sample);
                break;
            }
            }
            at += format.bytesPerSample();
        }
    }
    return bytes;
}

/// The loudest 16-bit sample of `bytes`, as a fraction of full scale.
double speechPeak(const QByteArray &bytes)
{
    double peak = 0;
    // The bound at + 1 leaves out a single odd byte at the end, so two bytes can be read at each
    // step.
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2)
        peak = std::max(peak, std::abs(double(qFromLittleEndian<qint16>(bytes.constData() + at))) / 32767.0);
    return peak;
}

} // namespace

/// Audio of any format becomes what the recogniser takes: 16 kHz mono 16-bit.
class tst_SpeechSampleConverter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertsToSixteenKilohertzMono_data()
    {
        QTest::addColumn<QAudioFormat>("format");
        QTest::newRow("16 kHz mono 16-bit passes as it is") << speechInputFormat(16000, 1, QAudioFormat::Int16);
        QTest::newRow("22,050 Hz mono 16-bit (a speech synthesiser)")
            << speechInputFormat(22050, 1, QAudioFormat::Int16);
        QTest::newRow("48 kHz stereo float (a sound server's own)") << speechInputFormat(48000, 2, QAudioFormat::Float);
        QTest::newRow("44.1 kHz stereo 32-bit") << speechInputFormat(44100, 2, QAudioFormat::Int32);
        QTest::newRow("8 kHz mono 8-bit (up-sampled)") << speechInputFormat(8000, 1, QAudioFormat::UInt8);
    }
    void convertsToSixteenKilohertzMono()
    {
        QFETCH(QAudioFormat, format);
        const QByteArray input = speechTone(format, 1.0);

        SpeechSampleConverter whole(format);
        const QByteArray converted = whole.convert(input);
        // One second: 16,000 samples, give or take the one held for the next piece.
        QVERIFY2(std::abs(converted.size() / 2 - 16000) <= 2, qPrintable(QString::number(converted.size() / 2)));
        QVERIFY2(std::abs(speechPeak(converted) - 0.5) < 0.02, qPrintable(QString::number(speechPeak(converted))));

        // In odd pieces, frames cut in two, the stream converts to the same samples.
        SpeechSampleConverter pieces(format);
        // 1001 is odd, so a piece can end inside a sample: with 8-byte stereo float frames the
        // first piece holds 125 frames and one byte. One converter must take all pieces in order,
        // because it has to carry such remainders and its resampling position from call to call.
        QByteArray joined;
        for (qsizetype at = 0; at < input.size(); at += 1001)
            joined += pieces.convert(input.mid(at, 1001));
        QCOMPARE(joined, converted);
    }

    void invalidFormatGivesNothing()
    {
        // A default-constructed QAudioFormat is not valid, so even 64 bytes of input must give an
        // empty array.
        SpeechSampleConverter converter{QAudioFormat()};
        QCOMPARE(converter.convert(QByteArray(64, '\x10')), QByteArray());
    }
};

} // namespace SpeechSampleConverterTest

QTEST_GUILESS_MAIN(SpeechSampleConverterTest::tst_SpeechSampleConverter)
#include "tst_SpeechSampleConverter.moc"
