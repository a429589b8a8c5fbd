/*
 * Checks how token use, plans, session counts and last activity are worked out from assistants'
 * logs, and how installed assistants are recognised. Most tests build a home in an AIUsageFixture,
 * write logs with chosen change times and call a reader with the fixture's places and the fixed
 * `now`; codexActivity alone skips the disk and passes lines straight in. Two times matter: a
 * file's change time decides whether it is a recent session, and the time inside a line decides
 * which token window it falls into. Numbers are picked so that a wrongly included line or file
 * shows in the sum.
 */
#include "CorvaneServices/Integrations/AIUsageActivity.h"
#include "CorvaneServices/Integrations/InstalledApplications.h"

#include "AIUsageFixture.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace AIUsageActivity;

namespace AIUsageActivityTest {

namespace {

// Ages count back from this instant, which is handed to the readers, so the results do not depend
// on the day the tests run.
const QDateTime now = QDateTime(QDate(2026, 7, 8), QTime(9, 30, 15, 250), Qt::UTC);

// Fractions and negative values work: hoursAgo(0.25) is 900,000 ms before `now`, and hoursAgo(-2)
// lies two hours after it, as a reset time does.
QDateTime hoursAgo(double hours)
{
    return now.addMSecs(qint64(-hours * 3600 * 1000));
}

QStringList providers(const QList<AIUsageSnapshot> &snapshots)
{
    QStringList names;
    for (const AIUsageSnapshot &snapshot : snapshots)
        names.append(snapshot.provider);
    return names;
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot once per row of the
// `_data` slot with its name. Q_OBJECT in a .cpp file needs the moc output included at the end of
// this file.
class tst_AIUsageActivity : public QObject
{
    Q_OBJECT

private slots:
    void recentFilesKeepsSevenDaysNewestFirst();
    void codexActivity_data();
    void codexActivity();
    void claudeSums_data();
    void claudeSums();
    void claudeReadsTwoHundredNewestAndCountsAll();
    void claudeSizeLimit();
    void claudeWithoutProjects_data();
    void claudeWithoutProjects();
    void codexLogs_data();
    void codexLogs();
    void codexSizeLimit();
    void antigravity_data();
    void antigravity();
    void detectedOnly_data();
    void detectedOnly();
    void hiddenEntryMasksLaterFolders();
};

void tst_AIUsageActivity::recentFilesKeepsSevenDaysNewestFirst()
{
    const AIUsageFixture fixture;
    const QByteArray line = "{}\n";
    fixture.write(u"logs/a.jsonl"_s, line, hoursAgo(2));
    fixture.write(u"logs/deep/er/b.jsonl"_s, line, hoursAgo(1));
    // 604,800 s is 7 × 24 × 3600, exactly seven days, and still counts; the next file is one
    // millisecond older and drops out.
    fixture.write(u"logs/edge.jsonl"_s, line, now.addSecs(-604800));
    fixture.write(u"logs/too-old.jsonl"_s, line, now.addMSecs(-604800001));
    // The suffix is matched with its case, and dot files are left out, as is whatever lies below a
    // dot folder. Being one hour old, these four files would otherwise be in the list.
    fixture.write(u"logs/upper.JSONL"_s, line, hoursAgo(1));
    fixture.write(u"logs/other.json"_s, line, hoursAgo(1));
    fixture.write(u"logs/.hidden.jsonl"_s, line, hoursAgo(1));
    fixture.write(u"logs/.hidden-folder/c.jsonl"_s, line, hoursAgo(1));
    // Equal times fall back to path order: z is written before y, yet y must come first.
    fixture.write(u"logs/z-tie.jsonl"_s, line, hoursAgo(3));
    fixture.write(u"logs/y-tie.jsonl"_s, line, hoursAgo(3));
    fixture.write(u"logs/future.jsonl"_s, line, now.addSecs(60));

    const QString folder = fixture.home() + u"/logs"_s;
    const QList<RecentFile> files = recentFiles(folder, u"jsonl"_s, now);
    QStringList names;
    for (const RecentFile &file : files)
        names.append(QDir(folder).relativeFilePath(file.path));
    QCOMPARE(names, (QStringList{u"future.jsonl"_s, u"deep/er/b.jsonl"_s, u"a.jsonl"_s, u"y-tie.jsonl"_s,
                                 u"z-tie.jsonl"_s, u"edge.jsonl"_s}));
    QCOMPARE(files[2].modified, hoursAgo(2));
    QVERIFY(recentFiles(fixture.home() + u"/missing"_s, u"jsonl"_s, now).isEmpty());
}

void tst_AIUsageActivity::codexActivity_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<CodexActivity>("expected");

    using F = AIUsageFixture;
    const QDateTime oneHour = hoursAgo(1);
    QTest::newRow("nothing") << QList<QByteArray>() << CodexActivity{};
    QTest::newRow("one event") << QList<QByteArray>{F::codexLine(oneHour, 1200, "plus")}
                               << CodexActivity{1200, 1200, u"plus"_s, oneHour};
    // The 5-hour limit is inclusive: the 10 tokens land in both windows, the 100 only in the
    // longer one, so 10 and 110.
    QTest::newRow("6 hours ago counts for 7 days only, exactly 5 hours for both")
        << QList<QByteArray>{F::codexLine(hoursAgo(6), 100), F::codexLine(hoursAgo(5), 10)}
        << CodexActivity{10, 110, std::nullopt, hoursAgo(5)};
    QTest::newRow("exactly 7 days counts, older does not")
        << QList<QByteArray>{F::codexLine(now.addSecs(-604800), 7), F::codexLine(now.addMSecs(-604800001), 1000)}
        << CodexActivity{0, 7, std::nullopt, now.addSecs(-604800)};
    // The 50 tokens of the older event stay, while the newer one, which has no counts, still
    // replaces the plan `free` with `pro` and moves the last activity from three hours ago to one.
    QTest::newRow("info null adds nothing but moves activity and plan")
        << QList<QByteArray>{F::codexLine(hoursAgo(3), 50, "free"),
                             R"({"timestamp":")" + F::stamp(oneHour)
                                 + R"(","payload":{"type":"token_count","info":null,"rate_limits":{"plan_type":"pro"}}})"}
        << CodexActivity{50, 50, u"pro"_s, oneHour};
    // Finding the word token_count in a line is not enough: the payload's type decides, so the 9
    // tokens here are ignored.
    QTest::newRow("the marker in another event is not an event")
        << QList<QByteArray>{R"({"timestamp":")" + F::stamp(oneHour)
                             + R"(","payload":{"type":"agent_message","message":"\"token_count\"","info":{"last_token_usage":{"total_tokens":9}}}})"}
        << CodexActivity{};
    // Without a fraction of a second the time is not accepted, and the event is dropped whole,
    // tokens and last activity alike.
    QTest::newRow("timestamp without a fraction")
        << QList<QByteArray>{R"({"timestamp":"2026-07-08T08:00:00Z","payload":{"type":"token_count","info":{"last_token_usage":{"total_tokens":9}}}})"}
        << CodexActivity{};
    QTest::newRow("offset with a colon")
        << QList<QByteArray>{R"({"timestamp":"2026-07-08T10:00:00.5+02:00","payload":{"type":"token_count","info":{"last_token_usage":{"total_tokens":9}}}})"}
        << CodexActivity{9, 9, std::nullopt, QDateTime(QDate(2026, 7, 8), QTime(8, 0, 0, 500), Qt::UTC)};
    QTest::newRow("offset without a colon")
        << QList<QByteArray>{R"({"timestamp":"2026-07-08T10:00:00.5+0200","payload":{"type":"token_count","info":{"last_token_usage":{"total_tokens":9}}}})"}
        << CodexActivity{};
    // 12.5 adds 0, not 12, but the event still sets the last activity. The Claude counts differ
    // here: there a fraction is cut off.
    QTest::newRow("tokens that are not a whole number count 0")
        << QList<QByteArray>{R"({"timestamp":")" + F::stamp(oneHour)
                             + R"(","payload":{"type":"token_count","info":{"last_token_usage":{"total_tokens":12.5}}}})"}
        << CodexActivity{0, 0, std::nullopt, oneHour};
    // The newest event has no plan, so the one from an hour ago gives `pro`; `free` is older
    // although it comes later in the list. Tokens add up whatever the order: 1 + 2 + 4 = 7.
    QTest::newRow("plan from the newest event, whatever the order")
        << QList<QByteArray>{F::codexLine(oneHour, 1, "pro"), F::codexLine(hoursAgo(2), 2, "free"),
                             F::codexLine(hoursAgo(0.5), 4)}
        << CodexActivity{7, 7, u"pro"_s, hoursAgo(0.5)};
    QTest::newRow("not JSON, not an object, no payload")
        << QList<QByteArray>{"\"token_count\"", R"(["token_count"])", R"({"type":"token_count"})"}
        << CodexActivity{};
}

