/*
 * Lays out a snapshot folder in many states and checks what `SnapshotReading::read` reports for
 * each: the outcome, which parts are present and whether a problem is explained. The first test is
 * driven by data rows, each pairing a layout and file content with the expected report. The second
 * writes a snapshot through the store and compares what is read back, including how a date is
 * normalised. Both work below one temporary root, in folders of their own.
 */
#include "Corvane/Widgets/SnapshotReading.h"

#include "WidgetsTestFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace WidgetsTestFixture;

namespace SnapshotReadingTest {

namespace {

using Outcome = SnapshotReading::Outcome;

/// How a case lays out the folder before the read.
enum class ReadingLayout { NoFolder, EmptyFolder, File, GroupWritableFile, OthersWritableFolder, LinkedFile, Pipe };

} // namespace

/// The program's read of the snapshot folder, as the application leaves it or as something
/// else may have left it.
class tst_SnapshotReading : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatIsThere_data();
    void readsWhatIsThere();
    void readsBackWhatTheStoreWrote();

private:
    // Shared by all cases and removed together with the test object.
    QTemporaryDir m_root;
};

void tst_SnapshotReading::readsWhatIsThere_data()
{
    QTest::addColumn<ReadingLayout>("layout");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("hasTrack");
    QTest::addColumn<bool>("hasEvent");
    QTest::addColumn<bool>("hasPrayer");
    QTest::addColumn<bool>("explained");

    const QByteArray full = fullSnapshot();
    // Still valid JSON after the replacement; only one field of the track is gone.
    QByteArray noArtworkFlag = full;
    noArtworkFlag.replace(R"("hasArtwork":false,)", "");
    QByteArray badDate = full;
    badDate.replace("2026-03-02T10:30:00Z", "2 March 2026");
    // The application is gone: its last snapshot still says what was playing hours ago.
    QByteArray stale = full;
    // Moves the event and the prayer to 2020 alike, since both carry the same day.
    stale.replace("2026-03-02", "2020-01-01");

    QTest::newRow("no folder") << ReadingLayout::NoFolder << QByteArray() << Outcome::Missing << false << false << false << false;
    QTest::newRow("folder without file") << ReadingLayout::EmptyFolder << QByteArray() << Outcome::Missing << false << false << false << false;
    QTest::newRow("full") << ReadingLayout::File << full << Outcome::Read << true << true << true << false;
    // The read does not judge age: old dates still give all three parts.
    QTest::newRow("stale") << ReadingLayout::File << stale << Outcome::Read << true << true << true << false;
    // A part that is absent and a part that is null come out the same: the file is read, and the
    // part is empty.
    QTest::newRow("empty object") << ReadingLayout::File << "{}"_ba << Outcome::Read << false << false << false << false;
    QTest::newRow("null parts") << ReadingLayout::File << R"({"track":null,"nextEvent":null,"nextPrayer":null})"_ba
                                << Outcome::Read << false << false << false << false;
    // An existing file without content is not valid JSON, so it is Corrupt, while a file that is
    // not there is Missing.
    QTest::newRow("empty file") << ReadingLayout::File << QByteArray() << Outcome::Corrupt << false << false << false << false;
    QTest::newRow("cut short") << ReadingLayout::File << full.left(full.size() / 2) << Outcome::Corrupt << false << false << false << false;
    // One bad part costs the whole snapshot: the event and the prayer are complete here, yet
    // neither is returned. The bad date in the next row has the same effect.
    QTest::newRow("track without artwork flag") << ReadingLayout::File << noArtworkFlag << Outcome::Corrupt << false << false << false << false;
    QTest::newRow("date not ISO 8601") << ReadingLayout::File << badDate << Outcome::Corrupt << false << false << false << false;
    // The two Refused rows are the only ones that expect a problem text.
    QTest::newRow("file others may write") << ReadingLayout::GroupWritableFile << full << Outcome::Refused << false << false << false << true;
    QTest::newRow("folder others may write") << ReadingLayout::OthersWritableFolder << full << Outcome::Refused << false << false << false << true;
    // The link leads to a complete, valid snapshot, so this outcome comes from the link and not
    // from the content.
    QTest::newRow("link in place of the file") << ReadingLayout::LinkedFile << full << Outcome::Unreadable << false << false << false << false;
    QTest::newRow("pipe in place of the file") << ReadingLayout::Pipe << QByteArray() << Outcome::Unreadable << false << false << false << false;
}

