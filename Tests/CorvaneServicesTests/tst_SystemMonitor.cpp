/*
 * Checks CPU and network arithmetic twice: first as plain calls to SystemMonitor's functions
 * through data tables, then, with memory added, through SystemMonitorService reading a fake /proc
 * and /sys tree. A service test writes counters with ProcFixture, takes a baseline sample,
 * rewrites the counters and samples again. The time is passed in as an offset from `start`, so the
 * expected rates do not depend on the clock. CPU and network results are differences between two
 * readings, so the baseline call has to come first. The rate text is also checked under a locale
 * with a decimal comma, which is process-wide state that a guard puts back.
 */
#include "CorvaneServices/Monitor/SystemMonitor.h"
#include "CorvaneServices/Monitor/SystemMonitorService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

#include <clocale>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace SystemMonitorTest {

namespace {

/// A fake /proc and /sys under a temporary folder.
class ProcFixture
{
public:
    // proc/stat and proc/net/dev are not written here, so a test calls setTicks() and
    // setInterfaces() before its first sample. The default memory, 12,000,000 of 16,000,000 KiB
    // available, reads as 25 percent used.
    ProcFixture()
    {
        QDir(m_root.path()).mkpath(u"proc/net"_s);
        for (const char *name : {"lo", "eth0", "wlan0"})
            QDir(m_root.path()).mkpath(u"sys/class/net/"_s + QLatin1StringView(name));
        // Bit 0x8 marks a loopback interface on Linux: it is set in 0x9 and clear in the 0x1003 of
        // the other two.
        write(u"sys/class/net/lo/flags"_s, "0x9\n");
        write(u"sys/class/net/eth0/flags"_s, "0x1003\n");
        write(u"sys/class/net/wlan0/flags"_s, "0x1003\n");
        setMemory(16'000'000, 12'000'000);
    }

    [[nodiscard]] QString root() const { return m_root.path(); }

    // Writes the aggregate line that the tests' figures refer to. The cpu0 line holds other, fixed
    // numbers, so taking ticks from a single core would give a wrong result.
    void setTicks(quint64 user, quint64 nice, quint64 system, quint64 idle, quint64 iowait = 0)
    {
        write(u"proc/stat"_s,
              QString::asprintf("cpu  %llu %llu %llu %llu %llu 0 0 0 0 0\ncpu0 1 2 3 4 5 0 0 0 0 0\nintr 1\n",
                                user, nice, system, idle, iowait)
                  .toLatin1());
    }

    // MemFree stays at 1000 kB whatever is passed, so a used amount derived from it instead of
    // MemAvailable would not match the expected values.
    void setMemory(quint64 totalKiB, quint64 availableKiB)
    {
        write(u"proc/meminfo"_s,
              QString::asprintf("MemTotal:       %llu kB\nMemFree:          1000 kB\nMemAvailable:   %llu kB\n",
                                totalKiB, availableKiB)
                  .toLatin1());
    }

    /// One line per interface: received and sent byte counts.
    void setInterfaces(const QList<std::tuple<const char *, quint64, quint64>> &interfaces)
    {
        // Two heading lines come before the data, as in the kernel's file. In each row the
        // received bytes are the first number after the colon and the sent bytes the ninth; the
        // packet counts 10 and 20 never change.
        QByteArray text = "Inter-|   Receive                            |  Transmit\n"
                          " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets\n";
        for (const auto &[name, received, sent] : interfaces)
            text += QString::asprintf("%6s: %llu 10 0 0 0 0 0 0 %llu 20 0 0 0 0 0 0\n", name, received, sent).toLatin1();
        write(u"proc/net/dev"_s, text);
    }

    // The result is ignored: removing a file that does not exist does nothing.
    void remove(const QString &relative) { QFile::remove(QDir(m_root.path()).filePath(relative)); }

