/*
 * Publishes the model's media, calendar and prayer state into a temporary widget folder and checks
 * the files and the reload requests that follow. Each test sets the state, calls
 * publishWidgetSnapshot() and reads the folder back, often changing one thing and publishing
 * again. A publication with the same content as the last one is skipped, unless the artwork file
 * is missing. The snapshot's `hasArtwork` has to agree with the file on disk, so a cover that is
 * absent or could not be written must not be claimed.
 */
#include "ModelUnderTest.h"

#include "CorvaneModels/Calendar/CalendarState.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"
#include "CorvaneModels/Widget/WidgetSnapshotStore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace WidgetPublishingTest {

namespace {

// Tracks made here differ in their title alone. An empty title stands for no track, though the
// other fields stay filled.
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

// Width and height differ, so a size check notices if they are swapped. The single colour tells
// one cover from another by one pixel, and PNG keeps it exactly.
QImage cover(Qt::GlobalColor color)
{
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

/// A model publishing into a temporary widget folder.
struct WidgetFixture {
    // The order of the members matters: `folder` is built from `root`, the factory reads `folder`,
    // and `model` refers into `test`. On destruction the model goes first and the directory last.
    QTemporaryDir root;
    // A folder below the temporary one that does not exist yet, so the first publication has to
    // create it.
    QString folder = root.path() + u"/CorvaneWidget"_s;
    ModelUnderTest test{[this](FakeAppModelFactory &factory) { factory.widgetFolder = folder; }};
    AppModel &model = *test.model;

    [[nodiscard]] QString artworkFile() const { return folder + u"/widget-artwork.png"_s; }
    [[nodiscard]] QString snapshotFile() const { return folder + u"/widget-snapshot.json"_s; }
    [[nodiscard]] std::optional<WidgetSnapshot> snapshot() const { return WidgetSnapshotStore::read(folder); }
    // A publication asks for three reloads, one for each widget kind, so 3 entries make one
    // publication and 6 make two.
    [[nodiscard]] qsizetype publications() const { return test.factory->widgetReloads.size() / 3; }
    // A missing or unreadable file gives a null image, which fails the size and colour checks.
    [[nodiscard]] QImage artworkOnDisk() const { return QImage(artworkFile()); }
};

} // namespace

class tst_WidgetPublishing : public QObject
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
};

void tst_WidgetPublishing::firstPublicationWritesTheSnapshotAndReloadsEachKind()
{
    WidgetFixture fixture;
    fixture.model.media()->state()->setMedia(track(u"One"_s));
    fixture.model.media()->state()->setArtwork(cover(Qt::red));
    CalendarEvent standUp;
    standUp.title = u"Stand-up"_s;
    standUp.calendar = u"Work"_s;
    // One hour after the factory's origin, so the event is still ahead and can be the next one.
    standUp.startDate = FakeAppModelFactory::origin().addSecs(3600);
    standUp.endDate = standUp.startDate.addSecs(900);
    fixture.model.calendar()->state()->setCalendar(CalendarState{CalendarState::Event{standUp}});

    fixture.model.publishWidgetSnapshot();

    // The list is compared whole, so the order of the kinds and the absence of a repeated reload
    // count too.
    QCOMPARE(fixture.test.factory->widgetReloads,
             (QStringList{u"NotchNowPlaying"_s, u"NotchUpNext"_s, u"NotchPrayer"_s}));
    const std::optional<WidgetSnapshot> snapshot = fixture.snapshot();
    QVERIFY(snapshot && snapshot->track && snapshot->nextEvent);
    QCOMPARE(snapshot->track->title, u"One"_s);
    QCOMPARE(snapshot->track->source, u"Spotify"_s);
    QVERIFY(snapshot->track->hasArtwork);
    QCOMPARE(snapshot->nextEvent->title, u"Stand-up"_s);
    QVERIFY(!snapshot->nextPrayer);
    QCOMPARE(fixture.artworkOnDisk().size(), QSize(40, 30));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    // Keeps only the group and other bits: a file with mode 0600 passes, one with 0644 does not.
    QCOMPARE(QFileInfo(fixture.artworkFile()).permissions() & others, QFile::Permissions());
    // The model remembers whose cover lies on disk; the later tests depend on this to tell an old
    // cover from the current one.
    QCOMPARE(fixture.model.lastWidgetArtworkIdentity(), fixture.model.media()->state()->media().identity());
}

