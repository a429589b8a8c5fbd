#include "HeifDecoderProcess.h"

#include "CorvanePlatform/Core/EngineLibrary.h"

#include <QtCore/QProcess>

#include <sys/resource.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The sanitizers reserve terabytes of address space for their shadow memory, which no cap on
// the address space leaves room for: under them the child is held by its resident size instead.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

} // namespace

namespace HeifDecoderProcess {

qint64 addressSpaceCap(int maxMegabytes)
{
    // The decoded planes and the RGBA copy live at once, at most twice the pixels, plus half a
    // gigabyte for the libraries, thread stacks and the decoder's own tables.
    return (qint64(maxMegabytes) * 2 + 512) * 1024 * 1024;
}

QImage decode(QByteArrayView bytes, int maxMegabytes, int timeoutMs)
{
    if (maxMegabytes <= 0 || bytes.isEmpty())
        return {};
    QProcess process;
    process.setProgram(EngineLibrary::helperProgram("heif-decoder"));
    process.setArguments({QString::number(maxMegabytes)});
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    const qint64 cap = addressSpaceCap(maxMegabytes);
    if constexpr (sanitized) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString rss = u":hard_rss_limit_mb="_s + QString::number(cap / (1024 * 1024));
        for (const QString &name : {u"ASAN_OPTIONS"_s, u"TSAN_OPTIONS"_s})
            environment.insert(name, environment.value(name) + rss);
        process.setProcessEnvironment(environment);
    } else {
        process.setChildProcessModifier([cap] {
            const rlimit limit{rlim_t(cap), rlim_t(cap)};
            setrlimit(RLIMIT_AS, &limit);
        });
    }
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(timeoutMs))
        return {};
    process.write(bytes.data(), bytes.size());
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(timeoutMs);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};

    const QByteArray answer = process.readAllStandardOutput();
    qint32 size[2] = {0, 0};
    if (answer.size() < qsizetype(sizeof size))
        return {};
    std::memcpy(size, answer.constData(), sizeof size);
    const auto [width, height] = size;
    const qint64 rowBytes = qint64(width) * 4;
    if (width <= 0 || height <= 0 || rowBytes * height > qint64(maxMegabytes) * 1024 * 1024
        || answer.size() != qsizetype(sizeof size) + rowBytes * height)
        return {};
    QImage image(width, height, QImage::Format_RGBA8888);
    if (image.isNull())
        return {};
    const char *rows = answer.constData() + sizeof size;
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), rows + y * rowBytes, size_t(rowBytes));
    return image;
}

} // namespace HeifDecoderProcess
