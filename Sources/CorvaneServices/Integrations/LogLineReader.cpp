#include "LogLineReader.h"

#include <QtCore/QFileInfo>

bool LogLineReader::open(const QString &path, qint64 maxSize)
{
    const QFileInfo info(path);
    if (!info.exists() || info.size() > maxSize)
        return false;
    m_file.setFileName(path);
    return m_file.open(QIODevice::ReadOnly);
}

bool LogLineReader::next(QByteArrayView &line)
{
    while (true) {
        const qsizetype end = m_buffer.indexOf('\n', m_start + m_scanned);
        if (end >= 0) {
            const qsizetype start = m_start;
            m_start = end + 1;
            m_scanned = 0;
            if (end == start)
                continue;
            line = QByteArrayView(m_buffer).sliced(start, end - start);
            return true;
        }
        m_scanned = m_buffer.size() - m_start;
        if (m_atEnd || m_failed) {
            if (m_scanned == 0)
                return false;
            line = QByteArrayView(m_buffer).sliced(m_start);
            m_start = m_buffer.size();
            m_scanned = 0;
            return true;
        }
        // Keep only the unfinished line, then read on.
        m_buffer.remove(0, m_start);
        m_start = 0;
        const qsizetype kept = m_buffer.size();
        m_buffer.resize(kept + chunkSize);
        const qint64 read = m_file.read(m_buffer.data() + kept, chunkSize);
        m_buffer.resize(kept + std::max<qint64>(read, 0));
        if (read < 0) {
            m_failed = true;
            m_buffer.clear();
            m_scanned = 0;
            return false;
        }
        if (read == 0)
            m_atEnd = true;
    }
}