void tst_WidgetPublishing::unchangedContentWritesNothing()
{
    WidgetFixture fixture;
    fixture.model.media()->state()->setMedia(track(u"One"_s));
    fixture.model.media()->state()->setArtwork(cover(Qt::red));
    fixture.model.publishWidgetSnapshot();
    // Gone from disk, so a second write would show.
    QFile::remove(fixture.snapshotFile());

    // Playback moving on is not in the snapshot.
    MediaSnapshot later = fixture.model.media()->state()->media();
    // Only the position changes, so the encoded snapshot stays the same.
    later.position = 42;
    fixture.model.media()->state()->setMedia(later);
    fixture.model.publishWidgetSnapshot();

    // The comparison is with what was last published, not with the file: a snapshot deleted from
    // disk is not noticed. For the artwork it is different, as the next test shows.
    QCOMPARE(fixture.publications(), 1);
    QVERIFY2(!QFileInfo::exists(fixture.snapshotFile()), "an unchanged snapshot was written again");
}

void tst_WidgetPublishing::deletedArtworkIsWrittenAgain()
{
    WidgetFixture fixture;
    fixture.model.media()->state()->setMedia(track(u"One"_s));
    fixture.model.media()->state()->setArtwork(cover(Qt::red));
    fixture.model.publishWidgetSnapshot();
    QVERIFY(QFile::remove(fixture.artworkFile()));

    // Nothing in the state has changed. The missing file alone causes a full publication, with its
    // reloads.
    fixture.model.publishWidgetSnapshot();

    QCOMPARE(fixture.publications(), 2);
    QCOMPARE(fixture.artworkOnDisk().pixelColor(0, 0), QColor(Qt::red));
}

void tst_WidgetPublishing::trackGoneRemovesTheArtwork()
{
    WidgetFixture fixture;
    fixture.model.media()->state()->setMedia(track(u"One"_s));
    fixture.model.media()->state()->setArtwork(cover(Qt::red));
    fixture.model.publishWidgetSnapshot();

    // The artwork in the state is not cleared by the test, yet the file must go, since no track is
    // left that it could belong to.
    MediaSnapshot untitled = track(QString());
    fixture.model.media()->state()->setMedia(untitled);
    fixture.model.publishWidgetSnapshot();

    QCOMPARE(fixture.publications(), 2);
    const std::optional<WidgetSnapshot> snapshot = fixture.snapshot();
    QVERIFY(snapshot);
    QVERIFY(!snapshot->track);
    QVERIFY(!QFileInfo::exists(fixture.artworkFile()));
    QCOMPARE(fixture.model.lastWidgetArtworkIdentity(), QString());
}

void tst_WidgetPublishing::anotherTracksCoverIsRemovedThenReplaced()
{
    WidgetFixture fixture;
    fixture.model.media()->state()->setMedia(track(u"One"_s));
    fixture.model.media()->state()->setArtwork(cover(Qt::red));
    fixture.model.publishWidgetSnapshot();

    // The next track plays before its cover has loaded.
    fixture.model.media()->state()->setMedia(track(u"Two"_s));
    // A null image stands for a cover that has not loaded.
    fixture.model.media()->state()->setArtwork(QImage());
    fixture.model.publishWidgetSnapshot();
    QVERIFY2(!QFileInfo::exists(fixture.artworkFile()), "the previous track's cover was left");
    QVERIFY(!fixture.snapshot()->track->hasArtwork);

    fixture.model.media()->state()->setArtwork(cover(Qt::blue));
    // The track is the same as before. The cover's arrival turns `hasArtwork` from false to true,
    // which makes the content new and brings the third publication.
    fixture.model.publishWidgetSnapshot();
    QCOMPARE(fixture.artworkOnDisk().pixelColor(0, 0), QColor(Qt::blue));
    QVERIFY(fixture.snapshot()->track->hasArtwork);
    QCOMPARE(fixture.model.lastWidgetArtworkIdentity(), fixture.model.media()->state()->media().identity());
    QCOMPARE(fixture.publications(), 3);
}

