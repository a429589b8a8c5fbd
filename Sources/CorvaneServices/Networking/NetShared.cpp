#include "NetShared.h"

#include "NameLookups.h"

#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QPointer>
#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

#include <coroutine>
#include <utility>

CORVANE_LOGGING_CATEGORY(lcNetwork, "Network")

namespace NetShared {

namespace {

/// Owns a reply for the request's coroutine: deleted (later, as it may be inside one of its own
/// signals) when the coroutine ends, unless its session deleted it first.
class OwnedReply
{
public:
    explicit OwnedReply(QNetworkReply *reply) : m_reply(reply) { }
    ~OwnedReply()
    {
        if (m_reply)
            m_reply->deleteLater();
    }
    OwnedReply(const OwnedReply &) = delete;
    OwnedReply &operator=(const OwnedReply &) = delete;

    [[nodiscard]] QNetworkReply *get() const { return m_reply; }
    QNetworkReply *operator->() const { return m_reply; }
    explicit operator bool() const { return !m_reply.isNull(); }

private:
    QPointer<QNetworkReply> m_reply;
};

/// Awaits the end of a reply: its finishing, or its deletion unfinished when its session goes
/// first (as the session of the main thread does when the application quits). Resumes inside
/// that signal, so no waiting coroutine is left behind once the reply is gone.
class ReplyEnd
{
public:
    explicit ReplyEnd(QNetworkReply *reply) : m_reply(reply) { }
    ~ReplyEnd() { disconnect(); }
    ReplyEnd(const ReplyEnd &) = delete;
    ReplyEnd &operator=(const ReplyEnd &) = delete;

    [[nodiscard]] bool await_ready() const { return !m_reply || m_reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> handle)
    {
        m_handle = handle;
        m_finished = QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this] { resume(); });
        m_destroyed = QObject::connect(m_reply, &QObject::destroyed, [this] { resume(); });
    }
    void await_resume() const { }

private:
    void disconnect()
    {
        QObject::disconnect(m_finished);
        QObject::disconnect(m_destroyed);
    }
    void resume()
    {
        disconnect();
        // The coroutine may end inside resume() and take this awaiter with it.
        std::exchange(m_handle, {}).resume();
    }

    QNetworkReply *m_reply;
    std::coroutine_handle<> m_handle;
    QMetaObject::Connection m_finished;
    QMetaObject::Connection m_destroyed;
};

/// Collects the body while it arrives and stops the reply when a limit is crossed.
class ReplyWatch : public QObject
{
public:
    ReplyWatch(QNetworkReply *reply, const Limits &limits, const CancellationToken &token)
        : m_reply(reply)
        , m_maxBodyBytes(limits.maxBodyBytes)
        , m_keepFirstBytes(limits.keepFirstBytes)
    {
        connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyWatch::checkDeclaredLength);
        connect(reply, &QNetworkReply::readyRead, this, &ReplyWatch::readAvailable);
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] { stop(NetResponse::Error::timedOut); });
        m_deadline.start(limits.resource);
        m_cancellation = token.onCancelled([this] {
            QMetaObject::invokeMethod(this, [this] { stop(NetResponse::Error::cancelled); });
        });
    }

    [[nodiscard]] NetResponse::Error stopReason() const { return m_stopReason; }
    /// Whether the reply was stopped on purpose once its first bytes had arrived.
    [[nodiscard]] bool cutShort() const { return m_cutShort; }
    [[nodiscard]] QByteArray takeBody()
    {
        readAvailable();
        return std::move(m_body);
    }

private:
    void checkDeclaredLength()
    {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (!m_keepFirstBytes && length.isValid() && length.toLongLong() > m_maxBodyBytes)
            stop(NetResponse::Error::tooLarge);
    }

    void readAvailable()
    {
        if (!m_reply || !m_reply->isOpen() || m_stopReason != NetResponse::Error::none || m_cutShort)
            return;
        m_body += m_reply->readAll();
        if (m_body.size() <= m_maxBodyBytes)
            return;
        if (!m_keepFirstBytes) {
            stop(NetResponse::Error::tooLarge);
            return;
        }
        m_body.truncate(m_maxBodyBytes);
        m_cutShort = true;
        if (!m_reply->isFinished())
            m_reply->abort();
    }

    void stop(NetResponse::Error reason)
    {
        if (!m_reply || m_reply->isFinished() || m_stopReason != NetResponse::Error::none)
            return;
        m_stopReason = reason;
        m_reply->abort();
    }

    QPointer<QNetworkReply> m_reply;
    qint64 m_maxBodyBytes;
    bool m_keepFirstBytes;
    bool m_cutShort = false;
    QTimer m_deadline;
    QByteArray m_body;
    NetResponse::Error m_stopReason = NetResponse::Error::none;
    CancellationRegistration m_cancellation;
};

