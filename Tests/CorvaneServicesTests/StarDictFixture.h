#pragma once

// Writes small StarDict dictionaries for the dictionary tests: information, index (32- or
// 64-bit offsets), definitions plain or gzip-compressed, and synonyms.
#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtEndian>

namespace StarDictFixture {

struct Word {
    QByteArray headword;
    QByteArray definition; ///< stored bytes, type byte included when there is no sametypesequence
};

inline void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray bigEndian64(quint64 value)
{
    QByteArray bytes(8, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

/// Raw DEFLATE of `data`: qCompress's zlib stream without its size prefix, two-byte header and
/// checksum.
inline QByteArray rawDeflate(const QByteArray &data)
{
    const QByteArray zlib = qCompress(data, 9);
    return zlib.sliced(4 + 2, zlib.size() - 4 - 2 - 4);
}

/// A gzip file of `data`; `extra` and `name` set the header fields that move the stream's start.
inline QByteArray gzip(const QByteArray &data, const QByteArray &extra = {}, const QByteArray &name = {})
{
    QByteArray bytes("\x1f\x8b\x08", 3);
    bytes.append(char((extra.isNull() ? 0 : 4) | (name.isNull() ? 0 : 8)));
    bytes.append(QByteArray(6, '\0'));
    if (!extra.isNull()) {
        bytes.append(char(extra.size() & 0xFF));
        bytes.append(char(extra.size() >> 8));
        bytes.append(extra);
    }
    if (!name.isNull())
        bytes.append(name).append('\0');
    bytes.append(rawDeflate(data));
    bytes.append(littleEndian32(0)); // the reader does not check the CRC
    bytes.append(littleEndian32(quint32(data.size())));
    return bytes;
}

struct Files {
    QByteArray info;
    QByteArray index;
    QByteArray dict;
    QByteArray syn;
};

/// The files of a dictionary holding `words` in order, with `synonyms` (text, position).
inline Files make(const QList<Word> &words, const QList<std::pair<QByteArray, quint32>> &synonyms = {},
                  const QByteArray &infoExtra = {}, bool wideOffsets = false)
{
    Files files;
    files.info = "StarDict's dict ifo file\nversion=2.4.2\nbookname=Kamus\nwordcount=" + QByteArray::number(words.size())
        + "\n" + infoExtra;
    if (wideOffsets)
        files.info += "idxoffsetbits=64\n";
    for (const Word &word : words) {
        files.index += word.headword + '\0';
        files.index += wideOffsets ? bigEndian64(quint64(files.dict.size())) : bigEndian32(quint32(files.dict.size()));
        files.index += bigEndian32(quint32(word.definition.size()));
        files.dict += word.definition;
    }
    for (const auto &[text, position] : synonyms)
        files.syn += text + '\0' + bigEndian32(position);
    return files;
}

/// Writes `files` into `folder` as `base`.*; the definitions compressed when `compressed`.
inline void writeInto(const QString &folder, const QString &base, const Files &files, bool compressed = false)
{
    QDir().mkpath(folder);
    const QDir dir(folder);
    write(dir.filePath(base + QStringLiteral(".ifo")), files.info);
    write(dir.filePath(base + QStringLiteral(".idx")), files.index);
    if (compressed)
        write(dir.filePath(base + QStringLiteral(".dict.dz")), gzip(files.dict, QByteArray("RA\x02\0\0\0", 6), "kamus.dict"));
    else
        write(dir.filePath(base + QStringLiteral(".dict")), files.dict);
    if (!files.syn.isEmpty())
        write(dir.filePath(base + QStringLiteral(".syn")), files.syn);
}

} // namespace StarDictFixture
