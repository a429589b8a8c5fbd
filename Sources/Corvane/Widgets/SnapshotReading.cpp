/*
 * Reads the snapshot file in steps that each end in an Outcome: check the folder, open the file,
 * check what was opened, read it whole, decode it. The first step that fails decides the outcome,
 * and only a refusal carries a text for the user. A snapshot is present exactly when the outcome
 * is Read.
 */
#include "SnapshotReading.h"

#include "CorvaneModels/Widget/WidgetSnapshotStore.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Outcome = SnapshotReading::Outcome;

/// Whether a folder or file with this status may be trusted: ours, and writable by no one else.
bool privateToUs(const struct stat &status)
{
    // Only the group and other write bits count; a file that others may merely read passes.
    return status.st_uid == ::getuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

SnapshotReading refused(const char *what)
{
    return {std::nullopt, Outcome::Refused, QCoreApplication::translate("SnapshotReading", what)};
}

/// Closes the descriptor however the read ends.
struct OpenFile {
    int fd = -1;
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

SnapshotReading SnapshotReading::read(const QString &directory)
{
    const QByteArray folderPath = QFile::encodeName(directory);
    struct stat folder {};
    // errno tells an absent folder, or a path that runs through a non-folder, from one that cannot
    // be examined.
    if (::stat(folderPath.constData(), &folder) != 0)
        return {std::nullopt, errno == ENOENT || errno == ENOTDIR ? Outcome::Missing : Outcome::Unreadable, {}};
    if (!S_ISDIR(folder.st_mode))
        return {std::nullopt, Outcome::Unreadable, {}};
    if (!privateToUs(folder))
        return refused("Snapshot not read: other users can change its folder.");

    const QByteArray filePath = QFile::encodeName(directory + u'/' + WidgetSnapshotStore::snapshotFile);
    // Not following a link, and not waiting on a pipe put where the file should be.
    OpenFile file{::open(filePath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        return {std::nullopt, errno == ENOENT ? Outcome::Missing : Outcome::Unreadable, {}};
    struct stat status {};
    // Asked of the descriptor, not the path, so the answer describes the very file that is read
    // below. A pipe or device opened without blocking is turned away here.
    if (::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode))
        return {std::nullopt, Outcome::Unreadable, {}};
    if (!privateToUs(status))
        return refused("Snapshot not read: other users can change it.");
    if (status.st_size > WidgetSnapshotStore::maxFileSize)
        return {std::nullopt, Outcome::Unreadable, {}};

    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(file.fd, buffer, sizeof buffer);
        // A signal interrupted the call before any data arrived, so the same read is tried again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return {std::nullopt, Outcome::Unreadable, {}};
        if (count == 0)
            break;
        bytes.append(buffer, count);
        // The size checked earlier may be out of date if the file grows meanwhile; this bounds
        // what is held in memory.
        if (bytes.size() > WidgetSnapshotStore::maxFileSize)
            return {std::nullopt, Outcome::Unreadable, {}};
    }
    std::optional<WidgetSnapshot> snapshot = WidgetSnapshotStore::decode(bytes);
    if (!snapshot)
        return {std::nullopt, Outcome::Corrupt, {}};
    return {std::move(snapshot), Outcome::Read, {}};
}
