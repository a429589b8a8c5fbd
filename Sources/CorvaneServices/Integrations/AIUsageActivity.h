#pragma once

#include "AIUsagePlaces.h"
#include "CodexActivity.h"

#include "CorvaneModels/AIUsage/AIUsageSnapshot.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <optional>

/// The traces the coding assistants leave on this computer: their session logs, Antigravity's
/// conversation files and which of them are installed. Every function here reads files and
/// blocks: call them off the GUI thread. None fails: what cannot be read counts as absent.
namespace AIUsageActivity {

/// Logs changed longer ago than this are not looked at.
inline constexpr qint64 recentSeconds = 604800;
/// At most this many of the newest logs are read (all of them are counted as sessions).
inline constexpr qsizetype maxLogsRead = 200;
inline constexpr qint64 maxCodexLogSize = 19'999'999;
inline constexpr qint64 maxClaudeLogSize = 9'999'999;

struct RecentFile {
    QString path;
    QDateTime modified;
    friend bool operator==(const RecentFile &, const RecentFile &) = default;
};

/// The files below `folder` (hidden files and folders skipped, symbolic links to folders not
/// followed) whose extension is exactly `extension` and that changed at or after 7 days
/// before `now`; newest first, equal times by path. Empty when the folder cannot be listed.
[[nodiscard]] QList<RecentFile> recentFiles(const QString &folder, const QString &extension, const QDateTime &now);

/// Codex's session logs of the last 7 days, read.
struct CodexLogs {
    qsizetype files = 0;                       ///< logs changed within 7 days
    std::optional<QDateTime> newestModified;   ///< of the newest of them
    CodexActivity activity;                    ///< of the 200 newest that could be read
};
[[nodiscard]] CodexLogs readCodexLogs(const AIUsagePlaces &places, const QDateTime &now);

/// The rate-limit `snapshot` completed with the logs' token sums and activity, or a Codex
/// snapshot of the logs alone; unchanged when no log is recent, none when there is neither.
[[nodiscard]] std::optional<AIUsageSnapshot> withCodexActivity(std::optional<AIUsageSnapshot> snapshot,
                                                               const CodexLogs &logs);

/// Claude Code's token sums from its project logs; none when ~/.claude/projects is not a
/// folder. `sessions7d` and `lastActive` are not set here.
[[nodiscard]] std::optional<AIUsageSnapshot> claudeUsage(const AIUsagePlaces &places, const QDateTime &now);

/// The Claude entry: its token sums with session count and last activity, else a bare
/// snapshot when the tool or the application is installed; none otherwise.
[[nodiscard]] std::optional<AIUsageSnapshot> claude(const AIUsagePlaces &places, const QSet<QString> &applications,
                                                    const QDateTime &now);

/// Antigravity's conversations of the last 7 days, counted without being opened; none when
/// neither the application nor its conversations folder is here.
[[nodiscard]] std::optional<AIUsageSnapshot> antigravityActivity(const AIUsagePlaces &places,
                                                                 const QSet<QString> &applications,
                                                                 const QDateTime &now);

/// Bare snapshots of the assistants that are only detected, in a fixed order: Cursor, Gemini,
/// Copilot, Windsurf, Zed, Kiro, OpenCode.
[[nodiscard]] QList<AIUsageSnapshot> detectedOnly(const AIUsagePlaces &places, const QSet<QString> &applications);

/// Everything usage() reads of files, in one pass for a worker thread.
struct LocalReadings {
    CodexLogs codexLogs;
    std::optional<AIUsageSnapshot> claude;
    std::optional<AIUsageSnapshot> antigravity;
    QList<AIUsageSnapshot> detectedOnly;
};
[[nodiscard]] LocalReadings readLocal(const AIUsagePlaces &places, const QDateTime &now);

} // namespace AIUsageActivity
