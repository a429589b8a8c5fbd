/*
 * Runs the markets feature against fake stock, crypto and currency services, a settable clock and
 * test settings. `Markets` builds the feature and can rebuild it over the same settings, which
 * stands for the next launch. A test sets or holds the fakes' answers, calls the feature, waits
 * for the answer to arrive, then compares the state, the stored settings, the traced refreshes and
 * the requests the fakes logged. The last tests write to the state object directly to see when it
 * notifies.
 */
#include "AsyncTestSupport.h"
#include "FakeMarketServices.h"
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include <QtCore/QMetaProperty>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace MarketsFeatureTest {

namespace {

/// Which watch list a row edits.
enum class MarketList { stocks, crypto, currency };

// Counts from 1, so `numbered(u"T"_s, 10)` gives T1 to T10. The tests use it to fill a list
// exactly to its limit.
QStringList numbered(const QString &prefix, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list.append(prefix + QString::number(i));
    return list;
}

// Fields not set here keep their defaults. Two quotes made with the same arguments are equal,
// which lets a test compare what is shown with a freshly built one.
StockQuote stock(const QString &symbol, double price)
{
    StockQuote quote;
    quote.symbol = symbol;
    quote.price = price;
    return quote;
}

CryptoQuote coin(const QString &id)
{
    CryptoQuote quote;
    quote.coinID = id;
    return quote;
}

CurrencyRate rate(const QString &symbol, double value)
{
    CurrencyRate rate;
    rate.symbol = symbol;
    rate.rate = value;
    return rate;
}

/// The feature on fake services and test settings; `make()` again is the next launch.
struct Markets {
    // The feature is declared last and so destroyed first, before the settings and the fake
    // services it was built with.
    FeatureTestContext context;
    FakeStockService stocks;
    FakeCryptoService crypto;
    FakeCurrencyService currency;
    std::unique_ptr<MarketsFeature> feature;

    Markets() { make(); }

    void make()
    {
        // The old feature goes before the new one is built, so two never work on the same settings
        // at once.
        feature.reset();
        feature = std::make_unique<MarketsFeature>(context.context(), MarketsServices{stocks, crypto, currency});
        // The lists have to be read before the cache is restored, because cached quotes are shown
        // just for what is still watched.
        feature->load(SettingsReader(*context.settings));
        feature->restoreCache();
    }

    // Refers to the state of the present feature. Don't keep the reference across `make()` or
    // `startWith()`, which replace that feature.
    [[nodiscard]] MarketsState &state() const { return *feature->state(); }

    [[nodiscard]] QStringList list(MarketList which) const
    {
        switch (which) {
        case MarketList::stocks: return state().stockSymbols();
        case MarketList::crypto: return state().cryptoIDs();
        case MarketList::currency: return state().currencySymbols();
        }
        // Reached just when `which` holds none of the three values.
        return {};
    }

    /// Starts from `entries` as stored settings, as a launch reads them.
    void startWith(MarketList which, const QStringList &entries)
    {
        // The key is set for the rebuild and removed again. The list is then in force while its
        // setting is absent, so a later stored value can only come from the call under test.
        context.settings->set(keyOf(which), entries);
        make();
        context.settings->remove(keyOf(which));
        // Drops what was traced during the rebuild, so the counts start at zero.
        context.traced.clear();
    }

    // These have to be the keys the feature itself reads and writes; with another one, the list
    // given to `startWith` would not arrive.
    static QString keyOf(MarketList which)
    {
        switch (which) {
        case MarketList::stocks: return u"stockSymbols"_s;
        case MarketList::crypto: return u"cryptoIDs"_s;
        case MarketList::currency: return u"currencySymbols"_s;
        }
        return {};
    }

    // The name under which a refresh appears in `context.traced`, where the tests count it.
    static QString refreshOf(MarketList which)
    {
        switch (which) {
        case MarketList::stocks: return u"refreshStocks"_s;
        case MarketList::crypto: return u"refreshCrypto"_s;
        case MarketList::currency: return u"refreshCurrency"_s;
        }
        return {};
    }
};

} // namespace

} // namespace MarketsFeatureTest

// The macro specialises a Qt template and has to stand at global scope, which is why the namespace
// is closed before it and opened again after it.
Q_DECLARE_METATYPE(MarketsFeatureTest::MarketList)

