/*
 * Checks how Codex rate limits are obtained by running a command line tool: finding the
 * executable, the request written to it, the parsing of its output and the handling of its
 * process. The first three are tested through static functions on a fixture directory or plain
 * bytes. The process tests start a fake tool whose mode sets its behaviour, ask the service for
 * usage, and then look at the recorded starts, arguments and input. They also check that the
 * tool's process is gone afterwards, even when it ignores the request to terminate.
 */
#include "CorvaneServices/Integrations/CodexRateLimits.h"
#include "CorvaneServices/Integrations/LocalAIUsageService.h"

#include "FakeCodexHome.h"

#include <QCoro/QCoroTask>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CodexRateLimitsTest {

namespace {

// Builds an expected snapshot from the bare one. Values left out stay std::nullopt, so a
// comparison also fails if the parser fills in something it should have left empty.
AIUsageSnapshot codex(std::optional<double> remaining, std::optional<QDateTime> resetsAt = std::nullopt,
                      std::optional<double> weeklyRemaining = std::nullopt,
                      std::optional<QDateTime> weeklyResetsAt = std::nullopt)
{
    AIUsageSnapshot snapshot = AIUsageSnapshot::bare(u"Codex"_s);
    snapshot.remaining = remaining;
    snapshot.resetsAt = resetsAt;
    snapshot.weeklyRemaining = weeklyRemaining;
    snapshot.weeklyResetsAt = weeklyResetsAt;
    return snapshot;
}

QDateTime epoch(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

// Forms one line of output, line feed included. id is spliced in as raw JSON, so "2" gives a
// number and "\"2\"" gives a string.
QByteArray answer(const QByteArray &rateLimits, const QByteArray &id = "2")
{
    return R"({"id":)" + id + R"(,"result":{"rateLimits":)" + rateLimits + "}}\n";
}

const QByteArray typicalAnswer =
    answer(R"({"primary":{"usedPercent":37.5,"windowDurationMins":300,"resetsAt":1767225600},)"
           R"("secondary":{"usedPercent":12,"windowDurationMins":10080,"resetsAt":1767657600},"planType":"plus"})");
// The tool reports the share used and the snapshot holds the share left: 100 - 37.5 = 62.5 for the
// primary window and 100 - 12 = 88 for the weekly one.
const AIUsageSnapshot typicalSnapshot = codex(62.5, epoch(1767225600), 88, epoch(1767657600));

// The service lives only for this call, so it is destroyed as soon as the result is in, possibly
// while the tool is still shutting down.
std::optional<AIUsageSnapshot> codexUsage(const AIUsagePlaces &places, CodexToolTiming timing)
{
    LocalAIUsageService service(places, timing);
    return QCoro::waitFor(service.codexUsage());
}

/// Long enough that a tool that answers is never cut short on a busy machine.
constexpr CodexToolTiming patient{60, 60};
/// For tools that do not answer: long enough for a tool to start on a busy machine.
constexpr CodexToolTiming brief{2, 0.5};

} // namespace

class tst_CodexRateLimits : public QObject
{
    Q_OBJECT

private slots:
    void requestAndArguments();
    void executable_data();
    void executable();
    void parseOutput_data();
    void parseOutput();
    void toolRun_data();
    void toolRun();
    void toolIgnoringTerminateIsKilledAfterTheGrace();
    void toolIgnoringTerminateAfterAnsweringIsKilledToo();
    void noUsableTool_data();
    void noUsableTool();
};

void tst_CodexRateLimits::requestAndArguments()
{
    // The same three arguments are checked again in toolRun(), there as the started process
    // received them.
    QCOMPARE(CodexRateLimits::arguments(), (QStringList{u"app-server"_s, u"--listen"_s, u"stdio://"_s}));
    // Compared byte for byte, with a line feed after each message. The notification in the middle
    // has no id, and the id 2 of the last message is the one parseOutput() looks for.
    QCOMPARE(CodexRateLimits::request(),
             QByteArray(R"({"method":"initialize","id":1,"params":{"clientInfo":{"name":"corvane","title":"Corvane","version":"0.2.0"}}})"
                        "\n"
                        R"({"method":"initialized","params":{}})"
                        "\n"
                        R"({"method":"account/rateLimits/read","id":2,"params":{}})"
                        "\n"));
}

// Paths without a leading slash belong to the home folder, the others to the root. The expected
// path carries a "home:" or "root:" prefix because the fixture's real directories exist only once
// the test runs.
void tst_CodexRateLimits::executable_data()
{
    QTest::addColumn<QStringList>("executables");
    QTest::addColumn<QStringList>("notExecutable");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none, a folder named codex") << QStringList() << QStringList() << QString();
    QTest::newRow("the user's own first") << QStringList{u".local/bin/codex"_s, u"/usr/bin/codex"_s} << QStringList()
                                          << u"home:.local/bin/codex"_s;
    // Listed in the opposite order to the expected preference, so the order of creation can't
    // decide the result.
    QTest::newRow("/usr/local/bin before /usr/bin") << QStringList{u"/usr/bin/codex"_s, u"/usr/local/bin/codex"_s}
                                                    << QStringList() << u"root:/usr/local/bin/codex"_s;
    // The home path normally wins, but a file there without the execute bit must not stop the
    // search.
    QTest::newRow("a file that is not executable is passed over")
        << QStringList{u"/usr/bin/codex"_s} << QStringList{u".local/bin/codex"_s} << u"root:/usr/bin/codex"_s;
}

void tst_CodexRateLimits::executable()
{
    QFETCH(QStringList, executables);
    QFETCH(QStringList, notExecutable);
    QFETCH(QString, expected);

    const AIUsageFixture fixture;
    for (const QString &path : executables)
        fixture.executable(path);
    for (const QString &path : notExecutable)
        fixture.executable(path, false);
    // A folder named like the tool is no tool.
    if (expected.isEmpty())
        QDir().mkpath(fixture.root() + u"/usr/local/bin/codex"_s);
    // Both prefixes are five characters long, hence mid(5). An expected text without a prefix
    // leaves this empty, meaning no tool is found.
    std::optional<QString> wanted;
    if (expected.startsWith(u"home:"_s))
        wanted = fixture.places().inHome(expected.mid(5));
    else if (expected.startsWith(u"root:"_s))
        wanted = fixture.places().inRoot(expected.mid(5));
    QCOMPARE(CodexRateLimits::executable(fixture.places()), wanted);
}

// A reply without a usable primary percentage gives nothing, while a bad reset time or secondary
// window costs only that part.
void tst_CodexRateLimits::parseOutput_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<std::optional<AIUsageSnapshot>>("expected");

