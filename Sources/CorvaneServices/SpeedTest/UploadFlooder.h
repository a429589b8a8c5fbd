#pragma once

#include <QtCore/QByteArray>

#include <deque>

/// The bookkeeping of one upload: which messages handed to the connection have left it.
///
/// The WebSocket client tells nothing per message, only how many bytes are still queued
/// (in its own buffer and, over TLS, the encrypted one below it). Every message is recorded
/// with its size on the wire when it is queued; whatever lies wholly before the queued tail
/// has been sent. Not thread-safe: the connection's worker thread owns it.
class UploadFlooder
{
public:
    /// What settle() found newly sent.
    struct Sent {
        qint64 chunkBytes = 0; ///< payload bytes of chunks whose send completed
        int chunks = 0;
        int texts = 0;
    };

    UploadFlooder(qsizetype chunkBytes, int window);

    /// The payload of every binary message: one buffer of 0xAB, shared by all sends.
    [[nodiscard]] const QByteArray &chunk() const { return m_chunk; }
    [[nodiscard]] int window() const { return m_window; }

    /// Records a message of `wireBytes` handed to the connection.
    void queued(qint64 wireBytes, bool isChunk);
    /// The connection now holds `pendingBytes` not yet sent: completes the messages before them.
    Sent settle(qint64 pendingBytes);

    /// Chunks queued and not yet sent.
    [[nodiscard]] int inFlight() const { return m_chunksInFlight; }
    /// How many chunks keep the window full.
    [[nodiscard]] int refill() const { return m_window > m_chunksInFlight ? m_window - m_chunksInFlight : 0; }

private:
    struct Message {
        qint64 end = 0; ///< offset just past the message in everything queued
        bool isChunk = false;
    };

    QByteArray m_chunk;
    int m_window = 0;
    std::deque<Message> m_messages;
    qint64 m_queuedBytes = 0;
    int m_chunksInFlight = 0;
};
