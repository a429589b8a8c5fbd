/*
 * Streams audio downloads into staging files and turns each ending into at most one report.
 * download() sends the request, and watch() pairs the reply with a Transfer kept in m_transfers,
 * whose timers and the reply's signals drive the rest. Body bytes pass through received(), while
 * limits and cancels pass through stop(), which records a reason and queues the abort. Whatever
 * the cause, the reply's end leads to finished(), which alone chooses between staged, failed and
 * silence, and closes the file first.
 */
#include "CorvaneServices/Prayer/AdhanDownloadDelegate.h"

#include "CorvanePlatform/Files/SupportFolder.h"

#include <algorithm>

#include <QtCore/QDir>
#include <QtCore/QMetaObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtCore/QUuid>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkInformation>
#include <QtNetwork/QNetworkRequest>

using namespace Qt::StringLiterals;

/// One download under way: its staging file, its byte count and its two limits.
struct AdhanDownloadDelegate::Transfer {
    // Turns null if the reply is destroyed elsewhere, so the handlers test it before use.
    QPointer<QNetworkReply> reply;
    std::optional<QUrl> source;
    qint64 generation = -1;
    std::unique_ptr<QFile> file; ///< none when staging failed
    // Kept apart from `file` because the path is still needed for deletion once the file is closed
    // and reset; empty when staging failed, which removeOwnFile() ignores.
    QString stagedPath;
    qint64 written = 0;
    AbortReason reason = AbortReason::none;
    QString fileError;
    QTimer idle;  ///< restarted by every piece of the body
    QTimer total; ///< runs once, from the start
};

namespace {

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

// Gives 0 when the reply carries no HTTP status, which isSuccess() refuses like any other non-2xx
// value.
int statusOf(const QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() ? status.toInt() : 0;
}

} // namespace

// Only the decoded path is looked at, so a query never counts. A path ending in "call.MP3" gives
// "MP3" with its case kept; "call" or "call.flac12" (six characters) gives "mp3".
QString AdhanDownloadDelegate::extensionOf(const std::optional<QUrl> &source)
{
    static const QRegularExpression plain(u"^[A-Za-z0-9]{1,5}$"_s);
    const QString suffix = source ? QFileInfo(source->path(QUrl::FullyDecoded)).suffix() : QString();
    return plain.match(suffix).hasMatch() ? suffix : u"mp3"_s;
}

// SI units count in thousands: 1,200,000 bytes read as "1.2 MB", with the digits and separator of
// the user's locale.
QString AdhanDownloadDelegate::byteCount(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

AdhanDownloadDelegate::AdhanDownloadDelegate(QObject *parent)
    : QObject(parent)
{
}

AdhanDownloadDelegate::~AdhanDownloadDelegate()
{
    // Nothing more reaches a transfer that ends now; its staging file goes with it.
    for (const std::shared_ptr<Transfer> &transfer : std::as_const(m_transfers)) {
        // m_transfers is destroyed before m_session, so a reply the manager still owns outlives
        // its transfer. Without the disconnect, a signal sent then would run a handler whose raw
        // Transfer pointer is dead.
        if (transfer->reply)
            transfer->reply->disconnect(this);
        transfer->file.reset();
        removeOwnFile(transfer->stagedPath);
    }
}

qint64 AdhanDownloadDelegate::generation(const QObject *task)
{
    return task ? parseGeneration(task->property(descriptionProperty).toString()) : -1;
}

// The characters are checked by hand, so toLongLong() is left to judge only the range. "+7" gives
// 7, a lone "-" gives -1, and 9223372036854775808, one past the largest value, also gives -1.
qint64 AdhanDownloadDelegate::parseGeneration(const QString &description)
{
    const qsizetype digitsFrom = description.startsWith(u'+') || description.startsWith(u'-') ? 1 : 0;
    if (description.size() <= digitsFrom)
        return -1;
    for (qsizetype i = digitsFrom; i < description.size(); ++i) {
        if (description.at(i) < u'0' || description.at(i) > u'9')
            return -1;
    }
    bool ok = false;
    const qint64 value = description.toLongLong(&ok);
    return ok ? value : -1;
}

std::optional<QString> AdhanDownloadDelegate::message(QNetworkReply::NetworkError error, bool offline)
{
    // Being offline outranks the error code, since any of the codes below may be just its
    // consequence.
    if (offline)
        return u"No internet connection. Reconnect and try again."_s;
    switch (error) {
    case QNetworkReply::TimeoutError:
        return u"Download timed out. Try again."_s;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return u"Cannot reach the audio server. Try again."_s;
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return u"The audio server asked for login. Try another URL."_s;
    default:
        return u"Download failed. Check the URL and try again."_s;
    }
}

std::optional<QString> AdhanDownloadDelegate::message(AbortReason reason, const QString &fileError)
{
    switch (reason) {
    case AbortReason::none:
    case AbortReason::cancelled:
        return std::nullopt;
    case AbortReason::timedOut:
        return u"Download timed out. Try again."_s;
    case AbortReason::tooLarge:
        return u"Audio is larger than 20 MB and was rejected."_s;
    case AbortReason::fileError:
        return u"Download failed (%1). Try again."_s.arg(fileError);
    }
    return std::nullopt;
}

QString AdhanDownloadDelegate::statusMessage(int status)
{
    if (status == 0)
        return u"No response from the audio server. Try again."_s;
    return u"Server returned HTTP %1. Try again."_s.arg(status);
}

// A null result does not stop the download: watch() keeps a transfer without a file, received()
// drops the body, and finished() reports that the audio could not be saved unless another failure
// comes first.
std::unique_ptr<QFile> AdhanDownloadDelegate::stage(const std::optional<QUrl> &sourceURL)
{
    const QString folder = SupportFolder::path();
    if (folder.isEmpty())
        return nullptr;
    // A folder that cannot be made shows itself when the file cannot be opened.
    QDir().mkpath(folder);
    const QString name = u"adhan-staging-%1.%2"_s.arg(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                                                      extensionOf(sourceURL));
    auto file = std::make_unique<QFile>(QDir(folder).filePath(name));
    if (file->exists() && !file->remove())
        return nullptr;
    // NewOnly makes the open fail rather than reuse a file that is already there, and the
    // permissions apply from creation, so the file is never readable by others in between.
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return nullptr;
    return file;
}

// Resolves the parent folder rather than the file, so it also answers for a file that does not
// exist. Only direct children count, not files in subfolders. canonicalPath() is empty for a
// missing folder; without the isEmpty() test, two missing folders would compare equal.
bool AdhanDownloadDelegate::isOwnFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString folder = QDir(SupportFolder::path()).canonicalPath();
    return !folder.isEmpty() && QDir(QFileInfo(path).absolutePath()).canonicalPath() == folder;
}

