/*
 * Pins down the JSON form of a widget snapshot: the exact bytes encode gives, the documents decode
 * takes or refuses, and what equality between snapshots means. A few builders supply fixed parts
 * that data rows and single tests share, so a changed value there changes the expected bytes of
 * several rows. The encoding and decoding tests also pass their result back through the opposite
 * function, which ties the two directions together. No state is kept between tests, and only the
 * test for unwritable instants calls write and so touches the file system.
 */
#include "CorvaneModels/Widget/WidgetSnapshot.h"
#include "CorvaneModels/Widget/WidgetSnapshotStore.h"
#include "TestValues.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace WidgetSnapshotTest {

namespace {

// Paused and with artwork: the two flags differ on purpose of the check, so mixing up isPlaying
// and hasArtwork shows in the expected bytes. Values are given by position, so reordering the
// fields of Track would silently change their meaning.
WidgetSnapshot::Track song()
{
    return {u"Song"_s, u"Artist"_s, u"Album"_s, u"Spotify"_s, false, true};
}

WidgetSnapshot::UpcomingEvent standUp()
{
    return {u"Stand-up"_s, u"Work"_s, utc("2024-03-05T06:30:00Z"), utc("2024-03-05T07:00:00Z")};
}

// The time is display text and is copied as it stands; only the date carries an instant. The two
// need not agree, as the Fajr row below shows with the text "5" beside 03:04:05.
WidgetSnapshot::Prayer dhuhr()
{
    return {u"Dhuhr"_s, u"12:15 PM"_s, utc("2024-03-05T12:15:00Z")};
}

WidgetSnapshot everything()
{
    return {song(), standUp(), dhuhr()};
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs before its
// namesake and fills a table, and the namesake then runs once per row, fetching the columns by
// name and type.
class tst_WidgetSnapshot : public QObject
{
    Q_OBJECT

private slots:
    void encodedBytes_data();
    void encodedBytes();
    void unwritableInstants_data();
    void unwritableInstants();
    void decoding_data();
    void decoding();
    void decodeFailuresGiveNoSnapshot_data();
    void decodeFailuresGiveNoSnapshot();
    void roundTripKeepsWholeSeconds();
    void equality();
    void encodeAndCompareBenchmark();
    void repeatedEncodingGivesTheSameBytes();
};

void tst_WidgetSnapshot::encodedBytes_data()
{
    QTest::addColumn<WidgetSnapshot>("snapshot");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("no parts is an empty object") << WidgetSnapshot{} << QByteArray("{}");
    QTest::newRow("track only")
        << WidgetSnapshot{song(), {}, {}}
        << QByteArray(R"({"track":{"album":"Album","artist":"Artist","hasArtwork":true,"isPlaying":false,)"
                      R"("source":"Spotify","title":"Song"}})");
    // Keys are expected in alphabetical order, not in field order: nextEvent, nextPrayer, track
    // outside, and date, name, time inside the prayer. An absent part leaves out its key instead
    // of writing null, as the two rows above show.
    QTest::newRow("every part, keys sorted at every level")
        << everything()
        << QByteArray(R"({"nextEvent":{"calendar":"Work","end":"2024-03-05T07:00:00Z",)"
                      R"("start":"2024-03-05T06:30:00Z","title":"Stand-up"},)"
                      R"("nextPrayer":{"date":"2024-03-05T12:15:00Z","name":"Dhuhr","time":"12:15 PM"},)"
                      R"("track":{"album":"Album","artist":"Artist","hasArtwork":true,"isPlaying":false,)"
                      R"("source":"Spotify","title":"Song"}})");

    // JSON allows a slash to stand bare or escaped, and the bytes are compared exactly, so the row
    // fixes the escaped form: A/B must come out as A\/B in every text field.
    WidgetSnapshot slashes{WidgetSnapshot::Track{u"A/B"_s, u"AC/DC"_s, u"//"_s, u"Web/Firefox"_s, true, false}, {}, {}};
    QTest::newRow("slashes escaped")
        << slashes
        << QByteArray(R"({"track":{"album":"\/\/","artist":"AC\/DC","hasArtwork":false,"isPlaying":true,)"
                      R"("source":"Web\/Firefox","title":"A\/B"}})");

    WidgetSnapshot arabic{{}, {}, WidgetSnapshot::Prayer{u"الظهر"_s, u"١٢:١٥"_s, utc("2024-03-05T12:15:00Z")}};
    QTest::newRow("Arabic script written as UTF-8")
        << arabic << (R"({"nextPrayer":{"date":"2024-03-05T12:15:00Z","name":")"_ba + u"الظهر"_s.toUtf8()
                      + R"(","time":")"_ba + u"١٢:١٥"_s.toUtf8() + R"("}})"_ba);

    WidgetSnapshot quoted{WidgetSnapshot::Track{u"Say \"hi\"\n"_s, u"back\\slash"_s, u"\U0001F3B5"_s, u""_s, false, false}, {}, {}};
    QTest::newRow("quotes, backslashes and line breaks escaped; emoji as UTF-8")
        << quoted
        << (R"({"track":{"album":")"_ba + u"\U0001F3B5"_s.toUtf8()
            + R"(","artist":"back\\slash","hasArtwork":false,"isPlaying":false,"source":"","title":"Say \"hi\"\n"}})"_ba);

    // The fraction is cut, not rounded: 06:30:00.999 stays 06:30:00. The end lies years before the
    // start and is still encoded, so the order of the two is not checked.
    WidgetSnapshot fractions{{}, WidgetSnapshot::UpcomingEvent{u"t"_s, u"c"_s, utc("2024-03-05T06:30:00.999Z"),
                                                               utc("1999-12-31T23:59:59.001Z")}, {}};
    QTest::newRow("fraction of a second dropped")
        << fractions
        << QByteArray(R"({"nextEvent":{"calendar":"c","end":"1999-12-31T23:59:59Z","start":"2024-03-05T06:30:00Z","title":"t"}})");

    // 12:00 at +05:30 is 06:30 in UTC, which is the text expected in the row below.
    const QDateTime inKolkata = QDateTime::fromString(u"2024-03-05T12:00:00+05:30"_s, Qt::ISODate);
    WidgetSnapshot zoned{{}, {}, WidgetSnapshot::Prayer{u"Asr"_s, u"15:30"_s, inKolkata}};
    QTest::newRow("instant in another zone written in UTC")
        << zoned << QByteArray(R"({"nextPrayer":{"date":"2024-03-05T06:30:00Z","name":"Asr","time":"15:30"}})");

    // Year 99 has to be padded to 0099, because the reader accepts four-digit years only.
    WidgetSnapshot early{{}, {}, WidgetSnapshot::Prayer{u"Fajr"_s, u"5"_s, utc("0099-01-02T03:04:05Z")}};
    QTest::newRow("year with four digits")
        << early << QByteArray(R"({"nextPrayer":{"date":"0099-01-02T03:04:05Z","name":"Fajr","time":"5"}})");
}