    using S = std::optional<AIUsageSnapshot>;
    QTest::newRow("a typical answer") << typicalAnswer << S(typicalSnapshot);
    // 100 - 120 would be -20, so the share left is held at 0; in the next row 100 + 5 is held at
    // 100.
    QTest::newRow("120 % used leaves 0") << answer(R"({"primary":{"usedPercent":120}})") << S(codex(0));
    QTest::newRow("-5 % used leaves 100") << answer(R"({"primary":{"usedPercent":-5}})") << S(codex(100));
    QTest::newRow("secondary null") << answer(R"({"primary":{"usedPercent":10,"resetsAt":60},"secondary":null})")
                                    << S(codex(90, epoch(60)));
    // Wrong types in the secondary window leave the weekly fields empty and the primary 90 intact.
    QTest::newRow("secondary without numbers")
        << answer(R"({"primary":{"usedPercent":10},"secondary":{"usedPercent":"5","resetsAt":"soon"}})")
        << S(codex(90));
    QTest::newRow("reset given as text") << answer(R"({"primary":{"usedPercent":10,"resetsAt":"1767225600"}})")
                                         << S(codex(90));
    // The fraction survives: 1.25 s becomes 1250 ms.
    QTest::newRow("fractional reset seconds") << answer(R"({"primary":{"usedPercent":0,"resetsAt":1.25}})")
                                              << S(codex(100, QDateTime::fromMSecsSinceEpoch(1250, Qt::UTC)));
    // A number far beyond any date must be dropped before it is turned into milliseconds, and the
    // percentage still counts.
    QTest::newRow("an absurd reset is no date") << answer(R"({"primary":{"usedPercent":0,"resetsAt":1e300}})")
                                                << S(codex(100));
    // Well formed in all but its id, so only the id keeps it from being taken for the answer.
    QTest::newRow("id 1 is the initialize answer") << answer(R"({"primary":{"usedPercent":1}})", "1") << S();
    QTest::newRow("no id") << QByteArray(R"({"result":{"rateLimits":{"primary":{"usedPercent":1}}}})") << S();
    QTest::newRow("id as text") << answer(R"({"primary":{"usedPercent":1}})", "\"2\"") << S();
    QTest::newRow("no primary") << answer(R"({"secondary":{"usedPercent":1}})") << S();
    QTest::newRow("usedPercent missing") << answer(R"({"primary":{"resetsAt":60}})") << S();
    QTest::newRow("nothing") << QByteArray() << S();
    // Lines that aren't JSON, are blank, hold an array or carry a notification are skipped, as is
    // the answer with id 1 that would give 50. The last line counts even without its line feed, so
    // 40 used leaves 60.
    QTest::newRow("other lines first, answer last without a line feed")
        << QByteArray("not json\n\n[1,2]\n{\"method\":\"account/updated\"}\r\n")
               + answer(R"({"primary":{"usedPercent":50}})", "1")
               + answer(R"({"primary":{"usedPercent":40}})").chopped(1)
        << S(codex(60));
    QTest::newRow("the first answer wins") << answer(R"({"primary":{"usedPercent":1}})")
                                                  + answer(R"({"primary":{"usedPercent":2}})")
                                           << S(codex(99));
}

