// The smart-home band as the deck makes it: the band row for the smart-home module on the real
// model, connected to a loopback cloud, shows the model's devices, and its power button sends
// the command through the model.
#include "CorvaneFeatures/SmartHome/SmartHomeFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/FeatureRegistry.h"

#include "AsyncTestSupport.h"
#include "LoopbackHttpServer.h"
#include "../DeckCellOnModel.h"

#include <QCoro/QCoroTask>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace SmartHomeOnModelTest {

namespace {

/// The item named `name` below `root` in the item tree, where repeated views place their items.
QQuickItem *smartHomeItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = smartHomeItem(child, name))
            return found;
    }
    return nullptr;
}

QString smartHomeText(QQuickItem *root, const QString &name)
{
    QQuickItem *item = smartHomeItem(root, name);
    return item ? item->property("text").toString() : u"<missing>"_s;
}

} // namespace

class tst_SmartHomeOnModel : public QObject
{
    Q_OBJECT

private slots:
    void bandShowsTheModelsDevicesAndSwitchesThem()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.route("GET", u"/v1.0/token"_s,
                     LoopbackResponse::json(R"({"success":true,"result":{"access_token":"T","expire_time":7200}})"));
        server.route("GET", u"/v1.0/iot-01/associated-users/devices"_s, LoopbackResponse::json(
            R"({"success":true,"result":{"devices":[{"id":"lamp","name":"Desk lamp","online":true,"category":"dj","status":[{"code":"switch_led","value":true}]}]}})"));
        server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::json(R"({"success":true})"); });

        auto factory = std::make_unique<FakeAppModelFactory>();
        factory->tuya = server.url();
        const auto model = AbstractAppModel::create(std::move(factory));
        AsyncTestSupport::settle();
        QCoro::waitFor(model->smartHome()->connectingTuya(u"id"_s, u"secret"_s));
        QCOMPARE(model->smartHome()->state()->tuya().devices.size(), 1);

        QQmlEngine engine;
        std::unique_ptr<QQuickItem> row = DeckCellOnModel::makeBandRow(engine, *model, u"smartHome"_s, 620);
        QVERIFY(row);
        auto *band = row->property("view").value<QQuickItem *>();
        QVERIFY(band);
        QCOMPARE(band->objectName(), u"SmartHomeBand"_s);
        QTRY_COMPARE(smartHomeText(band, u"tileName"_s), u"Desk lamp"_s);
        QCOMPARE(smartHomeText(band, u"tileStatus"_s), u"On"_s);

        // The power button's press reaches the model, which shows the lamp off at once.
        QQuickItem *tile = smartHomeItem(band, u"tile_lamp"_s);
        QVERIFY(tile);
        QVERIFY(QMetaObject::invokeMethod(tile, "powerPressed"));
        QTRY_COMPARE(model->smartHome()->state()->tuya().devices.first().isOn(), false);
        QTRY_COMPARE(smartHomeText(band, u"tileStatus"_s), u"Off"_s);
        QTRY_VERIFY(model->smartHome()->state()->tuya().pending.isEmpty());
        QCOMPARE(model->smartHome()->state()->tuya().devices.first().isOn(), false);
        QCOMPARE(server.requests().last().path, u"/v1.0/iot-03/devices/lamp/commands"_s);
    }
};

} // namespace SmartHomeOnModelTest

QTEST_MAIN(SmartHomeOnModelTest::tst_SmartHomeOnModel)
#include "tst_SmartHomeOnModel.moc"
