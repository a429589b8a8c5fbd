/*
 * Checks the JSON that feature values are stored as, by encoding and decoding them through Json.
 * The tests write a value, look at its keys and raw values, and read it back for equality;
 * hand-written JSON shows which input is refused. Three tests take their rows from _data
 * functions, the others build their values in place. Nothing is shared between tests but the small
 * helpers at the top, so they can run in any order.
 */
#include "CorvanePlatform/Json/Json.h"
#include "CorvaneModels/AIUsage/AIUsagePoint.h"
#include "CorvaneModels/Business/ClickUpCardElement.h"
#include "CorvaneModels/Business/MetaAdAccount.h"
#include "CorvaneModels/Home/TuyaRegion.h"
#include "CorvaneModels/Information/CachedFootball.h"
#include "CorvaneModels/Information/CurrencyRate.h"
#include "CorvaneModels/Information/LinkPreview.h"
#include "CorvaneModels/Information/ReadingBook.h"
#include "CorvaneModels/Information/TodoItem.h"
#include "CorvaneModels/Information/TodoList.h"
#include "CorvaneModels/Information/WeatherSnapshot.h"
#include "CorvaneModels/Stores/ASCAccount.h"
#include "CorvaneModels/Stores/FBAccountSummary.h"
#include "CorvaneModels/Stores/GooglePlayAccount.h"
#include "CorvaneModels/Stores/HWAccountSummary.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoredFeatureValuesTest {

namespace {

/// Seconds since 2001-01-01 of a UTC moment, the stored form of dates.
QDateTime at(double secondsSince2001)
{
    // Works in whole milliseconds, so fractions of a second survive: at(2.5) is 2001-01-01
    // 00:00:02.500 UTC. Digits beyond the millisecond are cut off by the cast.
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).addMSecs(qint64(secondsSince2001 * 1000));
}

QJsonObject object(const QByteArray &json)
{
    // Text that is no JSON object gives an empty object here, which shows up as missing keys and
    // not as a parse error.
    return QJsonDocument::fromJson(json).object();
}

template <typename T>
bool decodes(const QByteArray &json)
{
    // Tells only whether the decoding succeeded; the reason for a refusal is dropped, so each
    // rejected sample should have a single flaw.
    return bool(Json::decodeBytes<T>(json));
}

} // namespace

/// The stored JSON of the values that later features keep in settings and caches: what is
/// required, what is left out when absent, and how dates and enumerations are written.
class tst_StoredFeatureValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void weatherCache();
    void weatherCacheRejects_data();
    void weatherCacheRejects();
    void footballCache();
    void footballCacheRejects_data();
    void footballCacheRejects();
    void todos();
    void shelfPreviewsAndUsage();
    void storeAccountsAndSummaries();
    void rawValues_data();
    void rawValues();
};

void tst_StoredFeatureValues::weatherCache()
{
    // Humidity, wind speed and daily are left unset, so the exact key list below also proves that
    // unset optionals are not written.
    WeatherSnapshot snapshot{.tempC = 31.5, .highC = 33, .lowC = 25.25, .code = 63, .city = u"Kuala Lumpur"_s};
    QJsonObject written = object(Json::encodeBytes(snapshot));
    // QJsonObject returns its keys sorted, so the expected list is alphabetical and does not
    // follow the order of the fields.
    QCOMPARE(written.keys(), (QStringList{u"city"_s, u"code"_s, u"highC"_s, u"hourly"_s, u"lowC"_s, u"tempC"_s}));
    QCOMPARE(written.value(u"hourly"_s).toArray().size(), 0); // always written

    // 757382400 s is 8766 days after the reference date, which is 2025-01-01 00:00 UTC. It must
    // come out as the same plain number.
    snapshot.hourly = {HourPoint{.time = at(757382400), .tempC = 30, .code = 3}};
    snapshot.humidity = 71;
    // An empty list that is set differs from an unset one: the key is written, and the round trip
    // below must not turn it into an absent value.
    snapshot.daily = QList<DayPoint>();
    written = object(Json::encodeBytes(snapshot));
    QCOMPARE(written.value(u"hourly"_s).toArray().first().toObject().value(u"time"_s).toDouble(), 757382400.0);
    QVERIFY(written.contains(u"daily"_s));
    QVERIFY(!written.contains(u"windSpeed"_s));
    QCOMPARE(Json::decodeBytes<WeatherSnapshot>(Json::encodeBytes(snapshot)).value(), snapshot);

    // Other keys are ignored; a null optional reads as absent.
    const auto read = Json::decodeBytes<WeatherSnapshot>(
        R"({"tempC":1,"highC":2,"lowC":0,"code":1,"city":"Oslo","hourly":[],"humidity":null,"extra":true})");
    QVERIFY(read);
    QVERIFY(!read->humidity);
    QVERIFY(!read->daily);
}

