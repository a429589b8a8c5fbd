#include "AtomicFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace AtomicFile {

namespace {

/// The device's own reason; else the system's for the step that failed (`code`, the errno it
/// left: Qt reports a write the file system cut short without one); else `fallback`.
QString reason(const QSaveFile &file, int code, const char *fallback)
{
    const QString unknown = QCoreApplication::translate("QIODevice", "Unknown error");
    if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty() && file.errorString() != unknown)
        return file.errorString();
    if (code != 0)
        return qt_error_string(code);
    return QCoreApplication::translate("AtomicFile", fallback);
}

} // namespace

Result write(const QString &path, QByteArrayView bytes, const Options &options)
{
    return write(
        path, [bytes](QIODevice &device) { return device.write(bytes.data(), bytes.size()) == bytes.size(); },
        options);
}

Result write(const QString &path, const std::function<bool(QIODevice &)> &fill, const Options &options)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return {reason(file, errno, "The file could not be created.")};
    errno = 0;
    if (options.permissions && !file.setPermissions(*options.permissions)) {
        const QString why = reason(file, errno, "The file's permissions could not be set.");
        file.cancelWriting();
        return {why};
    }
    errno = 0;
    if (!fill(file)) {
        const QString why = reason(file, errno, "The contents could not be written.");
        file.cancelWriting();
        return {why};
    }
    // The bytes still in Qt's buffer reach the file here; commit() would not report their loss.
    errno = 0;
    if (!file.flush()) {
        const QString why = reason(file, errno, "The contents could not be written.");
        file.cancelWriting();
        return {why};
    }
    // Some file systems (network ones, copy-on-write ones) report a lack of space only when
    // the data is forced to disk; commit() forces it too but ignores the answer.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        const QString why = qt_error_string(errno);
        file.cancelWriting();
        return {why};
    }
    if (options.keepExisting && (QFileInfo::exists(path) || QFileInfo(path).isSymLink())) {
        file.cancelWriting();
        return {QCoreApplication::translate("AtomicFile", "A file of that name already exists.")};
    }
    errno = 0;
    if (!file.commit())
        return {reason(file, errno, "The file could not be replaced.")};
    return {};
}

} // namespace AtomicFile
