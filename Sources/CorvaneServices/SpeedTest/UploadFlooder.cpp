/*
 * Tracks which messages have left the connection by running byte offsets: queued() stores where
 * each message ends, and settle() pops from the front those that end before the bytes still
 * pending.
 */
#include "UploadFlooder.h"

UploadFlooder::UploadFlooder(qsizetype chunkBytes, int window)
    : m_chunk(chunkBytes, char(0xAB))
    , m_window(window)
{
}

void UploadFlooder::queued(qint64 wireBytes, bool isChunk)
{
    m_queuedBytes += wireBytes;
    m_messages.push_back({m_queuedBytes, isChunk});
    if (isChunk)
        ++m_chunksInFlight;
}

UploadFlooder::Sent UploadFlooder::settle(qint64 pendingBytes)
{
    Sent sent;
    const qint64 sentUpTo = m_queuedBytes - pendingBytes;
    // Messages of 100 and 50 bytes end at 100 and 150. With 50 pending, sentUpTo is 100 and the
    // first completes; with 20 pending it is 130, and the second still waits.
    while (!m_messages.empty() && m_messages.front().end <= sentUpTo) {
        if (m_messages.front().isChunk) {
            sent.chunkBytes += m_chunk.size();
            ++sent.chunks;
            --m_chunksInFlight;
        } else {
            ++sent.texts;
        }
        m_messages.pop_front();
    }
    return sent;
}