/// Whether `error` is only how Qt reports an answer by its HTTP status: a redirect it did not
/// follow (too many, or refused by the request's policy), or an error status (404 as
/// ContentNotFoundError, 503 as ServiceUnavailableError…), which Qt gives for 4xx and 5xx
/// only, from the content, server and invalid-operation ranges, and the proxy
/// authentication error only for 407.
bool isStatusError(QNetworkReply::NetworkError error, int status)
{
    if (status >= 300 && status < 400)
        return error == QNetworkReply::InsecureRedirectError || error == QNetworkReply::TooManyRedirectsError;
    if (status < 400)
        return false;
    if (error == QNetworkReply::ProxyAuthenticationRequiredError)
        return status == 407;
    if (error == QNetworkReply::ContentReSendError)
        return false;
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || error == QNetworkReply::ProtocolInvalidOperationError
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

QString describe(NetResponse::Error error, const QNetworkReply &reply)
{
    switch (error) {
    case NetResponse::Error::none:
        return {};
    case NetResponse::Error::timedOut:
        return QStringLiteral("The request timed out.");
    case NetResponse::Error::tooLarge:
        return QStringLiteral("The response was too large.");
    case NetResponse::Error::cancelled:
        return QStringLiteral("The request was cancelled.");
    case NetResponse::Error::network:
        return reply.errorString();
    }
    return {};
}

/// The session of the calling thread.
thread_local QPointer<QNetworkAccessManager> threadSession;

/// Deletes the main thread's session at the start of the application's destruction. Qt takes
/// its TLS backends down when the application is destroyed, before the application's children:
/// a session still alive then closes its kept connections in its HTTP thread without a backend,
/// which loads one again into the half-destroyed application and now and then corrupts the
/// heap at exit.
void deleteMainSession()
{
    delete threadSession.data();
}

/// Tells NameLookups whether the request's host name resolved: it did where a server answered
/// or refused, it did not where the lookup failed; a time-out or a cancelled request says
/// neither.
void reportLookup(const QNetworkReply &reply, const NetResponse &response)
{
    const QString host = reply.request().url().host();
    if (host.isEmpty())
        return;
    switch (reply.error()) {
    case QNetworkReply::HostNotFoundError:
        NameLookups::instance().report(host, false);
        return;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::SslHandshakeFailedError:
        NameLookups::instance().report(host, true);
        return;
    default:
        if (response.isHttp)
            NameLookups::instance().report(host, true);
        return;
    }
}

} // namespace

QNetworkAccessManager &session()
{
    if (!threadSession) {
        auto *manager = new QNetworkAccessManager;
        manager->setTransferTimeout(int(requestTimeout.count()));
        threadSession = manager;
        // The main thread's session goes as the application starts going; others go with their thread.
        QCoreApplication *application = QCoreApplication::instance();
        if (application && application->thread() == QThread::currentThread())
            qAddPostRoutine(deleteMainSession);
        else
            QObject::connect(QThread::currentThread(), &QThread::finished, manager, &QObject::deleteLater,
                             Qt::DirectConnection);
    }
    return *threadSession;
}

bool ok(const QNetworkReply *reply)
{
    if (!reply)
        return false;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && status.toInt() == 200;
}

bool ok(const NetResponse &response)
{
    return response.error == NetResponse::Error::none && response.isHttp && response.statusCode == 200;
}

QCoro::Task<NetResponse> send(QNetworkRequest request, QByteArray verb, QByteArray body, Limits limits,
                              CancellationToken token)
{
    NetResponse response;
    response.url = request.url();
    if (token.isCancelled()) {
        response.error = NetResponse::Error::cancelled;
        response.errorText = QStringLiteral("The request was cancelled.");
        co_return response;
    }

    request.setTransferTimeout(int(limits.request.count()));
    const OwnedReply reply(
        body.isEmpty() && verb == "GET" ? session().get(request) : session().sendCustomRequest(request, verb, body));
    ReplyWatch watch(reply.get(), limits, token);
    ReplyEnd end(reply.get());
    co_await end;
    if (!reply) {
        response.error = NetResponse::Error::cancelled;
        response.errorText = QStringLiteral("The request was cancelled.");
        co_return response;
    }

    response.body = watch.takeBody();
    response.url = reply->url();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    response.isHttp = status.isValid();
    response.statusCode = status.toInt();
    response.headers = reply->rawHeaderPairs();

    reportLookup(*reply.get(), response);
    response.error = watch.stopReason();
    if (response.error == NetResponse::Error::none && !watch.cutShort()) {
        switch (reply->error()) {
        case QNetworkReply::NoError:
            break;
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError: // the session's transfer time-out aborts this way
            response.error = NetResponse::Error::timedOut;
            break;
        default:
            // Qt reports an HTTP error status as an error too; that answer is whole and stays a
            // response. Anything else (a connection closed mid-body, a broken chunk or
            // encoding) failed the transfer, whatever status came before it.
            if (!isStatusError(reply->error(), response.statusCode))
                response.error = NetResponse::Error::network;
            break;
        }
    }
    if (response.error != NetResponse::Error::none) {
        response.errorText = describe(response.error, *reply.get());
        response.body.clear();
        qCDebug(lcNetwork) << "request failed:" << response.url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)
                           << response.errorText;
    }
    co_return response;
}

} // namespace NetShared
