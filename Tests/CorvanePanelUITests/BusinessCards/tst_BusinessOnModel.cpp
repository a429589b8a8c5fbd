// The revenue, Cloudflare and Meta ads cards and the analytics band as the deck makes them: the
// cell or band row of each module on the real model finds the real view, hands it the model's
// own state, shows what the model holds, and opens its link through the model's link opener.
#include "CorvaneFeatures/Analytics/AnalyticsFeature.h"
#include "CorvaneFeatures/Cloudflare/CloudflareFeature.h"
#include "CorvaneFeatures/Revenue/RevenueFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/FeatureRegistry.h"

#include "AsyncTestSupport.h"
#include "../DeckCellOnModel.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlExpression>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace BusinessOnModelTest {

using DeckCellOnModel::childText;

namespace {

// Drives real cards from end to end: a test makes a model on a fake factory, has the deck build
// the cell or band row for a module, and digs the card out of it. It then changes the model's
// state object, not the card, and waits for the card's texts to follow. For the three cards it
// finally raises openRequested and compares the links the factory recorded. The model, the engine
// and the cell are declared in that order so that they are destroyed in reverse, the cell going
// before what it uses.
struct BusinessModel {
    // Borrowed, not owned: the constructor hands the factory over to the model's create function.
    // The tests read openedLinks through this pointer while the model is alive.
    FakeAppModelFactory *factory = nullptr;
    std::unique_ptr<AbstractAppModel> model;

    BusinessModel()
    {
        auto made = std::make_unique<FakeAppModelFactory>();
        // The pointer has to be taken before the move below, which leaves `made` null.
        factory = made.get();
        model = AbstractAppModel::create(std::move(made));
        AsyncTestSupport::settle();
    }
};

// Looks for the view under two property names, so one helper serves both deck cells and band rows.
// A property that does not exist reads as a null pointer, which leads on to the second name; the
// result can be null, and callers check it first.
QQuickItem *businessView(QQuickItem *host)
{
    if (!host)
        return nullptr;
    if (QQuickItem *view = host->property("view").value<QQuickItem *>())
        return view;
    return host->property("cardView").value<QQuickItem *>();
}

// Runs `script` on `view` as its own code would.
void businessRun(QQuickItem *view, const QString &script)
{
    // With the view as scope object, a bare call such as openRequested() resolves to the view's
    // own member.
    QQmlExpression expression(qmlContext(view), view, script);
    expression.evaluate();
    // A script error is stored in the expression and not thrown, so it must be asked for after
    // evaluate(). A failure here leaves this helper alone, and the calling test goes on to its
    // next line.
    QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
}

} // namespace

