/*
 * Drives a LyricsFeature through its public calls and checks what ends up in LyricsState, in the
 * settings and in the count of presentationChanged signals. Each test builds its own LyricsFlow,
 * which owns the context, the lyrics service and the feature, and feeds the feature a position and
 * a media flag from its own fields. A lyrics search is a coroutine that stops in HeldLyricsService
 * until the test releases it by number, so a test decides when answers arrive and in which order.
 * Tests write the state directly to set a scene, and go through the feature for the behaviour
 * under test.
 */
#include "AsyncTestSupport.h"
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneModels/Media/MediaSnapshot.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Media/LyricsService.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace LyricsFeatureTest {

namespace {

/// Lines at 10, 20 and 30 seconds.
QList<LyricLine> threeLines()
{
    return {{0, 10, u"first"_s}, {1, 20, u"second"_s}, {2, 30, u"third"_s}};
}

// Comparisons with NaN are false, so a limit check written with < and > alone would let it
// through; the rows using it expect the old value to stay.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
// Limits alone would turn this into the upper bound; the rows using it expect no change instead.
constexpr double infinity = std::numeric_limits<double>::infinity();

/// Searches the test answers when it likes; each is recorded as (artist, title).
class HeldLyricsService final : public LyricsService
{
public:
    // One search waiting for its answer. The lines have to be in place before the event is set,
    // because the coroutine reads them as soon as it goes on.
    struct Reply {
        OneShotEvent released;
        // Stays empty unless release() fills it, so a search let go by the destructor of
        // LyricsFlow ends like one whose service was not reached.
        std::optional<QList<LyricLine>> lines;
    };

    // A QCoro task starts running when it is called, so the search is recorded and its reply is in
    // `held` before the first wait. That is why a test can look at `asked` or call release()
    // straight after loadLyrics().
    QCoro::Task<std::optional<QList<LyricLine>>> lyrics(QString artist, QString title) override
    {
        asked.append({artist, title});
        // Shared by the list and the coroutine, so the event being waited on lives as long as
        // either of them needs it.
        auto reply = std::make_shared<Reply>();
        held.append(reply);
        co_await reply->released.wait();
        co_return reply->lines;
    }

    /// Answers the search `index` with `lines`; none for a service that could not be reached.
    void release(qsizetype index, const std::optional<QList<LyricLine>> &lines)
    {
        // Searches are numbered from 0 in the order they were asked. QList::at() needs an index
        // inside the list, so only a search that has already started can be released.
        held.at(index)->lines = lines;
        held.at(index)->released.set();
        // Gives the resumed search time to hand its answer to the feature, since callers check the
        // state on their next line.
        AsyncTestSupport::settle();
    }

    // Grows in step with `held`: the same index in both lists means the same search.
    QList<std::pair<QString, QString>> asked;
    QList<std::shared_ptr<Reply>> held;
};

/// The feature on test parts: the playback position and whether a track is there are the
/// test's to set, as the player's last sample would give them.
struct LyricsFlow {
    // The feature is handed the context, the service and lambdas over the fields below, so all of
    // these are declared before it: they are built first and destroyed after it.
    FeatureTestContext context;
    HeldLyricsService service;
    double position = 0;
    bool mediaAvailable = false;
    std::unique_ptr<LyricsFeature> feature;
    // Counts over the whole life of the flow; restart() does not set it back to 0.
    int presentations = 0;

    // The lambdas made in restart() hold `this`, so a flow must stay where it was built. The
    // declared destructor and the unique_ptr member see to that: the struct can be neither copied
    // nor moved.
    LyricsFlow() { restart(); }

    ~LyricsFlow()
    {
        // Searches may still be waiting when a test ends, such as the one for "Two" in
        // lyricWhenTheServiceWasNotReached(). They are let go here, while the feature and the
        // service still exist. Replies released earlier are still in the list and are set again,
        // so set() has to allow a second call.
        for (const auto &reply : std::as_const(service.held))
            reply->released.set();
        AsyncTestSupport::settle();
    }

    /// Makes the feature anew on the same settings, as at the next launch, and reads them.
    void restart()
    {
        // The new feature is built before the assignment destroys the old one, so for a moment
        // both exist on the same settings and service.
        feature = std::make_unique<LyricsFeature>(context.context(), LyricsServices{
            .lyrics = service,
            .position = [this](const QDateTime &) { return position; },
            .mediaAvailable = [this] { return mediaAvailable; },
        });
        feature->load(SettingsReader(*context.settings));
        // Connected after load(), so a signal sent while the settings are read is not counted.
        QObject::connect(feature.get(), &LyricsFeature::presentationChanged, [this] { ++presentations; });
    }

    // Hands out a writable state even from a const flow. Writing through it goes past the feature:
    // nothing is stored and no presentation is counted.
    [[nodiscard]] LyricsState &state() const { return *feature->state(); }
    // An empty result means the key is not in the settings, which is how tests show that nothing
    // was written.
    [[nodiscard]] std::optional<QVariant> stored(const QString &key) const { return context.settings->value(key); }
};

// Only the title varies, so it is what tells one search from another in `asked`.
MediaSnapshot track(const QString &title)
{
    MediaSnapshot snapshot;
    snapshot.source = PlayerSource::spotify;
    snapshot.title = title;
    snapshot.artist = u"Artist"_s;
    snapshot.duration = 200;
    return snapshot;
}

} // namespace

// The lyrics feature on its own: which line is sung at a moment, the offset, size and opacity
// limits, the switches and what they store and tell, the lines each track's search brings, and
// that views cannot write the state.
class tst_LyricsFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the rows for a test by name: the slot ending in _data fills the table, then
    // the test runs once for each row. Renaming one of a pair without the other breaks the link.
    void lyricAt_data();
    void lyricAt();
    void lyricWhenTheServiceWasNotReached_data();
    void lyricWhenTheServiceWasNotReached();
    void progressAndSeek();
    void fontSize_data();
    void fontSize();
    void opacity_data();
    void opacity();
    void offset_data();
    void offset();
    void switches();
    void contentSwitchesAndLooks();
    void settingsReadBack();
    void linesFollowTheTrack();
    void focusToggles();
    void stateIsReadOnly();
};

