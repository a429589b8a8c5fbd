/*
 * Checks CurrencyService in two ways: its static functions are called directly with fixed input,
 * and its requests go to a loopback server that records them. The server is started once and
 * shared, and its recorded requests are cleared before each test, so counts refer to the current
 * test alone. Failures of any tested kind must show as an empty list.
 */
#include "CorvaneServices/Information/Markets/CurrencyService.h"

#include "FeedAnswers.h"
#include "LoopbackHttpServer.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CurrencyServiceTest {

namespace {

const QByteArray rates = R"({"amount":1.0,"base":"USD","date":"2024-08-16","rates":{"EUR":0.9,"MYR":4.4,"GBP":0.78}})";

QStringList described(const QList<CurrencyRate> &list)
{
    QStringList texts;
    // QString::number prints up to six significant digits, so 0.9 appears as "0.9" and the rates
    // can be compared as short texts such as "EUR=0.9".
    for (const CurrencyRate &rate : list)
        texts.append(rate.symbol + u'=' + QString::number(rate.rate));
    return texts;
}

} // namespace

/// The currency client: its request, its reader and its behaviour against a loopback server.
class tst_CurrencyService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void commonSymbols();
    void readingRates_data();
    void readingRates();
    void ratesFromTheBase();
    void untrimmedAndRepeatedSymbols();
    void emptyInputSendsNothing();
    void failingAnswersGiveEmptyLists_data();
    void failingAnswersGiveEmptyLists();
    void destroyedWhileARequestHangs();

private:
    LoopbackHttpServer m_server;
};

void tst_CurrencyService::initTestCase()
{
    QVERIFY(m_server.listen());
}

void tst_CurrencyService::init()
{
    // Qt Test calls init before every test and every data row, so no earlier request is left to be
    // counted.
    m_server.clearRequests();
}

void tst_CurrencyService::commonSymbols()
{
    QCOMPARE(CurrencyService::commonSymbols(),
             (QList<QString>{u"USD"_s, u"EUR"_s, u"GBP"_s, u"MYR"_s, u"JPY"_s, u"SGD"_s, u"AUD"_s, u"CAD"_s,
                             u"CNY"_s, u"CHF"_s}));
    // Without a target currency there is nothing to ask, and the invalid URL tells the caller so.
    QVERIFY(!CurrencyService::url(u"USD"_s, {}).isValid());
    QCOMPARE(CurrencyService::url(u"usd"_s, {u"eur"_s, u"myr"_s}).toString(),
             u"https://api.frankfurter.app/latest?from=USD&to=EUR,MYR"_s);
}

void tst_CurrencyService::readingRates_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("symbols");
    QTest::addColumn<QStringList>("read");
    // The result follows the order of the symbols asked for, not that of the answer, where EUR
    // comes before MYR.
    QTest::newRow("in the order asked, upper-cased") << rates << QStringList{u"myr"_s, u"EUR"_s}
                                                     << QStringList{u"MYR=4.4"_s, u"EUR=0.9"_s};
    QTest::newRow("missing currency skipped") << rates << QStringList{u"JPY"_s, u"GBP"_s} << QStringList{u"GBP=0.78"_s};
    QTest::newRow("no rates") << QByteArray(R"({"base":"USD"})") << QStringList{u"EUR"_s} << QStringList();
    // One bad rate spoils the whole answer: EUR is valid and the null belongs to MYR, which wasn't
    // asked for, yet nothing is returned.
    QTest::newRow("a null rate") << QByteArray(R"({"rates":{"EUR":0.9,"MYR":null}})") << QStringList{u"EUR"_s}
                                 << QStringList();
    // A number written as text isn't converted.
    QTest::newRow("a rate as text") << QByteArray(R"({"rates":{"EUR":"0.9"}})") << QStringList{u"EUR"_s}
                                    << QStringList();
    QTest::newRow("not JSON") << QByteArray("<html/>") << QStringList{u"EUR"_s} << QStringList();
}

void tst_CurrencyService::readingRates()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, symbols);
    QFETCH(QStringList, read);
    QCOMPARE(described(CurrencyService::parse(body, symbols)), read);
}