void tst_WidgetPublishing::twelveHourPrayerTimeRewritesTheSnapshot()
{
    WidgetFixture fixture;
    PrayerSchedule schedule;
    // The time to show and the moment it falls on are separate fields. Switching the clock format
    // may change the text only: 15:42 becomes 3:42 PM (15 - 12 = 3), while the date stays as it
    // was.
    schedule.times = {PrayerTime{.name = u"Asr"_s, .value = u"15:42"_s,
                                 .scheduledAt = FakeAppModelFactory::origin().addSecs(6 * 3600)}};
    fixture.model.prayer()->state()->setPrayer(schedule);
    fixture.model.setPrayerUses24Hour(true);
    fixture.model.publishWidgetSnapshot();
    QCOMPARE(fixture.snapshot()->nextPrayer->time, u"15:42"_s);

    fixture.model.setPrayerUses24Hour(false);
    fixture.model.publishWidgetSnapshot();

    QCOMPARE(fixture.publications(), 2);
    QCOMPARE(fixture.snapshot()->nextPrayer->time, u"3:42 PM"_s);
    QCOMPARE(fixture.snapshot()->nextPrayer->date, FakeAppModelFactory::origin().addSecs(6 * 3600));
}

void tst_WidgetPublishing::failedSnapshotWriteIsRetried()
{
    WidgetFixture fixture;
    fixture.model.media()->state()->setMedia(track(u"One"_s));
    // A folder where the snapshot file belongs: the write fails.
    QVERIFY(QDir().mkpath(fixture.snapshotFile()));
    fixture.model.publishWidgetSnapshot();
    // A failed write asks for no reload and leaves no remembered payload. If the payload were
    // kept, the second call would take the unchanged content for published and skip it.
    QCOMPARE(fixture.publications(), 0);
    QVERIFY(!fixture.model.lastWidgetPayload());

    // Takes away the folder that blocked the file; the model's state stays untouched between the
    // two calls.
    QVERIFY(QDir(fixture.snapshotFile()).removeRecursively());
    fixture.model.publishWidgetSnapshot();
    QCOMPARE(fixture.publications(), 1);
    QCOMPARE(fixture.snapshot()->track->title, u"One"_s);
}

void tst_WidgetPublishing::coverThatCannotBeWrittenIsNotAnnounced()
{
    WidgetFixture fixture;
    fixture.model.media()->state()->setMedia(track(u"One"_s));
    fixture.model.media()->state()->setArtwork(cover(Qt::red));
    // A folder where the artwork belongs: the cover cannot be written.
    QVERIFY(QDir().mkpath(fixture.artworkFile()));
    fixture.model.publishWidgetSnapshot();
    // A cover that fails to be written does not hold back the rest: the snapshot is still
    // published, but without the artwork.
    QCOMPARE(fixture.publications(), 1);
    QVERIFY2(!fixture.snapshot()->track->hasArtwork, "the snapshot announces a cover that is not there");

    // Once the cover can be written, the next publication writes it and then announces it.
    QVERIFY(QDir(fixture.artworkFile()).removeRecursively());
    fixture.model.publishWidgetSnapshot();
    // The change of `hasArtwork` makes this a new publication, although the track and its cover
    // are the same.
    QCOMPARE(fixture.publications(), 2);
    QVERIFY(fixture.snapshot()->track->hasArtwork);
    QCOMPARE(fixture.artworkOnDisk().pixelColor(0, 0), QColor(Qt::red));
}

} // namespace WidgetPublishingTest

QTEST_MAIN(WidgetPublishingTest::tst_WidgetPublishing)
#include "tst_WidgetPublishing.moc"