void tst_StoredFeatureValues::weatherCacheRejects_data()
{
    QTest::addColumn<QByteArray>("json");
    // Hourly is required even when there is nothing to list, which is why the encoder writes an
    // empty array for it.
    QTest::newRow("no hourly") << QByteArray(R"({"tempC":1,"highC":2,"lowC":0,"code":1,"city":"Oslo"})");
    // 1.5 must be refused, not rounded or cut to a valid code.
    QTest::newRow("code with a fraction")
        << QByteArray(R"({"tempC":1,"highC":2,"lowC":0,"code":1.5,"city":"Oslo","hourly":[]})");
    // A flaw inside one list element fails the whole snapshot; the hour is not skipped.
    QTest::newRow("hour without a code")
        << QByteArray(R"({"tempC":1,"highC":2,"lowC":0,"code":1,"city":"Oslo","hourly":[{"time":0,"tempC":1}]})");
    // An optional may be absent or null, but a value of the wrong type is still an error: "71" is
    // not read as 71.
    QTest::newRow("humidity as text")
        << QByteArray(R"({"tempC":1,"highC":2,"lowC":0,"code":1,"city":"Oslo","hourly":[],"humidity":"71"})");
}

void tst_StoredFeatureValues::weatherCacheRejects()
{
    QFETCH(QByteArray, json);
    QVERIFY(!decodes<WeatherSnapshot>(json));
}

void tst_StoredFeatureValues::footballCache()
{
    // The sample has no league and no wins, and its fixture lacks the finished key, so it shows
    // that caches without them still decode. Its date, 745596000, is 2024-08-17 14:00 UTC.
    const QByteArray stored = R"({"table":[{"position":1,"team":"Arsenal","abbr":"ARS","played":3,
        "goalDifference":5,"points":9}],"fixtures":[{"date":745596000,"home":"ARS","away":"CHE",
        "homeName":"Arsenal","awayName":"Chelsea","homeScore":2,"awayScore":null}],
        "leagueLogo":"https://a.espncdn.com/eng.1.png"})";
    const auto cache = Json::decodeBytes<CachedFootball>(stored);
    QVERIFY(cache);
    QVERIFY(!cache->league); // read as the Premier League's by the restore
    QVERIFY(!cache->table.first().wins);
    QVERIFY(!cache->fixtures.first().finished);
    QCOMPARE(cache->fixtures.first().homeScore, std::optional<qint64>(2));
    QCOMPARE(cache->fixtures.first().date, at(745596000));

    CachedFootball withLeague = *cache;
    // Enumerations are stored by their raw text, not by name or number: laLiga becomes "esp.1".
    // Changing a raw text would make caches already stored unreadable.
    withLeague.league = FootballLeague::laLiga;
    const QJsonObject written = object(Json::encodeBytes(withLeague));
    QCOMPARE(written.value(u"league"_s).toString(), u"esp.1"_s);
    const QJsonObject fixture = written.value(u"fixtures"_s).toArray().first().toObject();
    // The null read from the sample became an unset optional, so writing the cache again drops the
    // key altogether.
    QVERIFY(!fixture.contains(u"awayScore"_s)); // absent, not null
    QVERIFY(!fixture.contains(u"finished"_s));
    QCOMPARE(Json::decodeBytes<CachedFootball>(Json::encodeBytes(withLeague)).value(), withLeague);
}

