/*
 * Runs one measurement's WebSocket on the worker thread and publishes what happens through the
 * shared counters, waking the waiting coroutine at each milestone. open() wires Qt's signals,
 * which drive the rest: a download pings once connected and then counts frames, while an upload
 * queues its start message and, once that has left, refills the send queue whenever bytes drain.
 * finish() winds either down under a grace timer, and ended() and markFinished() each take effect
 * just once, because several signals can lead to them.
 */
#include "NDT7Socket.h"

#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QTimer>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslSocket>
#include <QtWebSockets/QWebSocket>
#include <QtWebSockets/QWebSocketHandshakeOptions>

#include <algorithm>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcSpeedTestSocket, "SpeedTest")

const QString NDT7Socket::subprotocol = u"net.measurementlab.ndt.v7"_s;
const QByteArray NDT7Socket::userAgent = "Corvane/1.0 (com.corvane.native; Linux)"_ba;
const QString NDT7Socket::uploadStartMessage = uR"({"msg":"test_start","test":"upload"})"_s;
const QString NDT7Socket::uploadEndMessage = uR"({"msg":"test_end","test":"upload"})"_s;

NDT7Socket::NDT7Socket(Direction direction, QUrl url, SpeedTestTiming timing, std::shared_ptr<NDT7Counters> counters)
    : m_direction(direction)
    , m_url(std::move(url))
    , m_timing(timing)
    , m_counters(std::move(counters))
{
}

NDT7Socket::~NDT7Socket()
{
    // There is no socket if open() never ran. Disconnecting comes before abort(), whose state
    // change would otherwise call ended() on an object being destroyed.
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

void NDT7Socket::open()
{
    // Everything is made here, on the worker thread, so it belongs to it.
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_pingDeadline = new QTimer(this);
    m_pingDeadline->setSingleShot(true);
    m_closeGrace = new QTimer(this);
    m_closeGrace->setSingleShot(true);
    connect(m_pingDeadline, &QTimer::timeout, this, [this] { deliverPing(std::nullopt); });
    // Bounds the wait for a server that does not complete the closing handshake. If abort()
    // already led to markFinished() through ended(), the second call returns at once.
    connect(m_closeGrace, &QTimer::timeout, this, [this] {
        m_socket->abort();
        markFinished();
    });
    connect(m_socket, &QWebSocket::connected, this, &NDT7Socket::connected);
    connect(m_socket, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState)
            ended();
    });
    // Named errorOccurred from Qt 6.5 on.
    connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError error) { failed(error); });
    if (m_direction == Direction::download) {
        connect(m_socket, &QWebSocket::pong, this,
                [this] { deliverPing(double(m_sincePing.nsecsElapsed()) / 1e6); });
        // Frames instead of whole messages, so bytes count as they arrive and a large message does
        // not show up in the rate as one late jump.
        connect(m_socket, &QWebSocket::binaryFrameReceived, this,
                [this](const QByteArray &frame, bool) { binaryFrame(frame.size()); });
        connect(m_socket, &QWebSocket::textFrameReceived, this, &NDT7Socket::anyFrame);
        connect(m_socket, &QWebSocket::textMessageReceived, this, &NDT7Socket::textMessage);
    } else {
        m_flooder = std::make_unique<UploadFlooder>(m_timing.chunkBytes, m_timing.window);
        connect(m_socket, &QWebSocket::bytesWritten, this, &NDT7Socket::settleUpload);
    }

    QNetworkRequest request(m_url);
    request.setRawHeader("User-Agent", userAgent);
    QWebSocketHandshakeOptions options;
    options.setSubprotocols({subprotocol});
    // Started before opening, so the delay to the first message includes the connection setup and
    // the handshake.
    m_sinceStart.start();
    m_socket->open(request, options);
    // The TLS socket exists once opening began; its encrypted queue counts as not yet sent.
    m_tls = m_socket->findChild<QSslSocket *>();
    if (m_tls && m_direction == Direction::upload)
        connect(m_tls, &QSslSocket::encryptedBytesWritten, this, &NDT7Socket::settleUpload);
}

void NDT7Socket::connected()
{
    m_counters->opened.store(true);
    m_counters->notify();
    if (m_direction == Direction::download) {
        m_sincePing.start();
        m_socket->ping();
        m_pingDeadline->start(m_timing.pingDeadline);
        return;
    }
    // Without the start message startSent would never be set; aborting leads to ended(), whose
    // disconnected flag releases the waiter instead.
    if (!queueText(uploadStartMessage))
        m_socket->abort();
}

void NDT7Socket::failed(QAbstractSocket::SocketError error)
{
    // The address without its query, which carries the server's access token.
    qCDebug(lcSpeedTestSocket) << "connection to" << WebClient::loggable(m_url) << "failed:" << error;
    // An error may be reported with the socket already unconnected, so the end is handled here
    // too; ended() ignores a repeat.
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        ended();
}

void NDT7Socket::ended()
{
    if (m_counters->disconnected.load())
        return;
    m_pumping = false;
    m_counters->disconnected.store(true);
    // A closed connection answers no ping.
    deliverPing(std::nullopt);
    // Still needed after deliverPing(), which returns without notifying for an upload or when the
    // ping was settled earlier.
    m_counters->notify();
    if (m_finishing)
        markFinished();
}

