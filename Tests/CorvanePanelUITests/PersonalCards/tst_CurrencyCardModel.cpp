#include "CorvanePanelUI/Cards/Markets/CurrencyCardModel.h"
#include "CorvanePanelUI/Cards/Markets/CurrencyRateRows.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CurrencyCardModelTest {

/// The currency converter's figures from the markets state, the amount typed and the card's
/// size: the chosen rate and result, the menus' codes, the quick rates, the stored target's
/// normalisation and the empty state.
class tst_CurrencyCardModel : public QObject
{
    Q_OBJECT

private slots:
    void figuresOfTheStoredTarget()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        MarketsState state;
        state.setCurrencyBase(u"EUR"_s);
        state.setCurrencyConverterTarget(u"MYR"_s);
        state.setCurrencyRates({{u"USD"_s, 1.07}, {u"MYR"_s, 5.0}, {u"GBP"_s, 0.85}, {u"JPY"_s, 160.5},
                                {u"SGD"_s, 1.45}});
        CurrencyCardModel model;
        model.setState(&state);
        model.setAmountText(u"2,5"_s);
        model.setWidth(238);
        model.setHeight(160);
        QVERIFY(model.hasRates());
        QVERIFY(!model.compact());
        QVERIFY(model.showsQuickRates());
        QCOMPARE(model.selectedRate().symbol, u"MYR"_s);
        QCOMPARE(model.amount(), 2.5);
        QCOMPARE(model.resultText(), u"12.5"_s);
        QCOMPARE(model.rateLine(), u"1 EUR = 5.000 MYR · ECB live rate"_s);
        QCOMPARE(model.codes(), (QList<QString>{u"USD"_s, u"MYR"_s, u"GBP"_s, u"JPY"_s, u"SGD"_s}));
        // The popular codes but the target and the base, four when roomy.
        QList<QString> quick;
        for (const CurrencyRate &rate : model.quickRates())
            quick.append(rate.symbol);
        QCOMPARE(quick, (QList<QString>{u"USD"_s, u"GBP"_s, u"SGD"_s, u"JPY"_s}));
        model.setWidth(200);
        QVERIFY(model.compact());
        QCOMPARE(model.quickRates().size(), 3);
        model.setHeight(149);
        QVERIFY(model.quickRates().isEmpty());
        QCOMPARE(model.normalizedTarget(), u"MYR"_s);
        QLocale::setDefault(QLocale::c());
    }

    void normalisationReadsTheStateAsItIs()
    {
        MarketsState state;
        state.setCurrencyConverterTarget(u"THB"_s);
        CurrencyCardModel model;
        model.setState(&state);
        // No rates: the stored choice stays.
        QCOMPARE(model.normalizedTarget(), u"THB"_s);
        // Rates without the target: the first one's code, even asked from a handler of the
        // rates' change that runs before the model has followed it.
        CurrencyCardModel late;
        QString seen;
        connect(&state, &MarketsState::currencyRatesChanged, &late, [&] { seen = late.normalizedTarget(); });
        late.setState(&state);
        state.setCurrencyRates({{u"USD"_s, 1.07}, {u"MYR"_s, 5.0}});
        QCOMPARE(seen, u"USD"_s);
        QCOMPARE(model.normalizedTarget(), u"USD"_s);
    }

    void emptyStates()
    {
        MarketsState state;
        state.setCurrencyBase(u"EUR"_s);
        CurrencyCardModel model;
        model.setState(&state);
        QSignalSpy changed(&model, &FollowingViewModel::changed);
        QVERIFY(!model.hasRates());
        QVERIFY(!model.hasError());
        QVERIFY(!model.showsQuickRates());
        QCOMPARE(model.selectedRate(), CurrencyRate{});
        QCOMPARE(model.emptyMessage(), u"Loading live ECB rates…"_s);
        state.setCurrencyUpdatedAt(QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC));
        QCOMPARE(model.emptyMessage(), u"No live rates for EUR"_s);
        state.setCurrencyError(u"Rates unavailable."_s);
        QVERIFY(model.hasError());
        QCOMPARE(model.errorText(), u"Rates unavailable."_s);
        QCOMPARE(changed.count(), 2);
    }

    void quickRowsAreKnownByTheirCode()
    {
        CurrencyRateRows rows;
        rows.setRates({{u"USD"_s, 1.07}, {u"GBP"_s, 0.85}});
        QCOMPARE(rows.count(), 2);
        QCOMPARE(rows.indexOfKey(u"GBP"_s), 1);
        QCOMPARE(rows.rates(), (QList<CurrencyRate>{{u"USD"_s, 1.07}, {u"GBP"_s, 0.85}}));
    }
};

} // namespace CurrencyCardModelTest

QTEST_MAIN(CurrencyCardModelTest::tst_CurrencyCardModel)
#include "tst_CurrencyCardModel.moc"
