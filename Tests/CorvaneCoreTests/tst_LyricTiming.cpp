/*
 * Checks which lyric line is shown at a given moment, and how the lyrics' font size, offset and
 * switches are changed, limited and stored. Each case runs on a fresh media fixture that offers
 * the model, its settings store and a count of how often the presentation was told of a change.
 * The line depends on the track's position, the time since its sample and the offset together. The
 * setters share one rule: a value that changes nothing is neither stored nor announced.
 */
#include "MediaFakes.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace LyricTimingTest {

namespace {

/// Lines at 10, 20 and 30 seconds.
QList<LyricLine> threeLines()
{
    return {{0, 10, u"first"_s}, {1, 20, u"second"_s}, {2, 30, u"third"_s}};
}

// Neither this nor infinity can be brought into a range in a meaningful way, so the setters must
// ignore them and keep the value they have.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

} // namespace

class tst_LyricTiming : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lyricAt_data();
    void lyricAt();
    void fontSize_data();
    void fontSize();
    void offset_data();
    void offset();
    void switches();
};

// The line shown is the last one whose time is not after position plus offset, or the first line
// when none has been reached yet.
void tst_LyricTiming::lyricAt_data()
{
    QTest::addColumn<QList<LyricLine>>("lines");
    QTest::addColumn<MediaSnapshot>("shown");
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");
    QTest::addColumn<std::optional<qsizetype>>("index");

    const MediaSnapshot pausedAt5 = track(u"A"_s, false, 5);
    QTest::newRow("before the first line: the first, then the second")
        << threeLines() << pausedAt5 << 0.0 << u"first"_s << u"second"_s << std::optional<qsizetype>(0);
    // 29 + 1.5 gives 30.5, past the third line at 30. No line follows, so a closing text takes the
    // place of the next one.
    QTest::newRow("at 29 s with +1.5 s: the third, then the end")
        << threeLines() << track(u"A"_s, false, 29) << 1.5 << u"third"_s << u"End of synced lyrics"_s
        << std::optional<qsizetype>(2);
    QTest::newRow("a line exactly at the lyric time is sung")
        << threeLines() << track(u"A"_s, false, 20) << 0.0 << u"second"_s << u"third"_s << std::optional<qsizetype>(1);
    // 21 - 2 gives 19, which is still before the second line at 20.
    QTest::newRow("a negative offset shows lines later")
        << threeLines() << track(u"A"_s, false, 21) << -2.0 << u"first"_s << u"second"_s << std::optional<qsizetype>(0);
    // The sample says 15, but it is asked 6 s later while playing: 21 is past the second line at
    // 20.
    QTest::newRow("playing: the extrapolated position counts")
        << threeLines() << track(u"A"_s, true, 15) << 0.0 << u"second"_s << u"third"_s << std::optional<qsizetype>(1);
    // Without lines both texts are placeholders that depend on whether a track plays, and there is
    // no index at all rather than 0.
    QTest::newRow("no lyrics while a track plays")
        << QList<LyricLine>() << track(u"A"_s, true) << 0.0 << u"No synced lyrics found"_s
        << u"Timed lyrics appear here when a match is found"_s << std::optional<qsizetype>();
    QTest::newRow("no lyrics and nothing playing")
        << QList<LyricLine>() << MediaSnapshot() << 0.0 << u"Start a track to see synced lyrics"_s
        << u"Waiting for media"_s << std::optional<qsizetype>();
}

void tst_LyricTiming::lyricAt()
{
    QFETCH(QList<LyricLine>, lines);
    QFETCH(MediaSnapshot, shown);
    QFETCH(double, offset);
    QFETCH(QString, current);
    QFETCH(QString, next);
    QFETCH(std::optional<qsizetype>, index);

    MediaFixture fixture;
    AppModel &model = fixture.model();
    model.setMedia(shown);
    // Ties the sampled position to this moment, so the time passed since the sample is exactly
    // what is added to `at` below.
    model.setMediaAnchor(model.now());
    model.setLyrics(lines);
    // The qualified call takes the state's own setter, which puts the offset in place without
    // storing it or telling the presentation.
    model.AppModelState::setLyricsOffset(offset);
    // Playing media is asked 6 s after its sample.
    const QDateTime at = model.now().addSecs(shown.isPlaying ? 6 : 0);

    const LyricPair pair = model.lyric(at);
    QCOMPARE(pair.current, current);
    QCOMPARE(pair.next, next);
    QCOMPARE(model.lyricIndex(at), index);
    // QML gets the index as a 64-bit number in a variant, and an invalid variant where there is
    // none.
    QCOMPARE(model.qmlLyricIndex(at), index ? QVariant(qint64(*index)) : QVariant());
}

void tst_LyricTiming::fontSize_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("shown");
    QTest::addColumn<bool>("written");

    // The size starts at 28.
    QTest::newRow("12 is raised to 18") << 12.0 << 18.0 << true;
    QTest::newRow("60 is lowered to 52") << 60.0 << 52.0 << true;
    QTest::newRow("exactly 18") << 18.0 << 18.0 << true;
    QTest::newRow("30 as given") << 30.0 << 30.0 << true;
    QTest::newRow("the size already shown writes nothing") << 28.0 << 28.0 << false;
    QTest::newRow("no number changes nothing") << notANumber << 28.0 << false;
    // Infinity is not lowered to 52 as a large number would be; it is dropped like any value that
    // is no number.
    QTest::newRow("infinity changes nothing") << infinity << 28.0 << false;
}

