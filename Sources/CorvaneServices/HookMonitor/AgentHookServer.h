#pragma once

#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>
#include <optional>

class AgentHookConnection;
struct AgentHookRequest;

/// A minimal HTTP/1.1 server on a Unix domain socket for the hook posts of coding assistants:
/// one request per connection, checked for method, bearer token and path ("/hook/<source>"),
/// answered with a status and no body, then closed. Event-driven on the thread that owns it;
/// nothing blocks.
///
/// Only the user reaches it: the socket lies in a folder of theirs that admits nobody else, and
/// a connection from a process of another user is closed unanswered. A TCP port, even on the
/// loopback address, could be taken first by any local user, who would then receive every post.
///
/// Requests are read as their bytes arrive, each byte looked at once, and judged as soon as
/// their head is whole: a wrong method, token or path is answered without waiting for the
/// body. A connection is refused with "400 Bad Request" when its peer ends the stream, sends
/// more than `maxBuffered` bytes, takes longer than `headSeconds` to send the request line and
/// headers or longer than `idleSeconds` without a whole request. With `maxConnections` open, a
/// new one replaces the one idle longest (refused), so connections a local program holds open
/// can neither exhaust the server's descriptors nor keep the assistants' posts out.
class AgentHookServer : public QObject
{
    Q_OBJECT

public:
    /// The loopback port that earlier snippets posted to; nothing listens there any more.
    static constexpr quint16 retiredPort = 47821;
    /// Bytes asked of the socket per read.
    static constexpr qsizetype readSize = 16384;
    /// A connection holding more than this without a whole request is refused.
    static constexpr qsizetype maxBuffered = 64000;

    struct Limits {
        int maxConnections = 16; ///< open at once; a further one replaces the one idle longest
        double idleSeconds = 10; ///< to send a whole request
        /// To send the request line and headers. The assistants' hooks send them at once and
        /// give up after two seconds themselves.
        double headSeconds = 2;
    };

    /// A server for `token` on the socket `socketFile`; it listens once start() is called.
    /// `clock` times idle connections and must outlive the server.
    AgentHookServer(QString token, SleepClock &clock, QString socketFile, Limits limits, QObject *parent = nullptr);
    /// The same with the default limits.
    AgentHookServer(QString token, SleepClock &clock, QString socketFile, QObject *parent = nullptr);
    ~AgentHookServer() override;

    /// Makes the socket's folder the user's alone (mode 0700), replaces a socket left there by
    /// an earlier run and listens; reports the outcome through stateChanged().
    void start();
    /// Stops listening and removes the socket. Connections already open finish on their own.
    void stop();

    /// The socket listened on, empty while not listening.
    [[nodiscard]] QString listeningSocket() const;
    /// Connections accepted and not yet closed.
    [[nodiscard]] int openConnections() const;

    /// The whole answer for `status` ("204 No Content"…): status line, empty body, close.
    [[nodiscard]] static QByteArray answer(QByteArrayView status);
    /// The lowercased source of an accepted path: "/hook/" and 1 to 32 letters, digits or "-",
    /// with doubled or trailing slashes and a query tolerated.
    [[nodiscard]] static std::optional<QString> sourceOf(const QString &path);
    /// Whether two byte strings are equal, in a time that does not depend on where they differ.
    [[nodiscard]] static bool constantTimeEquals(QByteArrayView given, QByteArrayView expected);

    /// The status that refuses a request for its method, token or path, in that order, read
    /// from its head alone; none for an accepted post.
    [[nodiscard]] std::optional<QByteArray> refusal(const AgentHookRequest &head) const;
    /// The status of a whole request; emits eventReceived() for an accepted post.
    QByteArray handle(const AgentHookRequest &request);

Q_SIGNALS:
    /// None once listening; "Socket <file> unavailable: <reason>" when listening failed.
    void stateChanged(const std::optional<QString> &error);
    /// An accepted post: its source (lowercased path segment) and body, before it is answered.
    void eventReceived(const QString &source, const QByteArray &body);

private:
    class Listener;
    friend class Listener;
    friend class AgentHookConnection;
    void accept(qintptr descriptor);
    /// Whether the peer of the connected `descriptor` runs as this process's user.
    [[nodiscard]] static bool isOwnUser(int descriptor);
    /// A mark later than every one given before: connections note when they last heard.
    quint64 nextActivity() { return ++m_activity; }

    QByteArray m_expectedAuthorization; ///< "Bearer " + token, as UTF-8
    SleepClock &m_clock;
    QString m_socketFile;
    Limits m_limits;
    std::unique_ptr<Listener> m_listener;
    QList<AgentHookConnection *> m_connections; ///< open ones, in order of acceptance
    quint64 m_activity = 0;
};
