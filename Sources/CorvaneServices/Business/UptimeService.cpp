/*
 * Checks whether web sites answer and records status, latency and certificate expiry. check runs
 * one GET on its own session: signal handlers note what happens in a CheckObservations while the
 * coroutine waits, and afterwards those notes and the reply's error are weighed into an
 * UptimeCheck. checkAll runs one such check for each address side by side. normalized turns typed
 * text into the address form that displayName shortens again.
 */
#include "UptimeService.h"

#include <QCoro/QCoroNetworkReply>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslError>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace UptimeService {
namespace {

/// What one reply showed on its way: the first certificate, the certificate complaints, a
/// refused redirect and whether it stayed silent too long.
struct CheckObservations {
    std::optional<QDateTime> certExpiry;
    QList<QSslError::SslError> sslErrors;
    std::optional<int> refusedRedirectStatus;
    bool timedOut = false;
};

void captureCertificate(CheckObservations &seen, const QSslCertificate &certificate)
{
    // The first certificate wins, so after a redirect the first host's expiry stays.
    if (!seen.certExpiry && !certificate.isNull() && certificate.expiryDate().isValid())
        seen.certExpiry = certificate.expiryDate().toUTC();
}

QString failureReason(QNetworkReply::NetworkError error, const CheckObservations &seen)
{
    // The order of these tests matters. The idle timer aborts the reply, which then ends as
    // cancelled and would read as unreachable, so the timeout comes first; an expired certificate
    // comes before the general complaint because it says more.
    if (seen.timedOut)
        return u"Timed out"_s;
    if (seen.sslErrors.contains(QSslError::CertificateExpired))
        return u"Certificate expired"_s;
    if (!seen.sslErrors.isEmpty() || error == QNetworkReply::SslHandshakeFailedError)
        return u"Certificate not trusted"_s;
    switch (error) {
    case QNetworkReply::TimeoutError:
        return u"Timed out"_s;
    case QNetworkReply::HostNotFoundError:
        return u"Host not found"_s;
    case QNetworkReply::ConnectionRefusedError:
        return u"Connection refused"_s;
    case QNetworkReply::NetworkSessionFailedError:
        return u"You're offline"_s;
    default:
        return u"Unreachable"_s;
    }
}

/// Whether the reply ended with a whole answer, whatever its status: Qt reports a status it
/// does not like (400, 404, 407, 503) as a protocol, content, proxy or server error.
bool isAnswer(QNetworkReply::NetworkError error)
{
    // The two ranges rely on the numeric order of Qt's enum, where content errors and server
    // errors each form one block.
    return error == QNetworkReply::NoError || error == QNetworkReply::ProtocolInvalidOperationError
        || error == QNetworkReply::ProxyAuthenticationRequiredError
        || (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

} // namespace

std::optional<QString> normalized(const QString &typed)
{
    QString text = typed.trimmed();
    if (text.isEmpty() || text.contains(u' '))
        return std::nullopt;
    if (!text.contains("://"_L1))
        text.prepend("https://"_L1);
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != "https"_L1 || !url.host().contains(u'.'))
        return std::nullopt;
    QString canonical = "https://"_L1 + url.host().toLower();
    if (url.port() != -1)
        canonical += u':' + QString::number(url.port());
    // A bare slash is dropped so that "example.com" and "example.com/" give the same address.
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.isEmpty() && path != "/"_L1)
        canonical += path;
    return canonical;
}

QString displayName(const QString &address)
{
    return QString(address).remove("https://"_L1);
}

