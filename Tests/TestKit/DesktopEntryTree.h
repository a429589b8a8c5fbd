#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <initializer_list>
#include <utility>

/// A temporary XDG data tree ("home" for XDG_DATA_HOME, "system" for XDG_DATA_DIRS) holding the
/// given files, in force while it lives.
struct DesktopEntryTree {
    QTemporaryDir root;
    QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    QByteArray savedDirs = qgetenv("XDG_DATA_DIRS");

    /// `files`: paths under the tree with their contents.
    explicit DesktopEntryTree(std::initializer_list<std::pair<QString, QByteArray>> files)
    {
        qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("home")).toUtf8());
        qputenv("XDG_DATA_DIRS", root.filePath(QStringLiteral("system")).toUtf8());
        for (const auto &[relative, bytes] : files)
            write(relative, bytes);
    }
    ~DesktopEntryTree()
    {
        qputenv("XDG_DATA_HOME", savedHome);
        qputenv("XDG_DATA_DIRS", savedDirs);
    }
    DesktopEntryTree(const DesktopEntryTree &) = delete;
    DesktopEntryTree &operator=(const DesktopEntryTree &) = delete;

    void write(const QString &relative, const QByteArray &bytes) const
    {
        const QString path = root.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    [[nodiscard]] QString path(const QString &relative) const { return root.filePath(relative); }
};