// The lyric time is the position plus the offset. The current line is the last one that starts at
// or before that time, and the next is the one after it.
void tst_LyricsFeature::lyricAt_data()
{
    QTest::addColumn<QList<LyricLine>>("lines");
    QTest::addColumn<bool>("available");
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");
    // Empty when there are no lines at all; a time before the first line still gives 0.
    QTest::addColumn<std::optional<qsizetype>>("index");

    QTest::newRow("before the first line: the first, then the second")
        << threeLines() << true << 5.0 << 0.0 << u"first"_s << u"second"_s << std::optional<qsizetype>(0);
    // 29 + 1.5 = 30.5, which is past the third line's start at 30. With no line after it, the
    // closing text takes the place of the next one.
    QTest::newRow("at 29 s with +1.5 s: the third, then the end")
        << threeLines() << true << 29.0 << 1.5 << u"third"_s << u"End of synced lyrics"_s
        << std::optional<qsizetype>(2);
    QTest::newRow("a line exactly at the lyric time is sung")
        << threeLines() << true << 20.0 << 0.0 << u"second"_s << u"third"_s << std::optional<qsizetype>(1);
    // 21 - 2 = 19, still short of the second line at 20, so the first stays.
    QTest::newRow("a negative offset shows lines later")
        << threeLines() << true << 21.0 << -2.0 << u"first"_s << u"second"_s << std::optional<qsizetype>(0);
    // With an empty list the media flag picks the pair of texts; this row and the next differ only
    // in that flag.
    QTest::newRow("no lyrics while a track plays")
        << QList<LyricLine>() << true << 0.0 << 0.0 << u"No synced lyrics found"_s
        << u"Timed lyrics appear here when a match is found"_s << std::optional<qsizetype>();
    QTest::newRow("no lyrics and nothing playing")
        << QList<LyricLine>() << false << 0.0 << 0.0 << u"Start a track to see synced lyrics"_s
        << u"Waiting for media"_s << std::optional<qsizetype>();
}

