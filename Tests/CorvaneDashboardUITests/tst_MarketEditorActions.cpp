/*
 * Checks adding to and removing from three watch lists, and changing the base currency, through
 * the market editor state of a real model built on fakes. A table drives the add test: small
 * helpers map each list to its getter, setter, settings key and refresh name, so one test body
 * serves all three. Each test first puts the model in a known state and calls settleAndForget,
 * then acts through the editor state. Results are read back from the model's lists, from its
 * stored settings and from the number of refreshes counted.
 */
#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace MarketEditorActionsTest {

namespace {

/// Which watch list a row of the table edits, through the section's feature state.
enum class MarketList { stocks, crypto, currency };

// The switch has no default, so a compiler can warn when a new enumerator is left out; the return
// after it covers a value outside the enum.
QStringList listOf(const AppModel &model, MarketList list)
{
    switch (list) {
    case MarketList::stocks: return model.stockSymbols();
    case MarketList::crypto: return model.cryptoIDs();
    case MarketList::currency: return model.currencySymbols();
    }
    return {};
}

// Goes through the model's own setter and not the editor's add, so a row can begin from a list
// without running the action under test.
void setList(AppModel &model, MarketList list, const QStringList &entries)
{
    switch (list) {
    case MarketList::stocks: model.setStockSymbols(entries); break;
    case MarketList::crypto: model.setCryptoIDs(entries); break;
    case MarketList::currency: model.setCurrencySymbols(entries); break;
    }
}

// The settings key is used twice in adding(): to clear the stored list before the add and to read
// it afterwards.
QString keyOf(MarketList list)
{
    switch (list) {
    case MarketList::stocks: return u"stockSymbols"_s;
    case MarketList::crypto: return u"cryptoIDs"_s;
    case MarketList::currency: return u"currencySymbols"_s;
    }
    return {};
}

QString refreshOf(MarketList list)
{
    switch (list) {
    case MarketList::stocks: return u"refreshStocks"_s;
    case MarketList::crypto: return u"refreshCrypto"_s;
    case MarketList::currency: return u"refreshCurrency"_s;
    }
    return {};
}

// Counting starts at 1: numbered("T", 3) gives T1, T2, T3, and a count of zero gives an empty
// list.
QStringList numbered(const QString &prefix, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list.append(prefix + QString::number(i));
    return list;
}

} // namespace

} // namespace MarketEditorActionsTest

// The macro specialises a Qt template, so it must stand at global scope with the qualified name;
// the namespace is closed before it and reopened after it for that reason.
Q_DECLARE_METATYPE(MarketEditorActionsTest::MarketList)

namespace MarketEditorActionsTest {

// The market sections' list actions on a real model over fakes: what each add and remove keeps,
// stores and fetches.
class tst_MarketEditorActions : public QObject
{
    Q_OBJECT

private slots:
    void adding_data()
    {
        QTest::addColumn<MarketList>("list");
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("kept");
        // One flag stands for two effects: the list is stored and exactly one refresh is counted,
        // or neither happens.
        QTest::addColumn<bool>("written");

        QTest::newRow("a ticker is trimmed, upper-cased and loses .US")
            << MarketList::stocks << QStringList{u"SPY"_s} << u"  aapl.us "_s << QStringList{u"SPY"_s, u"AAPL"_s} << true;
        QTest::newRow("a watched ticker changes nothing")
            << MarketList::stocks << QStringList{u"AAPL"_s} << u"aapl"_s << QStringList{u"AAPL"_s} << false;
        QTest::newRow("blanks are no ticker")
            << MarketList::stocks << QStringList{u"AAPL"_s} << u"   "_s << QStringList{u"AAPL"_s} << false;
        // T1 to T10 plus NEW makes eleven, and the cut leaves the same ten. The kept list equals
        // the start, so only the written flag tells this case from a refusal.
        QTest::newRow("an eleventh ticker is cut off, the list written and fetched again")
            << MarketList::stocks << numbered(u"T"_s, 10) << u"NEW"_s << numbered(u"T"_s, 10) << true;
        QTest::newRow("a coin id is lower-cased")
            << MarketList::crypto << QStringList() << u"Bitcoin "_s << QStringList{u"bitcoin"_s} << true;
        QTest::newRow("a watched coin changes nothing")
            << MarketList::crypto << QStringList{u"bitcoin"_s} << u"BITCOIN"_s << QStringList{u"bitcoin"_s} << false;
        QTest::newRow("an eleventh coin is cut off")
            << MarketList::crypto << numbered(u"coin"_s, 10) << u"solana"_s << numbered(u"coin"_s, 10) << true;
        QTest::newRow("a currency is upper-cased")
            << MarketList::currency << QStringList{u"EUR"_s} << u" gbp"_s << QStringList{u"EUR"_s, u"GBP"_s} << true;
        // Depends on adding() setting the base to USD before the add; the typed "usd" matches it
        // whatever its case.
        QTest::newRow("the base currency is refused")
            << MarketList::currency << QStringList{u"EUR"_s} << u"usd"_s << QStringList{u"EUR"_s} << false;
        QTest::newRow("a listed currency is refused")
            << MarketList::currency << QStringList{u"EUR"_s} << u"eur"_s << QStringList{u"EUR"_s} << false;
        // Unlike the eleventh ticker or coin, this one leaves the settings and the refresh count
        // untouched.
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
        ModelUnderTest test;
        AppModel &model = *test.model;
        model.setCurrencyBase(u"USD"_s);
        setList(model, list, start);
        // With the key gone, a list found there later must come from the add, even when it equals
        // the start list.
        model.defaults().remove(keyOf(list));
        // Has to follow the setup and precede the add, so that the count below is about the add
        // alone.
        test.settleAndForget();

        MarketEditorState *market = model.features()->marketEditor();
        switch (list) {
        case MarketList::stocks: market->addStock(typed); break;
        case MarketList::crypto: market->addCrypto(typed); break;
        case MarketList::currency: market->addCurrencySymbol(typed); break;
        }

        QCOMPARE(listOf(model, list), kept);
        // An empty optional means nothing was stored, which differs from a stored empty list.
        QCOMPARE(model.defaults().stringList(keyOf(list)),
                 written ? std::optional<QStringList>(kept) : std::nullopt);
        QCOMPARE(test.count(refreshOf(list)), written ? 1 : 0);
    }