void NDT7Socket::deliverPing(std::optional<double> milliseconds)
{
    if (m_direction != Direction::download)
        return;
    // The pong, the deadline and the end of the connection all arrive here, which is why the body
    // goes through m_pingOnce: a late pong must not replace a result already reported.
    m_pingOnce.run([&] {
        m_pingDeadline->stop();
        m_counters->setPing(milliseconds);
        m_counters->notify();
    });
}

void NDT7Socket::anyFrame()
{
    m_counters->markFirstMessage(m_sinceStart.nsecsElapsed());
}

void NDT7Socket::binaryFrame(qsizetype bytes)
{
    // Frames still arriving after the server's end message or after finish() are left out of the
    // totals.
    if (!m_receiving)
        return;
    anyFrame();
    m_counters->totalBytes.fetch_add(bytes);
    m_counters->messages.fetch_add(1);
}

void NDT7Socket::textMessage(const QString &text)
{
    // The server's measurement reports are neither counted nor read; only its end matters.
    if (!m_receiving || !text.contains("test_end"_L1))
        return;
    m_receiving = false;
    m_socket->close();
}

bool NDT7Socket::queueText(const QString &text)
{
    const qint64 before = m_socket->bytesToWrite();
    const qint64 sent = m_socket->sendTextMessage(text);
    // The socket reports bytes, so the comparison uses the UTF-8 length and not the count of
    // UTF-16 units in `text`.
    if (sent != text.toUtf8().size())
        return false;
    // The growth of the queue is what the message costs on the wire, framing included: from 0 to
    // 46 bytes records 46. At least 1 is recorded, so a message that left the queue unchanged
    // still has an entry to settle.
    m_flooder->queued(std::max<qint64>(m_socket->bytesToWrite() - before, 1), false);
    return true;
}

void NDT7Socket::pump(int count)
{
    const QByteArray &chunk = m_flooder->chunk();
    // A refused send or ended() clears m_pumping, which stops the loop before the next chunk.
    for (int i = 0; i < count && m_pumping; ++i) {
        const qint64 before = m_socket->bytesToWrite();
        const qint64 sent = m_socket->sendBinaryMessage(chunk);
        if (sent != chunk.size()) {
            // A refused send is not a completed one: stop instead of counting and refilling.
            qCDebug(lcSpeedTestSocket) << "upload send refused; stopping";
            m_pumping = false;
            break;
        }
        m_counters->messages.fetch_add(1);
        // Measured rather than computed: the client decides how it frames a message.
        const qint64 wire = m_socket->bytesToWrite() - before;
        m_flooder->queued(wire > 0 ? wire : chunk.size(), true);
    }
    const qint64 pending = pendingBytes();
    // A plain load and store is enough for the maximum, as the worker thread is the one writer.
    if (pending > m_counters->peakQueuedBytes.load())
        m_counters->peakQueuedBytes.store(pending);
}

qint64 NDT7Socket::pendingBytes() const
{
    // Bytes move from the WebSocket's queue into the TLS socket's encrypted one before they reach
    // the network: 3000 in the first and 1200 in the second make 4200 pending. Without the second
    // term a chunk would count as sent once it was encrypted.
    return m_socket->bytesToWrite() + (m_tls ? m_tls->encryptedBytesToWrite() : 0);
}

void NDT7Socket::settleUpload()
{
    // A download has no flooder. After a disconnection a queue that was merely dropped could pass
    // for bytes sent, so nothing more is credited.
    if (!m_flooder || m_counters->disconnected.load())
        return;
    const UploadFlooder::Sent sent = m_flooder->settle(pendingBytes());
    if (sent.chunkBytes > 0)
        m_counters->totalBytes.fetch_add(sent.chunkBytes);
    // The first text to leave is the start message, as pumping begins only here. The m_finishing
    // test keeps the end message from being taken for it when finish() comes early.
    if (sent.texts > 0 && !m_counters->startSent.load() && !m_finishing) {
        m_counters->startSent.store(true);
        m_counters->notify();
        m_pumping = true;
    }
    if (m_pumping)
        pump(m_flooder->refill());
}

void NDT7Socket::finish()
{
    if (m_finishing)
        return;
    m_finishing = true;
    m_pumping = false;
    m_receiving = false;
    // Without an established connection there is no closing handshake to wait for, so a pending
    // attempt is aborted and the end reported directly.
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState) {
        if (m_socket)
            m_socket->abort();
        markFinished();
        return;
    }
    if (m_direction == Direction::upload)
        queueText(uploadEndMessage); // its outcome does not matter
    // Started before close(), so that if the socket disconnects at once, markFinished() finds the
    // timer running and stops it.
    m_closeGrace->start(m_timing.closeGrace);
    m_socket->close();
}

void NDT7Socket::markFinished()
{
    if (m_counters->finished.load())
        return;
    if (m_closeGrace)
        m_closeGrace->stop();
    if (m_pingDeadline)
        m_pingDeadline->stop();
    // Set last, after the timers are stopped, because the thread waiting for this flag then ends
    // the worker's event loop.
    m_counters->finished.store(true);
    m_counters->notify();
}

#include "moc_NDT7Socket.cpp"