void tst_LyricsFeature::lyricWhenTheServiceWasNotReached_data()
{
    // Two kinds of nothing have to be kept apart: an empty optional means no answer from the
    // service, an optional holding an empty list means an answer without lines.
    QTest::addColumn<std::optional<QList<LyricLine>>>("answer");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");

    QTest::newRow("not reached") << std::optional<QList<LyricLine>>() << u"LRCLIB could not be reached"_s
                                 << u"Lyrics are looked up again with the next track"_s;
    QTest::newRow("reached, nothing found") << std::optional<QList<LyricLine>>(QList<LyricLine>())
                                            << u"No synced lyrics found"_s
                                            << u"Timed lyrics appear here when a match is found"_s;
    // The flow's position stays at 0, before the first line at 10, so the first and second lines
    // are expected.
    QTest::newRow("reached, lines found") << std::optional<QList<LyricLine>>(threeLines()) << u"first"_s
                                          << u"second"_s;
}

void tst_LyricsFeature::lyricWhenTheServiceWasNotReached()
{
    QFETCH(std::optional<QList<LyricLine>>, answer);
    LyricsFlow flow;
    // Without a track the empty list would give the "Start a track" text, and the "nothing found"
    // row would fail.
    flow.mediaAvailable = true;
    // The result is dropped on purpose. The search cannot finish before release() below, so
    // waiting for it here would never end.
    static_cast<void>(flow.feature->loadLyrics(track(u"One"_s)));
    flow.service.release(0, answer);
    const LyricPair pair = flow.feature->lyric(flow.context.now());
    QTEST(pair.current, "current");
    QTEST(pair.next, "next");

    // The next track's search starts afresh: nothing is said to be unreachable while it runs.
    static_cast<void>(flow.feature->loadLyrics(track(u"Two"_s)));
    // This second search is never answered in the test. The text shows that starting it already
    // took back the "could not be reached" message left by the first.
    QCOMPARE(flow.feature->lyric(flow.context.now()).current, u"No synced lyrics found"_s);
}

void tst_LyricsFeature::lyricAt()
{
    QFETCH(QList<LyricLine>, lines);
    QFETCH(bool, available);
    QFETCH(double, position);
    QFETCH(double, offset);
    QFETCH(QString, current);
    QFETCH(QString, next);
    QFETCH(std::optional<qsizetype>, index);

    LyricsFlow flow;
    flow.mediaAvailable = available;
    flow.position = position;
    flow.state().setLyrics(lines);
    flow.state().setLyricsOffset(offset);
    // The flow's position lambda ignores the time it is given, so this moment does not affect the
    // position; the field set above does.
    const QDateTime at = flow.context.now();

    const LyricPair pair = flow.feature->lyric(at);
    QCOMPARE(pair.current, current);
    QCOMPARE(pair.next, next);
    QCOMPARE(flow.feature->lyricIndex(at), index);
    // The same answer as a plain int, with -1 standing for no line.
    QCOMPARE(flow.feature->lyricIndexAt(at), index ? int(*index) : -1);
}

void tst_LyricsFeature::progressAndSeek()
{
    LyricsFlow flow;
    flow.state().setLyrics(threeLines());
    flow.state().setLyricsOffset(2);
    flow.position = 13; // 15 s into the lines: halfway through the first
    const QDateTime at = flow.context.now();
    // 13 + 2 = 15, and the first line runs from 10 to the second line's start at 20: (15 - 10) /
    // (20 - 10) = 0.5.
    QCOMPARE(flow.feature->lyricProgress(at, 0), 0.5);
    // There are only three lines, so index 7 names none of them; the progress is then 0.
    QCOMPARE(flow.feature->lyricProgress(at, 7), 0.0);

    // A line is sought at its time less the offset, never before the start.
    QSignalSpy seeks(flow.feature.get(), &LyricsFeature::seekRequested);
    // The second line starts at 20 and the offset is 2, so the request is for 18. The offset is
    // taken away here because it is added when the current line is looked up.
    flow.feature->seek(threeLines().at(1));
    flow.state().setLyricsOffset(10);
    // 10 - 10 = 0, the very start of the track.
    flow.feature->seek(threeLines().at(0));
    QCOMPARE(seeks.count(), 2);
    QCOMPARE(seeks.at(0).at(0).toDouble(), 18.0);
    QCOMPARE(seeks.at(1).at(0).toDouble(), 0.0);
}

