/*
 * Checks StockService in two ways: its static readers get hand-made text and JSON, and its
 * quotes() and history() calls run against a loopback HTTP server. Small builders turn short
 * descriptions into the quote and chart documents, so a row states just what it varies. The server
 * is shared by the whole test class and its request log is emptied before each test, which lets
 * the tests check exactly what was sent. The coroutine calls are driven to their end with
 * QCoro::waitFor.
 */
#include "CorvaneServices/Information/Markets/StockService.h"

#include "FeedAnswers.h"
#include "LoopbackHttpServer.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace StockServiceTest {

namespace {

// One quote as the server would send it, with numbers as text. The defaults form a quote that
// parse() accepts, so a test names just the members it changes.
struct Wire {
    QString symbol;
    QString last = u"100.5"_s;
    QString change = u"-1.25"_s;
    QString changePct = u"-1.23%"_s;
    int code = 0;
    // Unset leaves the key out of the JSON, while an empty string writes it as "". The reader must
    // treat both as no short name.
    std::optional<QString> shortName;
};

QJsonObject wire(const Wire &quote)
{
    QJsonObject object{{u"symbol"_s, quote.symbol}, {u"last"_s, quote.last}, {u"change"_s, quote.change},
                       {u"change_pct"_s, quote.changePct}, {u"code"_s, quote.code}};
    if (quote.shortName)
        object.insert(u"shortName"_s, *quote.shortName);
    return object;
}

QByteArray quoteBody(const QList<Wire> &quotes)
{
    QJsonArray list;
    for (const Wire &quote : quotes)
        list.append(wire(quote));
    return QJsonDocument(QJsonObject{{u"FormattedQuoteResult"_s, QJsonObject{{u"FormattedQuote"_s, list}}}})
        .toJson(QJsonDocument::Compact);
}

// The closes are pasted in as raw JSON text, so a row can also put null or a quoted string into
// the list.
QByteArray chartBody(const QString &closes)
{
    return R"({"chart":{"result":[{"indicators":{"quote":[{"close":[)" + closes.toUtf8() + "]}]}}]}}";
}

// Gives "1,2,3" for a count of 3, so each close tells its own position in the list.
QString positiveCloses(int count)
{
    QStringList closes;
    for (int day = 1; day <= count; ++day)
        closes.append(QString::number(day));
    return closes.join(u',');
}

// Both ends are included: 2 to 31 gives 30 values, the counterpart of what positiveCloses(31)
// should leave after trimming.
QList<double> closesFrom(int from, int to)
{
    QList<double> values;
    for (int value = from; value <= to; ++value)
        values.append(value);
    return values;
}

QStringList symbols(const QList<StockQuote> &quotes)
{
    QStringList list;
    for (const StockQuote &quote : quotes)
        list.append(quote.symbol);
    return list;
}

} // namespace

/// The stock client: symbols, the quote and chart readers, and its requests
/// against a loopback server.
class tst_StockService : public QObject
{
    Q_OBJECT

private slots:
    // If listening fails here, Qt Test runs none of the test functions.
    void initTestCase();
    // Qt Test calls this before each test function and each data row, so request counts and "last
    // request" checks see just the current run.
    void init();

    void percentages_data();
    void percentages();
    void normalisedSymbols_data();
    void normalisedSymbols();
    void quoteReading_data();
    void quoteReading();
    void shortNameAndResponseOrder();
    void unreadableQuoteResponses_data();
    void unreadableQuoteResponses();
    void chartCloses_data();
    void chartCloses();

    void quotesComeInRequestOrder();
    void chartRequestEscapesTheSymbol();
    void emptyInputSendsNothing();
    void failingAnswersGiveEmptyLists_data();
    void failingAnswersGiveEmptyLists();
    void destroyedWhileARequestHangs();

private:
    LoopbackHttpServer m_server;
};

void tst_StockService::initTestCase()
{
    QVERIFY(m_server.listen());
}

void tst_StockService::init()
{
    m_server.clearRequests();
}

void tst_StockService::percentages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("percent");
    QTest::newRow("signed with %") << u"-1.5%"_s << -1.5;
    QTest::newRow("plus with %") << u"+0.79%"_s << 0.79;
    QTest::newRow("% alone") << u"%"_s << 0.0;
    // Blanks around the whole text are accepted, but one between number and sign makes the text
    // unreadable, which counts as 0.
    QTest::newRow("space before %") << u"1.5 %"_s << 0.0;
    QTest::newRow("blanks around") << u"  2.5%\n"_s << 2.5;
    QTest::newRow("% in front and twice") << u"%3%%"_s << 3.0;
    QTest::newRow("UNCH") << u"UNCH"_s << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
}