namespace MarketsFeatureTest {

// The markets on their controller with fake services: the watch lists as the editor sections
// edit them, the fetches with their caches and the answers dropped for lists no longer in
// force, the currency base, the chart histories, and the state views cannot write.
class tst_MarketsFeature : public QObject
{
    Q_OBJECT

private slots:
    void adding_data()
    {
        // `typed` is what the user enters, `kept` the list expected afterwards. `written` says
        // whether the list was stored and also whether a refresh was started, since the two go
        // together in these rows.
        QTest::addColumn<MarketList>("list");
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<bool>("written");

        // Traced: "  aapl.us " is trimmed to "aapl.us", becomes "AAPL.US" and ends as "AAPL",
        // which is appended after SPY.
        QTest::newRow("a ticker is trimmed, upper-cased and loses .US")
            << MarketList::stocks << QStringList{u"SPY"_s} << u"  aapl.us "_s << QStringList{u"SPY"_s, u"AAPL"_s} << true;
        // The comparison is made on the cleaned-up form: "aapl" becomes "AAPL", which is already
        // listed, so nothing is stored or fetched.
        QTest::newRow("a watched ticker changes nothing")
            << MarketList::stocks << QStringList{u"AAPL"_s} << u"aapl"_s << QStringList{u"AAPL"_s} << false;
        QTest::newRow("blanks are no ticker")
            << MarketList::stocks << QStringList{u"AAPL"_s} << u"   "_s << QStringList{u"AAPL"_s} << false;
        // The list looks unchanged, T1 to T10, yet it counts as written: the new ticker is added
        // as the eleventh and the list is then cut back to ten.
        QTest::newRow("an eleventh ticker is cut off, the list written and fetched again")
            << MarketList::stocks << numbered(u"T"_s, 10) << u"NEW"_s << numbered(u"T"_s, 10) << true;
        QTest::newRow("a coin id is lower-cased")
            << MarketList::crypto << QStringList{u"solana"_s} << u"Bitcoin "_s << QStringList{u"solana"_s, u"bitcoin"_s}
            << true;
        QTest::newRow("a watched coin changes nothing")
            << MarketList::crypto << QStringList{u"bitcoin"_s} << u"BITCOIN"_s << QStringList{u"bitcoin"_s} << false;
        QTest::newRow("an eleventh coin is cut off")
            << MarketList::crypto << numbered(u"coin"_s, 10) << u"solana"_s << numbered(u"coin"_s, 10) << true;
        QTest::newRow("a currency is upper-cased")
            << MarketList::currency << QStringList{u"EUR"_s} << u" gbp"_s << QStringList{u"EUR"_s, u"GBP"_s} << true;
        // "usd" becomes "USD", the base at the start of the test, and a base has no rate against
        // itself to watch.
        QTest::newRow("the base currency is refused")
            << MarketList::currency << QStringList{u"EUR"_s} << u"usd"_s << QStringList{u"EUR"_s} << false;
        QTest::newRow("a listed currency is refused")
            << MarketList::currency << QStringList{u"EUR"_s} << u"eur"_s << QStringList{u"EUR"_s} << false;
        // The limit here is eight and is checked before adding. Unlike a full stock or coin list,
        // nothing is stored and nothing is fetched.
        QTest::newRow("a ninth currency is refused before it is added")
            << MarketList::currency << numbered(u"C"_s, 8) << u"JPY"_s << numbered(u"C"_s, 8) << false;
    }

    void adding()
    {
        QFETCH(MarketList, list);
        QFETCH(QStringList, start);
        QFETCH(QString, typed);
        QFETCH(QStringList, kept);
        QFETCH(bool, written);
        Markets markets;
        markets.startWith(list, start);
        // The row about the base currency depends on this default, so it is checked before the
        // call.
        QCOMPARE(markets.state().currencyBase(), u"USD"_s);

        switch (list) {
        case MarketList::stocks: markets.feature->addStock(typed); break;
        case MarketList::crypto: markets.feature->addCrypto(typed); break;
        case MarketList::currency: markets.feature->addCurrencySymbol(typed); break;
        }

        QCOMPARE(markets.list(list), kept);
        // `startWith` removed the key, so an ignored entry must leave no stored value at all, not
        // just an equal list.
        QCOMPARE(markets.context.settings->stringList(Markets::keyOf(list)),
                 written ? std::optional<QStringList>(kept) : std::nullopt);
        QCOMPARE(markets.context.traced.count(Markets::refreshOf(list)), written ? 1 : 0);
    }

