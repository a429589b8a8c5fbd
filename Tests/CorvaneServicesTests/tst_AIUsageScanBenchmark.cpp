#include "CorvaneServices/Integrations/AIUsageActivity.h"
#include "CorvaneServices/Integrations/LocalAIUsageService.h"

#include "AIUsageFixture.h"

#include <QCoro/QCoroTask>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AIUsageScanBenchmarkTest {

namespace {

constexpr int logCount = 200;
constexpr qint64 logSize = 1024 * 1024;
constexpr int usageLinesPerLog = 4;

/// A resident-set figure of this process from /proc/self/status, in bytes ("VmRSS", "VmHWM").
qint64 residentBytes(const QByteArray &field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

/// Starts a new peak of the resident set (Linux 4.0 and later).
bool resetPeak()
{
    QFile clearRefs(u"/proc/self/clear_refs"_s);
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

} // namespace

/// Reading Claude Code's logs as the usage meters do on every refresh: 200 logs of 1 MB, most
/// of each made of lines without usage, as real conversations are.
class tst_AIUsageScanBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void claudeLogs();
    void memoryStaysNearOneLine();
    void guiThreadDuringUsage();

private:
    AIUsageFixture m_fixture;
    QDateTime m_now = QDateTime::currentDateTimeUtc();
};

void tst_AIUsageScanBenchmark::initTestCase()
{
    const QByteArray filler = R"({"type":"user","message":{"role":"user","content":")" + QByteArray(900, 'x') + "\"}}\n";
    for (int i = 0; i < logCount; ++i) {
        QByteArray log;
        log.reserve(logSize);
        for (int n = 0; n < usageLinesPerLog; ++n)
            log += AIUsageFixture::claudeLine(m_now.addSecs(-60 * n), i + 1, n + 1);
        while (log.size() + filler.size() <= logSize)
            log += filler;
        m_fixture.write(u".claude/projects/p%1/session.jsonl"_s.arg(i), log, m_now.addSecs(-i));
    }
}

void tst_AIUsageScanBenchmark::claudeLogs()
{
    std::optional<AIUsageSnapshot> snapshot;
    QElapsedTimer clock;
    clock.start();
    int runs = 0;
    QBENCHMARK {
        snapshot = AIUsageActivity::claudeUsage(m_fixture.places(), m_now);
        ++runs;
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9 / std::max(runs, 1);
    qInfo("read %d logs, %.0f MB, in %.1f ms: %.0f MB/s", logCount, logCount * double(logSize) / 1e6,
          seconds * 1000, logCount * double(logSize) / 1e6 / seconds);
    QVERIFY(snapshot);
    QVERIFY(*snapshot->usedTokens7d > 0);
}

void tst_AIUsageScanBenchmark::memoryStaysNearOneLine()
{
    if (!resetPeak())
        QSKIP("This system cannot reset the peak resident set");
    const qint64 before = residentBytes("VmRSS");
    const std::optional<AIUsageSnapshot> snapshot = AIUsageActivity::claudeUsage(m_fixture.places(), m_now);
    const qint64 growth = residentBytes("VmHWM") - before;
    qInfo("peak memory while reading: %.0f KB above the %.1f MB before (one log is %lld KB)", double(growth) / 1024,
          double(before) / 1e6, logSize / 1024);
    QVERIFY(snapshot);
    // A log read whole would take its size at least, and its decoded text twice that.
    QVERIFY2(growth < logSize, QByteArray::number(growth));
}

void tst_AIUsageScanBenchmark::guiThreadDuringUsage()
{
    LocalAIUsageService service(m_fixture.places());
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, this, [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
        ++ticks;
    });
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    timer.start();
    QCoro::Task<QList<AIUsageSnapshot>> reading = service.usage();
    while (!reading.isReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 elapsed = clock.elapsed();
    timer.stop();
    qInfo("usage() took %lld ms; a 10 ms timer on the GUI thread fired %d times, its longest gap %lld ms", elapsed,
          ticks, longestGap);
    QCOMPARE(QCoro::waitFor(reading).size(), 1);
}

} // namespace AIUsageScanBenchmarkTest

QTEST_GUILESS_MAIN(AIUsageScanBenchmarkTest::tst_AIUsageScanBenchmark)
#include "tst_AIUsageScanBenchmark.moc"
