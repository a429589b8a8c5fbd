#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <cmath>

/// Writes a mono 16-bit WAV file at 8 kHz of a quiet 440-Hz tone lasting `seconds`, for tests
/// that play real audio; false when the file could not be written.
inline bool writeToneWav(const QString &path, double seconds)
{
    constexpr quint32 rate = 8000;
    const auto frames = quint32(seconds * rate);
    QByteArray samples;
    QDataStream out(&samples, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (quint32 frame = 0; frame < frames; ++frame)
        out << qint16(2000 * std::sin(2 * M_PI * 440 * frame / rate));

    QByteArray file;
    QDataStream header(&file, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    header.writeRawData("RIFF", 4);
    header << quint32(36 + samples.size());
    header.writeRawData("WAVEfmt ", 8);
    header << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2) << quint16(16);
    header.writeRawData("data", 4);
    header << quint32(samples.size());
    file += samples;

    QFile wav(path);
    return wav.open(QIODevice::WriteOnly) && wav.write(file) == file.size();
}
