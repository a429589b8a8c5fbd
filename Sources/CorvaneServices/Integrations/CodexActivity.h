#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

/// What the "token_count" events of Codex's session logs tell: tokens of the last 5 hours and
/// 7 days, the plan of the newest event naming one, and the time of the newest event.
struct CodexActivity {
    qint64 used5h = 0;
    qint64 used7d = 0;
    std::optional<QString> plan;
    std::optional<QDateTime> lastActive;

    /// The activity of `lines`, in their order, as of `now`.
    [[nodiscard]] static CodexActivity of(const QStringList &lines, const QDateTime &now);

    friend bool operator==(const CodexActivity &, const CodexActivity &) = default;
};

/// Adds log lines to a CodexActivity one at a time, so logs are read as a stream.
class CodexActivityTally
{
public:
    explicit CodexActivityTally(const QDateTime &now);

    /// Counts the line when it is a "token_count" event of the last 7 days.
    void add(QByteArrayView line);

    [[nodiscard]] const CodexActivity &activity() const { return m_activity; }

private:
    QDateTime m_since5h;
    QDateTime m_since7d;
    CodexActivity m_activity;
};