QCoro::Task<UptimeCheck> check(QString address, std::chrono::milliseconds timeout)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        co_return UptimeCheck{.error = u"Invalid address"_s};

    // A session of its own per check: no connection, cookie, cache or certificate is shared.
    QNetworkAccessManager session;
    session.setCookieJar(nullptr);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Makes Qt hold each redirect until redirectAllowed is emitted, which the redirected handler
    // below does or refuses to do.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Corvane-Uptime/1.0"));

    // Declared before the reply and the timer and so destroyed after them, because their handlers
    // write to it by reference.
    CheckObservations seen;
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<QNetworkReply> reply(session.get(request));
    QTimer idle;
    // Started again whenever headers or body data arrive, so the timeout limits silence and not
    // the whole duration: with 10 seconds, a body sending something every 5 seconds can run on.
    idle.setSingleShot(true);
    idle.setInterval(timeout);
    QObject::connect(&idle, &QTimer::timeout, reply.get(), [&seen, raw = reply.get()] {
        seen.timedOut = true;
        raw->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &idle, [&idle, raw = reply.get()] {
        // The body only has to arrive; it is not kept.
        raw->skip(raw->bytesAvailable());
        idle.start();
    });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &idle, qOverload<>(&QTimer::start));
    QObject::connect(reply.get(), &QNetworkReply::encrypted, reply.get(), [&seen, raw = reply.get()] {
        captureCertificate(seen, raw->sslConfiguration().peerCertificate());
    });
    // The complaints are only noted and not ignored, so Qt still fails the connection. Noting them
    // lets failureReason tell an expired certificate from an untrusted one.
    QObject::connect(reply.get(), &QNetworkReply::sslErrors, reply.get(),
                     [&seen, raw = reply.get()](const QList<QSslError> &errors) {
                         for (const QSslError &error : errors)
                             seen.sslErrors.append(error.error());
                         // The site's own certificate; an error may be about another one of
                         // its chain (an authority that is not trusted).
                         captureCertificate(seen, raw->sslConfiguration().peerCertificate());
                         // A fallback for when the reply offered no peer certificate; otherwise
                         // captureCertificate has its value already and this changes nothing.
                         if (!errors.isEmpty())
                             captureCertificate(seen, errors.first().certificate());
                     });
    QObject::connect(reply.get(), &QNetworkReply::redirected, reply.get(), [&seen, &url, raw = reply.get()](const QUrl &to) {
        // Redirects stay within the scheme the site was added with; the redirect itself is
        // then the site's answer.
        if (to.scheme().compare(url.scheme(), Qt::CaseInsensitive) == 0) {
            Q_EMIT raw->redirectAllowed();
            return;
        }
        // The status is kept because the abort ends the reply with an error. A redirect from https
        // to http with 302 is thus reported as an answer with 302, which counts as up.
        seen.refusedRedirectStatus = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        raw->abort();
    });
    idle.start();
    if (!reply->isFinished()) {
        auto finished = qCoro(reply.get()).waitForFinished();
        co_await finished;
    }
    idle.stop();

    UptimeCheck result;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A refused redirect goes first, since its reply was aborted and would fail the other test. A
    // reply that finished without an error but has no HTTP status becomes 0, which marks an answer
    // without a code.
    const std::optional<int> answered = seen.refusedRedirectStatus ? seen.refusedRedirectStatus
        : (!seen.timedOut && isAnswer(reply->error()) && (status.isValid() || reply->error() == QNetworkReply::NoError))
        ? std::optional<int>(status.isValid() ? status.toInt() : 0)
                                                        : std::nullopt;
    result.certExpiry = seen.certExpiry;
    if (answered) {
        // The clock started just before the request, so for a completed reply this covers
        // connecting, allowed redirects and the whole body.
        result.latency = clock.elapsed();
        // For 0 the latency is still set, while statusCode, isUp and error keep their defaults.
        if (*answered != 0) {
            result.statusCode = *answered;
            result.isUp = *answered >= 200 && *answered <= 399;
            if (!result.isUp)
                result.error = "HTTP "_L1 + QString::number(*answered);
        }
    } else if (seen.certExpiry && *seen.certExpiry < QDateTime::currentDateTimeUtc()) {
        // A captured expiry in the past outranks the reasons in failureReason, a timeout among
        // them.
        result.error = u"Certificate expired"_s;
    } else {
        result.error = failureReason(reply->error(), seen);
    }
    result.checkedAt = QDateTime::currentDateTimeUtc();
    co_return result;
}

QCoro::Task<QHash<QString, UptimeCheck>> checkAll(QList<QString> addresses, std::chrono::milliseconds timeout)
{
    // Tasks start at once, so every site is checked at the same time.
    std::vector<QCoro::Task<UptimeCheck>> running;
    running.reserve(addresses.size());
    for (const QString &address : addresses)
        running.push_back(check(address, timeout));
    QHash<QString, UptimeCheck> results;
    // Awaiting in list order costs no time, as the checks are already running; the total is that
    // of the slowest. Results are keyed by the address as passed in, so an address listed twice is
    // checked twice and the later entry replaces the earlier one.
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        UptimeCheck result = co_await running[std::size_t(i)];
        results.insert(addresses[i], std::move(result));
    }
    co_return results;
}

} // namespace UptimeService