void tst_WidgetSnapshot::encodedBytes()
{
    QFETCH(WidgetSnapshot, snapshot);
    QFETCH(QByteArray, bytes);

    const std::optional<QByteArray> encoded = WidgetSnapshotStore::encode(snapshot);
    QVERIFY(encoded);
    QCOMPARE(*encoded, bytes);
    // What is written reads back (instants were whole seconds or are compared cut below).
    const std::optional<WidgetSnapshot> decoded = WidgetSnapshotStore::decode(*encoded);
    QVERIFY(decoded);
    // Bytes are compared here rather than snapshots, since the row with fractions decodes to
    // instants that differ from the ones it started with.
    QCOMPARE(WidgetSnapshotStore::encode(*decoded), encoded);
}

void tst_WidgetSnapshot::unwritableInstants_data()
{
    QTest::addColumn<QDateTime>("instant");

    QTest::newRow("invalid instant") << QDateTime();
    // Five digits are needed from here on; 9999 is the last year that fits.
    QTest::newRow("year 10000") << QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC);
    // QDate has no year 0, so year -1 comes directly before year 1 and this instant is one hour
    // short of the first writable one.
    QTest::newRow("before year 1") << QDateTime(QDate(-1, 12, 31), QTime(23, 0), Qt::UTC);
}