void tst_LyricsFeature::fontSize_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("shown");
    // Covers both the change signal and the stored value: the test expects the two together or
    // neither.
    QTest::addColumn<bool>("written");

    // The size starts at 28.
    QTest::newRow("12 is raised to 18") << 12.0 << 18.0 << true;
    QTest::newRow("60 is lowered to 52") << 60.0 << 52.0 << true;
    QTest::newRow("exactly 18") << 18.0 << 18.0 << true;
    QTest::newRow("30 as given") << 30.0 << 30.0 << true;
    QTest::newRow("the size already shown writes nothing") << 28.0 << 28.0 << false;
    QTest::newRow("no number changes nothing") << notANumber << 28.0 << false;
    // Refused outright, not lowered to 52 as 60 is.
    QTest::newRow("infinity changes nothing") << infinity << 28.0 << false;
}

void tst_LyricsFeature::fontSize()
{
    QFETCH(double, size);
    QFETCH(double, shown);
    QFETCH(bool, written);

    LyricsFlow flow;
    QCOMPARE(flow.state().floatingLyricsFontSize(), 28.0);
    // Created after the starting size is checked and before the update, so its count belongs to
    // that one call.
    QSignalSpy spy(&flow.state(), &LyricsState::floatingLyricsFontSizeChanged);

    flow.feature->updateFloatingLyricsFontSize(size);

    QCOMPARE(flow.state().floatingLyricsFontSize(), shown);
    QCOMPARE(spy.count(), written ? 1 : 0);
    // What is stored is the size after the limits, so 60 is saved as 52.
    QCOMPARE(flow.stored(u"floatingLyricsFontSize"_s), written ? std::optional<QVariant>(shown) : std::nullopt);
    // The window follows the property; the presentation is not told.
    QCOMPARE(flow.presentations, 0);
}

void tst_LyricsFeature::opacity_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<double>("shown");
    QTest::addColumn<bool>("written");

    // The opacity starts at 0.92.
    QTest::newRow("1.5 is lowered to 1") << 1.5 << 1.0 << true;
    QTest::newRow("-1 is raised to 0") << -1.0 << 0.0 << true;
    QTest::newRow("0.5 as given") << 0.5 << 0.5 << true;
    // This row and the next rest on the starting opacity; if that default changes, both need the
    // new value.
    QTest::newRow("the opacity shown writes nothing") << 0.92 << 0.92 << false;
    QTest::newRow("no number changes nothing") << notANumber << 0.92 << false;
}

void tst_LyricsFeature::opacity()
{
    QFETCH(double, opacity);
    QFETCH(double, shown);
    QFETCH(bool, written);

    LyricsFlow flow;
    flow.feature->updateFloatingLyricsOpacity(opacity);

    QCOMPARE(flow.state().floatingLyricsOpacity(), shown);
    QCOMPARE(flow.stored(u"floatingLyricsOpacity"_s), written ? std::optional<QVariant>(shown) : std::nullopt);
    QCOMPARE(flow.presentations, 0);
}

void tst_LyricsFeature::offset_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QList<double>>("nudges");
    QTest::addColumn<double>("offset");
    // Counts the nudges that really moved the offset; the test also takes a count above 0 to mean
    // that the offset was stored.
    QTest::addColumn<int>("presentations");

    // 9.8 + 0.5 = 10.3 is held to 10, which is one change. The second nudge is held to 10 again,
    // equals the present value and tells nothing.
    QTest::newRow("9.8 nudged by 0.5 stops at 10; a further nudge does nothing")
        << 9.8 << QList<double>{0.5, 0.5} << 10.0 << 1;
    QTest::newRow("-9.8 nudged back twice stops at -10") << -9.8 << QList<double>{-0.5, -0.5} << -10.0 << 1;
    // 0 goes to 0.5, 1 and back to 0.5: three changes, three presentations.
    QTest::newRow("two steps each way") << 0.0 << QList<double>{0.5, 0.5, -0.5} << 0.5 << 3;
    QTest::newRow("a nudge of no number changes nothing") << 1.0 << QList<double>{notANumber} << 1.0 << 0;
    QTest::newRow("a nudge of infinity changes nothing") << 1.0 << QList<double>{infinity} << 1.0 << 0;
}

