#pragma once

#include "CorvaneServices/Integrations/AIUsagePlaces.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

namespace {

/// A made-up home folder and system root for the AI usage readers: assistants' logs with the
/// modification times a test needs, tools, and desktop entries of installed applications.
class AIUsageFixture
{
public:
    AIUsageFixture() { QVERIFY(m_folder.isValid()); }

    [[nodiscard]] QString home() const { return m_folder.filePath(QStringLiteral("home")); }
    [[nodiscard]] QString root() const { return m_folder.filePath(QStringLiteral("root")); }
    [[nodiscard]] AIUsagePlaces places() const { return AIUsagePlaces::below(home(), root()); }

    /// Writes `bytes` to home + `relative`, modified at `modified`.
    void write(const QString &relative, const QByteArray &bytes, const QDateTime &modified) const
    {
        writeAt(home() + u'/' + relative, bytes, modified);
    }

    /// A file of `size` bytes starting with `bytes`, the rest a hole that takes no disk space.
    void writeSparse(const QString &relative, const QByteArray &bytes, qint64 size, const QDateTime &modified) const
    {
        const QString path = home() + u'/' + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        QVERIFY(file.flush());
        QVERIFY(file.resize(size));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }

    void makeFolder(const QString &relative) const { QDir().mkpath(home() + u'/' + relative); }

    /// An executable file at `path` (below the root when absolute, else below home).
    void executable(const QString &path, bool executable = true) const
    {
        const QString target = path.startsWith(u'/') ? root() + path : home() + u'/' + path;
        writeAt(target, QByteArrayLiteral("#!/bin/sh\nexit 0\n"), QDateTime::currentDateTimeUtc());
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        QVERIFY(QFile::setPermissions(target, permissions));
    }

    /// A desktop entry named `name` in the user's applications folder.
    void application(const QString &id, const QString &name, bool hidden = false) const
    {
        const QString path = home() + QStringLiteral("/.local/share/applications/") + id + QStringLiteral(".desktop");
        QByteArray entry = "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=" + id.toUtf8() + "\n";
        if (hidden)
            entry += "Hidden=true\n";
        writeAt(path, entry, QDateTime::currentDateTimeUtc());
    }

    /// The same entry in the system's applications folder.
    void systemApplication(const QString &id, const QString &name) const
    {
        const QString path = root() + QStringLiteral("/usr/share/applications/") + id + QStringLiteral(".desktop");
        writeAt(path, "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\n",
                QDateTime::currentDateTimeUtc());
    }

    static QByteArray stamp(const QDateTime &time)
    {
        return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")).toLatin1();
    }

    /// A Claude Code log line with the four counts.
    static QByteArray claudeLine(const QDateTime &time, qint64 input, qint64 output, qint64 cacheCreation = 0,
                                 qint64 cacheRead = 0)
    {
        return R"({"type":"assistant","timestamp":")" + stamp(time)
            + R"(","message":{"role":"assistant","usage":{"input_tokens":)" + QByteArray::number(input)
            + R"(,"output_tokens":)" + QByteArray::number(output) + R"(,"cache_creation_input_tokens":)"
            + QByteArray::number(cacheCreation) + R"(,"cache_read_input_tokens":)" + QByteArray::number(cacheRead)
            + "}}}\n";
    }

    /// A Codex "token_count" event line.
    static QByteArray codexLine(const QDateTime &time, qint64 tokens, const QByteArray &plan = {})
    {
        QByteArray line = R"({"timestamp":")" + stamp(time)
            + R"(","type":"event_msg","payload":{"type":"token_count","info":{"last_token_usage":{"total_tokens":)"
            + QByteArray::number(tokens) + "}}";
        if (!plan.isEmpty())
            line += R"(,"rate_limits":{"plan_type":")" + plan + R"("})";
        return line + "}}\n";
    }

private:
    static void writeAt(const QString &path, const QByteArray &bytes, const QDateTime &modified)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
        // Written out first, so closing the file does not change its time again.
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }

    QTemporaryDir m_folder;
};

} // namespace