void tst_WidgetSnapshot::unwritableInstants()
{
    QFETCH(QDateTime, instant);

    // Such an instant cannot be written in the four-digit form; nothing is encoded rather than
    // a file the widgets could not read.
    QCOMPARE(WidgetSnapshot::instantText(instant), std::nullopt);
    QCOMPARE(WidgetSnapshotStore::encode(WidgetSnapshot{{}, {}, WidgetSnapshot::Prayer{u"a"_s, u"b"_s, instant}}),
             std::nullopt);
    // Track and event start are fine and only the end is broken, which shows that one bad instant
    // rejects the whole snapshot instead of dropping a field or a part.
    WidgetSnapshot event{song(), standUp(), {}};
    event.nextEvent->end = instant;
    QCOMPARE(WidgetSnapshotStore::encode(event), std::nullopt);
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const QString folder = QDir::tempPath() + u"/corvane-unwritten-"_s + QString::number(QCoreApplication::applicationPid());
    QCOMPARE(WidgetSnapshotStore::write(event, folder), std::nullopt);
    // The check is on the file and not on the folder, so it holds whether or not write made the
    // folder before giving up.
    QVERIFY(!QFileInfo::exists(folder + u"/widget-snapshot.json"_s));
    QDir(folder).removeRecursively();
}

void tst_WidgetSnapshot::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<WidgetSnapshot>("expected");

    QTest::newRow("empty object: a snapshot with no parts") << QByteArray("{}") << WidgetSnapshot{};
    QTest::newRow("track only")
        << QByteArray(R"({"track":{"title":"Song","artist":"Artist","album":"Album","source":"Spotify",)"
                      R"("isPlaying":false,"hasArtwork":true}})")
        << WidgetSnapshot{song(), {}, {}};
    // A null part reads like a missing one, while null for a field inside a part is an error, as
    // the failing rows further down show.
    QTest::newRow("null parts are absent")
        << QByteArray(R"({"track":null,"nextEvent":null,"nextPrayer":{"name":"Dhuhr","time":"12:15 PM",)"
                      R"("date":"2024-03-05T12:15:00Z"}})")
        << WidgetSnapshot{{}, {}, dhuhr()};
    // The nested "track":1 sits under an unknown key and is skipped with it. The same pair at the
    // top level makes the document unreadable.
    QTest::newRow("unknown members ignored at every level")
        << QByteArray(R"({"version":2,"nextEvent":{"title":"Stand-up","calendar":"Work","start":"2024-03-05T06:30:00Z",)"
                      R"("end":"2024-03-05T07:00:00Z","location":"Room 1"},"extra":{"track":1}})")
        << WidgetSnapshot{{}, standUp(), {}};
    // 14:15:00.250 at +02:00 is 12:15:00.250 in UTC, and cutting the fraction leaves 12:15:00.
    QTest::newRow("fraction and zone offset accepted, the fraction dropped as writing drops it")
        << QByteArray(R"({"nextPrayer":{"name":"Dhuhr","time":"12:15 PM","date":"2024-03-05T14:15:00.250+02:00"}})")
        << WidgetSnapshot{{}, {}, WidgetSnapshot::Prayer{u"Dhuhr"_s, u"12:15 PM"_s, utc("2024-03-05T12:15:00Z")}};
    // A negative offset is added to reach UTC: 06:30 plus 11:59 gives 18:29. Rounding the nine
    // nines would give 18:29:01, so the row also proves that the fraction is cut.
    QTest::newRow("nine digits of fraction and an offset of almost twelve hours")
        << QByteArray(R"({"nextEvent":{"title":"Stand-up","calendar":"Work","start":"2024-03-05T06:30:00.999999999-11:59",)"
                      R"("end":"2024-03-05T07:00:59.001Z"}})")
        << WidgetSnapshot{{}, WidgetSnapshot::UpcomingEvent{u"Stand-up"_s, u"Work"_s, utc("2024-03-05T18:29:00Z"),
                                                            utc("2024-03-05T07:00:59Z")}, {}};
    // 21:00 plus five hours is 02:00 on the next day, so the date has to move along with the time.
    QTest::newRow("negative offset crossing midnight")
        << QByteArray(R"({"nextPrayer":{"name":"Isha","time":"9 PM","date":"2024-03-05T21:00:00-05:00"}})")
        << WidgetSnapshot{{}, {}, WidgetSnapshot::Prayer{u"Isha"_s, u"9 PM"_s, utc("2024-03-06T02:00:00Z")}};
    // The expected texts are null strings while the decoded ones come from "". QString compares
    // the two as equal, so the row does not depend on which of them decode returns.
    QTest::newRow("escaped slash and white space between tokens")
        << QByteArray("{\n  \"track\" : {\"title\":\"AC\\/DC\",\"artist\":\"\",\"album\":\"\",\"source\":\"\","
                      "\"isPlaying\":true,\"hasArtwork\":false}\n}\n")
        << WidgetSnapshot{WidgetSnapshot::Track{u"AC/DC"_s, {}, {}, {}, true, false}, {}, {}};
}

