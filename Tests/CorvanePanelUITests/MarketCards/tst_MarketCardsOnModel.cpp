// The market and Qibla cards as the deck makes them: a module cell on the real model finds the
// card view by its row of the card table, hands it the model's own feature state, and the card
// shows what the model holds and asks the model's stock service for the shown history.
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneServices/Information/Markets/StockService.h"

#include "AsyncTestSupport.h"
#include "../DeckCellOnModel.h"

#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace MarketCardsOnModelTest {

using DeckCellOnModel::childText;
using DeckCellOnModel::makeCell;

namespace {

/// Answers every history request with a fixed rising week and records the symbols asked for.
class RecordingStocks final : public StockService
{
public:
    QStringList asked;

    QCoro::Task<QList<StockQuote>> quotes(QList<QString>) override { co_return {}; }
    QCoro::Task<QList<double>> history(QString symbol) override
    {
        asked.append(symbol);
        co_return QList<double>{1, 2, 3, 4};
    }
};


} // namespace

class tst_MarketCardsOnModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stockCardOnTheModel()
    {
        auto factory = std::make_unique<FakeAppModelFactory>();
        auto stocks = std::make_unique<RecordingStocks>();
        RecordingStocks *recorder = stocks.get();
        factory->stocks = std::move(stocks);
        const auto model = AbstractAppModel::create(std::move(factory));
        AsyncTestSupport::settle();
        model->markets()->state()->setStockSymbols({u"MSFT"_s, u"AAPL"_s});
        model->markets()->state()->setStockQuotes({StockQuote{u"MSFT"_s, 415.5, 3, 0.73}});

        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = makeCell(engine, *model, u"stocks"_s);
        QVERIFY(cell);
        auto *view = cell->property("cardView").value<QQuickItem *>();
        QVERIFY(view);
        QVERIFY2(QString::fromLatin1(view->metaObject()->className()).startsWith(u"StockCard"_s),
                 view->metaObject()->className());
        QCOMPARE(childText(view, "marketName"), u"MSFT"_s);
        QCOMPARE(childText(view, "marketPrice"), u"$415.50"_s);
        QCOMPARE(childText(view, "marketPillText"), u"+0.7%"_s);
        // Its appearance asked the model for MSFT's history, which now reaches the sparkline.
        QTRY_COMPARE(recorder->asked, QStringList{u"MSFT"_s});
        QTRY_COMPARE(model->markets()->state()->stockHistorySymbol(), std::optional<QString>(u"MSFT"_s));
        auto *sparkline = view->findChild<QObject *>(u"marketSparkline"_s);
        QVERIFY(sparkline);
        QTRY_COMPARE(sparkline->property("values").toList().size(), 4);
    }

    void qiblaCardOnTheModel()
    {
        const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
        AsyncTestSupport::settle();
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = makeCell(engine, *model, u"qiblah"_s);
        QVERIFY(cell);
        auto *view = cell->property("cardView").value<QQuickItem *>();
        QVERIFY(view);
        QVERIFY2(QString::fromLatin1(view->metaObject()->className()).startsWith(u"QiblaCard"_s),
                 view->metaObject()->className());
        QVERIFY(view->findChild<QQuickItem *>(u"qiblaStatus"_s)->isVisible());
        // The header's corner says which north the dial points from, in words.
        QCOMPARE(childText(view, "qiblaNorth"), u"true north"_s);
        model->location()->state()->setCurrentLatitude(3.139);
        model->location()->state()->setCurrentLongitude(101.6869);
        QCOMPARE(childText(view, "qiblaBearing"), model->location()->qiblaDisplay().value_or(QString()));
        QCOMPARE(childText(view, "qiblaBearing"), u"292.5° WNW"_s);
        QVERIFY(!view->findChild<QQuickItem *>(u"qiblaStatus"_s)->isVisible());
    }
};

} // namespace MarketCardsOnModelTest

QTEST_MAIN(MarketCardsOnModelTest::tst_MarketCardsOnModel)
#include "tst_MarketCardsOnModel.moc"
