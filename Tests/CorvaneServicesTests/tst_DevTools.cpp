/*
 * Feeds text to the converters for timestamps, UUIDs, JSON and Base64 and compares the exact text
 * that comes back. Refusals of timestamps and JSON are ordinary result strings, so they sit in the
 * same tables as the successes. The current time and the time zone are passed in to the timestamp
 * converter, which keeps its results independent of the machine's clock and zone.
 */
#include "CorvaneServices/Tools/DevTools.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DevToolsTest {

namespace {

const QString notATimestamp = u"Not an epoch, now, or yyyy-MM-dd HH:mm:ss"_s;
// The 999 milliseconds show that "now" is cut to whole seconds: rounding would give 1700000001
// where the table expects 1700000000.
const QDateTime fixedNow = QDateTime::fromMSecsSinceEpoch(1700000000999, QTimeZone::utc());
// A fixed offset of 3600 seconds, which needs no time zone database.
const QTimeZone oneHourEast(3600);

} // namespace

class tst_DevTools : public QObject
{
    Q_OBJECT

private slots:
    void modesAreListedWithTheirTexts()
    {
        QCOMPARE(DevTools::allModes(),
                 (QList{DevTools::Mode::timestamp, DevTools::Mode::uuid, DevTools::Mode::json, DevTools::Mode::base64}));
        QCOMPARE(toRaw(DevTools::Mode::base64), u"base64"_s);
        QCOMPARE(fromRaw<DevTools::Mode>(u"json"), DevTools::Mode::json);
        // Raw names match by exact case.
        QCOMPARE(fromRaw<DevTools::Mode>(u"JSON"), std::nullopt);
        QCOMPARE(DevTools::title(DevTools::Mode::timestamp), u"Epoch"_s);
        QCOMPARE(DevTools::placeholder(DevTools::Mode::json), u"{\"b\":2,\"a\":1} → pretty"_s);
        QCOMPARE(DevTools::placeholder(DevTools::Mode::uuid), u"Tap Generate — v4, lowercase"_s);
    }

    void timestamps_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QTimeZone>("zone");
        QTest::addColumn<QString>("expected");