void tst_AIUsageActivity::codexActivity()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(CodexActivity, expected);

    QStringList text;
    for (const QByteArray &line : lines)
        text.append(QString::fromUtf8(line).trimmed());
    const CodexActivity actual = CodexActivity::of(text, now);
    QCOMPARE(actual.used5h, expected.used5h);
    QCOMPARE(actual.used7d, expected.used7d);
    QCOMPARE(actual.plan, expected.plan);
    QCOMPARE(actual.lastActive, expected.lastActive);
}

// `newest` becomes a log changed half an hour ago and `older` one changed a day ago, so both are
// recent and `newest` is read first.
void tst_AIUsageActivity::claudeSums_data()
{
    QTest::addColumn<QByteArray>("newest");
    QTest::addColumn<QByteArray>("older");
    QTest::addColumn<qint64>("used5h");
    QTest::addColumn<qint64>("used7d");

    using F = AIUsageFixture;
    const QDateTime t = hoursAgo(1);
    QTest::newRow("four counts summed") << F::claudeLine(t, 1, 2, 3, 4) << QByteArray() << qint64(10) << qint64(10);
    QTest::newRow("a repeat in a row is counted once")
        << F::claudeLine(t, 10, 20) + F::claudeLine(t, 10, 20) << QByteArray() << qint64(30) << qint64(30);
    QTest::newRow("the same counts apart are counted twice")
        << F::claudeLine(t, 10, 20) + F::claudeLine(t, 1, 1) + F::claudeLine(t, 10, 20) << QByteArray() << qint64(62)
        << qint64(62);
    // Lines that are skipped, here one that is not JSON and one 200 hours old (past the 168 of
    // seven days), leave the remembered counts alone, so the last line still repeats the first.
    QTest::newRow("a skipped line between does not break a repeat")
        << F::claudeLine(t, 10, 20) + "not json \"usage\"\n" + F::claudeLine(hoursAgo(200), 1, 1)
               + F::claudeLine(t, 10, 20)
        << QByteArray() << qint64(30) << qint64(30);
    // The comparison carries over from file to file: the older log opens with the counts the
    // newest one ended on, which gives 30 + 10 = 40. Read in the other order, nothing would repeat
    // and the sum would be 70.
    QTest::newRow("repeats across files, newest file first")
        << F::claudeLine(t, 10, 20) << F::claudeLine(t, 10, 20) + F::claudeLine(t, 5, 5) << qint64(40) << qint64(40);
    QTest::newRow("6 hours ago counts for 7 days only, exactly 5 hours for both")
        << F::claudeLine(hoursAgo(6), 100, 0) + F::claudeLine(hoursAgo(5), 7, 0) << QByteArray() << qint64(7)
        << qint64(107);
    QTest::newRow("an 8-day-old line in yesterday's file counts for nothing")
        << QByteArray() << F::claudeLine(hoursAgo(8 * 24), 500, 500) << qint64(0) << qint64(0);
    // 10.9 counts as 10, the text "5" as 0 and the missing count as 0, which with 2 makes 12.
    QTest::newRow("fractions dropped, text and missing counts are 0")
        << R"({"timestamp":")" + F::stamp(t)
               + R"(","message":{"usage":{"input_tokens":10.9,"output_tokens":"5","cache_read_input_tokens":2}}})" "\n"
        << QByteArray() << qint64(12) << qint64(12);
    QTest::newRow("usage not an object, message not an object, no fraction in the time")
        << R"({"timestamp":")" + F::stamp(t) + R"(","message":{"usage":5}})" "\n"
               + R"({"timestamp":")" + F::stamp(t) + R"(","message":"usage","usage":{"input_tokens":1}})" "\n"
               + R"({"timestamp":"2026-07-08T08:00:00Z","message":{"usage":{"input_tokens":1}}})" "\n"
        << QByteArray() << qint64(0) << qint64(0);
    // The bytes 0xFF and 0xFE cannot occur in UTF-8. They are written in an ordinary literal,
    // since a raw one would keep the backslash escapes as text. The CRLF ending and the blank
    // lines after it must not matter either.
    QTest::newRow("invalid UTF-8 elsewhere in the line is replaced, not fatal")
        << QByteArray(R"({"timestamp":")") + F::stamp(t)
               + "\",\"text\":\"\xff\xfe\",\"message\":{\"usage\":{\"input_tokens\":3}}}\r\n\n\n"
        << QByteArray() << qint64(3) << qint64(3);
}