    void removingTakesThePriceWithoutAFetch()
    {
        Markets markets;
        markets.stocks.quoteReplies.answer = {stock(u"AAPL"_s, 190), stock(u"SPY"_s, 500)};
        markets.crypto.quoteReplies.answer = {coin(u"bitcoin"_s)};
        markets.currency.replies.answer = {rate(u"EUR"_s, 0.9), rate(u"GBP"_s, 0.8)};
        // The stored lists are shortened to the symbols the fakes answer for, and `make()` has to
        // follow for the feature to read them.
        markets.context.settings->set(u"stockSymbols"_s, QStringList{u"AAPL"_s, u"SPY"_s});
        markets.context.settings->set(u"cryptoIDs"_s, QStringList{u"bitcoin"_s});
        markets.context.settings->set(u"currencySymbols"_s, QStringList{u"EUR"_s, u"GBP"_s});
        markets.make();
        markets.feature->refreshStocks();
        markets.feature->refreshCrypto();
        markets.feature->refreshCurrency();
        // The answers arrive through the event loop, so the test waits until both rates are there
        // before it removes anything.
        QTRY_COMPARE(markets.state().currencyRates().size(), 2);
        QCOMPARE(markets.state().stockQuotes().size(), 2);
        // Forgets the three refreshes above. What is counted at the end then belongs to the
        // removals.
        markets.context.traced.clear();

        markets.feature->removeStock(u"AAPL"_s);
        markets.feature->removeCrypto(u"bitcoin"_s);
        markets.feature->removeCurrencySymbol(u"EUR"_s);

        QCOMPARE(markets.state().stockSymbols(), QStringList{u"SPY"_s});
        // The quote of AAPL leaves with its symbol, while SPY keeps its price of 500 without being
        // asked for again.
        QCOMPARE(markets.state().stockQuotes(), QList<StockQuote>{stock(u"SPY"_s, 500)});
        QCOMPARE(markets.context.settings->stringList(u"stockSymbols"_s), std::optional<QStringList>(QStringList{u"SPY"_s}));
        QVERIFY(markets.state().cryptoIDs().isEmpty());
        QVERIFY(markets.state().cryptoQuotes().isEmpty());
        // Removing the last coin stores an empty list, which is different from having no stored
        // value.
        QCOMPARE(markets.context.settings->stringList(u"cryptoIDs"_s), std::optional<QStringList>(QStringList()));
        QCOMPARE(markets.state().currencySymbols(), QStringList{u"GBP"_s});
        QCOMPARE(markets.state().currencyRates(), QList<CurrencyRate>{rate(u"GBP"_s, 0.8)});
        QCOMPARE(markets.context.traced.count(u"refreshStocks"_s) + markets.context.traced.count(u"refreshCrypto"_s)
                     + markets.context.traced.count(u"refreshCurrency"_s),
                 0);
    }

    void baseCurrency()
    {
        Markets markets;
        // Neither the base already in force nor an empty code may start a refresh.
        markets.feature->setCurrencyBase(u"USD"_s);
        markets.feature->setCurrencyBase(QString());
        QCOMPARE(markets.context.traced.count(u"refreshCurrency"_s), 0);

        markets.feature->setCurrencyBase(u"eur"_s);

        QCOMPARE(markets.state().currencyBase(), u"EUR"_s);
        QCOMPARE(markets.context.settings->string(u"currencyBase"_s), std::optional<QString>(u"EUR"_s));
        QCOMPARE(markets.context.traced.count(u"refreshCurrency"_s), 1);
        // The fake logs the base, a space and then the symbols asked for. Setting the base leaves
        // the watch list as it is, so EUR is still in it; `swapCurrencyBase` is the call that
        // rearranges the list.
        QCOMPARE(markets.currency.asked.last(), u"EUR EUR,GBP,MYR,JPY"_s);
    }

