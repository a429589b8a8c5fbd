/*
 * Drives a WidgetHost over snapshot files in temporary folders and reads back what its widget
 * states show, mostly through Qt properties looked up by name. A test picks a new folder, fixes
 * the time with a FixedWidgetClock, builds the host on the two and calls start(). What is already
 * on disk is expected right after start(); a later change to the folder is awaited with a QTRY
 * macro, because it is noticed only once the event loop runs. After such a wait the remaining
 * states are compared at once, so one reading has to update them together.
 */
#include "Corvane/Widgets/NowPlayingWidgetState.h"
#include "Corvane/Widgets/PrayerWidgetState.h"
#include "Corvane/Widgets/UpNextWidgetState.h"
#include "Corvane/Widgets/WidgetHost.h"

#include "WidgetsTestFixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace WidgetsTestFixture;

namespace WidgetHostTest {

namespace {

// What lies at the artwork's path: no file, a real PNG, or plain text under the PNG's name.
enum class HostArtwork { None, Image, Garbage };

} // namespace

/// The program's widget states over a real snapshot folder: what they show after each change
/// the application makes, the artwork, a refused snapshot and the live countdown.
class tst_WidgetHost : public QObject
{
    Q_OBJECT

private slots:
    void followsTheApplicationsChanges();
    // Qt Test runs the slot ending in _data first, then the test once per row it added.
    void artworkOnlyWhenAnnouncedAndReadable_data();
    void artworkOnlyWhenAnnouncedAndReadable();
    void refusedSnapshotIsExplainedUntilMadePrivate();
    void countdownTicksOnlyWhileShown_data();
    void countdownTicksOnlyWhileShown();

private:
    QTemporaryDir m_root;
    int m_folder = 0;
    // Gives a path only and creates nothing: the first call returns "1/CorvaneWidget" under the
    // root, whose parent is missing too. The counter keeps tests and rows from seeing each other's
    // files.
    QString newFolder() { return m_root.filePath(QString::number(++m_folder) + u"/CorvaneWidget"_s); }
};

void tst_WidgetHost::followsTheApplicationsChanges()
{
    // The folder does not exist yet: the application has never run.
    const QString directory = newFolder();
    FixedWidgetClock clock(at("2026-03-02T08:00:00Z"));
    WidgetHost host(directory, clock);
    host.start();
    QVERIFY(!host.nowPlaying()->property("hasTrack").toBool());

    // The host started without a folder, so it has to notice the folder appearing as well as the
    // file.
    QVERIFY(putSnapshot(directory, fullSnapshot()));
    QTRY_COMPARE(host.nowPlaying()->property("title").toString(), u"Says"_s);
    QCOMPARE(host.upNext()->property("title").toString(), u"Design review"_s);
    QCOMPARE(host.prayer()->property("name").toString(), u"Dhuhr"_s);
    QCOMPARE(host.scheduled(WidgetKind::UpNext), at("2026-03-02T10:30:00Z"));

    // The edits work on the JSON text and do nothing when the spelling differs from the fixture's.
    // The new title gives the wait below something to see; the paused state is then checked
    // without waiting.
    QByteArray paused = fullSnapshot();
    paused.replace(R"("isPlaying":true)", R"("isPlaying":false)");
    paused.replace(R"("title":"Says")", R"("title":"Ambre")");
    QVERIFY(putSnapshot(directory, paused));
    QTRY_COMPARE(host.nowPlaying()->property("title").toString(), u"Ambre"_s);
    QCOMPARE(host.nowPlaying()->toggleSymbol(), u"play.fill"_s);

    // Track and event are left out, so both must clear instead of keeping their last values. With
    // no event to wait for, up next reads again 15 minutes after the fixed 08:00.
    QVERIFY(putSnapshot(directory, R"({"nextPrayer":{"date":"2026-03-02T12:15:00Z","name":"Dhuhr","time":"12:15"}})"));
    QTRY_VERIFY(!host.nowPlaying()->property("hasTrack").toBool());
    QVERIFY(!host.upNext()->property("hasEvent").toBool());
    QCOMPARE(host.scheduled(WidgetKind::UpNext), at("2026-03-02T08:15:00Z"));
    QVERIFY(host.prayer()->property("hasPrayer").toBool());

    // The prayer is the one item still shown, so its disappearance proves that the removal was
    // noticed.
    QVERIFY(QFile::remove(directory + u"/widget-snapshot.json"_s));
    QTRY_VERIFY(!host.prayer()->property("hasPrayer").toBool());
}

void tst_WidgetHost::artworkOnlyWhenAnnouncedAndReadable_data()
{
    QTest::addColumn<bool>("announced");
    QTest::addColumn<HostArtwork>("file");
    QTest::addColumn<bool>("shown");

    QTest::newRow("announced, image") << true << HostArtwork::Image << true;
    QTest::newRow("announced, no file") << true << HostArtwork::None << false;
    QTest::newRow("announced, not an image") << true << HostArtwork::Garbage << false;
    // A readable picture is not enough: the snapshot's hasArtwork decides first.
    QTest::newRow("old file of another track") << false << HostArtwork::Image << false;
}

void tst_WidgetHost::artworkOnlyWhenAnnouncedAndReadable()
{
    QFETCH(bool, announced);
    QFETCH(HostArtwork, file);
    const QString directory = newFolder();
    QByteArray bytes = fullSnapshot();
    if (announced)
        bytes.replace(R"("hasArtwork":false)", R"("hasArtwork":true)");
    QVERIFY(putSnapshot(directory, bytes));
    // The picture goes beside the snapshot. Saving an image creates no folders, so putSnapshot()
    // has to come first.
    const QString artwork = directory + u"/widget-artwork.png"_s;
    if (file == HostArtwork::Image) {
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(artwork, "PNG"));
    } else if (file == HostArtwork::Garbage) {
        QFile garbage(artwork);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a picture");
    }
    FixedWidgetClock clock(at("2026-03-02T08:00:00Z"));
    WidgetHost host(directory, clock);