void tst_StockService::percentages()
{
    QFETCH(QString, text);
    QFETCH(double, percent);
    // QCOMPARE allows doubles a tiny relative difference, but an expected 0.0 is matched by zero
    // alone.
    QCOMPARE(StockService::percent(text), percent);
}

void tst_StockService::normalisedSymbols_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("normal");
    QTest::newRow("lower case, spaces, .us") << u" aapl.us "_s << u"AAPL"_s;
    QTest::newRow("line breaks") << u"\nmsft\r\n"_s << u"MSFT"_s;
    QTest::newRow("other ending kept") << u"vod.l"_s << u"VOD.L"_s;
    // Nothing is left once the ending is gone. The requests rely on this empty result to leave
    // such a symbol out.
    QTest::newRow(".us alone") << u".us"_s << QString();
    // One ending is taken off, not all of them: "X.US.US" keeps its first ".US".
    QTest::newRow(".US only once") << u"X.US.US"_s << u"X.US"_s;
    QTest::newRow("blank") << u"   "_s << QString();
}

void tst_StockService::normalisedSymbols()
{
    QFETCH(QString, symbol);
    QFETCH(QString, normal);
    QCOMPARE(StockService::normalized(symbol), normal);
    // display() must hand the symbol back untouched, blanks, line breaks and lower case included.
    QCOMPARE(StockService::display(symbol), symbol);
}

void tst_StockService::quoteReading_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("read"); // "price change percent", or empty when left out
    // The last number comes from the "-1.23%" that Wire holds by default, since these rows do not
    // set a percentage.
    QTest::newRow("plain") << u"189.25"_s << u"-1.5"_s << 0 << u"189.25 -1.5 -1.23"_s;
    // A code other than 0 drops the quote even though its price is readable.
    QTest::newRow("code 1") << u"189.25"_s << u"1"_s << 1 << QString();
    // A price has to be above zero. An unusable price drops the whole quote, whereas an unusable
    // change further down just becomes 0.
    QTest::newRow("last 0") << u"0"_s << u"1"_s << 0 << QString();
    QTest::newRow("last negative") << u"-3"_s << u"1"_s << 0 << QString();
    QTest::newRow("last abc") << u"abc"_s << u"1"_s << 0 << QString();
    // Unlike a percentage, a price is not trimmed first, so the blank makes it unreadable.
    QTest::newRow("last with a leading space") << u" 12"_s << u"1"_s << 0 << QString();
    QTest::newRow("last with a thousands separator") << u"1,234.5"_s << u"1"_s << 0 << QString();
    QTest::newRow("change with a plus") << u"10"_s << u"+0.5"_s << 0 << u"10 0.5 -1.23"_s;
    QTest::newRow("change no number") << u"10"_s << u"UNCH"_s << 0 << u"10 0 -1.23"_s;
    // The cache cannot store infinity or NaN: such a price is none, such a change 0.
    QTest::newRow("last inf") << u"inf"_s << u"1"_s << 0 << QString();
    // 1e999 is beyond the range of a double, so it must be dropped like a written "inf".
    QTest::newRow("last 1e999") << u"1e999"_s << u"1"_s << 0 << QString();
    QTest::newRow("last nan") << u"nan"_s << u"1"_s << 0 << QString();
    QTest::newRow("change inf") << u"10"_s << u"-inf"_s << 0 << u"10 0 -1.23"_s;
    QTest::newRow("change nan") << u"10"_s << u"nan"_s << 0 << u"10 0 -1.23"_s;
}

void tst_StockService::quoteReading()
{
    QFETCH(QString, last);
    QFETCH(QString, change);
    QFETCH(int, code);
    QFETCH(QString, read);
    const QList<StockQuote> quotes =
        StockService::parse(quoteBody({Wire{.symbol = u"AAPL"_s, .last = last, .change = change, .code = code}}));
    // A dropped quote leaves an empty string, and an unexpected second quote would show up after a
    // semicolon, so one comparison covers both.
    QStringList described;
    for (const StockQuote &quote : quotes)
        described.append(u"%1 %2 %3"_s.arg(quote.price).arg(quote.change).arg(quote.changePercent));
    QCOMPARE(described.join(u';'), read);
}

void tst_StockService::shortNameAndResponseOrder()
{
    // The first quote takes its short name in place of "US:AAPL"; the second has an empty short
    // name and the third none, so both fall back to the symbol. The fourth shows that a percentage
    // of "nan%" is stored as 0 and does not drop the quote.
    const QList<StockQuote> quotes = StockService::parse(
        quoteBody({Wire{.symbol = u"US:AAPL"_s, .shortName = u"AAPL"_s}, Wire{.symbol = u"SPY"_s, .shortName = u""_s},
                   Wire{.symbol = u"MSFT"_s}, Wire{.symbol = u"IBM"_s, .changePct = u"nan%"_s}}));
    QCOMPARE(symbols(quotes), (QStringList{u"AAPL"_s, u"SPY"_s, u"MSFT"_s, u"IBM"_s}));
    QCOMPARE(quotes.last().changePercent, 0.0);
    QCOMPARE(quotes.first(), (StockQuote{u"AAPL"_s, 100.5, -1.25, -1.23}));
}

