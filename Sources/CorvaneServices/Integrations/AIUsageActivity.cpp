/*
 * Builds the local part of the usage readings from files alone. readLocal takes the installed
 * application names once and hands the same set to the Claude, Antigravity and detection steps.
 * For Codex and Claude, recentFiles lists the logs of the last 7 days newest first, and readLogs
 * streams the newest of them line by line into a tally whose sums end up in a snapshot.
 * withCodexActivity stands apart from that pass: it merges the Codex log sums into a rate-limit
 * snapshot obtained elsewhere.
 */
#include "AIUsageActivity.h"

#include "ClaudeUsageTally.h"
#include "InstalledApplications.h"
#include "LogLineReader.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace AIUsageActivity {

namespace {

/// Where an assistant may be installed: a path below the home folder, a system path, or an
/// installed application known by its desktop entry's name.
struct Place {
    // The kind decides how `name` is read: as a path below the home folder, as an absolute path
    // below the root, or as an application name to find in the set.
    enum class Kind { home, system, application };
    Kind kind;
    const char *name;
};

// The places are alternatives: one that is present is enough for the assistant to count as
// installed.
struct DetectedAssistant {
    const char *provider;
    std::vector<Place> places;
};

using Kind = Place::Kind;

// Paths are tested for existence only, not for being executable. QFileInfo::exists follows
// symbolic links, so a link whose target is gone counts as absent.
bool isPresent(const Place &place, const AIUsagePlaces &places, const QSet<QString> &applications)
{
    const QString name = QString::fromUtf8(place.name);
    switch (place.kind) {
    case Kind::home:
        return QFileInfo::exists(places.inHome(name));
    case Kind::system:
        return QFileInfo::exists(places.inRoot(name));
    case Kind::application:
        return applications.contains(name);
    }
    return false;
}

// The isFile test is needed because folders usually carry the execute permission too.
bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

/// Feeds every line of the first `maxLogsRead` files to `tally`. A file too large or that
/// cannot be read counts for nothing, even when it failed half-way.
template<class Tally>
void readLogs(const QList<RecentFile> &files, qint64 maxSize, Tally &tally)
{
    // The list comes sorted newest first, so the cap drops the oldest logs: of 250 files, the
    // first 200 are read.
    const qsizetype count = std::min(files.size(), maxLogsRead);
    for (qsizetype i = 0; i < count; ++i) {
        LogLineReader reader;
        if (!reader.open(files[i].path, maxSize))
            continue;
        // Lines reach the tally while the file is still being read, so its whole state is copied
        // first. Restoring the copy after a failure takes back the sums and also whatever else the
        // tally remembers between lines, such as the Claude counts used to spot repeats.
        const Tally before = tally;
        QByteArrayView line;
        while (reader.next(line))
            tally.add(line);
        if (reader.failed())
            tally = before;
    }
}

} // namespace