    void swappingTheBase()
    {
        Markets markets;
        markets.feature->swapCurrencyBase(u"gbp"_s);

        // The old base leads the list, the new one leaves it; both stored and fetched.
        QCOMPARE(markets.state().currencyBase(), u"GBP"_s);
        // The default list is EUR, GBP, MYR, JPY with base USD. GBP is taken out and USD goes to
        // the front, so the length stays at four.
        QCOMPARE(markets.state().currencySymbols(), (QStringList{u"USD"_s, u"EUR"_s, u"MYR"_s, u"JPY"_s}));
        QCOMPARE(markets.context.settings->string(u"currencyBase"_s), std::optional<QString>(u"GBP"_s));
        QCOMPARE(markets.context.settings->stringList(u"currencySymbols"_s),
                 std::optional<QStringList>(QStringList{u"USD"_s, u"EUR"_s, u"MYR"_s, u"JPY"_s}));
        // One request, although both the base and the list changed, and it already carries the new
        // values of both.
        QCOMPARE(markets.currency.asked, QStringList{u"GBP USD,EUR,MYR,JPY"_s});

        // A code not listed changes nothing.
        markets.feature->swapCurrencyBase(u"CHF"_s);
        QCOMPARE(markets.state().currencyBase(), u"GBP"_s);
        QCOMPARE(markets.currency.asked.size(), 1);
    }

    void quotesAreShownCachedAndRestored()
    {
        Markets markets;
        markets.stocks.quoteReplies.answer = {stock(u"AAPL"_s, 190), stock(u"SPY"_s, 500), stock(u"QQQ"_s, 400)};
        markets.feature->refreshStocks();
        QTRY_COMPARE(markets.state().stockQuotes().size(), 3);
        // All watched tickers go out in one request, in list order.
        QCOMPARE(markets.stocks.asked, QStringList{u"quotes AAPL,SPY,QQQ"_s});
        // The test clock moves only when advanced, so the time of the answer equals `now()`
        // exactly.
        QCOMPARE(markets.state().stockUpdatedAt(), std::optional(markets.context.now()));
        QVERIFY(!markets.state().stockError());

        // The next launch shows the cached quotes of what is still watched, with their time.
        markets.context.settings->set(u"stockSymbols"_s, QStringList{u"SPY"_s, u"QQQ"_s});
        markets.context.clock.advance(60);
        markets.make();
        QCOMPARE(markets.state().stockQuotes(), (QList<StockQuote>{stock(u"SPY"_s, 500), stock(u"QQQ"_s, 400)}));
        // The time shown is that of the fetch and not of the restore. The clock went 60 seconds
        // on, so it lies 60 seconds before `now()`.
        QCOMPARE(markets.state().stockUpdatedAt(), std::optional(markets.context.now().addSecs(-60)));
    }

    void anEmptyAnswerKeepsWhatIsShown()
    {
        Markets markets;
        // No answer has been set, so no quotes come back, and with nothing on show the failure is
        // reported.
        markets.feature->refreshCrypto();
        QTRY_COMPARE(markets.state().cryptoError(), std::optional<QString>(u"Crypto data unavailable"_s));

        markets.crypto.quoteReplies.answer = {coin(u"bitcoin"_s)};
        markets.feature->refreshCrypto();
        QTRY_COMPARE(markets.state().cryptoQuotes().size(), 1);
        markets.crypto.quoteReplies.answer = {};
        markets.feature->refreshCrypto();
        // Waits for the empty answer to be handled. Nothing is expected to change, so a retrying
        // comparison would succeed at once, before the answer had arrived.
        AsyncTestSupport::settle();
        // Prices on show: no failure sentence over them.
        QCOMPARE(markets.state().cryptoQuotes().size(), 1);
        QVERIFY(!markets.state().cryptoError());
    }

    void anAnswerForAnOldListIsDropped()
    {
        Markets markets;
        // Requests now wait until `release()` answers them by index, in the order they were asked.
        markets.currency.replies.hold = true;
        markets.feature->refreshCurrency();
        // Adding CHF sends a second request while the first is still open. The first was made for
        // a list without CHF and is out of date from here on.
        markets.feature->addCurrencySymbol(u"CHF"_s);
        QCOMPARE(markets.currency.asked, (QStringList{u"USD EUR,GBP,MYR,JPY"_s, u"USD EUR,GBP,MYR,JPY,CHF"_s}));

        // The newer request answers first; the older one, late, shows nothing.
        markets.currency.replies.release(1, {rate(u"CHF"_s, 0.88)});
        QTRY_COMPARE(markets.state().currencyRates(), QList<CurrencyRate>{rate(u"CHF"_s, 0.88)});
        // Had this answer been accepted, EUR at 0.9 would replace the CHF rate.
        markets.currency.replies.release(0, {rate(u"EUR"_s, 0.9)});
        AsyncTestSupport::settle();
        QCOMPARE(markets.state().currencyRates(), QList<CurrencyRate>{rate(u"CHF"_s, 0.88)});
        // The base is stored along with the cached rates, which mean nothing without it.
        QCOMPARE(markets.context.settings->string(u"currencyCacheBase"_s), std::optional<QString>(u"USD"_s));
    }

