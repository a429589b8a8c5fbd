#include "CorvaneCore/State/AppModel.h"
#include "FakeAppModelFactory.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

/// What the hot paths cost: a write of an equal value is a comparison and nothing more, and
/// the model on fakes is made well within a frame.
class tst_AppModelBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void equalWrite_data();
    void equalWrite();
    void creationWithFakes();
};

void tst_AppModelBenchmark::equalWrite_data()
{
    QTest::addColumn<QString>("property");
    QTest::newRow("number") << u"compactWidth"_s;
    QTest::newRow("now-playing snapshot") << u"media"_s;
    QTest::newRow("forwarded list of symbols") << u"stockSymbols"_s;
}

void tst_AppModelBenchmark::equalWrite()
{
    QFETCH(QString, property);
    AppModel model(std::make_unique<FakeAppModelFactory>());
    MediaSnapshot media;
    media.title = u"Says"_s;
    model.setMedia(media);
    model.setCompactWidth(212);
    // A fresh list each round, equal to the stored one: its elements are compared.
    const QList<QString> symbols{u"AAPL"_s, u"SPY"_s, u"QQQ"_s};
    QSignalSpy media_(&model, &AppModel::mediaChanged);
    QSignalSpy width(&model, &AppModel::compactWidthChanged);
    QSignalSpy stocks(&model, &AppModel::stockSymbolsChanged);

    if (property == u"compactWidth"_s) {
        QBENCHMARK {
            model.setCompactWidth(212);
        }
    } else if (property == u"media"_s) {
        const MediaSnapshot same = media;
        QBENCHMARK {
            model.setMedia(same);
        }
    } else {
        QBENCHMARK {
            model.setStockSymbols(QList<QString>(symbols.cbegin(), symbols.cend()));
        }
    }
    QCOMPARE(width.count() + stocks.count(), 0);
    QCOMPARE(media_.count(), 0);
}

void tst_AppModelBenchmark::creationWithFakes()
{
    QBENCHMARK {
        AppModel model(std::make_unique<FakeAppModelFactory>());
        Q_UNUSED(model);
    }
}

QTEST_MAIN(tst_AppModelBenchmark)
#include "tst_AppModelBenchmark.moc"