void tst_AIUsageActivity::claudeSums()
{
    QFETCH(QByteArray, newest);
    QFETCH(QByteArray, older);
    QFETCH(qint64, used5h);
    QFETCH(qint64, used7d);

    const AIUsageFixture fixture;
    fixture.write(u".claude/projects/app/new.jsonl"_s, newest, hoursAgo(0.5));
    fixture.write(u".claude/projects/lib/old.jsonl"_s, older, hoursAgo(24));
    const std::optional<AIUsageSnapshot> snapshot = claudeUsage(fixture.places(), now);
    QVERIFY(snapshot);
    QCOMPARE(snapshot->provider, u"Claude"_s);
    QCOMPARE(snapshot->usedTokens5h, used5h);
    QCOMPARE(snapshot->usedTokens7d, used7d);
    QCOMPARE(snapshot->remaining, std::nullopt);
}

void tst_AIUsageActivity::claudeReadsTwoHundredNewestAndCountsAll()
{
    const AIUsageFixture fixture;
    // Log i changed i minutes ago and used i tokens: the 200 newest are 1 to 200.
    for (int i = 1; i <= 250; ++i) {
        // The tokens give away which logs were read: 1 to 200 add up to 20,100, while all 250
        // would give 31,375.
        fixture.write(u".claude/projects/p%1/s.jsonl"_s.arg(i), AIUsageFixture::claudeLine(hoursAgo(1), i, 0),
                      now.addSecs(-60 * i));
    }
    // Both of these have the newest time and 100,000 tokens, so reading or counting either would
    // spoil the sum, the session count and the last activity.
    fixture.write(u".claude/projects/.hidden/s.jsonl"_s, AIUsageFixture::claudeLine(hoursAgo(1), 100000, 0), now);
    fixture.write(u".claude/projects/p1/S.JSONL"_s, AIUsageFixture::claudeLine(hoursAgo(1), 100000, 0), now);
    const std::optional<AIUsageSnapshot> snapshot = claude(fixture.places(), {}, now);
    QVERIFY(snapshot);
    QCOMPARE(snapshot->usedTokens7d, qint64(200 * 201 / 2));
    QCOMPARE(snapshot->sessions7d, qint64(250));
    // One minute ago is the change time of log 1; the lines themselves are an hour old.
    QCOMPARE(snapshot->lastActive, now.addSecs(-60));
}

