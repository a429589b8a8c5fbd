/*
 * Compares the timeline's active-line look-up with a plain backward scan over generated songs,
 * then times that look-up, the lyric feature built on it and a media pass that finds nothing new.
 * Songs come from fixed seeds, so each run sees the same input. The timings end in a check on what
 * the loop accumulated or requested.
 */
#include "MediaFakes.h"

#include "CorvaneModels/Markets/LyricsTimeline.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace LyricTimingBenchmarkTest {

namespace {

/// The first form of the look-up: scanning back from the last line.
std::optional<qsizetype> scanned(const QList<LyricLine> &lines, double time)
{
    if (lines.isEmpty())
        return std::nullopt;
    // Of lines that start together the last one wins, as the scan meets it first.
    for (qsizetype index = lines.size() - 1; index >= 0; --index) {
        if (lines.at(index).time <= time)
            return index;
    }
    // Reached when the time precedes each line, and for NaN, whose comparisons are all false.
    return 0;
}

/// `count` lines 0.5 to 4 s apart, some starting together, from a fixed seed.
QList<LyricLine> song(qsizetype count, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<LyricLine> lines;
    double time = random.bounded(5.0);
    for (qsizetype index = 0; index < count; ++index) {
        lines.append({index, time, u"line"_s});
        // One draw in ten leaves the time alone, so the next line shares this start.
        if (random.bounded(10) != 0)
            time += 0.5 + random.bounded(3.5);
    }
    return lines;
}

} // namespace

class tst_LyricTimingBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void binarySearchAnswersAsTheScan();
    void activeIndexAt5000Lines();
    void lyricAt5000Lines();
    void unchangedMediaPass();
};

void tst_LyricTimingBenchmark::binarySearchAnswersAsTheScan()
{
    QRandomGenerator random(7);
    for (qsizetype count : {0, 1, 2, 3, 17, 500}) {
        const QList<LyricLine> lines = song(count, quint32(count) + 1);
        // An empty list has no last line to read, hence the fixed 10.
        const double end = lines.isEmpty() ? 10 : lines.constLast().time + 10;
        QList<double> times{-1, 0, end, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
        // A line starting at 2.0 is active at 2.0, but not at the nearest double below it.
        for (const LyricLine &line : lines)
            times << line.time << std::nextafter(line.time, -1.0);
        // Draws fall from -5 up to `end`, so some precede the first line.
        for (int draw = 0; draw < 200; ++draw)
            times << random.bounded(end + 5) - 5;
        for (double time : std::as_const(times))
            QVERIFY2(LyricsTimeline::activeIndex(lines, time) == scanned(lines, time),
                     qPrintable(u"%1 lines at %2"_s.arg(count).arg(time)));
    }
}

void tst_LyricTimingBenchmark::activeIndexAt5000Lines()
{
    // Gaps average 0.9 × 2.25, about 2 s, so the song lasts near 10,000 s.
    const QList<LyricLine> lines = song(5000, 11);
    const double end = lines.constLast().time;
    double time = 0;
    // Using each result keeps the compiler from dropping the timed call.
    qsizetype sum = 0;
    QBENCHMARK {
        time += 0.37;
        if (time > end)
            time = 0;
        sum += *LyricsTimeline::activeIndex(lines, time);
    }
    QVERIFY(sum >= 0);
}

void tst_LyricTimingBenchmark::lyricAt5000Lines()
{
    MediaFixture fixture;
    AbstractAppModel &model = fixture.model();
    model.media()->state()->setMedia(track(u"Long"_s, true, 0, PlayerSource::spotify, 20000));
    model.media()->state()->setMediaAnchor(model.now());
    model.lyrics()->state()->setLyrics(song(5000, 13));
    QDateTime at = model.now();
    qsizetype length = 0;
    QBENCHMARK {
        at = at.addMSecs(200);
        length += model.lyrics()->lyric(at).current.size();
    }
    QVERIFY(length > 0);
}

void tst_LyricTimingBenchmark::unchangedMediaPass()
{
    MediaFixture fixture;
    AbstractAppModel &model = fixture.model();
    fixture.show(track(u"A"_s, true, 10));
    QBENCHMARK {
        static_cast<void>(model.media()->refreshMedia());
    }
    // The one request dates from `show`; repeated passes add none.
    QCOMPARE(fixture.artwork->asked.size(), 1);
}

} // namespace LyricTimingBenchmarkTest

QTEST_MAIN(LyricTimingBenchmarkTest::tst_LyricTimingBenchmark)
#include "tst_LyricTimingBenchmark.moc"