void tst_LyricsFeature::offset()
{
    QFETCH(double, start);
    QFETCH(QList<double>, nudges);
    QFETCH(double, offset);
    QFETCH(int, presentations);

    LyricsFlow flow;
    // Set on the state itself, so the starting offset is neither stored nor counted and the checks
    // below see only the nudges.
    flow.state().setLyricsOffset(start);

    for (double nudge : std::as_const(nudges))
        flow.feature->nudgeLyricsOffset(nudge);

    QCOMPARE(flow.state().lyricsOffset(), offset);
    QCOMPARE(flow.presentations, presentations);
    QCOMPARE(flow.stored(u"lyricsOffset"_s), presentations > 0 ? std::optional<QVariant>(offset) : std::nullopt);

    // Unlike a nudge, this sets the offset itself rather than adding to it, but within the same
    // limits: -25 becomes -10.
    flow.feature->updateLyricsOffset(0);
    QCOMPARE(flow.state().lyricsOffset(), 0.0);
    flow.feature->updateLyricsOffset(-25);
    QCOMPARE(flow.state().lyricsOffset(), -10.0);
}

void tst_LyricsFeature::switches()
{
    // Pairs a settings key with the setter and getter that belong to it, so one loop can put every
    // switch through the same steps. A new switch of this kind needs only a row.
    struct Switch {
        const char *key;
        void (LyricsFeature::*set)(bool);
        bool (LyricsState::*read)() const;
    };
    const Switch switches[] = {
        {"floatingLyricsEnabled", &LyricsFeature::setFloatingLyricsEnabled, &LyricsState::floatingLyricsEnabled},
        {"menuBarLyricsEnabled", &LyricsFeature::setMenuBarLyricsEnabled, &LyricsState::menuBarLyricsEnabled},
        {"floatingLyricsLocked", &LyricsFeature::setFloatingLyricsLocked, &LyricsState::floatingLyricsLocked},
        {"hideFloatingLyricsWhenPaused", &LyricsFeature::setHideFloatingLyricsWhenPaused,
         &LyricsState::hideFloatingLyricsWhenPaused},
        {"floatingLyricsHideUntilHover", &LyricsFeature::setFloatingLyricsHideUntilHover,
         &LyricsState::floatingLyricsHideUntilHover},
    };

    for (const Switch &which : switches) {
        // A new flow for each switch, so the presentation count starts at 0 and no earlier switch
        // has touched the settings.
        LyricsFlow flow;
        LyricsFeature &feature = *flow.feature;
        const QString key = QString::fromLatin1(which.key);
        // Taken from the value at the start, so the table need not say which switches begin on and
        // which off.
        const bool flipped = !(flow.state().*which.read)();

        // Writing the value shown changes, stores and tells nothing.
        (feature.*which.set)(!flipped);
        // Also shows that loading the settings did not write this key. The key doubles as the
        // failure message, since the loop alone would not tell which switch failed.
        QVERIFY2(!flow.stored(key), which.key);
        QCOMPARE(flow.presentations, 0);

        (feature.*which.set)(flipped);
        QCOMPARE((flow.state().*which.read)(), flipped);
        QCOMPARE(flow.stored(key), std::optional<QVariant>(flipped));
        QCOMPARE(flow.presentations, 1);

        // Switching it the same way again: nothing more.
        (feature.*which.set)(flipped);
        QCOMPARE(flow.presentations, 1);
    }
}

