/*
 * Publishing turns media, calendar and prayer state into a JSON snapshot and a PNG cover in a
 * folder, then tells three widget kinds to reload; the tests here check both results. Each test
 * builds its own fixture, sets its states, publishes, and reads back the files and the recorded
 * reloads. A publication starts in one of three ways: a direct call, which runs at once; a state
 * change, which queues one for the event loop; or the context's clock reaching the moment a shown
 * prayer or event passes. Tests of the queued way must let the event loop run before they count.
 */
#include "FeatureTestContext.h"

#include "CorvaneFeatures/Calendar/CalendarFeatureState.h"
#include "CorvaneFeatures/Media/MediaState.h"
#include "CorvaneFeatures/Prayer/PrayerState.h"
#include "CorvaneServices/Desktop/WidgetReloader.h"
#include "CorvaneFeatures/WidgetSnapshot/WidgetSnapshotPublisher.h"
#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/Calendar/CalendarState.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"
#include "CorvaneModels/Widget/WidgetSnapshotStore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace WidgetSnapshotPublisherTest {

namespace {

// Tracks made here differ in title alone, so a test that swaps "One" for "Two" changes nothing
// else the widgets could show.
MediaSnapshot track(const QString &title)
{
    MediaSnapshot media;
    media.source = PlayerSource::spotify;
    media.title = title;
    media.artist = u"Artist"_s;
    media.album = u"Album"_s;
    media.isPlaying = true;
    media.duration = 200;
    return media;
}

// The cover is wider than tall, so a size check would notice swapped sides, and it has one colour
// throughout, so a single pixel tells which cover was written.
QImage cover(Qt::GlobalColor color)
{
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

/// Records the widget kinds told to reload.
class RecordingReloader final : public WidgetReloader
{
public:
    explicit RecordingReloader(QStringList &kinds) : m_kinds(kinds) { }
    void reloadTimelines(const QString &kind) override { m_kinds.append(kind); }

private:
    // A reference to the fixture's list: the publisher owns the reloader, yet the test can still
    // read what it recorded. The list must outlive the publisher.
    QStringList &m_kinds;
};

/// The publisher over free-standing media and calendar states and a prayer schedule the test
/// sets, writing into a temporary widget folder.
struct WidgetFixture {
    // Member order matters. The folder path is built from the root, and the publisher comes last,
    // so it is constructed after everything its sources refer to and destroyed before it. The
    // source lambdas hold the fixture's address, so a fixture must stay where it was made.
    QTemporaryDir root;
    // A subfolder that the fixture does not create: the first publication has to make it before it
    // can write.
    QString folder = root.path() + u"/CorvaneWidget"_s;
    FeatureTestContext context;
    MediaState media;
    CalendarFeatureState calendar;
    PrayerState prayer;
    QStringList reloads;
    WidgetSnapshotPublisher publisher{context.context(), WidgetSnapshotSources{
        .media = media,
        .calendar = calendar,
        .prayer = prayer,
        .nextPrayer = [this](const QDateTime &date) -> std::optional<UpcomingPrayer> {
            // Without a schedule there is no next prayer. With one, the date handed in by the
            // publisher decides which prayer is next.
            const std::optional<PrayerSchedule> &schedule = prayer.prayer();
            return schedule ? schedule->nextPrayer(date, CalendarContext::current()) : std::nullopt;
        },
        .makeReloader = [this] { return std::make_unique<RecordingReloader>(reloads); },
        .directory = [this] { return folder; },
    }};

    [[nodiscard]] QString artworkFile() const { return folder + u"/widget-artwork.png"_s; }
    [[nodiscard]] QString snapshotFile() const { return folder + u"/widget-snapshot.json"_s; }
    [[nodiscard]] std::optional<WidgetSnapshot> snapshot() const { return WidgetSnapshotStore::read(folder); }
    // One publication reloads three kinds, so six recorded reloads are two publications. The
    // division rounds down: a publication that reloaded fewer kinds would be missed here, and the
    // first test checks the full list instead.
    [[nodiscard]] qsizetype publications() const { return reloads.size() / 3; }
    [[nodiscard]] QImage artworkOnDisk() const { return QImage(artworkFile()); }
};

/// One change of what the widgets show, made on the fixture's states, and what it shows then.
struct Change {
    // The change is applied after a first publication has gone out, so it must differ from the
    // set-up in something the snapshot or the artwork holds.
    std::function<void(WidgetFixture &)> make;
    std::function<bool(const WidgetSnapshot &, const WidgetFixture &)> shown;
};

// Start and end are seconds from the origin, where the fixture's clock begins. A negative start
// gives an event already under way: -600 began ten minutes ago.
CalendarEvent calendarEvent(const QString &title, qint64 startSeconds, qint64 endSeconds)
{
    CalendarEvent made;
    made.title = title;
    made.calendar = u"Work"_s;
    made.startDate = FeatureTestContext::origin().addSecs(startSeconds);
    made.endDate = FeatureTestContext::origin().addSecs(endSeconds);
    return made;
}

PrayerSchedule schedule(const QList<std::pair<QString, qint64>> &prayers)
{
    PrayerSchedule made;
    // Every prayer gets the same display text, "12:00", wherever its moment lies. Tests using this
    // helper therefore tell prayers apart by name or date, and by time text only where the 12-hour
    // or 24-hour form is the point.
    for (const auto &[name, seconds] : prayers)
        made.times.append(PrayerTime{.name = name, .value = u"12:00"_s,
                                     .scheduledAt = FeatureTestContext::origin().addSecs(seconds)});
    return made;
}

/// Lets the publications queued by the changes made so far run.
void deliverQueued()
{
    // Posted events carry the queued publications. They are sent first, then the event loop gets
    // one pass for whatever else is ready.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

} // namespace WidgetSnapshotPublisherTest

// The macro has to stand at global scope, which is why the namespace is closed above and opened
// again below. It must also come before the first use of the type as a test data column.
Q_DECLARE_METATYPE(WidgetSnapshotPublisherTest::Change)

namespace WidgetSnapshotPublisherTest {

/// The desktop widgets' snapshot and artwork: written when what they show changed, the artwork
/// kept in step with the track, and failed writes tried again rather than announced.
class tst_WidgetSnapshotPublisher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstPublicationWritesTheSnapshotAndReloadsEachKind();
    void unchangedContentWritesNothing();
    void deletedArtworkIsWrittenAgain();
    void trackGoneRemovesTheArtwork();
    void anotherTracksCoverIsRemovedThenReplaced();
    void twelveHourPrayerTimeRewritesTheSnapshot();
    void failedSnapshotWriteIsRetried();
    void coverThatCannotBeWrittenIsNotAnnounced();
    void changesPublishWithoutAMediaRefresh_data();
    void changesPublishWithoutAMediaRefresh();
    void changesOfOneStepAreWrittenOnce();
    void coverArrivingAfterItsTrackIsWrittenWithIt();
    void shownPrayerComingPublishesTheNextOne();
    void endedEventLeavesTheSnapshot();
};

// The direct call writes and reloads before it returns, so the test reads the results without
// running the event loop.
void tst_WidgetSnapshotPublisher::firstPublicationWritesTheSnapshotAndReloadsEachKind()
{
    WidgetFixture fixture;
    fixture.media.setMedia(track(u"One"_s));
    fixture.media.setArtwork(cover(Qt::red));
    CalendarEvent standUp;
    standUp.title = u"Stand-up"_s;
    standUp.calendar = u"Work"_s;
    standUp.startDate = FeatureTestContext::origin().addSecs(3600);
    standUp.endDate = standUp.startDate.addSecs(900);
    fixture.calendar.setCalendar(CalendarState{CalendarState::Event{standUp}});

    fixture.publisher.publishWidgetSnapshot();

    // Compares the whole list, so a missing kind, a doubled one or a changed order fails.
    QCOMPARE(fixture.reloads,
             (QStringList{u"NotchNowPlaying"_s, u"NotchUpNext"_s, u"NotchPrayer"_s}));
    const std::optional<WidgetSnapshot> snapshot = fixture.snapshot();
    // Stops the test before the optionals below are dereferenced empty.
    QVERIFY(snapshot && snapshot->track && snapshot->nextEvent);
    QCOMPARE(snapshot->track->title, u"One"_s);
    QCOMPARE(snapshot->track->source, u"Spotify"_s);
    QVERIFY(snapshot->track->hasArtwork);
    QCOMPARE(snapshot->nextEvent->title, u"Stand-up"_s);
    QVERIFY(!snapshot->nextPrayer);
    QCOMPARE(fixture.artworkOnDisk().size(), QSize(40, 30));
    // All group and other bits. Masking the file's permissions with them must leave nothing, so
    // the cover is open to its owner alone.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFileInfo(fixture.artworkFile()).permissions() & others, QFile::Permissions());
    QCOMPARE(fixture.publisher.lastWidgetArtworkIdentity(), fixture.media.media().identity());
}

void tst_WidgetSnapshotPublisher::unchangedContentWritesNothing()
{
    WidgetFixture fixture;
    fixture.media.setMedia(track(u"One"_s));
    fixture.media.setArtwork(cover(Qt::red));
    fixture.publisher.publishWidgetSnapshot();
    // Gone from disk, so a second write would show.
    QFile::remove(fixture.snapshotFile());

    // Playback moving on is not in the snapshot.
    MediaSnapshot later = fixture.media.media();
    // The position is part of the media state but not of what is published, so a playing track
    // does not cause a write on each refresh.
    later.position = 42;
    fixture.media.setMedia(later);
    fixture.publisher.publishWidgetSnapshot();

    QCOMPARE(fixture.publications(), 1);
    QVERIFY2(!QFileInfo::exists(fixture.snapshotFile()), "an unchanged snapshot was written again");
}

// The states stay the same between the two publications, so the missing file alone must cause the
// second one. This differs from the snapshot file, whose removal goes unnoticed while its content
// is unchanged.
void tst_WidgetSnapshotPublisher::deletedArtworkIsWrittenAgain()
{
    WidgetFixture fixture;
    fixture.media.setMedia(track(u"One"_s));
    fixture.media.setArtwork(cover(Qt::red));
    fixture.publisher.publishWidgetSnapshot();
    QVERIFY(QFile::remove(fixture.artworkFile()));

    fixture.publisher.publishWidgetSnapshot();

    QCOMPARE(fixture.publications(), 2);
    QCOMPARE(fixture.artworkOnDisk().pixelColor(0, 0), QColor(Qt::red));
}

void tst_WidgetSnapshotPublisher::trackGoneRemovesTheArtwork()
{
    WidgetFixture fixture;
    fixture.media.setMedia(track(u"One"_s));
    fixture.media.setArtwork(cover(Qt::red));
    fixture.publisher.publishWidgetSnapshot();

    // An empty title means no track, even though artist, album and playing state are still set.
    // The red cover also stays in the media state, so the artwork file has to go because of the
    // track and not because the image went.
    MediaSnapshot untitled = track(QString());
    fixture.media.setMedia(untitled);
    fixture.publisher.publishWidgetSnapshot();

    QCOMPARE(fixture.publications(), 2);
    const std::optional<WidgetSnapshot> snapshot = fixture.snapshot();
    QVERIFY(snapshot);
    QVERIFY(!snapshot->track);
    QVERIFY(!QFileInfo::exists(fixture.artworkFile()));
    QCOMPARE(fixture.publisher.lastWidgetArtworkIdentity(), QString());
}

void tst_WidgetSnapshotPublisher::anotherTracksCoverIsRemovedThenReplaced()
{
    WidgetFixture fixture;
    fixture.media.setMedia(track(u"One"_s));
    fixture.media.setArtwork(cover(Qt::red));
    fixture.publisher.publishWidgetSnapshot();

    // The next track plays before its cover has loaded.
    fixture.media.setMedia(track(u"Two"_s));
    // A null image stands for a cover that has not loaded. Without the removal that follows, the
    // widgets would show the red cover of "One" beside the title "Two".
    fixture.media.setArtwork(QImage());
    fixture.publisher.publishWidgetSnapshot();
    QVERIFY2(!QFileInfo::exists(fixture.artworkFile()), "the previous track's cover was left");
    QVERIFY(!fixture.snapshot()->track->hasArtwork);

    fixture.media.setArtwork(cover(Qt::blue));
    fixture.publisher.publishWidgetSnapshot();
    QCOMPARE(fixture.artworkOnDisk().pixelColor(0, 0), QColor(Qt::blue));
    QVERIFY(fixture.snapshot()->track->hasArtwork);
    QCOMPARE(fixture.publisher.lastWidgetArtworkIdentity(), fixture.media.media().identity());
    // One publication for the first track, one for the second without a cover, and one for its
    // cover.
    QCOMPARE(fixture.publications(), 3);
}

void tst_WidgetSnapshotPublisher::twelveHourPrayerTimeRewritesTheSnapshot()
{
    WidgetFixture fixture;
    PrayerSchedule schedule;
    // The display text is given separately from the moment. Turning to 12-hour form rewrites
    // "15:42" as "3:42 PM" (15 - 12 = 3), while the published date stays the scheduled moment.
    schedule.times = {PrayerTime{.name = u"Asr"_s, .value = u"15:42"_s,
                                 .scheduledAt = FeatureTestContext::origin().addSecs(6 * 3600)}};
    fixture.prayer.setPrayer(schedule);
    fixture.prayer.setPrayerUses24Hour(true);
    fixture.publisher.publishWidgetSnapshot();
    QCOMPARE(fixture.snapshot()->nextPrayer->time, u"15:42"_s);

    fixture.prayer.setPrayerUses24Hour(false);
    fixture.publisher.publishWidgetSnapshot();

    QCOMPARE(fixture.publications(), 2);
    QCOMPARE(fixture.snapshot()->nextPrayer->time, u"3:42 PM"_s);
    QCOMPARE(fixture.snapshot()->nextPrayer->date, FeatureTestContext::origin().addSecs(6 * 3600));
}

void tst_WidgetSnapshotPublisher::failedSnapshotWriteIsRetried()
{
    WidgetFixture fixture;
    fixture.media.setMedia(track(u"One"_s));
    // A folder where the snapshot file belongs: the write fails.
    QVERIFY(QDir().mkpath(fixture.snapshotFile()));
    fixture.publisher.publishWidgetSnapshot();
    QCOMPARE(fixture.publications(), 0);
    // The payload is remembered once its write has succeeded. If a failed one were remembered, the
    // retry below would compare equal and write nothing.
    QVERIFY(!fixture.publisher.lastWidgetPayload());

    QVERIFY(QDir(fixture.snapshotFile()).removeRecursively());
    fixture.publisher.publishWidgetSnapshot();
    QCOMPARE(fixture.publications(), 1);
    QCOMPARE(fixture.snapshot()->track->title, u"One"_s);
}

void tst_WidgetSnapshotPublisher::coverThatCannotBeWrittenIsNotAnnounced()
{
    WidgetFixture fixture;
    fixture.media.setMedia(track(u"One"_s));
    fixture.media.setArtwork(cover(Qt::red));
    // A folder where the artwork belongs: the cover cannot be written.
    QVERIFY(QDir().mkpath(fixture.artworkFile()));
    fixture.publisher.publishWidgetSnapshot();
    // A failed cover does not hold back the snapshot: the track is still published, marked as
    // having no artwork.
    QCOMPARE(fixture.publications(), 1);
    QVERIFY2(!fixture.snapshot()->track->hasArtwork, "the snapshot announces a cover that is not there");

    // Once the cover can be written, the next publication writes it and then announces it.
    QVERIFY(QDir(fixture.artworkFile()).removeRecursively());
    fixture.publisher.publishWidgetSnapshot();
    // The track is the same, but its artwork flag turns from false to true, and that makes the
    // content new.
    QCOMPARE(fixture.publications(), 2);
    QVERIFY(fixture.snapshot()->track->hasArtwork);
    QCOMPARE(fixture.artworkOnDisk().pixelColor(0, 0), QColor(Qt::red));
}

void tst_WidgetSnapshotPublisher::changesPublishWithoutAMediaRefresh_data()
{
    // Each row pairs a change with a check of the snapshot it should lead to. The set-up shared by
    // all rows is a playing track "One" without a cover and a prayer "Dhuhr" 1800 seconds ahead,
    // and the changes build on it.
    QTest::addColumn<Change>("change");
    QTest::newRow("the cover arrives") << Change{
        [](WidgetFixture &f) { f.media.setArtwork(cover(Qt::blue)); },
        [](const WidgetSnapshot &s, const WidgetFixture &f) {
            return s.track->hasArtwork && f.artworkOnDisk().pixelColor(0, 0) == QColor(Qt::blue);
        }};
    QTest::newRow("a command pauses the track") << Change{
        [](WidgetFixture &f) {
            MediaSnapshot paused = f.media.media();
            paused.isPlaying = false;
            f.media.setMedia(paused);
        },
        [](const WidgetSnapshot &s, const WidgetFixture &) { return !s.track->isPlaying; }};
    QTest::newRow("the calendar is read again") << Change{
        [](WidgetFixture &f) { f.calendar.setCalendar(CalendarState{CalendarState::Event{calendarEvent(u"Review"_s, 60, 600)}}); },
        [](const WidgetSnapshot &s, const WidgetFixture &) { return s.nextEvent && s.nextEvent->title == u"Review"_s; }};
    // The new schedule replaces the old one whole, so "Dhuhr" at 1800 is gone and "Asr" at 3600
    // becomes the next prayer.
    QTest::newRow("the prayer times come") << Change{
        [](WidgetFixture &f) { f.prayer.setPrayer(schedule({{u"Asr"_s, 3600}})); },
        [](const WidgetSnapshot &s, const WidgetFixture &) { return s.nextPrayer && s.nextPrayer->name == u"Asr"_s; }};
    // Relies on the prayer state starting in 12-hour form; otherwise setting the flag would change
    // nothing and no second publication would come.
    QTest::newRow("prayer times turn to 24-hour form") << Change{
        [](WidgetFixture &f) { f.prayer.setPrayerUses24Hour(true); },
        [](const WidgetSnapshot &s, const WidgetFixture &) { return s.nextPrayer->time == u"12:00"_s; }};
}

void tst_WidgetSnapshotPublisher::changesPublishWithoutAMediaRefresh()
{
    QFETCH(Change, change);
    WidgetFixture fixture;
    fixture.media.setMedia(track(u"One"_s));
    fixture.prayer.setPrayer(schedule({{u"Dhuhr"_s, 1800}}));
    fixture.publisher.publishWidgetSnapshot();
    // Clears out what the set-up queued, so that the second publication can be put down to the
    // change alone.
    deliverQueued();
    QCOMPARE(fixture.publications(), 1);

    change.make(fixture);

    // No direct call here: this keeps the event loop running until the queued publication arrives
    // or the wait times out.
    QTRY_COMPARE(fixture.publications(), 2);
    QVERIFY(change.shown(*fixture.snapshot(), fixture));
}

void tst_WidgetSnapshotPublisher::changesOfOneStepAreWrittenOnce()
{
    WidgetFixture fixture;
    // Empty states still make a first publication, which gives the count its base of one.
    fixture.publisher.publishWidgetSnapshot();
    QCOMPARE(fixture.publications(), 1);

    // Four changes follow without a turn of the event loop between them, so they must share a
    // single queued publication that sees the final state of all four.
    fixture.media.setMedia(track(u"One"_s));
    fixture.media.setArtwork(cover(Qt::red));
    fixture.calendar.setCalendar(CalendarState{CalendarState::Event{calendarEvent(u"Review"_s, 60, 600)}});
    fixture.prayer.setPrayer(schedule({{u"Asr"_s, 3600}}));
    QTRY_COMPARE(fixture.publications(), 2);
    // A publication the media refresh asks for right after finds nothing new.
    fixture.publisher.publishWidgetSnapshot();
    // Gives a surplus queued publication the chance to run; without this the count below could
    // pass too early.
    deliverQueued();

    QCOMPARE(fixture.publications(), 2);
    const std::optional<WidgetSnapshot> snapshot = fixture.snapshot();
    QVERIFY(snapshot && snapshot->track && snapshot->nextEvent && snapshot->nextPrayer);
    QVERIFY(snapshot->track->hasArtwork);
}

void tst_WidgetSnapshotPublisher::coverArrivingAfterItsTrackIsWrittenWithIt()
{
    WidgetFixture fixture;
    fixture.media.setMedia(track(u"One"_s));
    fixture.media.setArtwork(cover(Qt::red));
    fixture.publisher.publishWidgetSnapshot();

    // As the media feature tells a new track: its cover is still being fetched.
    fixture.media.setArtwork(QImage());
    // The cover is cleared before the track changes, the reverse of the order in the test above.
    // Neither order may leave the old cover beside the new title.
    fixture.media.setMedia(track(u"Two"_s));
    fixture.publisher.publishWidgetSnapshot();
    deliverQueued();
    QCOMPARE(fixture.snapshot()->track->title, u"Two"_s);
    QVERIFY(!fixture.snapshot()->track->hasArtwork);
    QVERIFY2(!QFileInfo::exists(fixture.artworkFile()), "the previous track's cover stayed with the new track");

    fixture.media.setArtwork(cover(Qt::blue));

    QTRY_VERIFY(fixture.snapshot()->track->hasArtwork);
    QCOMPARE(fixture.snapshot()->track->title, u"Two"_s);
    QCOMPARE(fixture.artworkOnDisk().pixelColor(0, 0), QColor(Qt::blue));
    // The expected identity comes from a freshly built track, so it depends on the track's content
    // and not on the particular object.
    QCOMPARE(fixture.publisher.lastWidgetArtworkIdentity(), track(u"Two"_s).identity());
    QCOMPARE(fixture.publications(), 3);
}

void tst_WidgetSnapshotPublisher::shownPrayerComingPublishesTheNextOne()
{
    WidgetFixture fixture;
    fixture.prayer.setPrayer(schedule({{u"Asr"_s, 3600}, {u"Maghrib"_s, 3 * 3600}}));
    fixture.publisher.publishWidgetSnapshot();
    QCOMPARE(fixture.snapshot()->nextPrayer->name, u"Asr"_s);
    // The nearer of the two prayers, at 3600 and 10800 seconds, is the one to wait for, and a
    // single wake is pending rather than one for each prayer.
    QCOMPARE(fixture.publisher.nextPassingMoment(), std::optional(FeatureTestContext::origin().addSecs(3600)));
    QCOMPARE(fixture.context.clock.pendingWakes(), 1);

    // One second short of the prayer nothing is published. The next second reaches 3600 exactly,
    // so a prayer due right now already counts as come.
    fixture.context.clock.advance(3599);
    QCOMPARE(fixture.publications(), 1);
    fixture.context.clock.advance(1);

    // A plain compare suffices, because the publication runs while the clock is being advanced.
    QCOMPARE(fixture.publications(), 2);
    QCOMPARE(fixture.snapshot()->nextPrayer->name, u"Maghrib"_s);
    QCOMPARE(fixture.publisher.nextPassingMoment(), std::optional(FeatureTestContext::origin().addSecs(3 * 3600)));
    QCOMPARE(fixture.context.clock.pendingWakes(), 1);

    // The last one come, nothing is left to wait for.
    fixture.context.clock.advance(2 * 3600);
    QCOMPARE(fixture.publications(), 3);
    QVERIFY(!fixture.snapshot()->nextPrayer);
    QCOMPARE(fixture.context.clock.pendingWakes(), 0);
}

void tst_WidgetSnapshotPublisher::endedEventLeavesTheSnapshot()
{
    WidgetFixture fixture;
    // The prayer comes later than the event ends: the nearer moment is the event's end.
    fixture.prayer.setPrayer(schedule({{u"Isha"_s, 7200}}));
    // The event began 600 seconds ago and ends in 1800, so an event under way still counts as the
    // next one until its end.
    fixture.calendar.setCalendar(CalendarState{CalendarState::Event{calendarEvent(u"Stand-up"_s, -600, 1800)}});
    fixture.publisher.publishWidgetSnapshot();
    QCOMPARE(fixture.snapshot()->nextEvent->title, u"Stand-up"_s);
    QCOMPARE(fixture.publisher.nextPassingMoment(), std::optional(FeatureTestContext::origin().addSecs(1800)));

    // The calendar is not read again: the snapshot still drops the event as it ends.
    fixture.context.clock.advance(1800);

    QCOMPARE(fixture.publications(), 2);
    QVERIFY(!fixture.snapshot()->nextEvent);
    QCOMPARE(fixture.snapshot()->nextPrayer->name, u"Isha"_s);
    // With the event gone, the wait moves on to the prayer at 7200 seconds, again with one pending
    // wake.
    QCOMPARE(fixture.publisher.nextPassingMoment(), std::optional(FeatureTestContext::origin().addSecs(7200)));
    QCOMPARE(fixture.context.clock.pendingWakes(), 1);
}

} // namespace WidgetSnapshotPublisherTest

// The main function supplies the application object whose event loop delivers the queued
// publications.
QTEST_MAIN(WidgetSnapshotPublisherTest::tst_WidgetSnapshotPublisher)
#include "tst_WidgetSnapshotPublisher.moc"