void tst_SnapshotReading::readsWhatIsThere()
{
    QFETCH(ReadingLayout, layout);
    QFETCH(QByteArray, bytes);
    QVERIFY(m_root.isValid());
    // The row's name makes the folder unique: "cut short" works in "cut-short/CorvaneWidget" under
    // the root.
    const QString directory = m_root.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'))
                              + u"/CorvaneWidget"_s;
    // `chmod` and `mkfifo` take the path as bytes in the file system's encoding.
    const QByteArray file = QFile::encodeName(directory + u"/widget-snapshot.json"_s);
    switch (layout) {
    case ReadingLayout::NoFolder:
        break;
    case ReadingLayout::EmptyFolder:
        QVERIFY(WidgetSnapshotStore::prepareDirectory(directory));
        break;
    case ReadingLayout::File:
        QVERIFY(putSnapshot(directory, bytes));
        break;
    case ReadingLayout::GroupWritableFile:
        QVERIFY(putSnapshot(directory, bytes));
        // 0620 adds write permission for the group to the owner's read and write. It is set after
        // the write, so the content is good and only the mode can decide the outcome.
        QCOMPARE(::chmod(file.constData(), 0620), 0);
        break;
    case ReadingLayout::OthersWritableFolder:
        QVERIFY(putSnapshot(directory, bytes));
        // Here the folder's mode changes and the file keeps the one it was written with.
        QCOMPARE(::chmod(QFile::encodeName(directory).constData(), 0777), 0);
        break;
    case ReadingLayout::LinkedFile: {
        const QString elsewhere = m_root.filePath(u"elsewhere"_s);
        QVERIFY(putSnapshot(elsewhere, bytes));
        QVERIFY(WidgetSnapshotStore::prepareDirectory(directory));
        // The first argument is the existing file, the second the name of the new link.
        QVERIFY(QFile::link(elsewhere + u"/widget-snapshot.json"_s, QString::fromLocal8Bit(file)));
        break;
    }
    case ReadingLayout::Pipe:
        QVERIFY(WidgetSnapshotStore::prepareDirectory(directory));
        // Nobody writes to this pipe, so a plain blocking open for reading would wait forever. The
        // case passes only if the read returns.
        QCOMPARE(::mkfifo(file.constData(), 0600), 0);
        break;
    }

    const SnapshotReading reading = SnapshotReading::read(directory);

    QTEST(reading.outcome, "outcome");
    // A snapshot is present exactly when the outcome is Read; every other outcome leaves it empty,
    // which is why the checks below test it before looking inside.
    QCOMPARE(reading.snapshot.has_value(), reading.outcome == Outcome::Read);
    QTEST(reading.snapshot && reading.snapshot->track.has_value(), "hasTrack");
    QTEST(reading.snapshot && reading.snapshot->nextEvent.has_value(), "hasEvent");
    QTEST(reading.snapshot && reading.snapshot->nextPrayer.has_value(), "hasPrayer");
    QTEST(!reading.problem.isEmpty(), "explained");
}

void tst_SnapshotReading::readsBackWhatTheStoreWrote()
{
    const QString directory = m_root.filePath(u"written/CorvaneWidget"_s);
    WidgetSnapshot snapshot;
    // Letters outside ASCII, a slash and quotation marks have to survive being encoded as JSON and
    // decoded again.
    snapshot.track = WidgetSnapshot::Track{u"Ünïcode / \"quoted\""_s, u"Artist"_s, u"Album"_s, u"Spotify"_s, false, true};
    snapshot.nextEvent = WidgetSnapshot::UpcomingEvent{u"Stand-up"_s, u"Team"_s, at("2026-03-02T09:00:00Z"),
                                                       at("2026-03-02T09:15:00Z")};
    // Written in the writer's own zone, with a fraction of a second the file does not keep.
    snapshot.nextPrayer = WidgetSnapshot::Prayer{u"Asr"_s, u"3:41 PM"_s,
                                                 QDateTime(QDate(2026, 3, 2), QTime(17, 41, 7, 250), Qt::OffsetFromUTC, 2 * 3600)};
    QVERIFY(WidgetSnapshotStore::write(snapshot, directory));

    const SnapshotReading reading = SnapshotReading::read(directory);

    QCOMPARE(reading.outcome, Outcome::Read);
    QVERIFY(reading.snapshot);
    // The track and the event can be compared whole, since their texts, flags and full-second UTC
    // times lose nothing in the file.
    QCOMPARE(reading.snapshot->track, snapshot.track);
    QCOMPARE(reading.snapshot->nextEvent, snapshot.nextEvent);
    QVERIFY(reading.snapshot->nextPrayer);
    QCOMPARE(reading.snapshot->nextPrayer->name, u"Asr"_s);
    // 17:41:07.250 at two hours ahead of UTC is 15:41:07.250 UTC, and the file drops the quarter
    // second. The prayer would therefore not equal the one written, so its fields are checked one
    // by one.
    QCOMPARE(reading.snapshot->nextPrayer->date, at("2026-03-02T15:41:07Z"));
    // Comparing two QDateTime values compares instants, whatever their zones, so the zone needs
    // its own check.
    QCOMPARE(reading.snapshot->nextPrayer->date.timeSpec(), Qt::UTC);
}

} // namespace SnapshotReadingTest

QTEST_GUILESS_MAIN(SnapshotReadingTest::tst_SnapshotReading)
#include "tst_SnapshotReading.moc"
