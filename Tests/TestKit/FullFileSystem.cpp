/*
 * Mounts a tmpfs of a given size over a temporary folder and fills it to the last byte on request.
 * The constructor first moves the process into a mount namespace of its own, which is tried once
 * for all objects with the outcome kept, a failure included. A step that fails leaves its reason
 * in m_whyNot and m_mounted false. fill() and release() share one filler file, which the first
 * creates and the second removes.
 */
#include "FullFileSystem.h"

#include <QtCore/QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace FullFileSystemDetail {

QString systemError(const char *step)
{
    return QString::fromLatin1(step) + u": "_s + QString::fromLocal8Bit(std::strerror(errno));
}

bool writeText(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}

/// Puts the process in a mount namespace of its own, once; empty on success, else why not.
QString enterOwnMountNamespace()
{
    static const QString outcome = [] {
        if (::geteuid() == 0) {
            if (::unshare(CLONE_NEWNS) != 0)
                return systemError("unshare(CLONE_NEWNS)");
        } else {
            // Read before unshare(): in the new namespace the ids have no mapping yet and would
            // read differently.
            const QByteArray uid = QByteArray::number(::geteuid());
            const QByteArray gid = QByteArray::number(::getegid());
            // Only a process of one thread may enter a new user namespace.
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return systemError("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
            // Groups are denied first, as the kernel requires before an unprivileged process may
            // write gid_map. For uid 1000 the map is "0 1000 1": id 0 inside stands for 1000
            // outside, and the range is one id long.
            if (!writeText("/proc/self/setgroups", "deny") || !writeText("/proc/self/uid_map", "0 " + uid + " 1")
                || !writeText("/proc/self/gid_map", "0 " + gid + " 1"))
                return systemError("mapping the user into its namespace");
        }
        // Mounts made here stay here, whatever the propagation of the system's mounts.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return systemError("making the mounts private");
        return QString();
    }();
    return outcome;
}

} // namespace FullFileSystemDetail

FullFileSystem::FullFileSystem(qint64 bytes)
{
    using namespace FullFileSystemDetail;
    if (!m_folder.isValid()) {
        m_whyNot = u"no temporary folder: "_s + m_folder.errorString();
        return;
    }
    m_whyNot = enterOwnMountNamespace();
    if (!m_whyNot.isEmpty())
        return;
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    const QByteArray target = QFile::encodeName(m_folder.path());
    if (::mount("corvane-test", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        m_whyNot = systemError("mount -t tmpfs");
        return;
    }
    m_mounted = true;
}

// m_folder is destroyed after this body, so the mount is gone before the folder is removed. The
// detaching unmount works even with files still open there.
FullFileSystem::~FullFileSystem()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
}

bool FullFileSystem::fill()
{
    using namespace FullFileSystemDetail;
    const QByteArray filler = QFile::encodeName(m_folder.path() + u"/.filler"_s);
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Whole pages first, then single bytes for whatever a page-sized write cannot take.
    const QByteArray page(4096, 'x');
    while (::write(fd, page.constData(), size_t(page.size())) > 0) { }
    while (::write(fd, page.constData(), 1) > 0) { }
    // The last write left its reason in errno, which is read before close() can change it; an
    // error other than lack of space does not count as full.
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

void FullFileSystem::release()
{
    QFile::remove(m_folder.path() + u"/.filler"_s);
}