QList<RecentFile> recentFiles(const QString &folder, const QString &extension, const QDateTime &now)
{
    // The cutoff itself is included: a file changed exactly 604800 seconds before `now` is still
    // listed.
    const QDateTime cutoff = now.addSecs(-recentSeconds);
    QList<RecentFile> result;
    QDirIterator items(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (items.hasNext()) {
        items.next();
        const QFileInfo info = items.fileInfo();
        // The suffix is the part after the last dot and the comparison is case-sensitive, so
        // "a.jsonl.bak" and "a.JSONL" are both left out when "jsonl" is asked for.
        if (info.suffix() != extension)
            continue;
        const QDateTime modified = info.lastModified().toUTC();
        if (modified.isValid() && modified >= cutoff)
            result.append(RecentFile{info.filePath(), modified});
    }
    // Callers rely on this order: they take the first entry as the newest and cut the list from
    // the end. The path breaks ties, so files with equal times are read in the same order on every
    // run.
    std::sort(result.begin(), result.end(), [](const RecentFile &a, const RecentFile &b) {
        return a.modified != b.modified ? a.modified > b.modified : a.path < b.path;
    });
    return result;
}

CodexLogs readCodexLogs(const AIUsagePlaces &places, const QDateTime &now)
{
    const QList<RecentFile> files = recentFiles(places.inHome(u".codex/sessions"_s), u"jsonl"_s, now);
    CodexLogs logs;
    // This counts every recent log, including those beyond the reading cap and those that turn out
    // to be unreadable.
    logs.files = files.size();
    if (!files.isEmpty())
        logs.newestModified = files.constFirst().modified;
    CodexActivityTally tally(now);
    readLogs(files, maxCodexLogSize, tally);
    logs.activity = tally.activity();
    return logs;
}

std::optional<AIUsageSnapshot> withCodexActivity(std::optional<AIUsageSnapshot> snapshot, const CodexLogs &logs)
{
    if (logs.files == 0)
        return snapshot;
    // An existing snapshot keeps its remaining percentages and reset times, as only the fields set
    // below are replaced. The plan is replaced even when the logs name none.
    AIUsageSnapshot result = snapshot.value_or(AIUsageSnapshot::bare(u"Codex"_s));
    result.usedTokens5h = logs.activity.used5h;
    result.usedTokens7d = logs.activity.used7d;
    result.plan = logs.activity.plan;
    result.sessions7d = logs.files;
    // The file time stands in when no log yielded a counted token event, so recent sessions still
    // get a last activity.
    result.lastActive = logs.activity.lastActive ? logs.activity.lastActive : logs.newestModified;
    return result;
}

std::optional<AIUsageSnapshot> claudeUsage(const AIUsagePlaces &places, const QDateTime &now)
{
    const QString folder = places.inHome(u".claude/projects"_s);
    const QFileInfo info(folder);
    if (!info.isDir())
        return std::nullopt;
    AIUsageSnapshot snapshot = AIUsageSnapshot::bare(u"Claude"_s);
    // Listing a folder needs read permission and entering it needs execute permission. Without
    // both, the snapshot is returned before any token sum is set, rather than with sums of zero.
    if (!info.isReadable() || !info.isExecutable())
        return snapshot;
    ClaudeUsageTally tally(now);
    readLogs(recentFiles(folder, u"jsonl"_s, now), maxClaudeLogSize, tally);
    snapshot.usedTokens5h = tally.used5h();
    snapshot.usedTokens7d = tally.used7d();
    return snapshot;
}

std::optional<AIUsageSnapshot> claude(const AIUsagePlaces &places, const QSet<QString> &applications,
                                      const QDateTime &now)
{
    // A snapshot comes back whenever the projects folder exists, even with no recent log in it.
    // The checks for the tool and the application below therefore matter only when that folder is
    // missing.
    if (std::optional<AIUsageSnapshot> snapshot = claudeUsage(places, now)) {
        const QList<RecentFile> files = recentFiles(places.inHome(u".claude/projects"_s), u"jsonl"_s, now);
        snapshot->sessions7d = files.size();
        snapshot->lastActive = files.isEmpty() ? std::nullopt : std::optional(files.constFirst().modified);
        return snapshot;
    }
    if (isExecutableFile(places.inHome(u".local/bin/claude"_s)) || applications.contains(u"Claude"_s))
        return AIUsageSnapshot::bare(u"Claude"_s);
    return std::nullopt;
}

std::optional<AIUsageSnapshot> antigravityActivity(const AIUsagePlaces &places, const QSet<QString> &applications,
                                                   const QDateTime &now)
{
    const QString folder = places.inHome(u".gemini/antigravity-cli/conversations"_s);
    // Either trace is enough. With the application installed but no conversations folder, the
    // listing is empty and the snapshot reports 0 sessions with no last activity from here.
    if (!applications.contains(u"Antigravity"_s) && !QFileInfo::exists(folder))
        return std::nullopt;
    const QList<RecentFile> files = recentFiles(folder, u"db"_s, now);
    AIUsageSnapshot snapshot = AIUsageSnapshot::bare(u"Antigravity"_s);
    snapshot.sessions7d = files.size();
    if (!files.isEmpty())
        snapshot.lastActive = files.constFirst().modified;
    return snapshot;
}

QList<AIUsageSnapshot> detectedOnly(const AIUsagePlaces &places, const QSet<QString> &applications)
{
    // The order of the rows is the order of the result. Each row yields at most one snapshot,
    // however many of its places are present.
    static const DetectedAssistant table[] = {
        {"Cursor", {{Kind::home, ".local/bin/cursor"}, {Kind::application, "Cursor"}}},
        {"Gemini", {{Kind::home, ".local/bin/gemini"}}},
        {"Copilot",
         {{Kind::application, "GitHub Copilot"}, {Kind::system, "/usr/local/bin/gh"}, {Kind::system, "/usr/bin/gh"}}},
        {"Windsurf", {{Kind::application, "Windsurf"}}},
        {"Zed", {{Kind::application, "Zed"}}},
        {"Kiro", {{Kind::application, "Kiro"}, {Kind::home, ".local/bin/kiro-cli"}}},
        {"OpenCode",
         {{Kind::home, ".local/bin/opencode"},
          {Kind::system, "/usr/local/bin/opencode"},
          {Kind::system, "/usr/bin/opencode"}}},
    };
    QList<AIUsageSnapshot> result;
    for (const DetectedAssistant &assistant : table) {
        const bool installed = std::any_of(assistant.places.begin(), assistant.places.end(), [&](const Place &place) {
            return isPresent(place, places, applications);
        });
        if (installed)
            result.append(AIUsageSnapshot::bare(QString::fromUtf8(assistant.provider)));
    }
    return result;
}

LocalReadings readLocal(const AIUsagePlaces &places, const QDateTime &now)
{
    // Collected once, because three of the steps below need the same set.
    const QSet<QString> applications = InstalledApplications::names(places.applicationFolders);
    LocalReadings readings;
    readings.codexLogs = readCodexLogs(places, now);
    readings.claude = claude(places, applications, now);
    readings.antigravity = antigravityActivity(places, applications, now);
    readings.detectedOnly = detectedOnly(places, applications);
    return readings;
}

} // namespace AIUsageActivity