void tst_CodexRateLimits::parseOutput()
{
    QFETCH(QByteArray, output);
    QFETCH(std::optional<AIUsageSnapshot>, expected);
    QCOMPARE(CodexRateLimits::parseOutput(output), expected);
}

// answers picks the timing: the patient one where a result is expected, the brief one where the
// test has to sit out the wait.
void tst_CodexRateLimits::toolRun_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<std::optional<AIUsageSnapshot>>("expected");

    using S = std::optional<AIUsageSnapshot>;
    QTest::newRow("answer after the request") << QByteArray("answer") << typicalAnswer << true << S(typicalSnapshot);
    QTest::newRow("answer at once") << QByteArray("immediate") << typicalAnswer << true << S(typicalSnapshot);
    QTest::newRow("answer split over two writes") << QByteArray("split") << typicalAnswer << true
                                                  << S(typicalSnapshot);
    // The answer with id 1 must be passed over and reading must go on until id 2 arrives.
    QTest::newRow("answer after notifications")
        << QByteArray("answer")
        << QByteArray("{\"method\":\"account/updated\",\"params\":{}}\n") + answer("{}", "1") + typicalAnswer
        << true << S(typicalSnapshot);
    QTest::newRow("only the initialize answer, then silence")
        << QByteArray("answer") << answer(R"({"primary":{"usedPercent":1}})", "1") << false << S();
    QTest::newRow("silence") << QByteArray("silent") << QByteArray() << false << S();
    // An answer is prepared, but this mode leaves without giving it, so the early end has to yield
    // no value.
    QTest::newRow("leaves before reading") << QByteArray("exit") << typicalAnswer << false << S();
}

void tst_CodexRateLimits::toolRun()
{
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, output);
    QFETCH(bool, answers);
    QFETCH(std::optional<AIUsageSnapshot>, expected);

    const FakeCodexHome home(mode);
    home.setAnswer(output);
    QCOMPARE(codexUsage(home.places(), answers ? patient : brief), expected);

    const QList<qint64> starts = home.starts();
    // One request for usage starts the tool once; a failure is not retried.
    QCOMPARE(starts.size(), 1);
    QCOMPARE(home.recorded(u"args-1"_s), QByteArray("app-server\n--listen\nstdio://\n"));
    // Only these modes have their input compared. A tool that answers at once or leaves before
    // reading may not have taken in the request.
    if (mode == "answer" || mode == "split")
        QCOMPARE(home.recorded(u"input-1"_s), CodexRateLimits::request());
    // Told to terminate after its answer, the tool ends and is reaped.
    QTRY_VERIFY_WITH_TIMEOUT(!processExists(starts[0]), 30000);
}

void tst_CodexRateLimits::toolIgnoringTerminateIsKilledAfterTheGrace()
{
    const FakeCodexHome home("stubborn");
    // With the brief timing the tool gets 2 s to answer and, after being told to terminate,
    // another 0.5 s before it is killed.
    QCOMPARE(codexUsage(home.places(), brief), std::nullopt);
    const QList<qint64> starts = home.starts();
    QCOMPARE(starts.size(), 1);
    // Its output ended only when it was killed, and it was reaped before the answer came.
    QVERIFY(!processExists(starts[0]));
}

void tst_CodexRateLimits::toolIgnoringTerminateAfterAnsweringIsKilledToo()
{
    const FakeCodexHome home("answer-stubborn");
    home.setAnswer(typicalAnswer);
    // The long first value leaves time for the answer, and the short grace of 0.3 s brings the
    // kill on soon after. The service stays in scope during the polling below, which is needed
    // because the result arrives before the process has ended.
    LocalAIUsageService service(home.places(), CodexToolTiming{60, 0.3});
    QCOMPARE(QCoro::waitFor(service.codexUsage()), std::optional(typicalSnapshot));
    const QList<qint64> starts = home.starts();
    QCOMPARE(starts.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!processExists(starts[0]), 30000);
}

void tst_CodexRateLimits::noUsableTool_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");

    QTest::newRow("not executable") << QByteArray("#!/bin/sh\nexit 0\n") << false;
    // The literal is split because E is a hex digit: written in one piece, the escape would run on
    // and read as \x7fE. The file has its execute bit set but can't be started.
    QTest::newRow("not a program") << QByteArray("\x7f" "ELF garbage") << true;
}

void tst_CodexRateLimits::noUsableTool()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);

    const AIUsageFixture fixture;
    const QString path = fixture.home() + u"/.local/bin/codex"_s;
    fixture.write(u".local/bin/codex"_s, content, QDateTime::currentDateTimeUtc());
    // Permissions are set explicitly after writing, so the execute bit depends on the row alone.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    QVERIFY(QFile::setPermissions(path, permissions));
    // Both a tool that is passed over and one that fails to start end in no value.
    QCOMPARE(codexUsage(fixture.places(), brief), std::nullopt);
}

} // namespace CodexRateLimitsTest

QTEST_GUILESS_MAIN(CodexRateLimitsTest::tst_CodexRateLimits)
#include "tst_CodexRateLimits.moc"