void tst_LyricTiming::fontSize()
{
    QFETCH(double, size);
    QFETCH(double, shown);
    QFETCH(bool, written);

    MediaFixture fixture;
    AppModel &model = fixture.model();
    QCOMPARE(model.floatingLyricsFontSize(), 28.0);
    QSignalSpy spy(&model, &AppModel::floatingLyricsFontSizeChanged);

    model.updateFloatingLyricsFontSize(size);

    QCOMPARE(model.floatingLyricsFontSize(), shown);
    QCOMPARE(spy.count(), written ? 1 : 0);
    // What is stored is the limited size, not the one asked for: 12 is stored as 18. When nothing
    // changed, the key must be absent, not filled with the starting size.
    QCOMPARE(fixture.stored().value(u"floatingLyricsFontSize"_s),
             written ? std::optional<QVariant>(shown) : std::optional<QVariant>());
    // The window follows the property; the presentation is not told.
    QCOMPARE(fixture.presentationChanges, 0);
}

// The offset stays between -10 and 10. `presentations` counts only the nudges that really moved
// it.
void tst_LyricTiming::offset_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QList<double>>("nudges");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("presentations");

    // 9.8 + 0.5 is 10.3 and becomes 10, one change. The second nudge ends at 10 again, so it is
    // not announced.
    QTest::newRow("9.8 nudged by 0.5 stops at 10; a further nudge does nothing")
        << 9.8 << QList<double>{0.5, 0.5} << 10.0 << 1;
    QTest::newRow("-9.8 nudged back twice stops at -10") << -9.8 << QList<double>{-0.5, -0.5} << -10.0 << 1;
    // The offset goes 0.5, 1.0, 0.5: each nudge moves it, so all three are announced although two
    // cancel out.
    QTest::newRow("two steps each way") << 0.0 << QList<double>{0.5, 0.5, -0.5} << 0.5 << 3;
    QTest::newRow("a nudge of no number changes nothing") << 1.0 << QList<double>{notANumber} << 1.0 << 0;
    QTest::newRow("a nudge of infinity changes nothing") << 1.0 << QList<double>{infinity} << 1.0 << 0;
}

void tst_LyricTiming::offset()
{
    QFETCH(double, start);
    QFETCH(QList<double>, nudges);
    QFETCH(double, offset);
    QFETCH(int, presentations);

    MediaFixture fixture;
    AppModel &model = fixture.model();
    // Set through the state's setter so that the starting value leaves the store and the count
    // untouched; only the nudges may show up there.
    model.AppModelState::setLyricsOffset(start);

    for (double nudge : std::as_const(nudges))
        model.nudgeLyricsOffset(nudge);

    QCOMPARE(model.lyricsOffset(), offset);
    QCOMPARE(fixture.presentationChanges, presentations);
    QCOMPARE(fixture.stored().value(u"lyricsOffset"_s),
             presentations > 0 ? std::optional<QVariant>(offset) : std::optional<QVariant>());

    // Setting the offset outright follows the same limits as nudging: -25 ends at -10.
    model.updateLyricsOffset(0);
    QCOMPARE(model.lyricsOffset(), 0.0);
    model.updateLyricsOffset(-25);
    QCOMPARE(model.lyricsOffset(), -10.0);
}

void tst_LyricTiming::switches()
{
    // Holds a settings key with the setter and getter that belong to it, so one loop can test
    // every switch. The getters are members of the base class and can be called on the model as
    // well.
    struct Switch {
        const char *key;
        void (AppModel::*set)(bool);
        bool (AppModelState::*read)() const;
    };
    const Switch switches[] = {
        {"floatingLyricsEnabled", &AppModel::setFloatingLyricsEnabled, &AppModelState::floatingLyricsEnabled},
        {"menuBarLyricsEnabled", &AppModel::setMenuBarLyricsEnabled, &AppModelState::menuBarLyricsEnabled},
        {"floatingLyricsLocked", &AppModel::setFloatingLyricsLocked, &AppModelState::floatingLyricsLocked},
        {"hideFloatingLyricsWhenPaused", &AppModel::setHideFloatingLyricsWhenPaused,
         &AppModelState::hideFloatingLyricsWhenPaused},
    };

    for (const Switch &which : switches) {
        // A new fixture for each switch, so the store starts without the key and the count starts
        // at 0.
        MediaFixture fixture;
        AppModel &model = fixture.model();
        const QString key = QString::fromLatin1(which.key);
        // Taken from the value the model starts with, so the loop works for switches that are on
        // by default and for those that are off.
        const bool flipped = !(model.*which.read)();

        // Writing the value shown changes, stores and tells nothing.
        (model.*which.set)(!flipped);
        // The key is passed as the message because all switches run in one test function, and the
        // failure would not otherwise name the one concerned.
        QVERIFY2(!fixture.stored().contains(key), which.key);
        QCOMPARE(fixture.presentationChanges, 0);

        (model.*which.set)(flipped);
        QCOMPARE((model.*which.read)(), flipped);
        QCOMPARE(fixture.stored().value(key), std::optional<QVariant>(flipped));
        QCOMPARE(fixture.presentationChanges, 1);

        // Switching it the same way again: nothing more.
        (model.*which.set)(flipped);
        QCOMPARE(fixture.presentationChanges, 1);
    }
}

} // namespace LyricTimingTest

QTEST_MAIN(LyricTimingTest::tst_LyricTiming)
#include "tst_LyricTiming.moc"