void tst_AIUsageActivity::claudeSizeLimit()
{
    const AIUsageFixture fixture;
    // The limit is inclusive: a log of exactly maxClaudeLogSize bytes is read. With one byte more,
    // its 20 tokens are left out, but it still counts as a session.
    fixture.writeSparse(u".claude/projects/a/largest-read.jsonl"_s, AIUsageFixture::claudeLine(hoursAgo(1), 1, 0),
                        maxClaudeLogSize, hoursAgo(1));
    fixture.writeSparse(u".claude/projects/a/too-large.jsonl"_s, AIUsageFixture::claudeLine(hoursAgo(1), 20, 0),
                        maxClaudeLogSize + 1, hoursAgo(2));
    const std::optional<AIUsageSnapshot> snapshot = claude(fixture.places(), {}, now);
    QVERIFY(snapshot);
    QCOMPARE(snapshot->usedTokens7d, qint64(1));
    QCOMPARE(snapshot->sessions7d, qint64(2));
}

void tst_AIUsageActivity::claudeWithoutProjects_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("projects");
    QTest::addColumn<std::optional<AIUsageSnapshot>>("expected");

    // A projects folder without recent logs means a known use of zero, so the counts are 0 here,
    // on top of the bare snapshot that an installed tool alone gives.
    AIUsageSnapshot empty = AIUsageSnapshot::bare(u"Claude"_s);
    empty.usedTokens5h = 0;
    empty.usedTokens7d = 0;
    empty.sessions7d = 0;
    QTest::newRow("nothing") << QString() << false << std::optional<AIUsageSnapshot>();
    QTest::newRow("the tool, no projects") << u"tool"_s << false << std::optional(AIUsageSnapshot::bare(u"Claude"_s));
    QTest::newRow("the application, no projects") << u"application"_s << false
                                                  << std::optional(AIUsageSnapshot::bare(u"Claude"_s));
    QTest::newRow("a tool that is not executable") << u"not executable"_s << false << std::optional<AIUsageSnapshot>();
    QTest::newRow("projects without recent logs") << QString() << true << std::optional(empty);
}

