#include "FeatureTestContext.h"

#include "CorvaneFeatures/Calendar/CalendarFeatureState.h"
#include "CorvaneFeatures/Media/MediaState.h"
#include "CorvaneFeatures/WidgetSnapshot/WidgetReloader.h"
#include "CorvaneFeatures/WidgetSnapshot/WidgetSnapshotPublisher.h"
#include "CorvaneModels/Calendar/CalendarContext.h"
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

namespace WidgetSnapshotPublisherTest {

namespace {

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
    QStringList &m_kinds;
};

/// The publisher over free-standing media and calendar states and a prayer schedule the test
/// sets, writing into a temporary widget folder.
struct WidgetFixture {
    QTemporaryDir root;
    QString folder = root.path() + u"/CorvaneWidget"_s;
    FeatureTestContext context;
    MediaState media;
    CalendarFeatureState calendar;
    std::optional<PrayerSchedule> prayer;
    bool uses24Hour = false;
    QStringList reloads;
    WidgetSnapshotPublisher publisher{context.context(), WidgetSnapshotSources{
        .media = media,
        .calendar = calendar,
        .nextPrayer = [this](const QDateTime &date) -> std::optional<UpcomingPrayer> {
            return prayer ? prayer->nextPrayer(date, CalendarContext::current()) : std::nullopt;
        },
        .prayerUses24Hour = [this] { return uses24Hour; },
        .makeReloader = [this] { return std::make_unique<RecordingReloader>(reloads); },
        .directory = [this] { return folder; },
    }};

    [[nodiscard]] QString artworkFile() const { return folder + u"/widget-artwork.png"_s; }
    [[nodiscard]] QString snapshotFile() const { return folder + u"/widget-snapshot.json"_s; }
    [[nodiscard]] std::optional<WidgetSnapshot> snapshot() const { return WidgetSnapshotStore::read(folder); }
    [[nodiscard]] qsizetype publications() const { return reloads.size() / 3; }
    [[nodiscard]] QImage artworkOnDisk() const { return QImage(artworkFile()); }
};

} // namespace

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
};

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

    QCOMPARE(fixture.reloads,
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
    later.position = 42;
    fixture.media.setMedia(later);
    fixture.publisher.publishWidgetSnapshot();

    QCOMPARE(fixture.publications(), 1);
    QVERIFY2(!QFileInfo::exists(fixture.snapshotFile()), "an unchanged snapshot was written again");
}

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
    fixture.media.setArtwork(QImage());
    fixture.publisher.publishWidgetSnapshot();
    QVERIFY2(!QFileInfo::exists(fixture.artworkFile()), "the previous track's cover was left");
    QVERIFY(!fixture.snapshot()->track->hasArtwork);

    fixture.media.setArtwork(cover(Qt::blue));
    fixture.publisher.publishWidgetSnapshot();
    QCOMPARE(fixture.artworkOnDisk().pixelColor(0, 0), QColor(Qt::blue));
    QVERIFY(fixture.snapshot()->track->hasArtwork);
    QCOMPARE(fixture.publisher.lastWidgetArtworkIdentity(), fixture.media.media().identity());
    QCOMPARE(fixture.publications(), 3);
}

void tst_WidgetSnapshotPublisher::twelveHourPrayerTimeRewritesTheSnapshot()
{
    WidgetFixture fixture;
    PrayerSchedule schedule;
    schedule.times = {PrayerTime{.name = u"Asr"_s, .value = u"15:42"_s,
                                 .scheduledAt = FeatureTestContext::origin().addSecs(6 * 3600)}};
    fixture.prayer = schedule;
    fixture.uses24Hour = true;
    fixture.publisher.publishWidgetSnapshot();
    QCOMPARE(fixture.snapshot()->nextPrayer->time, u"15:42"_s);

    fixture.uses24Hour = false;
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
    QCOMPARE(fixture.publications(), 1);
    QVERIFY2(!fixture.snapshot()->track->hasArtwork, "the snapshot announces a cover that is not there");

    // Once the cover can be written, the next publication writes it and then announces it.
    QVERIFY(QDir(fixture.artworkFile()).removeRecursively());
    fixture.publisher.publishWidgetSnapshot();
    QCOMPARE(fixture.publications(), 2);
    QVERIFY(fixture.snapshot()->track->hasArtwork);
    QCOMPARE(fixture.artworkOnDisk().pixelColor(0, 0), QColor(Qt::red));
}

} // namespace WidgetSnapshotPublisherTest

QTEST_MAIN(WidgetSnapshotPublisherTest::tst_WidgetSnapshotPublisher)
#include "tst_WidgetSnapshotPublisher.moc"
