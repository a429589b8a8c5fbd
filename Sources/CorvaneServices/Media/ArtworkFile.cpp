#include "ArtworkFile.h"

#include "CorvanePlatform/Concurrency/ApplicationPool.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFile>

#include <QCoro/QCoroFuture>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ArtworkFile {

std::optional<QByteArray> readNow(const QString &path, qint64 maxBytes)
{
    if (path.isEmpty() || maxBytes <= 0)
        return std::nullopt;
    // Opened without waiting (a pipe would wait for a writer), then checked on the open file
    // itself, so it cannot be swapped between the check and the read.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt;
    }
    // One byte past the limit tells a file that is too large, however it grows meanwhile.
    QByteArray data = file.read(maxBytes + 1);
    if (data.isEmpty() || data.size() > maxBytes)
        return std::nullopt;
    return data;
}

QCoro::Task<std::optional<QByteArray>> read(QString path, qint64 maxBytes)
{
    QFuture<std::optional<QByteArray>> reading =
        QtConcurrent::run(ApplicationPool::current(),
            [path = std::move(path), maxBytes] { return readNow(path, maxBytes); });
    co_return co_await reading;
}

} // namespace ArtworkFile
#include "moc_AudioSpectrumService.cpp"
#include "moc_SpectrumSnapshot.cpp"
#include "moc_SpectrumSource.cpp"
#include "moc_SpeechAudioSource.cpp"