void tst_AIUsageActivity::claudeWithoutProjects()
{
    QFETCH(QString, installed);
    QFETCH(bool, projects);
    QFETCH(std::optional<AIUsageSnapshot>, expected);

    const AIUsageFixture fixture;
    if (installed == u"tool"_s)
        fixture.executable(u".local/bin/claude"_s);
    if (installed == u"not executable"_s)
        fixture.executable(u".local/bin/claude"_s, false);
    if (installed == u"application"_s)
        fixture.systemApplication(u"claude-desktop"_s, u"Claude"_s);
    // This creates the projects folder, but a change time of 192 hours ago keeps the log out of
    // the seven days.
    if (projects)
        fixture.write(u".claude/projects/old/s.jsonl"_s, AIUsageFixture::claudeLine(hoursAgo(9 * 24), 5, 5),
                      hoursAgo(8 * 24));
    const QSet<QString> applications = InstalledApplications::names(fixture.places().applicationFolders);
    QCOMPARE(claude(fixture.places(), applications, now), expected);
}

void tst_AIUsageActivity::codexLogs_data()
{
    QTest::addColumn<std::optional<AIUsageSnapshot>>("rateLimits");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<std::optional<AIUsageSnapshot>>("expected");

    AIUsageSnapshot limits = AIUsageSnapshot::bare(u"Codex"_s);
    limits.remaining = 62.5;
    limits.resetsAt = hoursAgo(-2);
    limits.weeklyRemaining = 90;

    // 20 tokens fall within five hours and 20 + 100 = 120 within seven days; `plus` wins as the
    // newer plan, and the last line is not an event.
    const QByteArray events = AIUsageFixture::codexLine(hoursAgo(6), 100, "free")
        + AIUsageFixture::codexLine(hoursAgo(1), 20, "plus") + "{\"not\":\"an event\"}\n";
    // With both sources, the logs add their fields and the three rate-limit values stay as they
    // were.
    AIUsageSnapshot merged = limits;
    merged.usedTokens5h = 20;
    merged.usedTokens7d = 120;
    merged.plan = u"plus"_s;
    merged.sessions7d = 1;
    merged.lastActive = hoursAgo(1);
    AIUsageSnapshot alone = AIUsageSnapshot::bare(u"Codex"_s);
    alone.usedTokens5h = 20;
    alone.usedTokens7d = 120;
    alone.plan = u"plus"_s;
    alone.sessions7d = 1;
    alone.lastActive = hoursAgo(1);
    // A log without events is still one session with zero tokens. Its change time then stands in
    // for the last activity; when there are events, theirs is used, an hour ago and not the file's
    // 15 minutes.
    AIUsageSnapshot noEvents = AIUsageSnapshot::bare(u"Codex"_s);
    noEvents.usedTokens5h = 0;
    noEvents.usedTokens7d = 0;
    noEvents.sessions7d = 1;
    noEvents.lastActive = hoursAgo(0.25); // the log's own time

    QTest::newRow("rate limits with logs") << std::optional(limits) << events << std::optional(merged);
    QTest::newRow("logs alone") << std::optional<AIUsageSnapshot>() << events << std::optional(alone);
    QTest::newRow("rate limits without logs") << std::optional(limits) << QByteArray() << std::optional(limits);
    QTest::newRow("neither") << std::optional<AIUsageSnapshot>() << QByteArray() << std::optional<AIUsageSnapshot>();
    QTest::newRow("logs without events") << std::optional<AIUsageSnapshot>() << QByteArray("{}\n\n")
                                         << std::optional(noEvents);
}

