/*
 * Pins down the MarketCardLogic functions with tables of inputs and expected results, then checks
 * that MarketEntryFigures applies the same rules to a live MarketsState. There, data goes from the
 * state's setters through the changed signal to the getters of the figures, which pick the quote
 * and history of the current entry. Stocks and coins follow separate rules for price format,
 * matching and colour, so they have separate tables.
 */
#include "CorvanePanelUI/Cards/Markets/MarketCardLogic.h"
#include "CorvanePanelUI/Cards/Markets/MarketEntryFigures.h"

#include <QtTest/QSignalSpy>

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace MarketCardLogicTest {

/// What the stock and crypto cards show: stepping through the watch list with wrap-around,
/// the quote and history of the shown entry only, and the price and change texts.
class tst_MarketCardLogic : public QObject
{
    Q_OBJECT

private slots:
    void stepping_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stepped");

        // 0 - 1 gives -1, which must wrap to 4; the % operator of C++ alone would leave it at -1.
        QTest::newRow("back from the first of five") << 0 << -1 << 5 << 4;
        QTest::newRow("forward from the last of five") << 4 << 1 << 5 << 0;
        QTest::newRow("forward in the middle") << 1 << 1 << 5 << 2;
        QTest::newRow("a list of one stays") << 0 << 1 << 1 << 0;
        QTest::newRow("a list of one stays going back") << 0 << -1 << 1 << 0;
        // With a count of 0 there is nothing to take a remainder by, so the index comes back
        // unchanged.
        QTest::newRow("an empty list does nothing") << 3 << 1 << 0 << 3;
        // The old position is not clamped first: 4 + 1 = 5, and 5 mod 3 is 2. Clamping 4 to 2
        // before the step would give 0.
        QTest::newRow("beyond a shrunk list") << 4 << 1 << 3 << 2;
    }
    void stepping()
    {
        QFETCH(int, index);
        QFETCH(int, offset);
        QFETCH(int, count);
        QFETCH(int, stepped);
        QCOMPARE(MarketCardLogic::steppedIndex(index, offset, count), stepped);
    }

    void entryAndSelection()
    {
        const QStringList list{u"AAPL"_s, u"SPY"_s, u"QQQ"_s};
        QCOMPARE(MarketCardLogic::entry(list, 1), std::optional(u"SPY"_s));
        // A position outside a shrunk list shows its remainder until the card resets it.
        QCOMPARE(MarketCardLogic::entry(list, 4), std::optional(u"SPY"_s));
        QVERIFY(!MarketCardLogic::entry({}, 0));
        // Unlike entry, which wraps 4 in a list of three to position 1, selectedIndex falls back
        // to 0 for a position outside the list. The first such position equals the count, as in
        // the next check.
        QCOMPARE(MarketCardLogic::selectedIndex(4, 3), 0);
        QCOMPARE(MarketCardLogic::selectedIndex(3, 3), 0);
        QCOMPARE(MarketCardLogic::selectedIndex(2, 3), 2);
        QCOMPARE(MarketCardLogic::selectedIndex(2, 0), 0);
    }

    void quoteOfTheShownEntryOnly()
    {
        // AAPL is listed twice and the first match wins, so the price is 190 and not 1. SPY stands
        // in front to show that the match is by symbol, not by position.
        const QList<StockQuote> stocks{{u"SPY"_s, 500, 1, 0.2}, {u"AAPL"_s, 190, -2, -1}, {u"AAPL"_s, 1, 1, 1}};
        QCOMPARE(MarketCardLogic::stockQuote(stocks, u"AAPL"_s)->price, 190.0);
        QVERIFY(!MarketCardLogic::stockQuote(stocks, u"QQQ"_s));
        QVERIFY(!MarketCardLogic::stockQuote(stocks, std::nullopt));

        const QList<CryptoQuote> coins{{u"bitcoin"_s, u"Bitcoin"_s, u"BTC"_s, 64000, 1.5}};
        // Coins are matched by identifier, never by ticker.
        QCOMPARE(MarketCardLogic::cryptoQuote(coins, u"bitcoin"_s)->symbol, u"BTC"_s);
        QVERIFY(!MarketCardLogic::cryptoQuote(coins, u"BTC"_s));
    }

    // The key names the entry that the stored history belongs to. The values are drawn when key
    // and entry are both present and equal; otherwise the result is an empty list, so one entry
    // never shows another's line.
    void historyOfTheShownEntryOnly_data()
    {
        QTest::addColumn<std::optional<QString>>("key");
        QTest::addColumn<std::optional<QString>>("entry");
        QTest::addColumn<bool>("drawn");
        const std::optional<QString> none;

        QTest::newRow("the shown entry's") << std::optional(u"AAPL"_s) << std::optional(u"AAPL"_s) << true;
        QTest::newRow("another entry's") << std::optional(u"SPY"_s) << std::optional(u"AAPL"_s) << false;
        QTest::newRow("no key") << none << std::optional(u"AAPL"_s) << false;
        QTest::newRow("no entry") << std::optional(u"AAPL"_s) << none << false;
    }
    void historyOfTheShownEntryOnly()
    {
        using OptionalText = std::optional<QString>;
        QFETCH(OptionalText, key);
        QFETCH(OptionalText, entry);
        QFETCH(bool, drawn);
        const QList<double> values{1, 2, 3};
        QCOMPARE(MarketCardLogic::history(values, key, entry), drawn ? values : QList<double>{});
    }

    void stockTexts_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("change");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("priceText");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<bool>("rises");

        // The pill is made from the percentage, 1.14 shown as +1.1%; the change of 2.1 does not
        // appear in it.
        QTest::newRow("rising") << 187.424 << 2.1 << 1.14 << u"$187.42"_s << u"+1.1%"_s << true;
        // The minus comes with the number itself; only the plus has to be added.
        QTest::newRow("falling") << 12.0 << -0.3 << -2.46 << u"$12.00"_s << u"-2.5%"_s << false;
        QTest::newRow("unchanged is green with a plus") << 5.0 << 0.0 << 0.0 << u"$5.00"_s << u"+0.0%"_s << true;
        // Two fields decide two things: the change of -0.01 makes rises false, while the
        // percentage of 0.2 gives the plus.
        QTest::newRow("signs disagree: colour by change, plus by percent")
            << 10.0 << -0.01 << 0.2 << u"$10.00"_s << u"+0.2%"_s << false;
        QTest::newRow("thousands are not grouped") << 1234.5 << 1.0 << 0.1 << u"$1234.50"_s << u"+0.1%"_s << true;
    }
    void stockTexts()
    {
        QFETCH(double, price);
        QFETCH(double, change);
        QFETCH(double, percent);
        const StockQuote quote{u"AAPL"_s, price, change, percent};
        // QTEST fetches the named column of the current row itself, which is why the three
        // expected columns have no QFETCH above.
        QTEST(MarketCardLogic::stockPrice(quote), "priceText");
        QTEST(MarketCardLogic::stockPill(quote), "pill");
        QTEST(MarketCardLogic::stockRises(quote), "rises");
    }

    void cryptoTexts_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("change");
        QTest::addColumn<QString>("priceText");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<bool>("rises");

        // The price itself is compared with 1000: 999.994 lies below, so it keeps two decimals. At
        // exactly 1000 the decimals are dropped, and above it 64210.6 rounds to 64211.
        QTest::newRow("cents below 1000") << 999.994 << 2.0 << u"$999.99"_s << u"+2.0%"_s << true;
        QTest::newRow("whole dollars at 1000") << 1000.0 << 0.0 << u"$1000"_s << u"+0.0%"_s << true;
        QTest::newRow("whole dollars, no grouping") << 64210.6 << 3.14 << u"$64211"_s << u"+3.1%"_s << true;
        // -0.04 rounds to zero at one decimal but keeps its minus, and the unrounded value decides
        // the colour. Coins have a single change figure, so sign and colour cannot disagree as
        // they can for stocks.
        QTest::newRow("a small fall reads -0.0% in red") << 0.5 << -0.04 << u"$0.50"_s << u"-0.0%"_s << false;
    }
    void cryptoTexts()
    {
        QFETCH(double, price);
        QFETCH(double, change);
        const CryptoQuote quote{u"bitcoin"_s, u"Bitcoin"_s, u"BTC"_s, price, change};
        QTEST(MarketCardLogic::cryptoPrice(quote), "priceText");
        QTEST(MarketCardLogic::cryptoPill(quote), "pill");
        QTEST(MarketCardLogic::cryptoRises(quote), "rises");
    }

    void message()
    {
        QCOMPARE(MarketCardLogic::message(std::nullopt), u"Loading…"_s);
        QCOMPARE(MarketCardLogic::message(u"Stocks unavailable."_s), u"Stocks unavailable."_s);
    }

    // The card's figures: the shown entry's quote texts and history from the state, the
    // message without a quote, and a change of the state or the entry followed.
    void entryFigures()
    {
        // Declared before the figures, which are given its address, so that it is destroyed after
        // them.
        MarketsState state;
        MarketEntryFigures figures;
        QSignalSpy changed(&figures, &MarketEntryFigures::changed);
        figures.setState(&state);
        figures.setEntry(u"AAPL"_s);
        QVERIFY(!figures.hasQuote());
        // The name comes from the quote and not from the entry, so it is empty although AAPL is
        // already set.
        QCOMPARE(figures.name(), QString());
        QCOMPARE(figures.message(), u"Loading…"_s);

        // Counted after setState and setEntry, so a larger number later can come only from the
        // changes to the state.
        const int before = int(changed.size());
        state.setStockQuotes({{u"SPY"_s, 500, 1, 0.2}, {u"AAPL"_s, 190, -2, -1}});
        state.setStockHistory({1, 2, 3});
        // The history is drawn only once this key matches the entry; the values alone are not
        // enough.
        state.setStockHistorySymbol(u"AAPL"_s);
        QVERIFY(changed.size() > before);
        QVERIFY(figures.hasQuote());
        QCOMPARE(figures.name(), u"AAPL"_s);
        QCOMPARE(figures.price(), MarketCardLogic::stockPrice({u"AAPL"_s, 190, -2, -1}));
        QCOMPARE(figures.pill(), u"-1.0%"_s);
        QVERIFY(!figures.up());
        QCOMPARE(figures.history(), (QList<double>{1, 2, 3}));

        // SPY has a quote with a rising change, but the stored history still belongs to AAPL, so
        // the line is empty.
        figures.setEntry(u"SPY"_s);
        QVERIFY(figures.up());
        QCOMPARE(figures.history(), QList<double>{});

        state.setCryptoQuotes({{u"bitcoin"_s, u"Bitcoin"_s, u"BTC"_s, 64000, 1.5}});
        state.setCryptoError(u"Crypto unavailable."_s);
        // The entry is still SPY, which is no coin identifier. The stock quote of that name must
        // not be used, and the message now comes from the crypto error.
        figures.setCrypto(true);
        QVERIFY(!figures.hasQuote());
        QCOMPARE(figures.message(), u"Crypto unavailable."_s);
        // The error is still set, yet a found quote takes precedence. The entry is the identifier,
        // while the name shown is the ticker.
        figures.setEntry(u"bitcoin"_s);
        QVERIFY(figures.hasQuote());
        QCOMPARE(figures.name(), u"BTC"_s);
        QCOMPARE(figures.pill(), u"+1.5%"_s);
    }
};

} // namespace MarketCardLogicTest

QTEST_MAIN(MarketCardLogicTest::tst_MarketCardLogic)
#include "tst_MarketCardLogic.moc"