void tst_WidgetSnapshot::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(WidgetSnapshot, expected);

    const std::optional<WidgetSnapshot> decoded = WidgetSnapshotStore::decode(bytes);
    QVERIFY(decoded);
    QCOMPARE(*decoded, expected);
    // Equality of instants ignores the zone, so the comparison above would pass for a date left at
    // its offset. The UTC form needs its own check.
    if (decoded->nextPrayer)
        QCOMPARE(decoded->nextPrayer->date.timeSpec(), Qt::UTC);
    // What was read is what a write keeps.
    const std::optional<QByteArray> written = WidgetSnapshotStore::encode(*decoded);
    QVERIFY(written);
    // Snapshots can be compared directly here, because decoding has already cut the fractions that
    // encoding would drop.
    QCOMPARE(WidgetSnapshotStore::decode(*written), decoded);
}

void tst_WidgetSnapshot::decodeFailuresGiveNoSnapshot_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The three parts are bare key and value pairs without outer braces, so that rows can join
    // them with commas into one object.
    const QByteArray track = R"("track":{"title":"t","artist":"a","album":"b","source":"s","isPlaying":true,"hasArtwork":false})";
    const QByteArray event = R"("nextEvent":{"title":"t","calendar":"c","start":"2024-03-05T06:30:00Z","end":"2024-03-05T07:00:00Z"})";
    const QByteArray prayer = R"("nextPrayer":{"name":"n","time":"t","date":"2024-03-05T12:15:00Z"})";
    // The good document, as a check that each failing row differs from it in one place only.
    QVERIFY(WidgetSnapshotStore::decode('{' + track + ',' + event + ',' + prayer + '}'));

    // Puts an intact track before the part under test. A decoder that merely skipped the bad part
    // would return a snapshot with that track, and the row would catch it.
    const auto withPart = [&](QByteArray part) { return '{' + track + ',' + part + '}'; };
    // The start is pasted in as a raw JSON token, so text must bring its own quotes while a number
    // or null goes in bare.
    const auto eventWithStart = [&](const char *start) {
        return withPart(R"("nextEvent":{"title":"t","calendar":"c","start":)"_ba + start
                        + R"(,"end":"2024-03-05T07:00:00Z"})");
    };
    const auto prayerAt = [&](const char *date) {
        return withPart(R"("nextPrayer":{"name":"n","time":"t","date":)"_ba + date + '}');
    };

    QTest::newRow("no bytes") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("widget");
    // The cut falls inside the key "album", before its closing quote, so text, track and outer
    // object are all left open.
    QTest::newRow("cut off") << QByteArray('{' + track.left(40));
    QTest::newRow("trailing text") << QByteArray("{}x");
    QTest::newRow("top level array") << QByteArray("[]");
    QTest::newRow("top level null") << QByteArray("null");
    QTest::newRow("track is a number") << QByteArray(R"({"track":1})");
    QTest::newRow("track is an array") << QByteArray(R"({"track":[]})");
    QTest::newRow("track without hasArtwork")
        << QByteArray(R"({"track":{"title":"t","artist":"a","album":"b","source":"s","isPlaying":true}})");
    QTest::newRow("isPlaying given as text")
        << QByteArray(R"({"track":{"title":"t","artist":"a","album":"b","source":"s","isPlaying":"true","hasArtwork":false}})");
    QTest::newRow("title null inside track")
        << QByteArray(R"({"track":{"title":null,"artist":"a","album":"b","source":"s","isPlaying":true,"hasArtwork":false}})");
    QTest::newRow("event without end")
        << withPart(R"("nextEvent":{"title":"t","calendar":"c","start":"2024-03-05T06:30:00Z"})");
    // A bare number is valid JSON, so this row fails on the type of the value and not on syntax.
    QTest::newRow("event start as seconds since 2001") << eventWithStart("731313000");
    QTest::newRow("event start in words") << eventWithStart(R"("tomorrow")");
    QTest::newRow("event start without zone") << eventWithStart(R"("2024-03-05T06:30:00")");
    QTest::newRow("event start date only") << eventWithStart(R"("2024-03-05")");
    QTest::newRow("event start without seconds") << eventWithStart(R"("2024-03-05T06:30Z")");
    QTest::newRow("event start month 13") << eventWithStart(R"("2024-13-05T06:30:00Z")");
    // 2024 is a leap year, but its February still ends on the 29th.
    QTest::newRow("event start 30 February") << eventWithStart(R"("2024-02-30T06:30:00Z")");
    QTest::newRow("event start hour 25") << eventWithStart(R"("2024-03-05T25:30:00Z")");
    QTest::newRow("event start with empty fraction") << eventWithStart(R"("2024-03-05T06:30:00.Z")");
    QTest::newRow("event start with offset 24 hours") << eventWithStart(R"("2024-03-05T06:30:00+24:00")");
    QTest::newRow("event start with space for T") << eventWithStart(R"("2024-03-05 06:30:00Z")");
    // The text up to and including Z is a valid instant. The row fails only if the reader insists
    // on having used up the whole text.
    QTest::newRow("event start with text after zone") << eventWithStart(R"("2024-03-05T06:30:00Zulu")");
    QTest::newRow("prayer without time") << withPart(R"("nextPrayer":{"name":"n","date":"2024-03-05T12:15:00Z"})");
    QTest::newRow("prayer date null") << prayerAt("null");
    QTest::newRow("prayer date empty") << prayerAt(R"("")");
    // A usual integer conversion takes "+024" as 24, so four characters that convert are not
    // enough; each has to be a digit.
    QTest::newRow("prayer date with signs for digits") << prayerAt(R"("+024-03-05T12:15:00Z")");
    // Instants the four-digit form cannot write once the offset is applied.
    QTest::newRow("prayer date past the year 9999 in UTC") << prayerAt(R"("9999-12-31T23:30:00-01:00")");
    // Both dates are valid as written and leave the range only in UTC: the one above becomes 00:30
    // on 1 January 10000, this one 23:30 on the day before year 1 begins.
    QTest::newRow("prayer date before the year 1 in UTC") << prayerAt(R"("0001-01-01T00:30:00+01:00")");
}