    void theLoopStepFetchesWhatIsStale()
    {
        Markets markets;
        markets.stocks.quoteReplies.answer = {stock(u"AAPL"_s, 190)};
        markets.currency.replies.answer = {rate(u"EUR"_s, 0.9)};
        // Nothing has been fetched yet, so both count as stale and are asked for.
        markets.feature->refreshStocksIfStale();
        markets.feature->refreshCurrencyIfStale();
        QTRY_COMPARE(markets.state().currencyRates().size(), 1);
        QCOMPARE(markets.stocks.asked.size(), 1);

        // Fresh: nothing is asked again until its time has passed.
        markets.context.clock.advance(MarketsFeature::quoteFreshness - 1);
        markets.feature->refreshStocksIfStale();
        markets.feature->refreshCurrencyIfStale();
        QCOMPARE(markets.stocks.asked.size(), 1);
        QCOMPARE(markets.currency.asked.size(), 1);
        // Brings the age to exactly `quoteFreshness`, which already counts as stale.
        markets.context.clock.advance(1);
        markets.feature->refreshStocksIfStale();
        QCOMPARE(markets.stocks.asked.size(), 2);
        // Adds the difference of the two limits, so the age of the rates is exactly
        // `currencyFreshness`. Written with the constants, the steps hold for other values as long
        // as currencies stay fresh longer than quotes.
        markets.context.clock.advance(MarketsFeature::currencyFreshness - MarketsFeature::quoteFreshness);
        markets.feature->refreshCurrencyIfStale();
        QCOMPARE(markets.currency.asked.size(), 2);
    }

    void chartHistories()
    {
        Markets markets;
        markets.stocks.historyReplies.answer = {1, 2, 3};
        markets.feature->refreshStockHistory(u"AAPL"_s);
        QTRY_COMPARE(markets.state().stockHistory(), (QList<double>{1, 2, 3}));
        QCOMPARE(markets.state().stockHistorySymbol(), std::optional<QString>(u"AAPL"_s));
        // Fresh for that symbol: not asked again.
        markets.feature->refreshStockHistory(u"AAPL"_s);
        // The log still has one entry after two calls, since the history on show belongs to the
        // same symbol and its time has not passed.
        QCOMPARE(markets.stocks.asked, QStringList{u"history AAPL"_s});

        // Only the latest coin asked for is shown.
        markets.crypto.historyReplies.hold = true;
        markets.feature->refreshCryptoHistory(u"bitcoin"_s);
        markets.feature->refreshCryptoHistory(u"solana"_s);
        QCOMPARE(markets.crypto.asked, (QStringList{u"history bitcoin 7"_s, u"history solana 7"_s}));
        // Bitcoin's answer arrives first, but solana was asked for last, so the history must stay
        // empty until the second release.
        markets.crypto.historyReplies.release(0, {5, 6});
        AsyncTestSupport::settle();
        QVERIFY(markets.state().cryptoHistory().isEmpty());
        markets.crypto.historyReplies.release(1, {7, 8});
        QTRY_COMPARE(markets.state().cryptoHistory(), (QList<double>{7, 8}));
        QCOMPARE(markets.state().cryptoHistoryID(), std::optional<QString>(u"solana"_s));
    }

    void converterTargetIsStored()
    {
        Markets markets;
        QCOMPARE(markets.state().currencyConverterTarget(), u"MYR"_s);
        markets.feature->setCurrencyConverterTarget(u"EUR"_s);
        QCOMPARE(markets.state().currencyConverterTarget(), u"EUR"_s);
        // The rebuilt feature can know the choice just from the settings, so the check after this
        // line covers both storing and reading.
        markets.make();
        QCOMPARE(markets.state().currencyConverterTarget(), u"EUR"_s);
    }