void tst_StockService::unreadableQuoteResponses_data()
{
    // The first four bodies each have a single member missing or of the wrong type, in an
    // otherwise complete quote. That is enough for no quote to be read, so text is not converted
    // to numbers or the other way round.
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("FormattedQuote as one object")
        << QByteArray(R"({"FormattedQuoteResult":{"FormattedQuote":{"symbol":"A","last":"1","change":"0","change_pct":"0%","code":0}}})");
    QTest::newRow("no change_pct")
        << QByteArray(R"({"FormattedQuoteResult":{"FormattedQuote":[{"symbol":"A","last":"1","change":"0","code":0}]}})");
    QTest::newRow("last as a number")
        << QByteArray(R"({"FormattedQuoteResult":{"FormattedQuote":[{"symbol":"A","last":1,"change":"0","change_pct":"0%","code":0}]}})");
    QTest::newRow("code as text")
        << QByteArray(R"({"FormattedQuoteResult":{"FormattedQuote":[{"symbol":"A","last":"1","change":"0","change_pct":"0%","code":"0"}]}})");
    QTest::newRow("no FormattedQuote") << QByteArray(R"({"FormattedQuoteResult":{}})");
    QTest::newRow("no FormattedQuoteResult") << QByteArray("{}");
    QTest::newRow("not JSON") << QByteArray("<html/>");
}

void tst_StockService::unreadableQuoteResponses()
{
    QFETCH(QByteArray, body);
    QVERIFY(StockService::parse(body).isEmpty());
}

void tst_StockService::chartCloses_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<double>>("closes");
    // Null, zero and negative closes are skipped one by one, and the rest keep their order.
    QTest::newRow("null and 0 dropped") << chartBody(u"null,10.5,0,11.0,null,-2"_s) << QList<double>{10.5, 11.0};
    // The oldest close is the one that goes: 1 to 31 becomes 2 to 31.
    QTest::newRow("31 closes, the last 30") << chartBody(positiveCloses(31)) << closesFrom(2, 31);
    QTest::newRow("30 closes, all") << chartBody(positiveCloses(30)) << closesFrom(1, 30);
    QTest::newRow("empty close") << chartBody(QString()) << QList<double>();
    QTest::newRow("no chart") << QByteArray(R"({"result":[]})") << QList<double>();
    QTest::newRow("empty result") << QByteArray(R"({"chart":{"result":[]}})") << QList<double>();
    QTest::newRow("null result") << QByteArray(R"({"chart":{"result":null}})") << QList<double>();
    QTest::newRow("no indicators") << QByteArray(R"({"chart":{"result":[{}]}})") << QList<double>();
    // Text among the closes empties the whole result, even the valid 1 before it, whereas a null
    // costs just its own place.
    QTest::newRow("close with text") << chartBody(u"1,\"2\""_s) << QList<double>();
}

void tst_StockService::chartCloses()
{
    QFETCH(QByteArray, body);
    QFETCH(QList<double>, closes);
    QCOMPARE(StockService::parseChart(body), closes);
}

