#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QDateTime>

#include <array>
#include <optional>

/// Sums the tokens of Claude Code's session log lines, newest log first, one line at a time.
/// Claude Code repeats a reply's usage on consecutive entries: an entry whose four counts
/// equal those of the entry counted last is taken for the same reply and not counted again,
/// across files too.
class ClaudeUsageTally
{
public:
    explicit ClaudeUsageTally(const QDateTime &now);

    /// Counts the line when it is a usage entry of the last 7 days.
    void add(QByteArrayView line);

    [[nodiscard]] qint64 used5h() const { return m_used5h; }
    [[nodiscard]] qint64 used7d() const { return m_used7d; }

private:
    using Counts = std::array<qint64, 4>;

    QDateTime m_since5h;
    QDateTime m_since7d;
    qint64 m_used5h = 0;
    qint64 m_used7d = 0;
    std::optional<Counts> m_lastCounted;
};