void tst_CurrencyService::ratesFromTheBase()
{
    m_server.route("GET", u"/v1/latest"_s, LoopbackResponse{.body = rates});
    // The base address ends in a slash and its path must be kept, giving /v1/latest and not
    // /latest.
    CurrencyService service(m_server.url(u"/v1/"));
    // The base currency is among the symbols, in lower case. It is left out of both the request
    // and the result.
    const QList<CurrencyRate> list = QCoro::waitFor(service.latest(u"usd"_s, {u"eur"_s, u"usd"_s, u"myr"_s}));
    QCOMPARE(described(list), (QStringList{u"EUR=0.9"_s, u"MYR=4.4"_s}));

    QCOMPARE(m_server.requests().size(), 1);
    const LoopbackRequest request = m_server.requests().first();
    QCOMPARE(request.path, u"/v1/latest?from=USD&to=EUR,MYR"_s);
    QCOMPARE(request.header("User-Agent"), QByteArrayLiteral("Corvane/1.1.0 (Linux)"));
}

void tst_CurrencyService::untrimmedAndRepeatedSymbols()
{
    // The two keys differ only by a leading space and have different rates, so the result shows
    // which one each symbol was matched with.
    m_server.route("GET", u"/latest"_s,
                   LoopbackResponse{.body = R"({"rates":{" EUR":0.5,"EUR":0.9}})"});
    CurrencyService service(m_server.url());
    const QList<CurrencyRate> list = QCoro::waitFor(service.latest(u"USD"_s, {u" eur"_s, u"eur"_s, u"EUR"_s}));
    // Symbols are upper-cased but neither trimmed nor merged: " eur" finds 0.5, while "eur" and
    // "EUR" each give 0.9.
    QCOMPARE(described(list), (QStringList{u" EUR=0.5"_s, u"EUR=0.9"_s, u"EUR=0.9"_s}));
    QCOMPARE(m_server.requests().first().path, u"/latest?from=USD&to=%20EUR,EUR,EUR"_s);
}

void tst_CurrencyService::emptyInputSendsNothing()
{
    CurrencyService service(m_server.url());
    QVERIFY(QCoro::waitFor(service.latest(QString(), {u"EUR"_s})).isEmpty());
    QVERIFY(QCoro::waitFor(service.latest(u"USD"_s, {})).isEmpty());
    // Both symbols equal the base once case is ignored, so nothing remains to ask for.
    QVERIFY(QCoro::waitFor(service.latest(u"usd"_s, {u"USD"_s, u"usd"_s})).isEmpty());
    QVERIFY(m_server.requests().isEmpty());
}

void tst_CurrencyService::failingAnswersGiveEmptyLists_data()
{
    // The rows are kept in FeedAnswers, and each supplies the answer that the test below serves.
    FeedAnswers::addFailingRows(m_server);
}

void tst_CurrencyService::failingAnswersGiveEmptyLists()
{
    QFETCH(LoopbackResponse, answer);
    FeedAnswers::routeHtmlPage(m_server);
    m_server.route("GET", u"/latest"_s, answer);
    CurrencyService service(m_server.url());
    QVERIFY(QCoro::waitFor(service.latest(u"USD"_s, {u"EUR"_s})).isEmpty());
}

void tst_CurrencyService::destroyedWhileARequestHangs()
{
    m_server.route("GET", u"/latest"_s, FeedAnswers::hanging());
    auto service = std::make_unique<CurrencyService>(m_server.url());
    QCoro::Task<QList<CurrencyRate>> pending = service->latest(u"USD"_s, {u"EUR"_s});
    // The service must be destroyed while its request is under way, so the test waits until the
    // server has received it.
    QTRY_COMPARE(m_server.requests().size(), 1);
    service.reset();
    // The task must still finish after its service is gone, with an empty list instead of waiting
    // for an answer that doesn't come.
    QVERIFY(QCoro::waitFor(std::move(pending)).isEmpty());
}

} // namespace CurrencyServiceTest

QTEST_GUILESS_MAIN(CurrencyServiceTest::tst_CurrencyService)
#include "tst_CurrencyService.moc"
