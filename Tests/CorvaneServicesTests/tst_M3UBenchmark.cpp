#include "CorvaneServices/Media/M3ULoader.h"

#include <QCoro/QCoroTask>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <ctime>

using namespace Qt::StringLiterals;

namespace M3UBenchmarkTest {

namespace {

constexpr qint64 playlistSize = 20 * 1024 * 1024;

/// A playlist of at most `size` bytes written as IPTV lists are: each channel with an id, a
/// name, an https logo and one of a few groups.
bool writePlaylist(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    static const char *const groups[] = {"News", "Sports", "Movies", "Kids", "Music", "Documentary"};
    qint64 written = file.write("#EXTM3U\n");
    for (int n = 0;; ++n) {
        const QByteArray number = QByteArray::number(n);
        const QByteArray entry = "#EXTINF:-1 tvg-id=\"channel" + number + ".example\" tvg-name=\"Channel " + number
            + "\" tvg-logo=\"https://logos.example.com/" + number + ".png\" group-title=\"" + groups[n % 6]
            + "\",Channel " + number + " HD\nhttps://streams.example.com/live/" + number + "/index.m3u8\n";
        if (written + entry.size() > size)
            break;
        written += file.write(entry);
    }
    return true;
}

/// Resident memory figures of this process in bytes: "VmRSS" (now) or "VmHWM" (peak).
qint64 residentBytes(QByteArrayView field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

/// Starts counting the peak resident size afresh (Linux 4.0 and later).
bool resetPeak()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace

/// A 20 MiB playlist: how long decoding and parsing take on one core, and how much memory a
/// whole load needs at its peak.
class tst_M3UBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_path = m_folder.filePath(u"large.m3u"_s);
        QVERIFY(writePlaylist(m_path, playlistSize));
    }

    void loadPeakMemory()
    {
        if (!resetPeak())
            QSKIP("the peak resident size cannot be reset here");
        const qint64 before = residentBytes("VmRSS");
        M3ULoader::Result result = QCoro::waitFor(M3ULoader::load(m_path));
        const qint64 peak = residentBytes("VmHWM");
        const qint64 kept = residentBytes("VmRSS");
        QVERIFY(result);
        const qint64 fileSize = QFileInfo(m_path).size();
        const double ratio = double(peak - before) / double(fileSize);
        qInfo("%lld channels from %lld bytes; peak memory %.1f MiB above the start, %.2f× the file; "
              "the channels keep %.1f MiB",
              qint64(result->size()), fileSize, double(peak - before) / (1024.0 * 1024.0), ratio,
              double(kept - before) / (1024.0 * 1024.0));
        QVERIFY2(ratio < 6, qPrintable(u"peak at %1× the file size"_s.arg(ratio)));
    }

    void decodeAndParse()
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QUrl source = QUrl::fromLocalFile(m_path);
        // The processor time of one parse, which other programs on the machine do not lengthen.
        timespec start{};
        timespec end{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        const qsizetype parsed = M3ULoader::channels(bytes, source)->size();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        qInfo("%lld channels in %.2f s of processor time", qint64(parsed),
              double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9);

        qsizetype count = 0;
        QBENCHMARK {
            count = M3ULoader::channels(bytes, source)->size();
        }
        QVERIFY(count > 50'000);
    }

private:
    QTemporaryDir m_folder;
    QString m_path;
};

} // namespace M3UBenchmarkTest

QTEST_GUILESS_MAIN(M3UBenchmarkTest::tst_M3UBenchmark)
#include "tst_M3UBenchmark.moc"
