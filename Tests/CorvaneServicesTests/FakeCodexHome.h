/*
 * Sets up a temporary home in which the fake Codex tool is found as codex, and reads back what it
 * recorded. The constructor links the tool and passes folder and mode through the process
 * environment, so only one such home can be in effect at a time. Answers must be written before
 * the tool starts, as it loads them at startup.
 */
#pragma once

#include "AIUsageFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>

#include <cerrno>
#include <csignal>

namespace {

/// Whether the process still exists, a zombie included: gone means it was reaped.
bool processExists(qint64 pid)
{
    // Signal 0 delivers nothing and only checks the target; an error other than ESRCH, such as
    // EPERM, still means it exists.
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

/// A home folder whose ~/.local/bin/codex is the fake tool, recording into its own folder.
class FakeCodexHome
{
public:
    explicit FakeCodexHome(const QByteArray &mode)
    {
        QDir().mkpath(m_fixture.home() + QStringLiteral("/.local/bin"));
        QVERIFY(QFile::link(QStringLiteral(CORVANE_FAKE_CODEX), m_fixture.home() + QStringLiteral("/.local/bin/codex")));
        QDir().mkpath(records());
        qputenv("FAKE_CODEX_DIR", records().toUtf8());
        qputenv("FAKE_CODEX_MODE", mode);
    }
    ~FakeCodexHome()
    {
        qunsetenv("FAKE_CODEX_DIR");
        qunsetenv("FAKE_CODEX_MODE");
    }

    [[nodiscard]] AIUsagePlaces places() const { return m_fixture.places(); }
    [[nodiscard]] const AIUsageFixture &fixture() const { return m_fixture; }
    [[nodiscard]] QString records() const { return m_fixture.home() + QStringLiteral("/../records"); }

    void setAnswer(const QByteArray &bytes, int start = 0) const
    {
        // Start 0 writes the answer shared by all starts; 2 writes answer-2, which the second
        // start prefers.
        const QString name = start == 0 ? QStringLiteral("answer") : QStringLiteral("answer-%1").arg(start);
        QFile file(records() + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    [[nodiscard]] QByteArray recorded(const QString &name) const
    {
        QFile file(records() + u'/' + name);
        // A missing file reads as empty, so starts() gives an empty list before the first start.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// The process ids of the tool's starts, in order.
    [[nodiscard]] QList<qint64> starts() const
    {
        QList<qint64> pids;
        for (const QByteArray &line : recorded(QStringLiteral("starts")).split('\n')) {
            if (!line.isEmpty())
                pids.append(line.toLongLong());
        }
        return pids;
    }

private:
    AIUsageFixture m_fixture;
};

} // namespace