void tst_AIUsageActivity::codexLogs()
{
    QFETCH(std::optional<AIUsageSnapshot>, rateLimits);
    QFETCH(QByteArray, log);
    QFETCH(std::optional<AIUsageSnapshot>, expected);

    const AIUsageFixture fixture;
    // An empty row must leave the file out, because a log without events would count as a session.
    if (!log.isEmpty())
        fixture.write(u".codex/sessions/2026/07/08/rollout.jsonl"_s, log, hoursAgo(0.25));
    // Changed 8 days ago: not a session of this week.
    fixture.write(u".codex/sessions/2026/06/30/rollout.jsonl"_s, AIUsageFixture::codexLine(hoursAgo(1), 999),
                  hoursAgo(8 * 24));
    QCOMPARE(withCodexActivity(rateLimits, readCodexLogs(fixture.places(), now)), expected);
}

void tst_AIUsageActivity::codexSizeLimit()
{
    const AIUsageFixture fixture;
    fixture.writeSparse(u".codex/sessions/largest-read.jsonl"_s, AIUsageFixture::codexLine(hoursAgo(1), 3),
                        maxCodexLogSize, hoursAgo(1));
    // Over the limit by one byte: its 40 tokens are missing from the sum, but it counts as a file
    // and, as the later one, sets newestModified.
    fixture.writeSparse(u".codex/sessions/too-large.jsonl"_s, AIUsageFixture::codexLine(hoursAgo(1), 40),
                        maxCodexLogSize + 1, hoursAgo(0.5));
    const CodexLogs logs = readCodexLogs(fixture.places(), now);
    QCOMPARE(logs.activity.used7d, qint64(3));
    QCOMPARE(logs.files, qsizetype(2));
    QCOMPARE(logs.newestModified, hoursAgo(0.5));
}

void tst_AIUsageActivity::antigravity_data()
{
    QTest::addColumn<bool>("application");
    QTest::addColumn<bool>("conversations");
    QTest::addColumn<std::optional<AIUsageSnapshot>>("expected");

    // An installed application is enough for a snapshot: without a conversations folder it reports
    // 0 sessions, while nothing found at all gives none.
    AIUsageSnapshot installed = AIUsageSnapshot::bare(u"Antigravity"_s);
    installed.sessions7d = 0;
    AIUsageSnapshot used = AIUsageSnapshot::bare(u"Antigravity"_s);
    used.sessions7d = 2;
    used.lastActive = hoursAgo(3);
    QTest::newRow("neither") << false << false << std::optional<AIUsageSnapshot>();
    QTest::newRow("the application without a conversations folder") << true << false << std::optional(installed);
    QTest::newRow("conversations counted by date, not opened") << false << true << std::optional(used);
}

void tst_AIUsageActivity::antigravity()
{
    QFETCH(bool, application);
    QFETCH(bool, conversations);
    QFETCH(std::optional<AIUsageSnapshot>, expected);

    const AIUsageFixture fixture;
    if (application)
        fixture.application(u"antigravity"_s, u"Antigravity"_s);
    if (conversations) {
        const QString folder = u".gemini/antigravity-cli/conversations/"_s;
        // The content is no database, so a count can only come from names and dates. a.db and b.db
        // make the 2 sessions; c.DB fails on its case, although it would be the newest, and d.db
        // is 192 hours old.
        fixture.write(folder + u"a.db"_s, "x", hoursAgo(3));
        fixture.write(folder + u"b.db"_s, "x", hoursAgo(30));
        fixture.write(folder + u"c.DB"_s, "x", hoursAgo(1));
        fixture.write(folder + u"d.db"_s, "x", hoursAgo(8 * 24));
    }
    const QSet<QString> applications = InstalledApplications::names(fixture.places().applicationFolders);
    QCOMPARE(antigravityActivity(fixture.places(), applications, now), expected);
}

