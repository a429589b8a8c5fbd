/*
 * Drives a LyricsTimingModel through fixture-backed lyrics and media features and checks what it
 * derives from them. Tests assign values on a fixture by key, and the model, attached with
 * setLyrics() or setNowPlaying(), must show the new state right after the assignment, with no
 * event loop run in between. One table covers line choice, progress and the wait until the next
 * change; the other tests cover the track, the timelineMoved signal and out-of-range lines.
 */
#include "LyricsFeatureFixture.h"
#include "MediaFeatureFixture.h"

#include "CorvaneModels/Media/MediaSnapshot.h"
#include "CorvanePanelUI/Lyrics/LyricsTimingModel.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LyricsTimingModelTest {

/// The lyric views' timing over a real lyrics feature and media feature: the active line, its
/// progress, the texts, the next look and the track, and when the views' moment goes stale.
class tst_LyricsTimingModel : public QObject
{
    Q_OBJECT

private slots:
    void timing_data();
    void timing();
    void theTrackOfTheSnapshot();
    void linesAndTrackMoveTheTimelineAClockTickDoesNot();
    void lineOutsideTheListIsEmpty();

private:
    static QList<LyricLine> twoLines()
    {
        // The lines start four seconds apart, which gives the table round numbers: one second into
        // the first line is a progress of 0.25.
        return {{.id = 0, .time = 10, .text = u"one"_s}, {.id = 1, .time = 14, .text = u"two"_s}};
    }
    static MediaSnapshot playing()
    {
        MediaSnapshot snapshot;
        snapshot.source = PlayerSource::spotify;
        snapshot.title = u"Song"_s;
        snapshot.artist = u"Band"_s;
        snapshot.isPlaying = true;
        return snapshot;
    }
};

void tst_LyricsTimingModel::timing_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("offset");
    QTest::addColumn<bool>("showsProgress");
    QTest::addColumn<int>("activeIndex");
    QTest::addColumn<double>("progress");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("msUntilChange");

    // Nothing moves before the first line is due, so even with progress shown the wait is the
    // whole gap: 10 - 5 = 5 s, or 5000 ms.
    QTest::newRow("before the first line: the first at 0 until it is due") << 5.0 << 0.0 << true << 0 << 0.0 << u"one"_s << 5000;
    // While progress is shown the model asks for another look after 200 ms; without it the next
    // look can wait for the next line, 14 - 11 = 3 s.
    QTest::newRow("a quarter through the first line, ticking") << 11.0 << 0.0 << true << 0 << 0.25 << u"one"_s << 200;
    QTest::newRow("without progress: the second line is due") << 11.0 << 0.0 << false << 0 << 0.25 << u"one"_s << 3000;
    // The offset is added to the position: 13 + 1 = 14, exactly the second line's start, so a line
    // is active from its own time on.
    QTest::newRow("the offset moves the line") << 13.0 << 1.0 << true << 1 << 0.0 << u"two"_s << 200;
    // No line follows to end this one, yet two seconds in gives 0.5, so it is measured over four
    // seconds here. A wait of -1 means no further change is due.
    QTest::newRow("the last line without progress: nothing left") << 16.0 << 0.0 << false << 1 << 0.5 << u"two"_s << -1;
}

void tst_LyricsTimingModel::timing()
{
    QFETCH(double, position);
    QFETCH(double, offset);
    QFETCH(bool, showsProgress);
    QFETCH(int, activeIndex);
    QFETCH(double, progress);
    QFETCH(QString, current);
    QFETCH(int, msUntilChange);

    // The fixture is declared before the model and therefore destroyed after it, so the model
    // never outlives the feature it was given.
    LyricsFeatureFixture lyrics({{u"position"_s, position}, {u"mediaAvailable"_s, true}}, nullptr);
    lyrics.assign(u"lyrics"_s, QVariant::fromValue(twoLines()));
    lyrics.assign(u"lyricsOffset"_s, offset);
    LyricsTimingModel model;
    model.setLyrics(lyrics.feature());
    model.setShowsProgress(showsProgress);
    model.setNow(QDateTime::fromSecsSinceEpoch(0, Qt::UTC));

    QCOMPARE(model.lineCount(), 2);
    QCOMPARE(model.activeIndex(), activeIndex);
    // An absolute tolerance, because QCOMPARE's relative comparison of doubles is of no use where
    // a row expects 0.0.
    QVERIFY(qAbs(model.progress() - progress) < 1e-9);
    QCOMPARE(model.texts().current, current);
    QCOMPARE(model.msUntilChange(), msUntilChange);
}

void tst_LyricsTimingModel::theTrackOfTheSnapshot()
{
    MediaFeatureFixture media({}, nullptr);
    LyricsTimingModel model;
    model.setNowPlaying(media.feature());
    QVERIFY(!model.track().available);

    media.assign(u"media"_s, QVariant::fromValue(playing()));
    QVERIFY(model.track().available);
    QVERIFY(model.track().playing);
    QCOMPARE(model.track().title, u"Song"_s);
    QCOMPARE(model.track().artist, u"Band"_s);
}

void tst_LyricsTimingModel::linesAndTrackMoveTheTimelineAClockTickDoesNot()
{
    LyricsFeatureFixture lyrics({}, nullptr);
    MediaFeatureFixture media({}, nullptr);
    LyricsTimingModel model;
    model.setLyrics(lyrics.feature());
    model.setNowPlaying(media.feature());
    // The spy starts after both features are attached, so signals from attaching are not counted.
    // The counts below add up over the whole test.
    QSignalSpy moved(&model, &LyricsTimingModel::timelineMoved);

    model.setNow(QDateTime::fromSecsSinceEpoch(5, Qt::UTC));
    lyrics.assign(u"floatingLyricsKaraoke"_s, false);
    QCOMPARE(moved.count(), 0);

    lyrics.assign(u"lyrics"_s, QVariant::fromValue(twoLines()));
    QCOMPARE(moved.count(), 1);
    MediaSnapshot paused = playing();
    // The snapshot is still playing at this point: the first assignment brings in the track, the
    // second changes nothing but isPlaying, and each must signal once.
    media.assign(u"media"_s, QVariant::fromValue(paused));
    QCOMPARE(moved.count(), 2);
    paused.isPlaying = false;
    media.assign(u"media"_s, QVariant::fromValue(paused));
    QCOMPARE(moved.count(), 3);
}

void tst_LyricsTimingModel::lineOutsideTheListIsEmpty()
{
    LyricsFeatureFixture lyrics({}, nullptr);
    lyrics.assign(u"lyrics"_s, QVariant::fromValue(twoLines()));
    LyricsTimingModel model;
    model.setLyrics(lyrics.feature());
    QCOMPARE(model.line(1).text, u"two"_s);
    // Two lines make index 2 the first one past the end. Both sides give a default line, so a
    // neighbour of the first or last line can be asked for without a range check.
    QCOMPARE(model.line(2), LyricLine());
    QCOMPARE(model.line(-1), LyricLine());
}

} // namespace LyricsTimingModelTest

QTEST_MAIN(LyricsTimingModelTest::tst_LyricsTimingModel)
#include "tst_LyricsTimingModel.moc"
