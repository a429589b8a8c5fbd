#pragma once

#include "NDT7Counters.h"
#include "NDT7Direction.h"
#include "ResumeOnce.h"
#include "SpeedTestTiming.h"
#include "UploadFlooder.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtNetwork/QAbstractSocket>

#include <memory>
#include <optional>

class QSslSocket;
class QTimer;
class QWebSocket;

/// One ndt7 connection, on a worker thread of its own so that neither the flood of upload
/// messages nor the stream of download messages costs the GUI thread anything. It reports
/// through its NDT7Counters; NDT7Channel drives it from the GUI thread.
///
/// Download: after the handshake, one ping; every binary message counts towards the total
/// until a text holding "test_end" arrives. Upload: the start text, then 24 chunks kept queued.
class NDT7Socket : public QObject
{
    Q_OBJECT

public:
    using Direction = NDT7Direction;

    /// The subprotocol both directions offer.
    static const QString subprotocol;
    static const QByteArray userAgent;
    static const QString uploadStartMessage;
    static const QString uploadEndMessage;

    NDT7Socket(Direction direction, QUrl url, SpeedTestTiming timing, std::shared_ptr<NDT7Counters> counters);
    ~NDT7Socket() override;

public Q_SLOTS:
    /// Starts the handshake. Worker thread.
    void open();
    /// Stops receiving or sending and closes: the upload's end text goes first, and what is
    /// still queued gets the timing's grace before the connection is cut. Worker thread.
    void finish();

private:
    void connected();
    void failed(QAbstractSocket::SocketError error);
    void ended();
    void deliverPing(std::optional<double> milliseconds);
    void binaryFrame(qsizetype bytes);
    void textMessage(const QString &text);
    void anyFrame();
    /// Queues `text`, recording its size on the wire; false when the connection refused it.
    bool queueText(const QString &text);
    void pump(int count);
    void settleUpload();
    [[nodiscard]] qint64 pendingBytes() const;
    void markFinished();

    const Direction m_direction;
    const QUrl m_url;
    const SpeedTestTiming m_timing;
    const std::shared_ptr<NDT7Counters> m_counters;

    QWebSocket *m_socket = nullptr;
    /// Over TLS, the socket below the WebSocket, whose encrypted bytes are still queued too.
    QPointer<QSslSocket> m_tls;
    QTimer *m_pingDeadline = nullptr;
    QTimer *m_closeGrace = nullptr;
    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sincePing;
    ResumeOnce m_pingOnce;
    std::unique_ptr<UploadFlooder> m_flooder;
    bool m_receiving = true;
    bool m_pumping = false;
    bool m_finishing = false;
};