void tst_WidgetSnapshot::decodeFailuresGiveNoSnapshot()
{
    QFETCH(QByteArray, bytes);

    // Never a snapshot without the broken part: the whole document is unreadable.
    QCOMPARE(WidgetSnapshotStore::decode(bytes), std::nullopt);
}

void tst_WidgetSnapshot::roundTripKeepsWholeSeconds()
{
    WidgetSnapshot precise = everything();
    // Equality sees milliseconds and encoding does not, so 420 and 999 ms make the snapshots
    // differ while their bytes stay the same.
    precise.nextEvent->start = precise.nextEvent->start.addMSecs(420);
    precise.nextPrayer->date = precise.nextPrayer->date.addMSecs(999);
    WidgetSnapshot coarse = everything();

    // Equal down to whole seconds: equal bytes, so the writer skips an unchanged snapshot.
    QVERIFY(precise != coarse);
    QCOMPARE(WidgetSnapshotStore::encode(precise), WidgetSnapshotStore::encode(coarse));

    // The inner result is dereferenced unchecked, which relies on everything() holding only
    // instants that can be written.
    const std::optional<WidgetSnapshot> back = WidgetSnapshotStore::decode(*WidgetSnapshotStore::encode(precise));
    QVERIFY(back);
    QCOMPARE(*back, coarse);
}

