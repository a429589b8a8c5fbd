// The App Store card as the deck makes it: the cell for the module on the real model shows the
// model's teams and tracked app, and the card's switches change the model's selections.
#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/FeatureRegistry.h"

#include "AsyncTestSupport.h"
#include "../DeckCellOnModel.h"

#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace StoreSummaryOnModelTest {

using DeckCellOnModel::childText;

class tst_StoreSummaryOnModel : public QObject
{
    Q_OBJECT

private slots:
    void appStoreCardOnTheModel()
    {
        const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
        AsyncTestSupport::settle();
        StoresState &stores = *model->stores()->state();
        const ASCAccount first = ASCAccount::make(u"Main"_s, u"i1"_s, u"K1"_s);
        const ASCAccount second = ASCAccount::make(u"Side"_s, u"i2"_s, u"K2"_s);
        stores.setAscAccounts({first, second});
        stores.setSelectedASCAccountID(first.id);
        stores.setAscApps({ASCApp{u"1"_s, u"Notch"_s, u"b1"_s}, ASCApp{u"2"_s, u"Dock"_s, u"b2"_s}});
        stores.setSelectedASCAppID(u"1"_s);
        ASCBuild build;
        build.version = u"42"_s;
        build.processingState = ASCBuildProcessingState::valid;
        stores.setAscLatestBuild(build);

        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = DeckCellOnModel::makeCell(engine, *model, u"appstore"_s);
        QVERIFY(cell);
        auto *card = cell->property("view").value<QQuickItem *>();
        if (!card)
            card = cell->property("cardView").value<QQuickItem *>();
        QVERIFY(card);
        QCOMPARE(card->objectName(), u"AppStoreCard"_s);
        // The selected team's page shows the tracked app, the other team its placeholder.
        QQuickItem *firstPage = nullptr;
        QTRY_VERIFY((firstPage = DeckCellOnModel::visualChild(card, u"teamPage0"_s)));
        QTRY_COMPARE(childText(firstPage, u"liveTitle"_s), u"Notch"_s);
        QCOMPARE(childText(firstPage, u"lineText"_s), u"Build 42 · Ready"_s);
        QQuickItem *secondPage = DeckCellOnModel::visualChild(card, u"teamPage1"_s);
        QVERIFY(secondPage);
        QCOMPARE(childText(secondPage, u"pendingName"_s), u"Side"_s);
        QCOMPARE(childText(card, u"appCount"_s), u"2"_s);

        // The menu's choice tracks the other app.
        auto *figures = card->property("figures").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(figures, "selectApp", Q_ARG(QString, u"2"_s)));
        QTRY_COMPARE(stores.selectedASCAppID(), std::optional<QString>(u"2"_s));

        // A tap on the second dot selects the second team.
        auto *carousel = card->findChild<QObject *>(u"teamCarousel"_s);
        QVERIFY(carousel);
        auto *position = carousel->property("position").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(position, "dotTapped", Q_ARG(int, 1)));
        QTRY_COMPARE(stores.selectedASCAccountID(), std::optional<QUuid>(second.id));
    }
};

} // namespace StoreSummaryOnModelTest

QTEST_MAIN(StoreSummaryOnModelTest::tst_StoreSummaryOnModel)
#include "tst_StoreSummaryOnModel.moc"
