// The AI balance band as the deck makes it: the band row for the usage module on the real
// model gets the model's own state, its refresh reads the meters through the model's usage
// service once however often it is pressed, and the band shows what the model then holds.
#include "CorvaneFeatures/AIUsage/AIUsageFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneServices/HookMonitor/AIUsageService.h"

#include "AsyncTestSupport.h"
#include "../DeckCellOnModel.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>
#include <QCoro/QCoroSignal>

#include <memory>

using namespace Qt::StringLiterals;

namespace AIBalanceOnModelTest {

using DeckCellOnModel::childText;

namespace {

/// Answers the meters once released, counting the readings asked for.
class GatedUsage : public QObject, public AIUsageService
{
    Q_OBJECT

public:
    QCoro::Task<QList<AIUsageSnapshot>> usage() override
    {
        ++asked;
        if (!open)
            co_await qCoro(this, &GatedUsage::released);
        co_return answer;
    }
    void release()
    {
        open = true;
        emit released();
    }

    QList<AIUsageSnapshot> answer;
    int asked = 0;
    bool open = false;

signals:
    void released();
};

} // namespace

class tst_AIBalanceOnModel : public QObject
{
    Q_OBJECT

private slots:
    void refreshFillsTheBandOnce()
    {
        auto factory = std::make_unique<FakeAppModelFactory>();
        auto service = std::make_unique<GatedUsage>();
        GatedUsage *usage = service.get();
        AIUsageSnapshot codex;
        codex.provider = u"Codex"_s;
        codex.remaining = 37;
        usage->answer = {codex};
        factory->aiUsage = std::move(service);
        const auto model = AbstractAppModel::create(std::move(factory));
        AsyncTestSupport::settle();
        // Start-up may read the meters too; what counts is what the presses add.
        usage->release();
        AsyncTestSupport::settle();
        model->aiUsage()->state()->setAiUsage({});
        usage->open = false;
        const int before = usage->asked;

        QQmlEngine engine;
        std::unique_ptr<QQuickItem> row = DeckCellOnModel::makeBandRow(engine, *model, u"aiUsage"_s, 620);
        QVERIFY(row);
        auto *band = row->property("view").value<QQuickItem *>();
        QVERIFY(band);
        QCOMPARE(band->objectName(), u"AIBalanceBand"_s);
        QVERIFY(band->findChild<QQuickItem *>(u"aiEmpty"_s)->isVisible());

        auto *refresh = band->findChild<QQuickItem *>(u"aiRefresh"_s);
        QVERIFY(refresh);
        QVERIFY(QMetaObject::invokeMethod(refresh, "click"));
        QTRY_VERIFY(refresh->property("spinning").toBool());
        QVERIFY(QMetaObject::invokeMethod(refresh, "click"));
        QCOMPARE(usage->asked, before + 1);

        usage->release();
        QTRY_VERIFY(!refresh->property("spinning").toBool());
        QCOMPARE(usage->asked, before + 1);
        QCOMPARE(childText(band, u"heroProvider"_s), u"Codex"_s);
        QCOMPARE(childText(band, u"ringFigure"_s), u"37"_s);
    }
};

} // namespace AIBalanceOnModelTest

QTEST_MAIN(AIBalanceOnModelTest::tst_AIBalanceOnModel)
#include "tst_AIBalanceOnModel.moc"
