#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QFile>
#include <QtCore/QString>

/// Reads an assistant's log file one line at a time, so a log of many megabytes is never held
/// whole: memory stays near the longest line. Lines end at line feeds; empty lines are left
/// out. What it gives equals splitting the whole file's bytes at line feeds.
class LogLineReader
{
public:
    /// Opens the file; false when its size cannot be read, is above `maxSize` bytes, or it
    /// cannot be opened.
    [[nodiscard]] bool open(const QString &path, qint64 maxSize);

    /// The next non-empty line, without its line feed, valid until the next call; false at
    /// the end of the file or when reading failed (see failed()).
    [[nodiscard]] bool next(QByteArrayView &line);

    /// Whether reading stopped on an error: the file counts as unreadable.
    [[nodiscard]] bool failed() const { return m_failed; }

private:
    static constexpr qint64 chunkSize = 64 * 1024;

    QFile m_file;
    QByteArray m_buffer;
    qsizetype m_start = 0;   ///< first byte of the current line
    qsizetype m_scanned = 0; ///< bytes from m_start already known to hold no line feed
    bool m_atEnd = false;
    bool m_failed = false;
};