void tst_StoredFeatureValues::footballCacheRejects_data()
{
    QTest::addColumn<QByteArray>("json");
    // A league may be missing, but one that is present must be known: an unknown text fails the
    // whole cache and does not read as unset.
    QTest::newRow("league of another service") << QByteArray(R"({"table":[],"fixtures":[],"league":"eng.2"})");
    // Raw texts are compared with their case.
    QTest::newRow("league in upper case") << QByteArray(R"({"table":[],"fixtures":[],"league":"ENG.1"})");
    QTest::newRow("no table") << QByteArray(R"({"fixtures":[]})");
    QTest::newRow("no fixtures") << QByteArray(R"({"table":[]})");
    // As with the weather hours, one incomplete row refuses the entire table.
    QTest::newRow("row without points")
        << QByteArray(R"({"table":[{"position":1,"team":"A","abbr":"A","played":1,"goalDifference":0}],"fixtures":[]})");
}

void tst_StoredFeatureValues::footballCacheRejects()
{
    QFETCH(QByteArray, json);
    QVERIFY(!decodes<CachedFootball>(json));
}

void tst_StoredFeatureValues::todos()
{
    // The fields not named here keep their defaults; the optional ones among them must stay out of
    // the JSON.
    const TodoItem item{.id = u"6F9619FF-8B86-D011-B42D-00CF4FC964FF"_s, .title = u"Pay rent"_s,
                        .priority = TodoPriority::high, .listID = u"inbox"_s, .createdAt = at(700000000)};
    const QJsonObject written = object(Json::encodeBytes(item));
    QCOMPARE(written.value(u"priority"_s).toString(), u"high"_s);
    QCOMPARE(written.value(u"createdAt"_s).toDouble(), 700000000.0);
    for (const QString &absent : {u"notes"_s, u"dueDate"_s, u"completedAt"_s})
        QVERIFY2(!written.contains(absent), qPrintable(absent));
    QCOMPARE(Json::decodeBytes<TodoItem>(Json::encodeBytes(item)).value(), item);

    // Decoded as a list, the way one bad item would be met in storage: the unknown priority
    // "urgent" makes the whole list fail, not just that item.
    QVERIFY(!decodes<QList<TodoItem>>(
        R"([{"id":"a","title":"t","priority":"urgent","listID":"inbox","isDone":false,"createdAt":0}])"));
    // Here the priority is valid and only isDone is missing. It has to be in the JSON, although
    // the item built above could leave it to its default.
    QVERIFY(!decodes<QList<TodoItem>>(R"([{"id":"a","title":"t","priority":"low","listID":"inbox","createdAt":0}])"));
    QCOMPARE(Json::decodeBytes<TodoList>(R"({"id":"inbox","name":"Inbox","symbol":"tray"})").value(),
             (TodoList{u"inbox"_s, u"Inbox"_s, u"tray"_s}));
}

void tst_StoredFeatureValues::shelfPreviewsAndUsage()
{
    const ReadingBook book{.bookID = u"manual:dune|frank herbert"_s, .title = u"Dune"_s, .author = u"Frank Herbert"_s,
                           .totalPages = 412, .currentPage = 80, .updatedAt = at(1)};
    QVERIFY(!object(Json::encodeBytes(book)).contains(u"coverURL"_s));
    QCOMPARE(Json::decodeBytes<ReadingBook>(Json::encodeBytes(book)).value(), book);

    const LinkPreview preview{.title = u"Qt"_s, .fetchedAt = at(2.5)};
    // Comparing the full key list, not single keys, also catches a new field that is written while
    // unset.
    QCOMPARE(object(Json::encodeBytes(preview)).keys(), (QStringList{u"fetchedAt"_s, u"title"_s}));
    // A preview without its fetch time is refused, while its other unset fields may be missing, as
    // the two keys above show.
    QVERIFY(!decodes<LinkPreview>(R"({"title":"Qt"})"));

    const AIUsagePoint point{.date = at(3), .provider = u"Claude"_s, .remaining = 42.5};
    QCOMPARE(object(Json::encodeBytes(point)).keys(), (QStringList{u"date"_s, u"provider"_s, u"remaining"_s}));
    // The number left is required: a missing one must not be read as zero.
    QVERIFY(!decodes<AIUsagePoint>(R"({"date":3,"provider":"Claude"})"));

    const CurrencyRate rate{.symbol = u"EUR"_s, .rate = 0.92};
    QCOMPARE(Json::decodeBytes<CurrencyRate>(Json::encodeBytes(rate)).value(), rate);
    QVERIFY(!decodes<CurrencyRate>(R"({"symbol":"EUR"})"));
}