    void write(const QString &relative, const QByteArray &content)
    {
        QFile file(QDir(m_root.path()).filePath(relative));
        // On failure this records a test failure and returns from write() alone; the calling test
        // carries on. Truncating means a shorter reading leaves no tail of the previous one
        // behind.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

private:
    QTemporaryDir m_root;
};

/// A German locale, which writes a decimal comma, generated into a temporary folder (Debian's
/// `locales` holds its sources). apply() sets it for the C library's numbers, as QCoreApplication
/// sets the user's locale at start, until the returned guard ends.
class DecimalCommaLocale
{
public:
    DecimalCommaLocale()
    {
        // glibc normalises the codeset when it looks for a locale folder, so the "de_DE.UTF-8"
        // asked for in apply() is found under "de_DE.utf8".
        const QString folder = m_root.filePath(u"de_DE.utf8"_s);
        QProcess localedef;
        localedef.start(u"localedef"_s, {u"-i"_s, u"de_DE"_s, u"-f"_s, u"UTF-8"_s, folder});
        // waitForFinished() also returns false when localedef could not be started. The exit code
        // is not consulted; the presence of LC_NUMERIC decides whether the output can be used.
        if (!localedef.waitForFinished(120'000) || localedef.exitStatus() != QProcess::NormalExit
            || !QFile::exists(folder + u"/LC_NUMERIC"_s))
            m_error = u"localedef could not generate de_DE.UTF-8 (is the locales package installed?) "_s
                + QString::fromLocal8Bit(localedef.readAllStandardError()).trimmed() + localedef.errorString();
    }

    /// Sets the locale; the error is empty once the C library writes "5,5".
    [[nodiscard]] auto apply(QString &error)
    {
        // Copied at once, because the string setlocale() returns may be overwritten by the next
        // call to it.
        const QByteArray previous = std::setlocale(LC_NUMERIC, nullptr);
        // qgetenv() gives an empty array both for an unset and for an empty variable, so this flag
        // is what lets the guard tell them apart.
        const bool hadLocPath = qEnvironmentVariableIsSet("LOCPATH");
        const QByteArray previousLocPath = qgetenv("LOCPATH");
        // glibc searches LOCPATH for locale folders, so it has to be set before the setlocale()
        // call below.
        qputenv("LOCPATH", QFile::encodeName(m_root.path()));
        error = m_error;
        if (error.isEmpty() && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            error = u"the generated de_DE.UTF-8 locale could not be set"_s;
        char text[16];
        // Tests the effect rather than trusting setlocale()'s return value: 5.5 has to come out as
        // "5,5".
        std::snprintf(text, sizeof text, "%.1f", 5.5);
        if (error.isEmpty() && qstrcmp(text, "5,5") != 0)
            error = u"the C library still writes "_s + QLatin1StringView(text);
        // Returned on failure too, since LOCPATH has been changed by then. The values are captured
        // by copy, so the guard does not depend on this function's locals; dropping it early would
        // restore the old locale before the caller's check.
        return qScopeGuard([=] {
            std::setlocale(LC_NUMERIC, previous.constData());
            if (hadLocPath)
                qputenv("LOCPATH", previousLocPath);
            else
                qunsetenv("LOCPATH");
        });
    }

private:
    QTemporaryDir m_root;
    // Set once by the constructor and handed out by each apply(), so a failed generation is
    // reported for every row without running localedef again.
    QString m_error;
};

// A fixed instant. Samples are taken at offsets from it, which makes the elapsed time in the
// expected rates exact.
const QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

} // namespace

class tst_SystemMonitor : public QObject
{
    Q_OBJECT

private slots:
    void cpuUsage_data();
    void cpuUsage();
    void counterDelta_data();
    void counterDelta();
    void rates_data();
    void rates();
    void rateText_data();
    void rateText();
    void rateTextUnderDecimalCommaLocale_data();
    void rateTextUnderDecimalCommaLocale();