bool AdhanDownloadDelegate::isInstalledAudio(const QString &path)
{
    return isOwnFile(path) && QFileInfo(path).fileName().startsWith("adhan-audio."_L1);
}

void AdhanDownloadDelegate::removeOwnFile(const QString &path)
{
    if (!isOwnFile(path))
        return;
    // A failing delete is no failure of the download.
    QFile::remove(QFileInfo(path).absoluteFilePath());
}

QNetworkReply *AdhanDownloadDelegate::download(const QUrl &url, qint64 generation)
{
    if (!m_session)
        m_session = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    // Qt's default policy: redirects, never from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Runs after the redirect policy is set, so the hook sees the finished request and can change
    // any of it.
    if (m_prepare)
        m_prepare(request);
    QNetworkReply *reply = m_session->get(request);
    // Must come before watch(), which reads the generation back from this property.
    reply->setProperty(descriptionProperty, QString::number(generation));
    watch(reply, url);
    return reply;
}

void AdhanDownloadDelegate::watch(QNetworkReply *reply, const QUrl &source)
{
    auto transfer = std::make_shared<Transfer>();
    transfer->reply = reply;
    transfer->source = source.isEmpty() ? std::nullopt : std::optional<QUrl>(source);
    transfer->generation = generation(reply);
    transfer->file = stage(transfer->source);
    if (transfer->file)
        transfer->stagedPath = transfer->file->fileName();
    m_transfers.insert(reply, transfer);

    // The handlers capture a bare pointer on purpose: a shared one held by the transfer's own
    // timers would keep the transfer alive for ever. It stays valid because m_transfers owns the
    // transfer until finished() takes it out and disconnects the reply.
    Transfer *raw = transfer.get();
    raw->idle.setSingleShot(true);
    // Both limits are read here, so changing them later affects only downloads started afterwards.
    raw->idle.setInterval(transferTimeout);
    raw->total.setSingleShot(true);
    raw->total.setInterval(totalTimeout);
    connect(&raw->idle, &QTimer::timeout, this, [this, raw] { stop(*raw, AbortReason::timedOut); });
    connect(&raw->total, &QTimer::timeout, this, [this, raw] { stop(*raw, AbortReason::timedOut); });
    raw->idle.start();
    raw->total.start();

    connect(reply, &QNetworkReply::metaDataChanged, this, [this, raw] { checkAnnouncedLength(*raw); });
    connect(reply, &QNetworkReply::readyRead, this, [this, raw] { received(*raw); });
    // Reports Qt's own counts, not `written`, and does so whatever the HTTP status is.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, raw](qint64 done, qint64 expected) {
        raw->idle.start();
        Q_EMIT progressed(raw->generation, done, expected);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

// A watched reply stays in m_transfers until its finished signal, where the cancelled reason
// silences it. An unwatched one is simply aborted, and null does nothing.
void AdhanDownloadDelegate::abandon(QNetworkReply *reply)
{
    if (const std::shared_ptr<Transfer> transfer = m_transfers.value(reply))
        stop(*transfer, AbortReason::cancelled);
    else if (reply)
        reply->abort();
}

void AdhanDownloadDelegate::stop(Transfer &transfer, AbortReason reason)
{
    // The first reason wins: if the total limit passes between a tooLarge stop and its queued
    // abort, the size is still what gets reported.
    if (transfer.reason == AbortReason::none)
        transfer.reason = reason;
    // Aborted on the next turn: Qt refuses an abort from inside the reply's own signals. The
    // reason set here already keeps any further data out of the file.
    if (transfer.reply && transfer.reply->isRunning())
        QMetaObject::invokeMethod(transfer.reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

// Only a success's length counts, so the length of a redirect or error page cannot end the
// transfer. Exactly 20971520 bytes pass and 20971521 are refused; a reply that announces no length
// is caught by the count in received().
void AdhanDownloadDelegate::checkAnnouncedLength(Transfer &transfer)
{
    if (!transfer.reply || !isSuccess(statusOf(transfer.reply)))
        return;
    const QVariant length = transfer.reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > maxAudioBytes)
        stop(transfer, AbortReason::tooLarge);
}

void AdhanDownloadDelegate::received(Transfer &transfer)
{
    QNetworkReply *reply = transfer.reply;
    if (!reply || transfer.reason != AbortReason::none)
        return;
    transfer.idle.start();
    // Read even when it will be dropped, so that the reply's buffer does not keep an unwanted
    // body.
    const QByteArray bytes = reply->readAll();
    // An error page is read and dropped; only a success's body is audio.
    if (!isSuccess(statusOf(reply)) || !transfer.file)
        return;
    // Counted before writing, so the piece that crosses the limit never reaches the file: with
    // 20,971,000 bytes written, a piece of 1,000 makes 20,972,000 and stops the transfer.
    transfer.written += bytes.size();
    if (transfer.written > maxAudioBytes) {
        stop(transfer, AbortReason::tooLarge);
        return;
    }
    if (transfer.file->write(bytes) != bytes.size()) {
        transfer.fileError = transfer.file->errorString();
        stop(transfer, AbortReason::fileError);
    }
}

void AdhanDownloadDelegate::finished(QNetworkReply *reply)
{
    // Taking the transfer out first means that a listener calling abandon() from one of the
    // signals below no longer finds it.
    const std::shared_ptr<Transfer> transfer = m_transfers.take(reply);
    reply->disconnect(this);
    reply->deleteLater();
    if (!transfer)
        return;
    // An abort from inside one of the transfer's own timers or handlers ends here: the
    // transfer goes on a later turn, not under the caller's feet.
    QMetaObject::invokeMethod(this, [keep = transfer] { static_cast<void>(keep); }, Qt::QueuedConnection);
    transfer->idle.stop();
    transfer->total.stop();
    if (transfer->reason == AbortReason::none && transfer->file && isSuccess(statusOf(reply)))
        received(*transfer); // whatever arrived with the end
    // QFile buffers its writes, so a full disk may show only at this flush. A reason set earlier
    // is kept.
    if (transfer->file && !transfer->file->flush() && transfer->reason == AbortReason::none) {
        transfer->fileError = transfer->file->errorString();
        transfer->reason = AbortReason::fileError;
    }
    const QString stagedPath = transfer->file ? transfer->stagedPath : QString();
    // Closes the file before its path is deleted or handed to the listener.
    transfer->file.reset();
    const int status = statusOf(reply);

    const auto discard = [&transfer] { removeOwnFile(transfer->stagedPath); };
    // The order of the checks decides what is told: a cancel is silent whatever else happened,
    // then an error status, then our own reasons and Qt's errors. A 503 whose page then timed out
    // is reported as HTTP 503.
    if (transfer->reason == AbortReason::cancelled) {
        discard();
        return;
    }
    // An error status is answered by its own sentence, although Qt reports an error too.
    if (status != 0 && !isSuccess(status)) {
        discard();
        Q_EMIT failed(transfer->generation, statusMessage(status));
        return;
    }
    if (transfer->reason != AbortReason::none || reply->error() != QNetworkReply::NoError) {
        discard();
        // instance() is null while no network information backend is loaded; the reply then counts
        // as online.
        const QNetworkInformation *network = QNetworkInformation::instance();
        const bool offline =
            network && network->reachability() == QNetworkInformation::Reachability::Disconnected;
        // Our own abort makes the reply report an error as well, so the recorded reason has to be
        // asked first.
        const std::optional<QString> sentence = transfer->reason != AbortReason::none
            ? message(transfer->reason, transfer->fileError)
            : message(reply->error(), offline);
        if (sentence)
            Q_EMIT failed(transfer->generation, *sentence);
        return;
    }
    // Reached without any error when the address was not HTTP, for example a local file, since
    // such replies carry no status.
    if (status == 0) {
        discard();
        Q_EMIT failed(transfer->generation, statusMessage(0));
        return;
    }
    if (stagedPath.isEmpty()) {
        discard();
        Q_EMIT failed(transfer->generation, u"Could not save the audio file. Try again."_s);
        return;
    }
    // The transfer has already left m_transfers, so the destructor will not delete this file; from
    // here on it is the listener's.
    Q_EMIT staged(stagedPath, transfer->source, transfer->generation);
}

#include "moc_AdhanDownloadDelegate.cpp"