    // The state's lists compare element by element: a write of an equal list tells nobody.
    void stateWritesNotifyOnlyOnChange_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<int>("notifications");
        // The same word in two Unicode forms: é as one code point, and e followed by a combining
        // acute accent. Their code units differ, but the state is expected to treat them as equal,
        // so one row below wants no notification.
        const QString composed = u"Caf\u00e9"_s;
        const QString decomposed = u"Cafe\u0301"_s;
        const double notANumber = std::numeric_limits<double>::quiet_NaN();
        // NaN is unequal to itself, so a list holding it differs from a rebuilt copy when compared
        // by element. Copies of a `QList` share storage, however, and lists on the same storage
        // are equal without looking at the elements. That is why the two NaN rows expect 0 and 1.
        const QList<double> sharedNaN{notANumber, 1.0};
        // Wraps the values as the columns need them, which lets one table cover properties of
        // different list types.
        const auto row = [](const char *tag, const char *name, const QVariant &stored, const QVariant &written,
                            int notifications) {
            QTest::newRow(tag) << QByteArray(name) << stored << written << notifications;
        };
        row("same list, new storage", "stockSymbols", QVariant::fromValue(QList<QString>{u"AAPL"_s, u"MSFT"_s}),
            QVariant::fromValue(QList<QString>{u"AAPL"_s, u"MSFT"_s}), 0);
        // Order is part of the value: the same two symbols swapped count as a change.
        row("same elements in another order", "stockSymbols", QVariant::fromValue(QList<QString>{u"AAPL"_s, u"MSFT"_s}),
            QVariant::fromValue(QList<QString>{u"MSFT"_s, u"AAPL"_s}), 1);
        row("one element more", "cryptoIDs", QVariant::fromValue(QList<QString>{u"a"_s}),
            QVariant::fromValue(QList<QString>{u"a"_s, u"b"_s}), 1);
        row("list element in another normalisation", "cryptoIDs", QVariant::fromValue(QList<QString>{composed}),
            QVariant::fromValue(QList<QString>{decomposed}), 0);
        row("list holding NaN, shared storage", "stockHistory", QVariant::fromValue(sharedNaN),
            QVariant::fromValue(sharedNaN), 0);
        row("list holding NaN, new storage", "stockHistory", QVariant::fromValue(sharedNaN),
            QVariant::fromValue(QList<double>{notANumber, 1.0}), 1);
        // The quotes differ in the second field alone, 170.5 against 170.75, so a comparison by
        // symbol would miss the change.
        row("quote with another price", "stockQuotes",
            QVariant::fromValue(QList<StockQuote>{{u"AAPL"_s, 170.5, 1, 0.5}}),
            QVariant::fromValue(QList<StockQuote>{{u"AAPL"_s, 170.75, 1, 0.5}}), 1);
    }

    void stateWritesNotifyOnlyOnChange()
    {
        QFETCH(QByteArray, name);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, written);
        QFETCH(int, notifications);
        MarketsState state;
        // The property is looked up by name so that its own notify signal can be watched,
        // whichever property the row picks.
        const QMetaProperty property = state.metaObject()->property(state.metaObject()->indexOfProperty(name));
        // The starting value goes in before the spy exists, so its notification is not counted.
        QVERIFY(state.assign(QLatin1StringView(name), stored));
        QSignalSpy spy(&state, property.notifySignal());
        // The result says that the write was accepted, not that the value changed: it must be true
        // in the rows that expect no notification as well.
        QVERIFY(state.assign(QLatin1StringView(name), written));
        QCOMPARE(spy.count(), notifications);
    }

    void viewsCannotAssignTheState()
    {
        Markets markets;
        // The attempted write would empty the list, so finding the three default symbols
        // afterwards shows that it had no effect.
        ReadOnlyStateCheck::assignFromView(markets.feature->state(), "MarketsState", "state.stockSymbols = []");
        QCOMPARE(markets.state().stockSymbols(), (QStringList{u"AAPL"_s, u"SPY"_s, u"QQQ"_s}));
    }
};

} // namespace MarketsFeatureTest

QTEST_MAIN(MarketsFeatureTest::tst_MarketsFeature)
#include "tst_MarketsFeature.moc"