    void firstReadingYieldsNothingAndSecondCoversTheInterval();
    void loopbackNeverCounts();
    void interfaceThatComesAndGoes();
    void counterWrapBetweenReadings();
    void unreadableSources();

private:
    // Created by the first row that needs it and kept for the later ones, since Qt Test runs all
    // rows on one object and localedef can be slow.
    std::unique_ptr<DecimalCommaLocale> m_decimalComma;
};

// The third CPUTicks value is the idle one, unlike setTicks(), where idle comes fourth. In the
// first row the values grow by 15, 5, 75 and 5, so 25 of 100 ticks were busy. In the last row one
// value falls while the others grow, and the whole interval counts as 0 percent.
void tst_SystemMonitor::cpuUsage_data()
{
    QTest::addColumn<CPUTicks>("from");
    QTest::addColumn<CPUTicks>("to");
    QTest::addColumn<double>("percent");

    QTest::newRow("a quarter busy") << CPUTicks{100, 50, 1000, 10} << CPUTicks{115, 55, 1075, 15} << 25.0;
    QTest::newRow("unchanged ticks") << CPUTicks{100, 50, 1000, 10} << CPUTicks{100, 50, 1000, 10} << 0.0;
    QTest::newRow("all idle") << CPUTicks{1, 1, 1, 1} << CPUTicks{1, 1, 500, 1} << 0.0;
    QTest::newRow("all busy") << CPUTicks{1, 1, 1, 1} << CPUTicks{11, 1, 1, 1} << 100.0;
    QTest::newRow("a counter going backwards") << CPUTicks{100, 50, 1000, 10} << CPUTicks{20, 60, 1090, 20} << 0.0;
}

void tst_SystemMonitor::cpuUsage()
{
    QFETCH(CPUTicks, from);
    QFETCH(CPUTicks, to);
    QFETCH(double, percent);
    QCOMPARE(SystemMonitor::cpuUsage(from, to), percent);
}

// The wrap row adds what was left up to 4,294,967,296, which is 296, to the new 500, giving 796. A
// start value beyond 32 bits cannot have wrapped there, so going from 9,000,000,000 to 300 gives
// 0.
void tst_SystemMonitor::counterDelta_data()
{
    QTest::addColumn<quint64>("from");
    QTest::addColumn<quint64>("to");
    QTest::addColumn<quint64>("delta");

    QTest::newRow("growing") << quint64(1000) << quint64(1500) << quint64(500);
    QTest::newRow("unchanged") << quint64(7) << quint64(7) << quint64(0);
    QTest::newRow("32-bit wrap from 4,294,967,000 to 500") << quint64(4'294'967'000) << quint64(500) << quint64(796);
    QTest::newRow("64-bit counter past 32 bits") << quint64(4'294'967'000) << quint64(4'294'968'000) << quint64(1000);
    QTest::newRow("64-bit counter reset") << quint64(9'000'000'000) << quint64(300) << quint64(0);
}

void tst_SystemMonitor::counterDelta()
{
    QFETCH(quint64, from);
    QFETCH(quint64, to);
    QFETCH(quint64, delta);
    QCOMPARE(SystemMonitor::counterDelta(from, to), delta);
    // Repeats the check with quint32 arguments for the rows whose values both fit; the cast would
    // cut off the larger ones.
    if (from <= 0xFFFF'FFFFu && to <= 0xFFFF'FFFFu)
        QCOMPARE(SystemMonitor::counterDelta(quint32(from), quint32(to)), delta);
}

// The first row is 4000 and 800 bytes over 4 seconds. No elapsed time, or time running backwards,
// gives zero rates instead of a division by zero or a negative rate. The last row, 512 bytes in
// 500 ms, fails if the interval is cut to whole seconds.
void tst_SystemMonitor::rates_data()
{
    QTest::addColumn<NetworkCounters>("from");
    QTest::addColumn<NetworkCounters>("to");
    QTest::addColumn<NetworkRates>("rates");

    QTest::newRow("over four seconds") << NetworkCounters{1000, 200, start} << NetworkCounters{5000, 1000, start.addSecs(4)}
                                       << NetworkRates{1000, 200};
    QTest::newRow("same instant") << NetworkCounters{0, 0, start} << NetworkCounters{5000, 1000, start} << NetworkRates{};
    QTest::newRow("earlier instant") << NetworkCounters{0, 0, start} << NetworkCounters{5000, 1000, start.addSecs(-3)}
                                     << NetworkRates{};
    QTest::newRow("half a second") << NetworkCounters{0, 0, start} << NetworkCounters{512, 0, start.addMSecs(500)}
                                   << NetworkRates{1024, 0};
}

void tst_SystemMonitor::rates()
{
    QFETCH(NetworkCounters, from);
    QFETCH(NetworkCounters, to);
    QFETCH(NetworkRates, rates);
    QCOMPARE(SystemMonitor::rates(from, to), rates);
}

// Halves go to the even number: 512 bytes are 0.5 KB and show as 0, while 1536 are 1.5 KB and show
// as 2. The unit is chosen before rounding, so 1,048,575 bytes still show as 1024 KB/s rather than
// 1.0 MB/s.
void tst_SystemMonitor::rateText_data()
{
    QTest::addColumn<double>("bytesPerSecond");
    QTest::addColumn<QString>("text");

    QTest::newRow("nothing") << 0.0 << u"0 KB/s"_s;
    QTest::newRow("half a kilobyte rounds down") << 512.0 << u"0 KB/s"_s;
    QTest::newRow("one and a half kilobytes") << 1536.0 << u"2 KB/s"_s;
    QTest::newRow("one byte short of a megabyte") << 1'048'575.0 << u"1024 KB/s"_s;
    QTest::newRow("one megabyte") << 1'048'576.0 << u"1.0 MB/s"_s;
    QTest::newRow("five and a half megabytes") << 5'767'168.0 << u"5.5 MB/s"_s;
}

void tst_SystemMonitor::rateText()
{
    QFETCH(double, bytesPerSecond);
    QFETCH(QString, text);
    QCOMPARE(SystemMonitor::rateText(bytesPerSecond), text);
}

// The same rows with the same expected text: the megabyte values keep their point whatever the C
// locale writes.
void tst_SystemMonitor::rateTextUnderDecimalCommaLocale_data()
{
    rateText_data();
}

void tst_SystemMonitor::rateTextUnderDecimalCommaLocale()
{
    QFETCH(double, bytesPerSecond);
    QFETCH(QString, text);
    if (!m_decimalComma)
        m_decimalComma = std::make_unique<DecimalCommaLocale>();
    QString error;
    // Has to stay in scope until the comparison is done. QSKIP returns from the function, so the
    // locale is restored on that path as well.
    const auto restore = m_decimalComma->apply(error);
    if (!error.isEmpty())
        QSKIP(qPrintable(u"no decimal-comma locale: "_s + error));
    QCOMPARE(SystemMonitor::rateText(bytesPerSecond), text);
}

void tst_SystemMonitor::firstReadingYieldsNothingAndSecondCoversTheInterval()
{
    ProcFixture proc;
    proc.setTicks(100, 10, 50, 1000);
    proc.setInterfaces({{"lo", 5000, 5000}, {"eth0", 10'000, 2000}, {"wlan0", 0, 0}});
    SystemMonitorService monitor(proc.root());
    // The first reading has nothing to be compared with; it yields no sample but is kept as the
    // baseline.
    QVERIFY(!monitor.sample(start));

    // iowait counts as idle; interrupts would count as system time.
    proc.setTicks(130, 10, 60, 1050, 10);
    proc.setInterfaces({{"lo", 9000, 9000}, {"eth0", 30'000, 6000}, {"wlan0", 4000, 0}});
    const std::optional<SystemSample> sample = monitor.sample(start.addSecs(3));
    QVERIFY(sample);
    // User grew by 30, system by 10, idle by 50 and iowait by 10, so 40 of 100 ticks were busy.
    QCOMPARE(sample->cpu, 40.0 / 100.0 * 100.0);
    QCOMPARE(sample->memoryUsedBytes, quint64(4'000'000) * 1024);
    QCOMPARE(sample->memory, 25.0);
    // eth0 received 20,000 bytes and wlan0 4000 over three seconds; the 4000 on lo are left out.
    QCOMPARE(sample->down, 24'000.0 / 3.0);
    QCOMPARE(sample->up, 4000.0 / 3.0);
}

void tst_SystemMonitor::loopbackNeverCounts()
{
    ProcFixture proc;
    proc.setTicks(1, 1, 1, 1);
    // A loopback interface by its flags, whatever its name; "lo" without flags by its name.
    QDir(proc.root()).mkpath(u"sys/class/net/lo2"_s);
    proc.write(u"sys/class/net/lo2/flags"_s, "0x49\n");
    proc.setInterfaces({{"lo", 0, 0}, {"lo2", 0, 0}});
    // Without its flags file, lo can be recognised by name alone, while lo2 has the loopback bit
    // in 0x49 but another name. Each would add 1,000,000 bytes if it were missed.
    proc.remove(u"sys/class/net/lo/flags"_s);
    SystemMonitorService monitor(proc.root());
    (void)monitor.sample(start);
    proc.setTicks(2, 1, 1, 2);
    proc.setInterfaces({{"lo", 1'000'000, 1'000'000}, {"lo2", 1'000'000, 1'000'000}});
    const std::optional<SystemSample> sample = monitor.sample(start.addSecs(1));
    QVERIFY(sample);
    QCOMPARE(sample->down, 0.0);
    QCOMPARE(sample->up, 0.0);
}

// Differences are taken per interface, and an interface needs two readings in a row to count. If
// wlan0's return at 5 were compared with its old 1,000,000, the fall would look like a 32-bit wrap
// and add over four billion bytes.
void tst_SystemMonitor::interfaceThatComesAndGoes()
{
    ProcFixture proc;
    proc.setTicks(1, 1, 1, 1);
    proc.setInterfaces({{"eth0", 100, 100}});
    SystemMonitorService monitor(proc.root());
    (void)monitor.sample(start);

    // wlan0 appears with a large count: nothing is added for it yet.
    proc.setInterfaces({{"eth0", 200, 100}, {"wlan0", 1'000'000, 1'000'000}});
    QCOMPARE(monitor.sample(start.addSecs(1))->down, 100.0);
    // Gone, then back from a new count: again nothing for the time it was away.
    proc.setInterfaces({{"eth0", 300, 100}});
    QCOMPARE(monitor.sample(start.addSecs(2))->down, 100.0);
    proc.setInterfaces({{"eth0", 400, 100}, {"wlan0", 5, 5}});
    QCOMPARE(monitor.sample(start.addSecs(3))->down, 100.0);
    proc.setInterfaces({{"eth0", 400, 100}, {"wlan0", 105, 5}});
    // eth0 stands still here, so the 100 bytes are wlan0's, from 5 to 105, now that it has a
    // previous reading again.
    QCOMPARE(monitor.sample(start.addSecs(4))->down, 100.0);
    // Four intervals of 100 bytes each. The counts interfaces had when first seen are not part of
    // the total.
    QCOMPARE(monitor.totals().received, quint64(400));
}

void tst_SystemMonitor::counterWrapBetweenReadings()
{
    ProcFixture proc;
    proc.setTicks(1, 1, 1, 1);
    proc.setInterfaces({{"eth0", 4'294'967'000, 10}});
    SystemMonitorService monitor(proc.root());
    (void)monitor.sample(start);
    proc.setInterfaces({{"eth0", 500, 10}});
    const std::optional<SystemSample> sample = monitor.sample(start.addSecs(2));
    QVERIFY(sample);
    // The wrap rule of counterDelta() seen through the files: 296 + 500 bytes over two seconds, or
    // 398 per second.
    QCOMPARE(sample->down, 796.0 / 2.0);
}

void tst_SystemMonitor::unreadableSources()
{
    ProcFixture proc;
    proc.setTicks(1, 1, 1, 1);
    proc.setInterfaces({{"eth0", 100, 100}});
    SystemMonitorService monitor(proc.root());
    (void)monitor.sample(start);

    // Processor time unreadable: no sample and nothing stored.
    proc.write(u"proc/stat"_s, "garbage\n");
    QVERIFY(!monitor.sample(start.addSecs(1)));
    // One field that is not a number makes the whole line unreadable, even with valid numbers
    // around it.
    proc.write(u"proc/stat"_s, "cpu 1 2 x 4\n");
    QVERIFY(!monitor.sample(start.addSecs(1)));

    // Memory and interfaces unreadable: zero memory and rates, not a failure.
    proc.setTicks(2, 1, 1, 1);
    proc.remove(u"proc/meminfo"_s);
    proc.remove(u"proc/net/dev"_s);
    std::optional<SystemSample> sample = monitor.sample(start.addSecs(2));
    QVERIFY(sample);
    // Measured against the first baseline: only user time grew, from 1 to 2, so all of the
    // interval was busy.
    QCOMPARE(sample->cpu, 100.0);
    QCOMPARE(sample->memory, 0.0);
    QCOMPARE(sample->memoryUsedBytes, quint64(0));
    QCOMPARE(sample->down, 0.0);

    // Memory counts that make no sense are capped or read as nothing.
    proc.setMemory(0, 0);
    QCOMPARE(monitor.sample(start.addSecs(3))->memory, 0.0);
    // More available than total would wrap round in an unsigned subtraction; the used amount is
    // held at zero instead.
    proc.write(u"proc/meminfo"_s, "MemTotal: 100 kB\nMemAvailable: 400 kB\n");
    QCOMPARE(monitor.sample(start.addSecs(4))->memory, 0.0);

    // The interfaces come back at their old counts: their earlier totals still hold.
    proc.setInterfaces({{"eth0", 300, 100}});
    // From 100 at the baseline to 300 now, over the one second since the last sample. A missing
    // proc/net/dev keeps the stored counts, whereas an interface absent from a readable file loses
    // its own, as interfaceThatComesAndGoes() shows.
    QCOMPARE(monitor.sample(start.addSecs(5))->down, 200.0);
}

} // namespace SystemMonitorTest

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(SystemMonitorTest::tst_SystemMonitor)
#include "tst_SystemMonitor.moc"
