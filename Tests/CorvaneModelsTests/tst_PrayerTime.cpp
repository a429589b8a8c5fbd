/*
 * Checks how a single PrayerTime is shown, read, drawn and stored, together with the PrayerClock
 * parsing of its text. Tables cover the 12-hour form, the raw clock reading and the symbol for a
 * name, and most of them lean on malformed input. The stored form is read from fixed JSON, written
 * again and read once more, and separate checks pin the written members. PrayerClock reads numbers
 * without judging their range, while the 12-hour form also demands a real time of day.
 */
#include "CorvaneModels/Prayer/PrayerClock.h"
#include "CorvaneModels/Prayer/PrayerTime.h"

#include "CorvanePlatform/Json/Json.h"

#include <QtCore/QJsonDocument>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PrayerTimeTest {

class tst_PrayerTime : public QObject
{
    Q_OBJECT

private slots:
    // An expected null string means there is no 12-hour form. The test then wants the original
    // text back, so a user still sees something for an odd value.
    void twelveHour_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected"); // null: no 12-hour form, shown unchanged

        QTest::newRow("early morning") << u"05:07"_s << u"5:07 AM"_s;
        // Hours 0 and 12 are both shown as 12. A plain remainder of 12 would give "0:15 AM" here
        // and "0:00 PM" at noon.
        QTest::newRow("just after midnight") << u"00:15"_s << u"12:15 AM"_s;
        QTest::newRow("noon") << u"12:00"_s << u"12:00 PM"_s;
        QTest::newRow("last minute of the day") << u"23:59"_s << u"11:59 PM"_s;
        QTest::newRow("afternoon") << u"13:05"_s << u"1:05 PM"_s;
        // The minute is padded to two digits and the hour is not, whatever the input looked like.
        QTest::newRow("unpadded numbers") << u"5:7"_s << u"5:07 AM"_s;
        QTest::newRow("empty pieces are left out") << u"::05::07:"_s << u"5:07 AM"_s;
        // Signs are allowed as long as the number fits the range: +5 is 5 and -0 is 0, while the
        // hour -1 further down is turned down.
        QTest::newRow("signed numbers") << u"+5:-0"_s << u"5:00 AM"_s;
        QTest::newRow("hour 24") << u"24:00"_s << QString();
        QTest::newRow("minute 60") << u"12:60"_s << QString();
        QTest::newRow("negative hour") << u"-1:00"_s << QString();
        QTest::newRow("one piece") << u"05"_s << QString();
        QTest::newRow("with seconds") << u"05:07:00"_s << QString();
        // Splitting at the colon leaves "07 (+08)" as the second piece, which is not a whole
        // number.
        QTest::newRow("with a zone label") << u"05:07 (+08)"_s << QString();
        QTest::newRow("spaces around a number") << u" 05:07"_s << QString();
        QTest::newRow("non-ASCII digits") << u"٠٥:٠٧"_s << QString();
        // The hour overflows a 64-bit integer and must count as unreadable, not wrap around to
        // some valid hour.
        QTest::newRow("number beyond 64 bits") << u"99999999999999999999:00"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void twelveHour()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);

        const std::optional<QString> result = PrayerTime::twelveHour(value);
        // Tests for null, not for empty, because null is the marker the table uses for "no form".
        QCOMPARE(result.has_value(), !expected.isNull());
        if (result)
            QCOMPARE(*result, expected);

        const PrayerTime prayer{u"Fajr"_s, value, std::nullopt};
        // True asks for the 24-hour form, which is the stored text untouched, even when it is
        // malformed.
        QCOMPARE(prayer.displayValue(true), value);
        QCOMPARE(prayer.displayValue(false), expected.isNull() ? value : expected);
    }

    // A reading needs exactly two numbers after the pieces that are no numbers have been dropped.
    void clockReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hour"); // -1: not usable
        QTest::addColumn<int>("minute");

        QTest::newRow("HH:mm") << u"05:30"_s << 5 << 30;
        QTest::newRow("with seconds is three numbers") << u"05:30:00"_s << -1 << 0;
        // The pieces are "05" and "30 (+08)". The second is dropped, and a single number is not
        // enough.
        QTest::newRow("zone label leaves one number") << u"05:30 (+08)"_s << -1 << 0;
        QTest::newRow("a piece that is no number is dropped") << u"at:05:30"_s << 5 << 30;
        // The range is left to the caller, so whoever turns a reading into a time must reject hour
        // 24 or minute 75.
        QTest::newRow("out of range still reads") << u"24:75"_s << 24 << 75;
        QTest::newRow("sign alone is no number") << u"+:05:30"_s << 5 << 30;
        QTest::newRow("empty") << QString() << -1 << 0;
    }

    void clockReading()
    {
        QFETCH(QString, text);
        QFETCH(int, hour);
        QFETCH(int, minute);

        const std::optional<PrayerClock::Reading> reading = PrayerClock::reading(text);
        // An hour of -1 marks an unusable text; the minute in such rows is not looked at.
        QCOMPARE(reading.has_value(), hour >= 0);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        if (reading)
            QCOMPARE(*reading, (PrayerClock::Reading{hour, minute}));
    }

    // Tries both ends of qint64 and one step past each. The lowest value has no positive
    // counterpart, so a parser that collects the digits first and negates afterwards would
    // overflow on it.
    void wholeNumberLimits()
    {
        QCOMPARE(PrayerClock::wholeNumber(u"9223372036854775807"), std::optional<qint64>(std::numeric_limits<qint64>::max()));
        QCOMPARE(PrayerClock::wholeNumber(u"-9223372036854775808"), std::optional<qint64>(std::numeric_limits<qint64>::min()));
        QCOMPARE(PrayerClock::wholeNumber(u"9223372036854775808"), std::nullopt);
        QCOMPARE(PrayerClock::wholeNumber(u"-9223372036854775809"), std::nullopt);
        QCOMPARE(PrayerClock::wholeNumber(u"-"), std::nullopt);
    }

    void symbol_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");

        QTest::newRow("Fajr") << u"Fajr"_s << u"sunrise.fill"_s;
        QTest::newRow("Dhuhr") << u"Dhuhr"_s << u"sun.max.fill"_s;
        QTest::newRow("Asr") << u"Asr"_s << u"sun.min.fill"_s;
        // The name is trimmed, line break included, and compared without regard to case.
        QTest::newRow("Maghrib capitalised with spaces and a line break")
            << u"  MAGHRIB\n"_s << u"sunset.fill"_s;
        QTest::newRow("Isha") << u"isha"_s << u"moon.stars.fill"_s;
        // Falls to the same default symbol as unknown and empty names, so the lookup always has an
        // answer.
        QTest::newRow("Sunrise is no prayer of its own") << u"Sunrise"_s << u"moon.fill"_s;
        QTest::newRow("unknown") << u"Tahajjud"_s << u"moon.fill"_s;
        QTest::newRow("empty") << QString() << u"moon.fill"_s;
    }

    void symbol()
    {
        QFETCH(QString, name);
        QFETCH(QString, symbol);

        QCOMPARE(PrayerTime::symbol(name), symbol);
        // The member must agree with the static lookup for the same name.
        QCOMPARE((PrayerTime{name, u"05:00"_s, std::nullopt}.symbol()), symbol);
    }

    void storedForm_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<PrayerTime>("expected");

        // 731746800 seconds after the start of 2001 is 07:00Z on 10 March 2024.
        const QDateTime moment = QDateTime(QDate(2024, 3, 10), QTime(7, 0), Qt::UTC);
        QTest::newRow("with an exact moment")
            << R"({"name":"Fajr","value":"03:00","scheduledAt":731746800})"_ba << true
            << PrayerTime{u"Fajr"_s, u"03:00"_s, moment};
        // The quarter second must survive as 250 ms; reading the number as an integer would lose
        // it.
        QTest::newRow("moment with a fraction of a second")
            << R"({"name":"Fajr","value":"03:00","scheduledAt":731746800.25})"_ba << true
            << PrayerTime{u"Fajr"_s, u"03:00"_s, moment.addMSecs(250)};
        QTest::newRow("null moment reads as none")
            << R"({"name":"Asr","value":"16:30","scheduledAt":null})"_ba << true
            << PrayerTime{u"Asr"_s, u"16:30"_s, std::nullopt};
        QTest::newRow("members in any order, others ignored")
            << R"({"extra":1,"value":"16:30","name":"Asr"})"_ba << true
            << PrayerTime{u"Asr"_s, u"16:30"_s, std::nullopt};
        QTest::newRow("missing value") << R"({"name":"Asr"})"_ba << false << PrayerTime{};
        QTest::newRow("missing name") << R"({"value":"16:30"})"_ba << false << PrayerTime{};
        QTest::newRow("value of the wrong type") << R"({"name":"Asr","value":1630})"_ba << false << PrayerTime{};
        // Moments are numbers only, and a date written as text fails the read instead of becoming
        // none.
        QTest::newRow("moment as text") << R"({"name":"Asr","value":"16:30","scheduledAt":"2024-03-10"})"_ba
                                        << false << PrayerTime{};
        QTest::newRow("not an object") << R"(["Asr","16:30"])"_ba << false << PrayerTime{};
    }

    void storedForm()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        QFETCH(PrayerTime, expected);

        const Json::Result<PrayerTime> read = Json::decodeBytes<PrayerTime>(json);
        QCOMPARE(read.hasValue(), readable);
        if (!readable)
            return;
        QCOMPARE(*read, expected);
        // Writes what was just read, so a loss in either direction shows up in the last
        // comparison.
        const Json::Result<PrayerTime> again = Json::decodeBytes<PrayerTime>(Json::encodeBytes(*read));
        QVERIFY(again);
        QCOMPARE(*again, expected);
    }

    void writesTheMomentOnlyWhenPresent()
    {
        const QJsonObject without = Json::encode(PrayerTime{u"Isha"_s, u"20:15"_s, std::nullopt}).toObject();
        QCOMPARE(without, (QJsonObject{{u"name"_s, u"Isha"_s}, {u"value"_s, u"20:15"_s}}));

        // One minute, 30 seconds and 500 ms after the start of 2001 gives 90.5, so the fraction is
        // written too.
        const QDateTime moment(QDate(2001, 1, 1), QTime(0, 1, 30, 500), Qt::UTC);
        const QJsonObject with = Json::encode(PrayerTime{u"Isha"_s, u"20:15"_s, moment}).toObject();
        QCOMPARE(with.value(u"scheduledAt"_s), QJsonValue(90.5));
    }

    // The id is the name alone, but equality also covers value and moment. Two entries can thus
    // share an id and still differ.
    void identityIsTheName()
    {
        const PrayerTime prayer{u"Dhuhr"_s, u"13:10"_s, std::nullopt};
        QCOMPARE(prayer.id(), u"Dhuhr"_s);
        QVERIFY(prayer != (PrayerTime{u"Dhuhr"_s, u"13:11"_s, std::nullopt}));
        // A moment at second 0 of the Unix epoch is a real moment and must not be mistaken for
        // none.
        QVERIFY(prayer != (PrayerTime{u"Dhuhr"_s, u"13:10"_s, QDateTime::fromSecsSinceEpoch(0, Qt::UTC)}));
    }
};

} // namespace PrayerTimeTest

// The slots only handle text, dates and JSON, so a console application object is enough.
QTEST_GUILESS_MAIN(PrayerTimeTest::tst_PrayerTime)
#include "tst_PrayerTime.moc"
