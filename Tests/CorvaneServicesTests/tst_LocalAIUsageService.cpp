/*
 * Runs the usage service on throwaway home folders with a fake Codex tool and checks what one
 * reading returns. A test fills a fixture with logs and programs, builds the service on that
 * fixture's places and then awaits usage(). The fake home records each start of the tool, so the
 * count of starts tells how many readings really ran. Together the tests cover the merged list, an
 * empty home, overlapping calls, reading off the GUI thread and destruction in the middle of a
 * reading.
 */
#include "CorvaneServices/Integrations/LocalAIUsageService.h"

#include "FakeCodexHome.h"

#include <QCoro/QCoroTask>
#include <QtCore/QTimer>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LocalAIUsageServiceTest {

namespace {

// One reply ends in a newline and gives the share used, while the service reports the share left:
// 37.5 used becomes 62.5 remaining. With secondary null, the primary window has to supply both the
// percentage and the reset time.
QByteArray rateLimits(double usedPercent)
{
    return R"({"id":2,"result":{"rateLimits":{"primary":{"usedPercent":)" + QByteArray::number(usedPercent)
        + R"(,"resetsAt":1767225600},"secondary":null}}})" "\n";
}

/// Now, to the millisecond the logs write.
QDateTime currentTime()
{
    return QDateTime::currentDateTimeUtc();
}

// Keeps the order of the snapshots, so comparing the names also checks the order in which the
// assistants are listed.
QStringList providerNames(const QList<AIUsageSnapshot> &snapshots)
{
    QStringList names;
    for (const AIUsageSnapshot &snapshot : snapshots)
        names.append(snapshot.provider);
    return names;
}

} // namespace

class tst_LocalAIUsageService : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryAssistant();
    void nothingInstalled();
    void callsDuringARunShareOneFollowUp();
    void guiThreadRunsWhileLogsAreRead();
    void destroyedDuringUsageLeavesNoTool();
};

void tst_LocalAIUsageService::readsEveryAssistant()
{
    const FakeCodexHome home("answer");
    home.setAnswer(rateLimits(37.5));
    const AIUsageFixture &fixture = home.fixture();
    const QDateTime now = currentTime();
    const QDateTime hourAgo = now.addSecs(-3600);
    // The line from six hours ago lies outside the five-hour window but inside the seven-day one,
    // which gives 300 and 300 + 1000 = 1300 tokens. The plan must come from the later line.
    fixture.write(u".codex/sessions/2026/rollout-1.jsonl"_s,
                  AIUsageFixture::codexLine(now.addSecs(-6 * 3600), 1000, "free")
                      + AIUsageFixture::codexLine(hourAgo, 300, "pro"),
                  now.addSecs(-1800));
    // The same entry appears twice, yet 100 + 50 = 150 tokens are expected and not 300: a repeated
    // entry counts once.
    fixture.write(u".claude/projects/-home-me-app/session.jsonl"_s,
                  AIUsageFixture::claudeLine(hourAgo, 100, 50) + AIUsageFixture::claudeLine(hourAgo, 100, 50),
                  now.addSecs(-900));
    // The content is no database, so the session count and the last activity have to come from the
    // file's presence and its modification time.
    fixture.write(u".gemini/antigravity-cli/conversations/one.db"_s, "x", now.addSecs(-7200));
    fixture.application(u"cursor"_s, u"Cursor"_s);
    fixture.systemApplication(u"dev.zed.Zed"_s, u"Zed"_s);
    fixture.executable(u".local/bin/gemini"_s);

    LocalAIUsageService service(home.places(), CodexToolTiming{60, 60});
    const QList<AIUsageSnapshot> usage = QCoro::waitFor(service.usage());
    QCOMPARE(providerNames(usage),
             (QStringList{u"Codex"_s, u"Claude"_s, u"Antigravity"_s, u"Cursor"_s, u"Gemini"_s, u"Zed"_s}));

    AIUsageSnapshot codex = AIUsageSnapshot::bare(u"Codex"_s);
    codex.remaining = 62.5;
    codex.resetsAt = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    codex.usedTokens5h = 300;
    codex.usedTokens7d = 1300;
    codex.plan = u"pro"_s;
    codex.sessions7d = 1;
    // Codex activity is the time of its newest log line, although the file itself was modified
    // half an hour later. For Claude below, the file's time counts.
    codex.lastActive = hourAgo;
    QCOMPARE(usage[0], codex);

    AIUsageSnapshot claude = AIUsageSnapshot::bare(u"Claude"_s);
    claude.usedTokens5h = 150;
    claude.usedTokens7d = 150;
    claude.sessions7d = 1;
    claude.lastActive = now.addSecs(-900);
    QCOMPARE(usage[1], claude);

    AIUsageSnapshot antigravity = AIUsageSnapshot::bare(u"Antigravity"_s);
    antigravity.sessions7d = 1;
    antigravity.lastActive = now.addSecs(-7200);
    QCOMPARE(usage[2], antigravity);
    // The last three assistants are installed but left no usage, so they are listed with nothing
    // but a name.
    for (qsizetype i = 3; i < usage.size(); ++i)
        QCOMPARE(usage[i], AIUsageSnapshot::bare(usage[i].provider));
    QCOMPARE(home.starts().size(), 1);
}

