#pragma once

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

/// A small file system of the test's own, filled to its last block on request, so that writes
/// into it fail with "No space left on device" as on a full disk. It is a tmpfs mounted over a
/// temporary folder in a mount namespace of this process alone: nothing outside the test sees
/// it and it goes with the process, however the test ends. Mounting needs root or
/// unprivileged user namespaces (which a process can only enter while it runs one thread);
/// where neither is at hand, isMounted() is false and whyNot() says why.
class FullFileSystem
{
public:
    explicit FullFileSystem(qint64 bytes = 256 * 1024);
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem &) = delete;
    FullFileSystem &operator=(const FullFileSystem &) = delete;

    [[nodiscard]] bool isMounted() const { return m_mounted; }
    [[nodiscard]] QString whyNot() const { return m_whyNot; }
    /// The mounted folder.
    [[nodiscard]] QString path() const { return m_folder.path(); }

    /// Takes every free block with a file of its own; true when no block is left.
    bool fill();
    /// Frees what fill() took.
    void release();

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_whyNot;
};