    host.start();

    const QUrl shownArtwork = host.nowPlaying()->property("artwork").toUrl();
    QTEST(!shownArtwork.isEmpty(), "shown");
    if (!shownArtwork.isEmpty())
        QCOMPARE(shownArtwork.toLocalFile(), artwork);
    // The titles do not depend on the artwork.
    QCOMPARE(host.nowPlaying()->property("title").toString(), u"Says"_s);
}

void tst_WidgetHost::refusedSnapshotIsExplainedUntilMadePrivate()
{
    const QString directory = newFolder();
    QVERIFY(putSnapshot(directory, fullSnapshot()));
    const QString file = directory + u"/widget-snapshot.json"_s;
    // chmod() ignores the umask, so group and others really get read and write access. It must
    // follow putSnapshot(), which writes the file private.
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0666), 0);
    FixedWidgetClock clock(at("2026-03-02T08:00:00Z"));
    WidgetHost host(directory, clock);

    host.start();

    for (const WidgetKind kind : {WidgetKind::NowPlaying, WidgetKind::UpNext, WidgetKind::Prayer})
        QVERIFY2(host.state(kind)->problem().contains(u"other users"_s), qPrintable(host.state(kind)->problem()));
    // The content is valid JSON; its permissions alone keep it from being shown.
    QVERIFY(!host.nowPlaying()->property("hasTrack").toBool());
    QVERIFY(!host.prayer()->property("hasPrayer").toBool());
    // The remembrance widgets do not read the folder.
    QVERIFY(host.state(WidgetKind::Zikr)->problem().isEmpty());

    // The application writes its next snapshot private again.
    QVERIFY(putSnapshot(directory, fullSnapshot()));
    QTRY_VERIFY(host.nowPlaying()->problem().isEmpty());
    QVERIFY(host.nowPlaying()->property("hasTrack").toBool());
}

void tst_WidgetHost::countdownTicksOnlyWhileShown_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("nextChange");

    // The event starts at 10:30:00.
    QTest::newRow("days ahead") << at("2026-02-27T08:00:00Z") << u"in 3 days, 2 hr"_s << at("2026-02-27T08:30:00.001Z");
    QTest::newRow("one day ahead") << at("2026-03-01T10:30:00Z") << u"in 1 day"_s << at("2026-03-01T10:30:00.001Z");
    QTest::newRow("hours ahead") << at("2026-03-02T08:00:00Z") << u"in 2 hr, 30 min"_s << at("2026-03-02T08:00:00.001Z");
    // 2:29:40 is left, shown as 29 minutes until less than 2:29:00 remains, just after 08:01:00.
    QTest::newRow("hours ahead, mid minute") << at("2026-03-02T08:00:20Z") << u"in 2 hr, 29 min"_s
                                             << at("2026-03-02T08:01:00.001Z");
    QTest::newRow("one hour ahead") << at("2026-03-02T09:30:00Z") << u"in 1 hr"_s << at("2026-03-02T09:30:00.001Z");
    QTest::newRow("minutes ahead") << at("2026-03-02T10:25:30Z") << u"in 4 min"_s << at("2026-03-02T10:26:00.001Z");
    QTest::newRow("seconds ahead") << at("2026-03-02T10:29:18Z") << u"in 42 sec"_s << at("2026-03-02T10:29:18.001Z");
    // From here the count goes up, so a change falls on the full second or minute without the
    // extra millisecond.
    QTest::newRow("at the start") << at("2026-03-02T10:30:00Z") << u"now"_s << at("2026-03-02T10:30:01Z");
    QTest::newRow("started") << at("2026-03-02T10:35:10Z") << u"5 min ago"_s << at("2026-03-02T10:36:00Z");
}

void tst_WidgetHost::countdownTicksOnlyWhileShown()
{
    QFETCH(QDateTime, now);
    const QString directory = newFolder();
    QVERIFY(putSnapshot(directory, fullSnapshot()));
    FixedWidgetClock clock(now);
    WidgetHost host(directory, clock);
    host.start();
    UpNextWidgetState &upNext = *host.upNext();

    QTEST(upNext.countdown(), "text");
    // The text is available without being live, but start() alone plans no tick. This tick is
    // separate from the host's own schedule for reading the snapshot.
    QVERIFY(!upNext.scheduledUpdate().isValid());

    upNext.setLive(true);
    QTEST(upNext.scheduledUpdate(), "nextChange");

    // Leaving live mode must drop the planned tick, not just let it run out.
    upNext.setLive(false);
    QVERIFY(!upNext.scheduledUpdate().isValid());
}

} // namespace WidgetHostTest

QTEST_MAIN(WidgetHostTest::tst_WidgetHost)
#include "tst_WidgetHost.moc"