void tst_AIUsageActivity::detectedOnly_data()
{
    QTest::addColumn<QStringList>("executables");
    QTest::addColumn<QStringList>("applications");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nothing installed") << QStringList() << QStringList() << QStringList() << QStringList();
    // The inputs stand in another order than the result, which shows that the order does not come
    // from the search.
    QTest::newRow("every assistant, in table order")
        << QStringList{u".local/bin/opencode"_s, u".local/bin/gemini"_s, u"/usr/bin/gh"_s}
        << QStringList{u"Zed"_s, u"Kiro"_s, u"Windsurf"_s, u"Cursor"_s}
        << QStringList() << QStringList{u"Cursor"_s, u"Gemini"_s, u"Copilot"_s, u"Windsurf"_s, u"Zed"_s, u"Kiro"_s,
                                        u"OpenCode"_s};
    QTest::newRow("Cursor as an application only") << QStringList() << QStringList{u"Cursor"_s} << QStringList()
                                                   << QStringList{u"Cursor"_s};
    QTest::newRow("Copilot as an application or through gh in /usr/local/bin")
        << QStringList{u"/usr/local/bin/gh"_s} << QStringList{u"GitHub Copilot"_s} << QStringList()
        << QStringList{u"Copilot"_s};
    QTest::newRow("Kiro's tool, OpenCode in /usr/local/bin")
        << QStringList{u".local/bin/kiro-cli"_s, u"/usr/local/bin/opencode"_s} << QStringList() << QStringList()
        << QStringList{u"Kiro"_s, u"OpenCode"_s};
    // For detection it is enough that the path exists, unlike the Claude tool, which must be
    // executable.
    QTest::newRow("a path that exists as a folder counts") << QStringList() << QStringList()
                                                           << QStringList{u".local/bin/gemini"_s}
                                                           << QStringList{u"Gemini"_s};
    QTest::newRow("names compare exactly") << QStringList() << QStringList{u"zed"_s, u"Cursor Editor"_s}
                                           << QStringList() << QStringList();
}

void tst_AIUsageActivity::detectedOnly()
{
    QFETCH(QStringList, executables);
    QFETCH(QStringList, applications);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, expected);

    const AIUsageFixture fixture;
    for (const QString &path : executables)
        fixture.executable(path);
    for (const QString &name : applications)
        fixture.application(name.toLower().replace(u' ', u'-'), name);
    for (const QString &folder : folders)
        fixture.makeFolder(folder);
    const QSet<QString> installed = InstalledApplications::names(fixture.places().applicationFolders);
    // The namespace must be written out: inside the class, the plain name finds the test method of
    // the same name.
    const QList<AIUsageSnapshot> found = AIUsageActivity::detectedOnly(fixture.places(), installed);
    QCOMPARE(providers(found), expected);
    for (const AIUsageSnapshot &snapshot : found)
        QCOMPARE(snapshot, AIUsageSnapshot::bare(snapshot.provider));
    QCOMPARE(readLocal(fixture.places(), now).detectedOnly, found);
}

void tst_AIUsageActivity::hiddenEntryMasksLaterFolders()
{
    const AIUsageFixture fixture;
    fixture.systemApplication(u"dev.zed.Zed"_s, u"Zed"_s);
    // Cursor stays in the result, which proves that masking works per entry and does not drop the
    // whole system folder.
    fixture.systemApplication(u"cursor"_s, u"Cursor"_s);
    // The user deleted Zed: the user's hidden entry masks the system's.
    fixture.application(u"dev.zed.Zed"_s, u"Zed"_s, true);
    const QSet<QString> installed = InstalledApplications::names(fixture.places().applicationFolders);
    QCOMPARE(installed, QSet<QString>{u"Cursor"_s});
}

} // namespace AIUsageActivityTest

QTEST_GUILESS_MAIN(AIUsageActivityTest::tst_AIUsageActivity)
#include "tst_AIUsageActivity.moc"