    void removingTakesThePriceWithoutAFetch()
    {
        ModelUnderTest test;
        AppModel &model = *test.model;
        model.setStockSymbols({u"AAPL"_s, u"SPY"_s});
        StockQuote apple;
        apple.symbol = u"AAPL"_s;
        apple.price = 190;
        StockQuote spy;
        spy.symbol = u"SPY"_s;
        spy.price = 500;
        model.setStockQuotes({apple, spy});
        model.setCryptoIDs({u"bitcoin"_s});
        CryptoQuote bitcoin;
        bitcoin.coinID = u"bitcoin"_s;
        model.setCryptoQuotes({bitcoin});
        // GBP is listed without a rate, so removing EUR must empty the rates while one symbol
        // stays listed.
        model.setCurrencySymbols({u"EUR"_s, u"GBP"_s});
        CurrencyRate euro;
        euro.symbol = u"EUR"_s;
        model.setCurrencyRates({euro});
        test.settleAndForget();
        MarketEditorState *market = model.features()->marketEditor();

        market->removeStock(u"AAPL"_s);
        market->removeCrypto(u"bitcoin"_s);
        market->removeCurrencySymbol(u"EUR"_s);

        QCOMPARE(model.stockSymbols(), QStringList{u"SPY"_s});
        QCOMPARE(model.stockQuotes(), QList<StockQuote>{spy});
        QCOMPARE(model.defaults().stringList(u"stockSymbols"_s), std::optional<QStringList>(QStringList{u"SPY"_s}));
        QVERIFY(model.cryptoIDs().isEmpty());
        QVERIFY(model.cryptoQuotes().isEmpty());
        // Removing the last coin stores an empty list and does not drop the key.
        QCOMPARE(model.defaults().stringList(u"cryptoIDs"_s), std::optional<QStringList>(QStringList()));
        QCOMPARE(model.currencySymbols(), QStringList{u"GBP"_s});
        QVERIFY(model.currencyRates().isEmpty());
        // The feature the section reads follows at once.
        QCOMPARE(market->stockSymbols(), QStringList{u"SPY"_s});
        // Counts cannot be negative, so a sum of zero means none of the three refreshes ran.
        QCOMPARE(test.count(u"refreshStocks"_s) + test.count(u"refreshCrypto"_s) + test.count(u"refreshCurrency"_s), 0);
    }

    void baseCurrencyWrittenByTheSection()
    {
        ModelUnderTest test;
        AppModel &model = *test.model;
        model.setCurrencyBase(u"USD"_s);
        test.settleAndForget();
        MarketEditorState *market = model.features()->marketEditor();

        // Setting the base it already has must not cause a fetch.
        market->setCurrencyBase(u"USD"_s);
        QCOMPARE(test.count(u"refreshCurrency"_s), 0);
        market->setCurrencyBase(u"eur"_s);

        QCOMPARE(model.currencyBase(), u"EUR"_s);
        QCOMPARE(model.defaults().string(u"currencyBase"_s), std::optional<QString>(u"EUR"_s));
        // The count is not reset between the two calls, so 1 belongs to the change to EUR alone.
        QCOMPARE(test.count(u"refreshCurrency"_s), 1);
    }
};

} // namespace MarketEditorActionsTest

QTEST_MAIN(MarketEditorActionsTest::tst_MarketEditorActions)
#include "tst_MarketEditorActions.moc"