void tst_LyricsFeature::contentSwitchesAndLooks()
{
    // The same kind of table as in switches(), kept apart because these setters follow another
    // rule: they never tell the presentation, and they store without comparing first.
    struct Switch {
        const char *key;
        void (LyricsFeature::*set)(bool);
        bool (LyricsState::*read)() const;
    };
    const Switch switches[] = {
        {"floatingLyricsShowsArtwork", &LyricsFeature::setFloatingLyricsShowsArtwork,
         &LyricsState::floatingLyricsShowsArtwork},
        {"floatingLyricsShowsTitle", &LyricsFeature::setFloatingLyricsShowsTitle, &LyricsState::floatingLyricsShowsTitle},
        {"floatingLyricsShowsArtist", &LyricsFeature::setFloatingLyricsShowsArtist,
         &LyricsState::floatingLyricsShowsArtist},
        {"floatingLyricsShowsOffset", &LyricsFeature::setFloatingLyricsShowsOffset,
         &LyricsState::floatingLyricsShowsOffset},
        {"floatingLyricsHighlightsCurrentLine", &LyricsFeature::setFloatingLyricsHighlightsCurrentLine,
         &LyricsState::floatingLyricsHighlightsCurrentLine},
        {"floatingLyricsShowsUpcomingLine", &LyricsFeature::setFloatingLyricsShowsUpcomingLine,
         &LyricsState::floatingLyricsShowsUpcomingLine},
        {"floatingLyricsKaraoke", &LyricsFeature::setFloatingLyricsKaraoke, &LyricsState::floatingLyricsKaraoke},
    };
    for (const Switch &which : switches) {
        LyricsFlow flow;
        const QString key = QString::fromLatin1(which.key);
        // Each is on at first and stored on every call, the value shown too.
        QVERIFY2((flow.state().*which.read)(), which.key);
        ((*flow.feature).*which.set)(true);
        QCOMPARE(flow.stored(key), std::optional<QVariant>(true));
        ((*flow.feature).*which.set)(false);
        QCOMPARE((flow.state().*which.read)(), false);
        QCOMPARE(flow.stored(key), std::optional<QVariant>(false));
        // Two calls, one of them a real change, and still no presentation; in switches() a change
        // counts as one.
        QCOMPARE(flow.presentations, 0);
    }

    LyricsFlow flow;
    QCOMPARE(flow.state().floatingLyricsFontDesign(), u"rounded"_s);
    QCOMPARE(flow.state().floatingLyricsColorChoice(), u"accent"_s);
    QCOMPARE(flow.state().floatingLyricsCustomColorHex(), u"#D6FF61"_s);
    // The texts are stored as given, unchecked.
    flow.feature->setFloatingLyricsFontDesign(u"serif"_s);
    flow.feature->setFloatingLyricsColorChoice(u"custom"_s);
    // No colour on purpose. The setter takes any text, so code that reads this value has to cope
    // with one that is not a colour.
    flow.feature->setFloatingLyricsCustomColorHex(u"not a colour"_s);
    QCOMPARE(flow.state().floatingLyricsCustomColorHex(), u"not a colour"_s);
    QCOMPARE(flow.stored(u"floatingLyricsFontDesign"_s), std::optional<QVariant>(u"serif"_s));
    QCOMPARE(flow.stored(u"floatingLyricsColorChoice"_s), std::optional<QVariant>(u"custom"_s));
    QCOMPARE(flow.stored(u"floatingLyricsCustomColorHex"_s), std::optional<QVariant>(u"not a colour"_s));
    QCOMPARE(flow.presentations, 0);
}

void tst_LyricsFeature::settingsReadBack()
{
    LyricsFlow flow;
    flow.feature->setMenuBarLyricsEnabled(true);
    flow.feature->setFloatingLyricsHideUntilHover(true);
    flow.feature->updateLyricsOffset(-1.5);
    flow.feature->updateFloatingLyricsFontSize(40);
    flow.feature->updateFloatingLyricsOpacity(0.5);
    flow.feature->setFloatingLyricsKaraoke(false);
    flow.feature->setFloatingLyricsFontDesign(u"monospaced"_s);
    // Values written by hand out of range are held to it when read; one of the wrong kind is
    // the default, and a content switch or text is written back as read.
    flow.context.settings->set(u"floatingLyricsFontSize"_s, 90.0);
    // Text where a bool belongs. It is not read as "on": the default is used, and the checks below
    // find true written back over it.
    flow.context.settings->set(u"floatingLyricsShowsArtist"_s, u"yes"_s);
    // Stands for a setting that was never saved; reading it gives "accent" and stores that.
    flow.context.settings->remove(u"floatingLyricsColorChoice"_s);

    // The three values above went into the settings past the feature, so they take effect only
    // when the new feature loads them.
    flow.restart();
    QCOMPARE(flow.state().menuBarLyricsEnabled(), true);
    QCOMPARE(flow.state().floatingLyricsHideUntilHover(), true);
    QCOMPARE(flow.state().lyricsOffset(), -1.5);
    // The stored 90 is above the upper limit, so 52 is shown.
    QCOMPARE(flow.state().floatingLyricsFontSize(), 52.0);
    QCOMPARE(flow.state().floatingLyricsOpacity(), 0.5);
    QCOMPARE(flow.state().floatingLyricsKaraoke(), false);
    QCOMPARE(flow.state().floatingLyricsFontDesign(), u"monospaced"_s);
    QCOMPARE(flow.state().floatingLyricsEnabled(), true);
    QCOMPARE(flow.state().floatingLyricsShowsArtist(), true);
    QCOMPARE(flow.stored(u"floatingLyricsShowsArtist"_s), std::optional<QVariant>(true));
    QCOMPARE(flow.stored(u"floatingLyricsColorChoice"_s), std::optional<QVariant>(u"accent"_s));
    // The switches of the window and the top-bar lyric are stored only when changed.
    QVERIFY(!flow.stored(u"floatingLyricsEnabled"_s));
}