        const QTimeZone utc = QTimeZone::utc();
        QTest::newRow("now in capitals with blanks") << u"  NOW \n"_s << utc << u"1700000000"_s;
        QTest::newRow("10 digits are seconds, one hour east")
            << u"1700000000"_s << oneHourEast << u"2023-11-14 22:13:20 UTC · 2023-11-14 23:13:20 local"_s;
        // Read as milliseconds, 1700000000000 / 1000 = 1700000000, so the result equals that of
        // the row above.
        QTest::newRow("13 digits are milliseconds")
            << u"1700000000000"_s << oneHourEast << u"2023-11-14 22:13:20 UTC · 2023-11-14 23:13:20 local"_s;
        // Ten digits stand before the point, so the number is still taken as seconds; the half
        // second is not shown.
        QTest::newRow("a fraction does not count towards milliseconds")
            << u"1700000000.5"_s << utc << u"2023-11-14 22:13:20 UTC · 2023-11-14 22:13:20 local"_s;
        QTest::newRow("13 digits with a fraction are milliseconds")
            << u"1700000000000.5"_s << utc << u"2023-11-14 22:13:20 UTC · 2023-11-14 22:13:20 local"_s;
        // The fraction is cut, not rounded: .9 would otherwise move the time from 14:13:20 to
        // 14:13:21.
        QTest::newRow("10 digits with a fraction keep whole seconds")
            << u"170000000.9"_s << utc << u"1975-05-22 14:13:20 UTC · 1975-05-22 14:13:20 local"_s;
        QTest::newRow("zero") << u"0"_s << utc << u"1970-01-01 00:00:00 UTC · 1970-01-01 00:00:00 local"_s;
        // The local part can fall on another day, here even in the previous year, so both parts
        // carry a full date.
        QTest::newRow("zero west of UTC")
            << u"0"_s << QTimeZone(-3600) << u"1970-01-01 00:00:00 UTC · 1969-12-31 23:00:00 local"_s;
        // 1.7e9 is 1700000000, taken as seconds.
        QTest::newRow("exponent digits count") << u"1.7e9"_s << utc
                                               << u"2023-11-14 22:13:20 UTC · 2023-11-14 22:13:20 local"_s;
        QTest::newRow("negative number") << u"-5"_s << utc << notATimestamp;
        QTest::newRow("beyond year 9999") << u"99999999999999999999"_s << utc << notATimestamp;
        // Number parsers often accept "inf" and hexadecimal, so this row and the next pin down
        // that the converter does not.
        QTest::newRow("infinity spelled out") << u"inf"_s << utc << notATimestamp;
        QTest::newRow("hexadecimal") << u"0x10"_s << utc << notATimestamp;
        QTest::newRow("wall clock in UTC") << u"2023-11-14 22:13:20"_s << utc << u"1700000000"_s;
        // The text is read as local time in the given zone: 23:13:20 less one hour is 22:13:20
        // UTC, the same instant as in the row above.
        QTest::newRow("wall clock one hour east") << u"2023-11-14 23:13:20"_s << oneHourEast << u"1700000000"_s;
        QTest::newRow("T between date and time") << u"2023-11-14T22:13:20"_s << utc << notATimestamp;
        QTest::newRow("date alone") << u"2023-11-14"_s << utc << notATimestamp;
        QTest::newRow("month 13") << u"2023-13-14 22:13:20"_s << utc << notATimestamp;
        QTest::newRow("empty") << QString() << utc << notATimestamp;
    }

    void timestamps()
    {
        QFETCH(QString, input);
        QFETCH(QTimeZone, zone);
        QFETCH(QString, expected);
        QCOMPARE(DevTools::convertTimestamp(input, fixedNow, zone), expected);
    }

    void wallClockInsideADaylightSavingGapIsRefused()
    {
        const QTimeZone berlin("Europe/Berlin");
        if (!berlin.isValid())
            QSKIP("no time zone database");
        // On that night Berlin's clocks jump from 02:00 to 03:00, so 02:30 never occurs, and it is
        // refused instead of being shifted to a nearby time.
        QCOMPARE(DevTools::convertTimestamp(u"2023-03-26 02:30:00"_s, fixedNow, berlin), notATimestamp);
        // Just past the gap the offset is two hours, so 03:30 is 01:30 UTC, which is 1679794200.
        QCOMPARE(DevTools::convertTimestamp(u"2023-03-26 03:30:00"_s, fixedNow, berlin), u"1679794200"_s);
    }

    void uuidsAreFreshLowerCaseVersion4()
    {
        // The third group must start with the version digit 4 and the fourth with 8, 9, a or b,
        // the variant bits. The anchors \A and \z leave no room for text around it, not even a
        // trailing line break.
        static const QRegularExpression form(
            u"\\A[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\z"_s);
        const QString first = DevTools::makeUUID();
        const QString second = DevTools::makeUUID();
        QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
        QVERIFY2(form.match(second).hasMatch(), qPrintable(second));
        QVERIFY(first != second);
    }

    void prettyJson_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("keys sorted at every level")
            << u"{\"b\":2,\"a\":{\"d\":true,\"c\":null}}"_s
            << u"{\n  \"a\" : {\n    \"c\" : null,\n    \"d\" : true\n  },\n  \"b\" : 2\n}"_s;
        // Order is kept in arrays, unlike keys in objects. Empty containers still print an empty
        // line between their brackets, and the slash comes out as \/.
        QTest::newRow("array of mixed values, slash escaped")
            << u" [1, 2.5, \"a/b\", false, [], {}] "_s
            << u"[\n  1,\n  2.5,\n  \"a\\/b\",\n  false,\n  [\n\n  ],\n  {\n\n  }\n]"_s;
        // Control characters stay escaped, while é and ☕ are written as themselves.
        QTest::newRow("escapes and text beyond ASCII")
            << u"{\"k\":\"line\\nquote\\\" tab\\t é ☕ \\u0001\"}"_s
            << u"{\n  \"k\" : \"line\\nquote\\\" tab\\t é ☕ \\u0001\"\n}"_s;
        // 9007199254740993 is 2^53 + 1, which a double cannot hold; passing through one would
        // print 9007199254740992.
        QTest::newRow("large integers stay exact") << u"[9007199254740993, -3]"_s
                                                   << u"[\n  9007199254740993,\n  -3\n]"_s;
        QTest::newRow("empty object") << u"{}"_s << u"{\n\n}"_s;
        // Only an object or an array is accepted at the top level, so a bare number or boolean is
        // refused though it is well-formed JSON.
        QTest::newRow("top-level number") << u"42"_s << u"Invalid JSON"_s;
        QTest::newRow("top-level boolean") << u"true"_s << u"Invalid JSON"_s;
        QTest::newRow("empty") << QString() << u"Invalid JSON"_s;
        QTest::newRow("trailing garbage") << u"{\"a\":1} x"_s << u"Invalid JSON"_s;
        QTest::newRow("unterminated") << u"{\"a\":"_s << u"Invalid JSON"_s;
    }

    void prettyJson()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(DevTools::prettyJSON(input), expected);
    }

    void base64_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        // The direction is chosen from the input: text that decodes to non-empty UTF-8 is decoded,
        // and everything else is encoded.
        QTest::newRow("Base64 of text is decoded") << u"aGVsbG8="_s << u"hello"_s;
        QTest::newRow("text is encoded") << u"hello"_s << u"aGVsbG8="_s;
        QTest::newRow("blanks around are trimmed") << u"  aGVsbG8=\n"_s << u"hello"_s;
        QTest::newRow("blank inside is encoded, not decoded") << u"aGVs bG8="_s << u"YUdWcyBiRzg9"_s;
        // "/w==" is well-formed Base64 for the single byte ff, which is not valid UTF-8, so the
        // four characters themselves are encoded.
        QTest::newRow("bytes that are not UTF-8 are encoded") << u"/w=="_s << u"L3c9PQ=="_s;
        QTest::newRow("text beyond ASCII round trip") << u"w6ljbGFpciDimJU="_s << u"éclair ☕"_s;
        QTest::newRow("text beyond ASCII encoded") << u"éclair ☕"_s << u"w6ljbGFpciDimJU="_s;
        // "test" decodes to the bytes b5 eb 2d, and UTF-8 cannot start with b5, so the word is
        // encoded.
        QTest::newRow("a word that happens to be Base64 of bytes that are not text") << u"test"_s
                                                                                      << u"dGVzdA=="_s;
        QTest::newRow("Base64 of an empty text is impossible, so '=' is encoded") << u"===="_s
                                                                                  << u"PT09PQ=="_s;
        // Trimming leaves nothing, and the result is empty, not an error text.
        QTest::newRow("empty") << u"   "_s << QString();
    }

    void base64()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(DevTools::convertBase64(input), expected);
    }

    void base64RoundTripsAnyText_data()
    {
        QTest::addColumn<QString>("text");
        // The lengths differ in padding: "a" encodes to YQ== and "ab" to YWI=. A row's text must
        // not itself be Base64 of readable text, because the first call would then decode it:
        // "aGVsbG8=" would turn into "hello".
        QTest::newRow("one character") << u"a"_s;
        QTest::newRow("two characters") << u"ab"_s;
        QTest::newRow("lines") << u"first line\nsecond line"_s;
        QTest::newRow("emoji") << u"👩‍👩‍👧 family"_s;
    }

    void base64RoundTripsAnyText()
    {
        QFETCH(QString, text);
        const QString encoded = DevTools::convertBase64(text);
        QCOMPARE(encoded, QString::fromLatin1(text.toUtf8().toBase64()));
        // The same function is called again; it now recognises its own output as Base64 and goes
        // the other way.
        QCOMPARE(DevTools::convertBase64(encoded), text);
    }
};

} // namespace DevToolsTest

QTEST_GUILESS_MAIN(DevToolsTest::tst_DevTools)
#include "tst_DevTools.moc"