void tst_WidgetSnapshot::equality()
{
    const QDateTime inUtc = utc("2024-03-05T06:30:00Z");
    // 08:30 at +02:00 is 06:30 in UTC, the same moment as above.
    const QDateTime sameMomentElsewhere = QDateTime::fromString(u"2024-03-05T08:30:00+02:00"_s, Qt::ISODate);
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
    // bare commas in the initializers would split into further macro arguments.
    QCOMPARE((WidgetSnapshot::Prayer{u"a"_s, u"b"_s, inUtc}), (WidgetSnapshot::Prayer{u"a"_s, u"b"_s, sameMomentElsewhere}));

    QCOMPARE(WidgetSnapshot{}, WidgetSnapshot{});
    QVERIFY((WidgetSnapshot{song(), {}, {}}) != WidgetSnapshot{});
    WidgetSnapshot paused = everything();
    paused.track->isPlaying = !paused.track->isPlaying;
    QVERIFY(paused != everything());
}

void tst_WidgetSnapshot::encodeAndCompareBenchmark()
{
    // What the application does on every media refresh: encode and compare with the last bytes.
    const WidgetSnapshot snapshot = everything();
    const QByteArray last = *WidgetSnapshotStore::encode(snapshot);
    bool unchanged = false;
    // The body may run many times, so it only records its outcome; the check waits until the
    // measurement is over and adds nothing to it.
    QBENCHMARK {
        const std::optional<QByteArray> bytes = WidgetSnapshotStore::encode(snapshot);
        unchanged = bytes && *bytes == last;
    }
    QVERIFY(unchanged);
}

void tst_WidgetSnapshot::repeatedEncodingGivesTheSameBytes()
{
    // The refresh skips the write when the bytes equal the last ones: that only works when
    // one snapshot always encodes to the same bytes. How long it takes is the benchmark's.
    const WidgetSnapshot snapshot = everything();
    const QByteArray last = *WidgetSnapshotStore::encode(snapshot);
    constexpr int rounds = 200;
    int equal = 0;
    // Comparing the optional directly also covers failure, since an empty one never equals a byte
    // array and so is not counted.
    for (int i = 0; i < rounds; ++i)
        equal += WidgetSnapshotStore::encode(snapshot) == last ? 1 : 0;
    QCOMPARE(equal, rounds);
}

} // namespace WidgetSnapshotTest

QTEST_GUILESS_MAIN(WidgetSnapshotTest::tst_WidgetSnapshot)

#include "tst_WidgetSnapshot.moc"