void tst_LocalAIUsageService::nothingInstalled()
{
    const AIUsageFixture fixture;
    LocalAIUsageService service(fixture.places());
    QCOMPARE(QCoro::waitFor(service.usage()), QList<AIUsageSnapshot>());
}

void tst_LocalAIUsageService::callsDuringARunShareOneFollowUp()
{
    const FakeCodexHome home("answer");
    // The second argument picks the start of the tool that gets this answer. Each start leaves a
    // different share, 90, 80 or 70, so a result shows which reading it came from.
    home.setAnswer(rateLimits(10), 1);
    home.setAnswer(rateLimits(20), 2);
    home.setAnswer(rateLimits(30), 3);
    LocalAIUsageService service(home.places(), CodexToolTiming{60, 60});

    // The first call starts a reading; the next two arrive while it runs.
    QCoro::Task<QList<AIUsageSnapshot>> first = service.usage();
    // A QCoro task starts running as soon as it is created, so the first reading is under way
    // here. Both later calls must then wait for one more reading: three calls, two starts.
    QCoro::Task<QList<AIUsageSnapshot>> second = service.usage();
    QCoro::Task<QList<AIUsageSnapshot>> third = service.usage();
    const QList<AIUsageSnapshot> firstUsage = QCoro::waitFor(first);
    const QList<AIUsageSnapshot> secondUsage = QCoro::waitFor(second);
    const QList<AIUsageSnapshot> thirdUsage = QCoro::waitFor(third);
    QCOMPARE(home.starts().size(), 2);
    QCOMPARE(firstUsage.value(0).remaining, 90.0);
    QCOMPARE(secondUsage.value(0).remaining, 80.0);
    QCOMPARE(thirdUsage, secondUsage);

    // Once idle, a call gets a reading of its own.
    QCOMPARE(QCoro::waitFor(service.usage()).value(0).remaining, 70.0);
    QCOMPARE(home.starts().size(), 3);
}

void tst_LocalAIUsageService::guiThreadRunsWhileLogsAreRead()
{
    const AIUsageFixture fixture;
    const QDateTime now = currentTime();
    // About a gigabyte of Claude logs, mostly holes that take no disk space.
    for (int i = 0; i < 100; ++i) {
        fixture.writeSparse(u".claude/projects/p/%1.jsonl"_s.arg(i), AIUsageFixture::claudeLine(now, i + 1, 0),
                            9'999'999, now.addSecs(-i));
    }
    LocalAIUsageService service(fixture.places());
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start();
    QCoro::Task<QList<AIUsageSnapshot>> reading = service.usage();
    int ticksWhileReading = 0;
    while (!reading.isReady()) {
        // Sleeps until an event arrives; the 10 ms timer makes sure one does. The ticks are copied
        // inside the loop, so ticks after the reading is ready do not count.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ticksWhileReading = ticks;
    }
    const QList<AIUsageSnapshot> usage = QCoro::waitFor(reading);
    // File i holds i + 1 tokens, so the sum is 1 + 2 + ... + 100 = 5050. A file skipped or read
    // twice would change it.
    QCOMPARE(usage.value(0).usedTokens7d, qint64(100 * 101 / 2));
    // A reading on the GUI thread would have held the timer back until it ended.
    QVERIFY2(ticksWhileReading >= 3, QByteArray::number(ticksWhileReading));
}

void tst_LocalAIUsageService::destroyedDuringUsageLeavesNoTool()
{
    const FakeCodexHome home("silent");
    auto service = std::make_unique<LocalAIUsageService>(home.places(), CodexToolTiming{60, 60});
    QCoro::Task<QList<AIUsageSnapshot>> reading = service->usage();
    // The tool starts in the background, so its process number can be read only after the start
    // has been recorded.
    QTRY_COMPARE_WITH_TIMEOUT(home.starts().size(), 1, 30000);
    const qint64 pid = home.starts().constFirst();
    // Without this check, a tool that had already ended by itself would let the test pass.
    QVERIFY(processExists(pid));

    // No events are processed between this and the next check, so the destructor itself must have
    // ended the tool before it returns.
    service.reset();
    QVERIFY(!processExists(pid));
    // The caller's task still finishes, with an empty list, instead of waiting for a service that
    // is gone.
    QCOMPARE(QCoro::waitFor(reading), QList<AIUsageSnapshot>());
}

} // namespace LocalAIUsageServiceTest

QTEST_GUILESS_MAIN(LocalAIUsageServiceTest::tst_LocalAIUsageService)
#include "tst_LocalAIUsageService.moc"