class tst_BusinessOnModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void revenueCardShowsTheModelsFiguresAndOpensTheDashboard()
    {
        BusinessModel test;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = DeckCellOnModel::makeCell(engine, *test.model, u"polarRevenue"_s);
        QQuickItem *card = businessView(cell.get());
        QVERIFY(card);
        QCOMPARE(card->objectName(), u"PolarRevenueCard"_s);
        // Nothing is connected in the new model, so the card starts on its setup view. That shows
        // the figures checked later come from the state set below.
        QTRY_VERIFY(card->findChild<QQuickItem *>(u"businessSetup"_s)->isVisible());

        PolarState polar;
        polar.connected = true;
        polar.snapshot = PolarSnapshot{.todayRevenue = 12000, .yesterdayRevenue = 10050, .daily = {100, 12000}};
        // Changes the model's own state after the card exists; the card has to pick up the change
        // by itself.
        test.model->revenue()->state()->setPolar(polar);
        // The text may follow the state a little later, so this check retries. Once it holds, the
        // checks after it can read at once.
        QTRY_COMPARE(childText(card, "revenueToday"), u"$120"_s);
        // 12000 - 10050 = 1950 cents.
        QCOMPARE(childText(card, "deltaValue"), u"+$19.50"_s);
        QVERIFY(card->findChild<QQuickItem *>(u"businessData"_s)->isVisible());
        businessRun(card, u"openRequested()"_s);
        // Compares the whole list, so a second opening or an additional link would fail too.
        QCOMPARE(test.factory->openedLinks, QList<QUrl>{QUrl(u"https://polar.sh/dashboard"_s)});
    }

    void cloudflareCardOpensOnlyWebAddresses()
    {
        BusinessModel test;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = DeckCellOnModel::makeCell(engine, *test.model, u"cloudflare"_s);
        QQuickItem *card = businessView(cell.get());
        QVERIFY(card);
        QCOMPARE(card->objectName(), u"CloudflareCard"_s);

        CloudflareState cloudflare;
        cloudflare.connected = true;
        cloudflare.accountID = u"acc"_s;
        cloudflare.project = u"site"_s;
        CloudflareDeployment deployment;
        deployment.status = CloudflareDeployStatus::success;
        // Not a web address, so the link has to be built from accountID and project instead, as
        // the last check expects.
        deployment.url = QUrl(u"file:///etc/passwd"_s);
        deployment.createdOn = QDateTime::currentDateTimeUtc();
        deployment.commitMessage = u"Ship it"_s;
        cloudflare.deployment = deployment;
        test.model->cloudflare()->state()->setCloudflare(cloudflare);
        QTRY_COMPARE(childText(card, "deployLabel"), u"Live"_s);
        QCOMPARE(childText(card, "deployMessage"), u"Ship it"_s);
        businessRun(card, u"openRequested()"_s);
        QCOMPARE(test.factory->openedLinks, QList<QUrl>{QUrl(u"https://dash.cloudflare.com/acc/pages/view/site"_s)});
    }

    // The account's ID in the list has to equal accountID; its currency then gives 12.5 the text
    // $12.50. The link drops the prefix, so act_77 becomes act=77.
    void metaAdsCardShowsTheChosenAccountsSpend()
    {
        BusinessModel test;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = DeckCellOnModel::makeCell(engine, *test.model, u"metaAds"_s);
        QQuickItem *card = businessView(cell.get());
        QVERIFY(card);
        QCOMPARE(card->objectName(), u"MetaAdsCard"_s);

        MetaAdsState meta;
        meta.connected = true;
        meta.accountID = u"act_77"_s;
        meta.accounts = {{u"act_77"_s, u"Shop"_s, u"USD"_s}};
        meta.snapshot = MetaAdsSnapshot{.todaySpend = 12.5, .yesterdaySpend = 10};
        test.model->revenue()->state()->setMetaAds(meta);
        QTRY_COMPARE(childText(card, "adSpendToday"), u"$12.50"_s);
        businessRun(card, u"openRequested()"_s);
        QCOMPARE(test.factory->openedLinks,
                 QList<QUrl>{QUrl(u"https://adsmanager.facebook.com/adsmanager/manage/campaigns?act=77"_s)});
    }

    // Starts without a snapshot, where the band asks for a property, and then expects the carousel
    // once a snapshot has been set.
    void analyticsBandShowsTheSnapshot()
    {
        BusinessModel test;
        QQmlEngine engine;
        // The pages' list makes its delegates only when laid out in a shown window.
        QQuickWindow window;
        window.resize(600, 240);
        // Declared after the window so that it is destroyed first, while the window's content item
        // still exists.
        std::unique_ptr<QQuickItem> row = DeckCellOnModel::makeBandRow(engine, *test.model, u"googleAnalytics"_s);
        // Sets the visual parent alone; the unique_ptr still owns the row.
        row->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQuickItem *band = businessView(row.get());
        QVERIFY(band);
        QCOMPARE(band->objectName(), u"GoogleAnalyticsBand"_s);
        QTRY_COMPARE(childText(band, "setupTitle"), u"Connect a GA4 property"_s);

        GASnapshot snapshot;
        snapshot.activeNow = 7;
        snapshot.today.sessions = 420;
        snapshot.yesterday.sessions = 380;
        test.model->analytics()->state()->setGaSnapshot(snapshot);
        QTRY_COMPARE(childText(band, "activeNow"), u"7"_s);
        QCOMPARE(childText(band, "rangeText"), u"TODAY"_s);
        QVERIFY(band->findChild<QQuickItem *>(u"analyticsCarousel"_s)->isVisible());
    }
};

} // namespace BusinessOnModelTest

// Items and windows need a GUI application, which this macro creates, unlike the guiless one.
QTEST_MAIN(BusinessOnModelTest::tst_BusinessOnModel)
#include "tst_BusinessOnModel.moc"
