// Json.h first: moc fails on a file whose first include pulls in <concepts> (Json/Field.h).
#include "CorvanePlatform/Json/Json.h"
#include "CorvaneModels/Markets/CryptoQuote.h"
#include "CorvaneModels/Markets/StockQuote.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace MarketQuotesTest {

namespace {

// Parsing into an object makes the comparison blind to member order and spacing. Text that is not
// valid JSON gives an empty object, so a typo in an expected literal shows up as a mismatch.
QJsonObject parsed(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// The object is a copy, so the caller's quote stays whole for the next row. With the key "price"
// and a null value, "price":189.25 becomes "price":null and the other members stay as they were.
QByteArray withMember(QJsonObject object, const QString &key, const QJsonValue &value)
{
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The literals in storedForm repeat these numbers, so change both together. -0.79 has no exact
// binary form, so a round trip must bring back the very same double.
const StockQuote apple{u"AAPL"_s, 189.25, -1.5, -0.79};
// The first three texts differ from each other, so swapping two of them in the encoder would show.
const CryptoQuote bitcoin{u"bitcoin"_s, u"Bitcoin"_s, u"BTC"_s, 64012.5, 2.25};

} // namespace

class tst_MarketQuotes : public QObject
{
    Q_OBJECT

private slots:
    void storedForm();
    void cachedListsSurviveStoring();
    void brokenStockMemberFailsTheWhole_data();
    void brokenStockMemberFailsTheWhole();
    void brokenCryptoMemberFailsTheWhole_data();
    void brokenCryptoMemberFailsTheWhole();
    void equalityComparesEveryField();
};

void tst_MarketQuotes::storedForm()
{
    // Comparing whole objects also catches a member too many, not just a missing or renamed one.
    QCOMPARE(Json::encode(apple).toObject(),
             parsed(R"({"symbol":"AAPL","price":189.25,"change":-1.5,"changePercent":-0.79})"));
    // These member names are the stored format. Text written under an old name would no longer
    // decode, because a missing member is an error.
    QCOMPARE(Json::encode(bitcoin).toObject(),
             parsed(R"({"coinID":"bitcoin","name":"Bitcoin","symbol":"BTC","priceUSD":64012.5,"change24h":2.25})"));

    // Whole-number prices are JSON numbers too, and read back as doubles.
    const Json::Result<StockQuote> whole =
        Json::decodeBytes<StockQuote>(R"({"symbol":"X","price":10,"change":0,"changePercent":0,"extra":1})");
    // The member "extra" is unknown to the quote and must be ignored, not refused.
    QVERIFY(whole);
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(*whole, (StockQuote{u"X"_s, 10.0, 0.0, 0.0}));
}

void tst_MarketQuotes::cachedListsSurviveStoring()
{
    const QList<StockQuote> stocks{apple, {u"MSFT"_s, 411.0, 3.2, 0.78}};
    // A failed decode becomes an empty list here, which differs from the two stored quotes and so
    // fails the comparison.
    QCOMPARE(Json::decodeBytes<QList<StockQuote>>(Json::encodeBytes(stocks)).valueOr({}), stocks);
    const QList<CryptoQuote> coins{bitcoin, {u"ethereum"_s, u"Ethereum"_s, u"ETH"_s, 3100.0, -4.0}};
    QCOMPARE(Json::decodeBytes<QList<CryptoQuote>>(Json::encodeBytes(coins)).valueOr({}), coins);
    // An empty list still writes two characters, which keeps it apart from the empty bytes of a
    // failed encoding.
    QCOMPARE(Json::encodeBytes(QList<StockQuote>()), QByteArrayLiteral("[]"));

    // One broken quote fails the whole cached list, never a shorter one.
    QJsonObject broken = Json::encode(apple).toObject();
    broken.remove(u"changePercent"_s);
    // The intact quote comes first, so the path must name index 1, counted from zero.
    const QByteArray list = "[" + Json::encodeBytes(apple) + "," + QJsonDocument(broken).toJson(QJsonDocument::Compact) + "]";
    const Json::Result<QList<StockQuote>> decoded = Json::decodeBytes<QList<StockQuote>>(list);
    QVERIFY(!decoded);
    QCOMPARE(decoded.error().codingPath, u"[1].changePercent"_s);
}

void tst_MarketQuotes::brokenStockMemberFailsTheWhole_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("value"); // undefined: left out

    const QJsonValue missing(QJsonValue::Undefined);
    QTest::newRow("no changePercent") << u"changePercent"_s << missing;
    QTest::newRow("no symbol") << u"symbol"_s << missing;
    // Null is not taken as zero, and text is not converted to a number in the row below.
    QTest::newRow("null price") << u"price"_s << QJsonValue(QJsonValue::Null);
    QTest::newRow("price as text") << u"price"_s << QJsonValue(u"189.25"_s);
    QTest::newRow("symbol as a number") << u"symbol"_s << QJsonValue(7);
    QTest::newRow("change as a Boolean") << u"change"_s << QJsonValue(true);
}

void tst_MarketQuotes::brokenStockMemberFailsTheWhole()
{
    QFETCH(QString, member);
    QFETCH(QJsonValue, value);

    const Json::Result<StockQuote> decoded =
        Json::decodeBytes<StockQuote>(withMember(Json::encode(apple).toObject(), member, value));
    QVERIFY(!decoded);
    // The quote is the top-level value, so the path is the bare member name, with no index or
    // prefix.
    QCOMPARE(decoded.error().codingPath, member);
}

void tst_MarketQuotes::brokenCryptoMemberFailsTheWhole_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("value");

    const QJsonValue missing(QJsonValue::Undefined);
    QTest::newRow("no coinID") << u"coinID"_s << missing;
    QTest::newRow("no name") << u"name"_s << missing;
    QTest::newRow("no change24h") << u"change24h"_s << missing;
    QTest::newRow("null symbol") << u"symbol"_s << QJsonValue(QJsonValue::Null);
    QTest::newRow("priceUSD as text") << u"priceUSD"_s << QJsonValue(u"64012.5"_s);
}

void tst_MarketQuotes::brokenCryptoMemberFailsTheWhole()
{
    QFETCH(QString, member);
    QFETCH(QJsonValue, value);

    const Json::Result<CryptoQuote> decoded =
        Json::decodeBytes<CryptoQuote>(withMember(Json::encode(bitcoin).toObject(), member, value));
    QVERIFY(!decoded);
    QCOMPARE(decoded.error().codingPath, member);
}

void tst_MarketQuotes::equalityComparesEveryField()
{
    StockQuote other = apple;
    QCOMPARE(other, apple);
    // The difference is 0.0000001, so a comparison with a looser tolerance than that would fail
    // here.
    other.changePercent = -0.7900001;
    QVERIFY(other != apple);
    // Starting again from the original leaves the symbol as the one difference, here in case
    // alone.
    other = apple;
    other.symbol = u"aapl"_s;
    QVERIFY(other != apple);

    CryptoQuote coin = bitcoin;
    coin.name = u"bitcoin"_s;
    QVERIFY(coin != bitcoin);

    // A price JSON cannot hold is not written, rather than written as something unreadable.
    StockQuote unstorable = apple;
    unstorable.price = std::numeric_limits<double>::quiet_NaN();
    // JSON has no notation for NaN, and encodeBytes reports that with empty bytes.
    QVERIFY(Json::encodeBytes(unstorable).isEmpty());
}

} // namespace MarketQuotesTest

QTEST_GUILESS_MAIN(MarketQuotesTest::tst_MarketQuotes)
#include "tst_MarketQuotes.moc"
