/*
 * Checks how a playback time is mapped onto timed lyric lines: which line is active, how far
 * through it the time is, and how long to wait until the display next changes. The functions take
 * the lines and the time as arguments and keep no state here, so each row stands alone. Their
 * rules have to agree, because the wait with progress shown depends on which line is active and on
 * how long that line lasts. Every function is also tried with an empty list and with a time that
 * is not a number.
 */
#include "CorvaneModels/Markets/LyricsTimeline.h"
#include "TestValues.h"

#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

// Gives a readable text for an optional index when a comparison fails. Qt Test releases such texts
// with delete[], so both branches return a fresh qstrdup() copy and never the literal itself.
char *toString(const std::optional<qsizetype> &index)
{
    return index ? qstrdup(QByteArray::number(*index).constData()) : qstrdup("(nothing)");
}

// Follows the same ownership rule as the overload above. QByteArray::number() writes six
// significant digits by default, so two values that differ only beyond that look the same in a
// failure message.
char *toString(const std::optional<double> &seconds)
{
    return seconds ? qstrdup(QByteArray::number(*seconds).constData()) : qstrdup("(nothing)");
}

namespace LyricsTimelineTest {

namespace {

/// Lines starting at the given seconds, numbered in order.
QList<LyricLine> linesAt(std::initializer_list<double> times)
{
    QList<LyricLine> lines;
    for (double time : times)
        lines.append({qint64(lines.size()), time, u"line %1"_s.arg(lines.size())});
    return lines;
}

} // namespace

class tst_LyricsTimeline : public QObject
{
    Q_OBJECT

private slots:
    void activeIndex_data();
    void activeIndex();
    void progress_data();
    void progress();
    void secondsUntilNextLine_data();
    void secondsUntilNextLine();
    void secondsUntilChange_data();
    void secondsUntilChange();
};

void tst_LyricsTimeline::activeIndex_data()
{
    QTest::addColumn<QList<LyricLine>>("lines");
    QTest::addColumn<double>("time");
    QTest::addColumn<std::optional<qsizetype>>("expected");

    const QList<LyricLine> three = linesAt({10, 14, 20});
    const std::optional<qsizetype> nothing;

    QTest::newRow("no lines") << QList<LyricLine>() << 12.0 << nothing;
    QTest::newRow("before the first line: the first") << three << 3.0 << std::optional<qsizetype>(0);
    QTest::newRow("negative time: the first") << three << -1.0 << std::optional<qsizetype>(0);
    QTest::newRow("exactly at the first line") << three << 10.0 << std::optional<qsizetype>(0);
    QTest::newRow("between first and second") << three << 13.99 << std::optional<qsizetype>(0);
    QTest::newRow("exactly at the second line") << three << 14.0 << std::optional<qsizetype>(1);
    QTest::newRow("exactly at the last line") << three << 20.0 << std::optional<qsizetype>(2);
    QTest::newRow("long after the last line") << three << 500.0 << std::optional<qsizetype>(2);
    QTest::newRow("one line, before it") << linesAt({5}) << 1.0 << std::optional<qsizetype>(0);
    // Both lines at 10 qualify, and taking the last match gives index 1. Stopping at the first
    // match would leave the later line without any time of its own.
    QTest::newRow("two lines at one time: the later one")
        << linesAt({10, 10, 30}) << 10.0 << std::optional<qsizetype>(1);
    // Every ordering comparison with NaN is false, so no line counts as started and the result is
    // the same as before the first line.
    QTest::newRow("time not a number: the first") << three << notANumber << std::optional<qsizetype>(0);
}

void tst_LyricsTimeline::activeIndex()
{
    QFETCH(QList<LyricLine>, lines);
    QFETCH(double, time);
    QFETCH(std::optional<qsizetype>, expected);
    QCOMPARE(LyricsTimeline::activeIndex(lines, time), expected);
}

// Progress is the time since the line's start divided by the gap to the next start, held between 0
// and 1. An index outside the list gives 0 and is not an error.
void tst_LyricsTimeline::progress_data()
{
    QTest::addColumn<QList<LyricLine>>("lines");
    QTest::addColumn<double>("time");
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<double>("expected");

    const QList<LyricLine> two = linesAt({10, 14});

    // The index is cast because a row's value must have exactly the column's type. A plain 0 is an
    // int, and Qt Test would reject the row.
    QTest::newRow("halfway through the first line") << two << 12.0 << qsizetype(0) << 0.5;
    QTest::newRow("at the start of a line") << two << 10.0 << qsizetype(0) << 0.0;
    QTest::newRow("before the line starts: raised to 0") << two << 8.0 << qsizetype(0) << 0.0;
    QTest::newRow("after the next line starts: lowered to 1") << two << 15.0 << qsizetype(0) << 1.0;
    // No later line gives the last one an end, so it is taken to last 4 seconds: (15 - 14) / 4 =
    // 0.25.
    QTest::newRow("last line lasts 4 seconds") << two << 15.0 << qsizetype(1) << 0.25;
    QTest::newRow("last line, long after") << two << 30.0 << qsizetype(1) << 1.0;
    QTest::newRow("index -1") << two << 12.0 << qsizetype(-1) << 0.0;
    QTest::newRow("index equal to the length") << two << 12.0 << qsizetype(2) << 0.0;
    QTest::newRow("no lines") << QList<LyricLine>() << 12.0 << qsizetype(0) << 0.0;
    // A line with no time before the next start counts as finished, even at 5 s, before it begins.
    // The gap has to be tested first, since the division would be by zero.
    QTest::newRow("next line at the same time") << linesAt({10, 10}) << 5.0 << qsizetype(0) << 1.0;
    // Unchecked, the formula would give (9 - 10) / (8 - 10) = 0.5, a believable but wrong value. A
    // negative gap therefore counts as finished too.
    QTest::newRow("next line earlier (out of order)") << linesAt({10, 8}) << 9.0 << qsizetype(0) << 1.0;
    QTest::newRow("time not a number") << two << notANumber << qsizetype(0) << 0.0;
}

void tst_LyricsTimeline::progress()
{
    QFETCH(QList<LyricLine>, lines);
    QFETCH(double, time);
    QFETCH(qsizetype, index);
    QFETCH(double, expected);
    QCOMPARE(LyricsTimeline::progress(lines, time, index), expected);
}

void tst_LyricsTimeline::secondsUntilNextLine_data()
{
    QTest::addColumn<QList<LyricLine>>("lines");
    QTest::addColumn<double>("time");
    QTest::addColumn<std::optional<double>>("expected");

    const QList<LyricLine> three = linesAt({10, 14, 20});
    const std::optional<double> nothing;
    QTest::newRow("before the first line") << three << 4.0 << std::optional(6.0);
    QTest::newRow("inside a line: the next one's start") << three << 12.5 << std::optional(1.5);
    // Only starts strictly after the time count. At 14 the line starting there is skipped and the
    // wait is 20 - 14 = 6, so a caller that wakes exactly on a line never gets a wait of zero.
    QTest::newRow("exactly at a line: the one after") << three << 14.0 << std::optional(6.0);
    QTest::newRow("on the last line: none") << three << 21.0 << nothing;
    QTest::newRow("no lines") << QList<LyricLine>() << 3.0 << nothing;
    QTest::newRow("time not a number") << three << notANumber << nothing;
}

void tst_LyricsTimeline::secondsUntilNextLine()
{
    QFETCH(QList<LyricLine>, lines);
    QFETCH(double, time);
    QFETCH(std::optional<double>, expected);
    // Optionals compare their contents with ==, without the tolerance QCOMPARE gives to plain
    // doubles. The values used here, such as 14 - 12.5 = 1.5, are exact in binary.
    QCOMPARE(LyricsTimeline::secondsUntilNextLine(lines, time), expected);
}

// With progress shown, the display changes at every tick while the active line is running. Before
// the first line and without progress, only the next line's start matters.
void tst_LyricsTimeline::secondsUntilChange_data()
{
    QTest::addColumn<QList<LyricLine>>("lines");
    QTest::addColumn<double>("time");
    QTest::addColumn<bool>("showsProgress");
    QTest::addColumn<std::optional<double>>("expected");

    const QList<LyricLine> three = linesAt({10, 14, 20});
    // This must equal the interval passed in secondsUntilChange() below, because the expected
    // result is that interval handed back unchanged.
    const std::optional<double> tick(0.2);
    const std::optional<double> nothing;
    QTest::newRow("before the first line, progress shown: its start") << three << 4.0 << true << std::optional(6.0);
    QTest::newRow("inside a line, progress shown: the tick") << three << 12.5 << true << tick;
    QTest::newRow("inside a line, no progress: the next start") << three << 12.5 << false << std::optional(1.5);
    QTest::newRow("exactly at a line's start: the tick") << three << 14.0 << true << tick;
    // The last line starts at 20 and lasts 4 seconds, as in progress(). At 22 it is still moving,
    // while at 24.5 it is full and no line follows, so there is nothing left to wait for.
    QTest::newRow("the last line's span: the tick") << three << 22.0 << true << tick;
    QTest::newRow("after the last line's span: none") << three << 24.5 << true << nothing;
    QTest::newRow("the last line, no progress: none") << three << 21.0 << false << nothing;
    // The active line is the second one, which runs from 10 to 30. Measured by the first, whose
    // length is zero, the progress would already be complete and no tick would be due.
    QTest::newRow("two lines at one time: the tick of the later") << linesAt({10, 10, 30}) << 10.0 << true << tick;
    QTest::newRow("no lines") << QList<LyricLine>() << 3.0 << true << nothing;
    QTest::newRow("time not a number") << three << notANumber << true << nothing;
}

void tst_LyricsTimeline::secondsUntilChange()
{
    QFETCH(QList<LyricLine>, lines);
    QFETCH(double, time);
    QFETCH(bool, showsProgress);
    QFETCH(std::optional<double>, expected);

    QCOMPARE(LyricsTimeline::secondsUntilChange(lines, time, showsProgress, 0.2), expected);
}

} // namespace LyricsTimelineTest

QTEST_GUILESS_MAIN(LyricsTimelineTest::tst_LyricsTimeline)
#include "tst_LyricsTimeline.moc"
