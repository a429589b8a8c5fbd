#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>
#include <QtCore/QtEndian>
#include <QtMultimedia/QAudioFormat>

#include <algorithm>

/// A short English sentence of common words, spoken by espeak-ng, for the transcription tests.
namespace SpokenSentence {

inline const char *text()
{
    return "the weather is nice today and the sun is shining";
}

/// The words of text() that carry its meaning.
inline QStringList contentWords()
{
    return {QStringLiteral("weather"), QStringLiteral("nice"), QStringLiteral("today"), QStringLiteral("sun"),
            QStringLiteral("shining")};
}

/// How many of contentWords() `transcript` holds, in any case.
inline int contentWordsHeard(const QString &transcript)
{
    const QStringList words = transcript.toLower().split(u' ', Qt::SkipEmptyParts);
    const QStringList wanted = contentWords();
    return int(std::count_if(wanted.begin(), wanted.end(), [&words](const QString &word) { return words.contains(word); }));
}

/// The format and samples of a 16-bit PCM WAV file; an invalid format when it is none.
struct Wav {
    QAudioFormat format;
    QByteArray samples;

    [[nodiscard]] double seconds() const
    {
        return format.isValid() ? double(samples.size()) / format.bytesPerFrame() / format.sampleRate() : 0;
    }
};

inline Wav readWav(const QByteArray &file)
{
    Wav wav;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return wav;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const auto size = qsizetype(qFromLittleEndian<quint32>(file.constData() + at + 4));
        const qsizetype body = at + 8;
        if (body + size > file.size())
            break;
        if (id == "fmt " && size >= 16) {
            const char *fmt = file.constData() + body;
            if (qFromLittleEndian<quint16>(fmt) == 1 && qFromLittleEndian<quint16>(fmt + 14) == 16) {
                wav.format.setChannelCount(qFromLittleEndian<quint16>(fmt + 2));
                wav.format.setSampleRate(int(qFromLittleEndian<quint32>(fmt + 4)));
                wav.format.setSampleFormat(QAudioFormat::Int16);
            }
        } else if (id == "data") {
            wav.samples = file.mid(body, size);
        }
        at = body + size + (size % 2);
    }
    return wav;
}

/// text() spoken into `path` and read back (22,050 Hz mono, espeak-ng's own rate); an invalid
/// format when espeak-ng is missing or fails.
inline Wav speak(const QString &path)
{
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (espeak.isEmpty())
        return {};
    QProcess speaker;
    // The voice pocketsphinx's US model follows best among espeak-ng's own.
    speaker.start(espeak, {QStringLiteral("-v"), QStringLiteral("en-us+f2"), QStringLiteral("-s"), QStringLiteral("140"),
                           QStringLiteral("-w"), path, QString::fromLatin1(text())});
    if (!speaker.waitForFinished(60000) || speaker.exitCode() != 0)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readWav(file.readAll());
}

/// `seconds` of faint room noise in 16-bit mono at `rate`: after the sentence, so the decoder
/// hears it end.
inline QByteArray quietRoom(double seconds, int rate)
{
    QByteArray noise(qsizetype(seconds * rate) * 2, Qt::Uninitialized);
    auto *samples = reinterpret_cast<qint16 *>(noise.data());
    for (qsizetype i = 0; i < noise.size() / 2; ++i)
        samples[i] = qint16(QRandomGenerator::global()->bounded(-4, 5));
    return noise;
}

} // namespace SpokenSentence
