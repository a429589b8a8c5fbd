// The TV remote card as the deck makes it: the cell of the TV remote module on the real model
// finds the card by its row of the card table, hands it the model's own state, and the card
// shows what the model read from a loopback television.
#include "CorvaneFeatures/TVRemote/TVRemoteFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneCore/State/AbstractAppModel.h"

#include "AsyncTestSupport.h"
#include "LoopbackHttpServer.h"
#include "../DeckCellOnModel.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace TVRemoteOnModelTest {

using DeckCellOnModel::childText;

class tst_TVRemoteOnModel : public QObject
{
    Q_OBJECT

private slots:
    void cellShowsTheTelevisionTheModelReads()
    {
        LoopbackHttpServer television;
        QVERIFY(television.listen());
        television.setHandler([](const LoopbackRequest &request) {
            const QString method = QJsonDocument::fromJson(request.body).object().value(u"method"_s).toString();
            if (method == "getPowerStatus"_L1)
                return LoopbackResponse::json(R"({"result":[{"status":"active"}]})");
            if (method == "getVolumeInformation"_L1)
                return LoopbackResponse::json(R"({"result":[[{"target":"speaker","volume":17}]]})");
            if (method == "getInterfaceInformation"_L1)
                return LoopbackResponse::json(R"({"result":[{"modelName":"kd-55x85j"}]})");
            return LoopbackResponse::json(R"({"result":[]})");
        });
        const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
        AsyncTestSupport::settle();

        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = DeckCellOnModel::makeCell(engine, *model, u"tvRemote"_s);
        QVERIFY(cell);
        QTRY_VERIFY(cell->findChild<QQuickItem *>(u"tvSetUp"_s));
        QVERIFY(!cell->findChild<QQuickItem *>(u"placeholderTitle"_s));
        QVERIFY(cell->findChild<QQuickItem *>(u"tvSetUp"_s)->isVisible());

        QVERIFY(model->tvRemote()->setTVRemoteHost(u"127.0.0.1:%1"_s.arg(television.port())));
        QTRY_COMPARE(childText(cell.get(), "tvVolumeText"), u"17"_s);
        QTRY_VERIFY(cell->findChild<QQuickItem *>(u"tvRemote"_s)->isVisible());
        QTRY_COMPARE(model->tvRemote()->state()->tvRemote().modelName, std::optional(u"kd-55x85j"_s));
    }
};

} // namespace TVRemoteOnModelTest

QTEST_MAIN(TVRemoteOnModelTest::tst_TVRemoteOnModel)
#include "tst_TVRemoteOnModel.moc"