void tst_LyricsFeature::linesFollowTheTrack()
{
    LyricsFlow flow;
    // Puts lines in place first, so that the emptying below can be seen.
    flow.state().setLyrics(threeLines());

    // A search empties the lines at once and shows its answer.
    static_cast<void>(flow.feature->loadLyrics(track(u"One"_s)));
    // Checked without letting any events run: the lines must be gone by the time loadLyrics()
    // returns, not only once the answer comes.
    QVERIFY(flow.state().lyrics().isEmpty());
    // value() gives an empty pair when nothing was asked, so a missing search fails the comparison
    // instead of stopping the program in at().
    QCOMPARE(flow.service.asked.value(0), std::pair(u"Artist"_s, u"One"_s));
    flow.service.release(0, threeLines());
    QCOMPARE(flow.state().lyrics(), threeLines());

    // An answer for a track no longer asked for is dropped, the newer one kept.
    static_cast<void>(flow.feature->loadLyrics(track(u"Two"_s)));
    static_cast<void>(flow.feature->loadLyrics(track(u"Three"_s)));
    // Differs from threeLines(), so the check below can tell which of the two answers is shown.
    const QList<LyricLine> third{{0, 1, u"three"_s}};
    // "Two" is search 1 and "Three" is search 2. The newer one is answered first, so the older
    // answer arrives last and would replace the lines if arrival order decided.
    flow.service.release(2, third);
    flow.service.release(1, threeLines());
    QCOMPARE(flow.state().lyrics(), third);

    // Cleared meanwhile (the track went away): the late answer shows nothing.
    static_cast<void>(flow.feature->loadLyrics(track(u"Four"_s)));
    // The lines are already empty from the search starting. What this call has to do is make the
    // search that is still waiting count as outdated, so that its answer is dropped.
    flow.feature->clearLyrics();
    flow.service.release(3, threeLines());
    QVERIFY(flow.state().lyrics().isEmpty());

    // A service that could not be reached is told apart from one that found nothing, until the
    // next search starts.
    static_cast<void>(flow.feature->loadLyrics(track(u"Five"_s)));
    flow.service.release(4, std::nullopt);
    QVERIFY(flow.state().lyrics().isEmpty());
    QVERIFY(flow.state().lyricsUnreachable());
    static_cast<void>(flow.feature->loadLyrics(track(u"Six"_s)));
    // The flag falls when the search starts, before any answer; the empty list released next must
    // not raise it again.
    QVERIFY(!flow.state().lyricsUnreachable());
    flow.service.release(5, QList<LyricLine>());
    QVERIFY(!flow.state().lyricsUnreachable());
}

void tst_LyricsFeature::focusToggles()
{
    LyricsFlow flow;
    // The request for a new layout goes out through the context's shared requests, not through a
    // signal of the feature, so the spy listens there.
    QSignalSpy layouts(&flow.context.requests, &FeatureRequests::layoutChangeRequested);
    flow.feature->toggleLyricsFocus();
    QVERIFY(flow.state().showsLyricsFocus());
    flow.feature->toggleLyricsFocus();
    QVERIFY(!flow.state().showsLyricsFocus());
    // One request for each toggle, on leaving the focus as well as on entering it.
    QCOMPARE(layouts.count(), 2);
}

void tst_LyricsFeature::stateIsReadOnly()
{
    LyricsFlow flow;
    // 5 lies within the limits of -10 to 10, so the 0 found afterwards cannot be the work of a
    // limit.
    ReadOnlyStateCheck::assignFromView(flow.feature->state(), "LyricsState", "state.lyricsOffset = 5");
    QCOMPARE(flow.state().lyricsOffset(), 0.0);
    QVERIFY(!flow.stored(u"lyricsOffset"_s));
}

} // namespace LyricsFeatureTest

// Outside the namespace, so the class needs its full name. The moc file is included below because
// a class with Q_OBJECT defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(LyricsFeatureTest::tst_LyricsFeature)
#include "tst_LyricsFeature.moc"
