#include "M3ULoader.h"

#include "CorvanePlatform/Concurrency/ApplicationPool.h"
#include "M3UParser.h"
#include "M3UReader.h"

#include "CorvaneServices/Networking/WebClient.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace M3ULoader {

namespace {

constexpr qint64 readChunk = 256 * 1024;
constexpr qsizetype decodePiece = 1024 * 1024;

/// White space and line breaks as a source is trimmed of them: separators, tab, LF to CR, NEL.
bool isSourceBlank(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'\t' || (u >= 0x0A && u <= 0x0D) || u == 0x85)
        return true;
    switch (c.category()) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QStringView trimmedSource(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSourceBlank(text[begin]))
        ++begin;
    while (end > begin && isSourceBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

/// "~" and "~/x" under the user's home folder, "~name/x" under that user's; unknown users
/// leave the path as it is.
QString expandedTilde(QStringView path)
{
    const qsizetype slash = path.indexOf(u'/');
    const QStringView user = path.sliced(1, (slash < 0 ? path.size() : slash) - 1);
    const QStringView rest = slash < 0 ? QStringView() : path.sliced(slash);
    if (user.isEmpty())
        return QDir::homePath() + rest.toString();
    const QByteArray name = QFile::encodeName(user.toString());
    passwd entry{};
    passwd *found = nullptr;
    std::vector<char> buffer(16 * 1024);
    if (getpwnam_r(name.constData(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return path.toString();
    return QFile::decodeName(found->pw_dir) + rest.toString();
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) { }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    [[nodiscard]] int get() const { return m_fd; }

private:
    int m_fd;
};

/// M3UParser::isHLSStream on the bytes: its markers are ASCII, which both UTF-8 and Latin-1
/// keep byte for byte and which no other UTF-8 sequence contains.
bool isSingleStream(QByteArrayView bytes)
{
    for (const char *marker : {"#EXT-X-TARGETDURATION", "#EXT-X-STREAM-INF", "#EXT-X-MEDIA-SEQUENCE"}) {
        if (bytes.contains(QByteArrayView(marker)))
            return true;
    }
    return false;
}

enum class Encoding { utf8, latin1 };

/// The channels of `bytes` decoded piece by piece, so the whole text never exists at once: a
/// 20 MB playlist would take 40 MB as text. Pieces end after a line feed, which is never
/// inside a UTF-8 sequence. None when the bytes are not valid UTF-8 and `encoding` asks for it.
std::optional<QList<M3UChannel>> readPieces(QByteArrayView bytes, const QUrl &source, Encoding encoding)
{
    M3UReader reader(source);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    qsizetype begin = 0;
    while (begin < bytes.size()) {
        qsizetype end = std::min(begin + decodePiece, bytes.size());
        if (end < bytes.size()) {
            const qsizetype lineFeed = bytes.indexOf('\n', end);
            end = lineFeed < 0 ? bytes.size() : lineFeed + 1;
        }
        const QByteArrayView piece = bytes.sliced(begin, end - begin);
        if (encoding == Encoding::latin1) {
            reader.read(QString::fromLatin1(piece));
        } else {
            const QString text = utf8.decode(piece);
            if (utf8.hasError())
                return std::nullopt;
            reader.read(text);
        }
        begin = end;
    }
    return reader.take();
}

QCoro::Task<Result> loadRemote(QUrl url)
{
    WebRequest request{.url = url};
    // The platform's own limits for a plain download: a minute without data, and no size
    // beyond the playlist limit, checked while the body arrives. The download stops one byte
    // past the limit but keeps the answer, so its status is judged first: an error page over
    // the limit is unreadable, not too large.
    request.limits = NetShared::Limits{.request = 60s, .resource = 10min, .maxBodyBytes = sizeLimit + 1,
                                       .keepFirstBytes = true};
    NetResult<NetResponse> response = co_await WebClient::send(std::move(request));
    if (!response || response->statusCode != 200)
        co_return M3UError::unreadable;
    if (response->body.size() > sizeLimit)
        co_return M3UError::tooLarge;
    QFuture<Result> parsing = QtConcurrent::run(ApplicationPool::current(),
        [](const QByteArray &bytes, const QUrl &source) { return channels(bytes, source); }, std::move(response->body), url);
    const Result parsed = co_await parsing;
    co_return parsed;
}

QCoro::Task<Result> loadLocal(QUrl url)
{
    QFuture<Result> reading = QtConcurrent::run(ApplicationPool::current(),
        [](QUrl source) -> Result {
            Expected<QByteArray, M3UError> bytes = readLocalFile(source.toLocalFile());
            if (!bytes)
                return bytes.error();
            return channels(*bytes, source);
        },
        url);
    const Result parsed = co_await reading;
    co_return parsed;
}

} // namespace

Expected<QUrl, M3UError> sourceURL(QStringView source)
{
    const QStringView trimmed = trimmedSource(source);
    if (trimmed.startsWith(u'/'))
        return QUrl::fromLocalFile(trimmed.toString());
    if (trimmed.startsWith(u'~'))
        return QUrl::fromLocalFile(expandedTilde(trimmed));

    const QUrl url(trimmed.toString(), QUrl::TolerantMode);
    if (trimmed.isEmpty() || !url.isValid())
        return M3UError::invalidSource;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https"_s || scheme == u"file"_s)
        return url;
    if (scheme == u"http"_s)
        return M3UError::insecureSource;
    return M3UError::invalidSource;
}

QCoro::Task<Result> load(QString source)
{
    const Expected<QUrl, M3UError> url = sourceURL(source);
    if (!url)
        co_return url.error();
    if (url->isLocalFile()) {
        const Result local = co_await loadLocal(*url);
        co_return local;
    }
    const Result remote = co_await loadRemote(*url);
    co_return remote;
}

Expected<QByteArray, M3UError> readLocalFile(const QString &path, qint64 limit)
{
    // Non-blocking, so opening a FIFO returns at once; only regular files are read.
    const FileDescriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0)
        return M3UError::unreadable;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return M3UError::unreadable;
    if (info.st_size > limit)
        return M3UError::tooLarge;

    // The file may grow while it is read: stop one byte past the limit whatever its size said.
    const qint64 ceiling = limit + 1;
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min<qint64>(info.st_size, limit) + 1));
    qint64 filled = 0;
    while (filled < ceiling) {
        const qint64 wanted = std::min(readChunk, ceiling - filled);
        if (bytes.size() < filled + wanted)
            bytes.resize(qsizetype(filled + wanted));
        const ssize_t got = ::read(file.get(), bytes.data() + filled, size_t(wanted));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return M3UError::unreadable;
        }
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > limit)
        return M3UError::tooLarge;
    bytes.resize(qsizetype(filled));
    return bytes;
}

Result channels(QByteArrayView bytes, const QUrl &source)
{
    if (isSingleStream(bytes)) {
        QString name = M3UParser::nameFromAddress(source);
        if (name.isEmpty())
            name = u"Stream"_s;
        return QList<M3UChannel>{M3UChannel{.name = std::move(name), .url = source, .logo = {}, .group = {}}};
    }
    std::optional<QList<M3UChannel>> parsed = readPieces(bytes, source, Encoding::utf8);
    if (!parsed)
        parsed = readPieces(bytes, source, Encoding::latin1);
    if (parsed->isEmpty())
        return M3UError::empty;
    return std::move(*parsed);
}

} // namespace M3ULoader