void tst_StockService::quotesComeInRequestOrder()
{
    const QString path = u"/quote-html-webservice/restQuote/symbolType/symbol"_s;
    // The answer is deliberately in another order than the request, holds TSLA, which is not asked
    // for, and has AAPL twice with different prices.
    m_server.route("GET", path,
                   LoopbackResponse{.body = quoteBody({Wire{.symbol = u"AAPL"_s, .last = u"189"_s},
                                                       Wire{.symbol = u"TSLA"_s, .last = u"250"_s},
                                                       Wire{.symbol = u"SPY"_s, .last = u"500"_s},
                                                       Wire{.symbol = u"AAPL"_s, .last = u"1"_s}})});
    StockService service(m_server.url(), m_server.url());
    // The symbols normalise to SPY, AAPL, NONE, blank and SPY. The blank is left out, NONE has no
    // quote in the answer, and the repeated SPY is answered twice, which leaves SPY, AAPL, SPY.
    const QList<StockQuote> quotes =
        QCoro::waitFor(service.quotes({u" spy "_s, u"aapl.us"_s, u"NONE"_s, u"   "_s, u"SPY"_s}));
    QCOMPARE(symbols(quotes), (QStringList{u"SPY"_s, u"AAPL"_s, u"SPY"_s}));
    QCOMPARE(quotes.at(1).price, 189.0); // the first of two AAPL quotes

    QCOMPARE(m_server.requests().size(), 1);
    const LoopbackRequest request = m_server.requests().first();
    // All symbols travel in one request, joined by "|", which is escaped as %7C. Symbols are
    // normalised before sending, and the repeated SPY is sent twice.
    QCOMPARE(request.path, path + u"?symbols=SPY%7CAAPL%7CNONE%7CSPY&requestMethod=itv&noform=1&partnerId=2&fund=1"
                                  "&exthrs=1&output=json"_s);
    QCOMPARE(request.header("User-Agent"),
             QByteArrayLiteral("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                               "Chrome/120.0 Safari/537.36"));
}

void tst_StockService::chartRequestEscapesTheSymbol()
{
    m_server.route("GET", u"/v8/finance/chart/AAPL"_s, LoopbackResponse{.body = chartBody(u"1,2"_s)});
    StockService service(m_server.url(u"/"), m_server.url(u"/"));
    QCOMPARE(QCoro::waitFor(service.history(u" aapl.us"_s)), (QList<double>{1, 2}));
    QCOMPARE(m_server.requests().last().path, u"/v8/finance/chart/AAPL?interval=1d&range=1mo"_s);
    QCOMPARE(m_server.requests().last().header("User-Agent").left(24), QByteArrayLiteral("Mozilla/5.0 (X11; Linux "));

    // A hostile symbol stays one path segment: it cannot reach another path or add a query.
    QVERIFY(QCoro::waitFor(service.history(u"../../admin?x=1#frag"_s)).isEmpty());
    // The symbol is upper-cased first and then escaped: "/" becomes %2F, "?" %3F, "=" %3D and "#"
    // %23. The only query left is the service's own.
    QCOMPARE(m_server.requests().last().path,
             u"/v8/finance/chart/..%2F..%2FADMIN%3FX%3D1%23FRAG?interval=1d&range=1mo"_s);
}

void tst_StockService::emptyInputSendsNothing()
{
    StockService service(m_server.url(), m_server.url());
    QVERIFY(QCoro::waitFor(service.quotes({})).isEmpty());
    // Each of these normalises to an empty symbol, so the list counts as empty although it has
    // three entries.
    QVERIFY(QCoro::waitFor(service.quotes({u" "_s, u".US"_s, u"\n.us"_s})).isEmpty());
    QVERIFY(QCoro::waitFor(service.history(u" .us "_s)).isEmpty());
    QVERIFY(m_server.requests().isEmpty());
}

void tst_StockService::failingAnswersGiveEmptyLists_data()
{
    FeedAnswers::addFailingRows(m_server);
}

// The same failing answer is put on both paths, so quotes and history must each turn it into an
// empty list.
void tst_StockService::failingAnswersGiveEmptyLists()
{
    QFETCH(LoopbackResponse, answer);
    FeedAnswers::routeHtmlPage(m_server);
    m_server.route("GET", u"/quote-html-webservice/restQuote/symbolType/symbol"_s, answer);
    m_server.route("GET", u"/v8/finance/chart/AAPL"_s, answer);
    StockService service(m_server.url(), m_server.url());
    QVERIFY(QCoro::waitFor(service.quotes({u"AAPL"_s})).isEmpty());
    QVERIFY(QCoro::waitFor(service.history(u"AAPL"_s)).isEmpty());
}

void tst_StockService::destroyedWhileARequestHangs()
{
    m_server.route("GET", u"/quote-html-webservice/restQuote/symbolType/symbol"_s, FeedAnswers::hanging());
    m_server.route("GET", u"/v8/finance/chart/AAPL"_s, FeedAnswers::hanging());
    // Held by pointer so that the service can be destroyed in the middle of the test, while the
    // two tasks live on.
    auto service = std::make_unique<StockService>(m_server.url(), m_server.url());
    QCoro::Task<QList<StockQuote>> quotes = service->quotes({u"AAPL"_s});
    QCoro::Task<QList<double>> history = service->history(u"AAPL"_s);
    // Both requests must have reached the server before the service goes, otherwise the test would
    // not cover a request in flight.
    QTRY_COMPARE(m_server.requests().size(), 2);
    service.reset();
    // The tasks must still finish, with empty lists, and must not wait for answers that never
    // come.
    QVERIFY(QCoro::waitFor(std::move(quotes)).isEmpty());
    QVERIFY(QCoro::waitFor(std::move(history)).isEmpty());
}

} // namespace StockServiceTest

QTEST_GUILESS_MAIN(StockServiceTest::tst_StockService)
#include "tst_StockService.moc"