void tst_StoredFeatureValues::storeAccountsAndSummaries()
{
    // QUuid accepts braces and lower case here, but the stored form is upper case without braces.
    // QUuid's own toString() writes lower case, so the upper case is a rule of the encoding, and
    // the text comparison below would fail without it.
    const ASCAccount account{.id = QUuid(u"{6f9619ff-8b86-d011-b42d-00cf4fc964ff}"_s), .name = u"Studio"_s,
                             .issuerID = u"issuer"_s, .keyID = u"KEY123"_s};
    const QJsonObject written = object(Json::encodeBytes(account));
    QCOMPARE(written.value(u"id"_s).toString(), u"6F9619FF-8B86-D011-B42D-00CF4FC964FF"_s);
    QCOMPARE(Json::decodeBytes<ASCAccount>(Json::encodeBytes(account)).value(), account);
    QVERIFY(decodes<GooglePlayAccount>(
        R"({"id":"6F9619FF-8B86-D011-B42D-00CF4FC964FF","name":"Play","packageNames":["com.example.app"]})"));

    // Optional summary fields may be left out; required ones may not.
    QVERIFY(decodes<HWAccountSummary>(R"({"appName":"Notes","isLive":true})"));
    // Only isLive is missing compared with the accepted sample above, so absence is not taken as
    // false.
    QVERIFY(!decodes<HWAccountSummary>(R"({"appName":"Notes"})"));
    const FBAccountSummary summary{.appName = u"Notes"_s, .platform = u"ANDROID"_s, .createTime = at(10)};
    // This date too is written in seconds since 2001, so at(10) appears as 10.
    QCOMPARE(object(Json::encodeBytes(summary)).value(u"createTime"_s).toDouble(), 10.0);
    QCOMPARE(Json::decodeBytes<FBAccountSummary>(Json::encodeBytes(summary)).value(), summary);

    const MetaAdAccount ad{.id = u"act_1"_s, .name = u"Shop"_s, .currency = u"MYR"_s};
    QCOMPARE(Json::decodeBytes<MetaAdAccount>(Json::encodeBytes(ad)).value(), ad);
}

void tst_StoredFeatureValues::rawValues_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<bool>("known");
    // Names the enumeration that the row's text is looked up in, since a template argument cannot
    // come from test data.
    QTest::addColumn<QString>("kind");
    QTest::newRow("league") << u"uefa.champions"_s << true << u"league"_s;
    // The text is not trimmed before the lookup, so a leading space makes it unknown.
    QTest::newRow("league with a space") << u" eng.1"_s << false << u"league"_s;
    QTest::newRow("region") << u"us-e"_s << true << u"region"_s;
    // Regions follow the same rule as leagues: upper case is another text and finds nothing.
    QTest::newRow("region in upper case") << u"EU"_s << false << u"region"_s;
    QTest::newRow("ClickUp element") << u"nextUpTask"_s << true << u"clickUp"_s;
    QTest::newRow("ClickUp element unknown") << u"dueSoonTile"_s << false << u"clickUp"_s;
}

void tst_StoredFeatureValues::rawValues()
{
    QFETCH(QString, raw);
    QFETCH(bool, known);
    QFETCH(QString, kind);
    // Compares the presence of a result with the row's flag. A kind other than "league" or
    // "region" falls through to the ClickUp elements, so a new kind needs a branch of its own.
    if (kind == u"league"_s)
        QCOMPARE(fromRaw<FootballLeague>(raw).has_value(), known);
    else if (kind == u"region"_s)
        QCOMPARE(fromRaw<TuyaRegion>(raw).has_value(), known);
    else
        QCOMPARE(fromRaw<ClickUpCardElement>(raw).has_value(), known);
    // This check and the next do not depend on the row and repeat for each one. They fix the first
    // league and the number of card elements, so adding an element means changing the 5.
    QCOMPARE(allCases<FootballLeague>().first(), FootballLeague::premierLeague);
    QCOMPARE(allCases<ClickUpCardElement>().size(), 5);
}

} // namespace StoredFeatureValuesTest

// The values need no window system, so this main creates only a QCoreApplication.
QTEST_GUILESS_MAIN(StoredFeatureValuesTest::tst_StoredFeatureValues)
#include "tst_StoredFeatureValues.moc"
