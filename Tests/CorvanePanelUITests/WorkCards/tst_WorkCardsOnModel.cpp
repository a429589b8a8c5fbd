// The ClickUp band, the developer tools band and the uptime card as the deck makes them: each
// found by its module on the real model, handed the model's own feature state, showing what
// the model holds and sending its actions to the model.
#include "CorvaneFeatures/ClickUp/ClickUpFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneFeatures/Uptime/UptimeFeature.h"
#include "FakeAppModelFactory.h"
#include "WorkCardsFixtures.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvanePanelUI/Cards/Uptime/UptimeCertBadge.h"
#include "CorvaneFeatures/FeatureRegistry.h"

#include "AsyncTestSupport.h"
#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"
#include "../DeckCellOnModel.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlExpression>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace WorkCardsOnModelTest {

using DeckCellOnModel::childText;

namespace {

/// A model over a fake factory the test can still reach.
struct WorkModel {
    FakeAppModelFactory *factory = nullptr;
    std::unique_ptr<AbstractAppModel> model;

    WorkModel()
    {
        auto made = std::make_unique<FakeAppModelFactory>();
        factory = made.get();
        model = AbstractAppModel::create(std::move(made));
        AsyncTestSupport::settle();
    }
};

QQuickItem *workView(QQuickItem *host)
{
    if (!host)
        return nullptr;
    if (QQuickItem *view = host->property("view").value<QQuickItem *>())
        return view;
    return host->property("cardView").value<QQuickItem *>();
}

/// Runs `script` on `view` as its own code would.
QVariant workRun(QQuickItem *view, const QString &script)
{
    QQmlExpression expression(qmlContext(view), view, script);
    const QVariant result = expression.evaluate();
    if (expression.hasError())
        qWarning() << expression.error().toString();
    return result;
}

QList<QQuickItem *> workItemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name && child->isVisible())
            found.append(child);
        found.append(workItemsNamed(child, name));
    }
    return found;
}

} // namespace

class tst_WorkCardsOnModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickUpBandOnTheModel()
    {
        WorkModel test;
        test.model->clickUp()->state()->setClickUpTokenSaved(true);
        test.model->clickUp()->state()->setClickUpUpdatedAt(QDateTime::currentDateTimeUtc());
        test.model->clickUp()->state()->setClickUpTasks(WorkCardsFixtures::tasks(
            {QVariantMap{{u"name"_s, u"Write the release notes"_s}, {u"dueInHours"_s, -2000}, {u"id"_s, u"t1"_s}},
             QVariantMap{{u"name"_s, u"Hostile link"_s}, {u"url"_s, u"file:///etc/passwd"_s}}})
                                        .value<QList<ClickUpTask>>());
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> host = DeckCellOnModel::makeBandRow(engine, *test.model, u"clickUp"_s);
        QQuickItem *band = workView(host.get());
        QVERIFY(band);
        QCOMPARE(band->objectName(), u"ClickUpBand"_s);
        QVERIFY(host->height() > 0);
        const QList<QQuickItem *> tiles = workItemsNamed(band, u"clickUpTile"_s);
        QCOMPARE(tiles.size(), 3);
        QCOMPARE(childText(tiles.first(), "tileCount"), u"1"_s);
        QCOMPARE(childText(tiles.last(), "tileCount"), u"2"_s);

        // Under the tiles the deck's row holds the most pressing task, inside the row.
        QList<QQuickItem *> rows = workItemsNamed(band, u"clickUpTaskRow"_s);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(childText(rows.first(), "taskName"), u"Write the release notes"_s);
        const auto bottomInRow = [&](QQuickItem *item) { return item->mapToItem(host.get(), QPointF(0, item->height())).y(); };
        QVERIFY2(bottomInRow(rows.first()) <= host->height(), qPrintable(QString::number(bottomInRow(rows.first()))));

        // Without the tiles both tasks show, still inside the row.
        for (const QString &tile : {u"overdueTile"_s, u"dueTodayTile"_s, u"openTile"_s})
            test.model->clickUp()->setClickUpElementVisible(tile, false);
        QTRY_COMPARE(workItemsNamed(band, u"clickUpTaskRow"_s).size(), 2);
        rows = workItemsNamed(band, u"clickUpTaskRow"_s);
        QVERIFY2(bottomInRow(rows.last()) <= host->height(), qPrintable(QString::number(bottomInRow(rows.last()))));
        QVERIFY(QMetaObject::invokeMethod(rows.first(), "open"));
        QVERIFY(QMetaObject::invokeMethod(rows.last(), "open"));
        // Only the web address reaches the desktop; the file link from the service does not.
        QCOMPARE(test.factory->openedLinks, QList<QUrl>{QUrl(u"https://app.clickup.com/t/t1"_s)});

        // The browser's workspace choice is the model's.
        test.model->clickUp()->state()->setClickUpTasks({});
        QTRY_COMPARE(workItemsNamed(band, u"clickUpAllClear"_s).size(), 1);
    }

    void devToolsBandOnTheModel()
    {
        WorkModel test;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> host = DeckCellOnModel::makeBandRow(engine, *test.model, u"devtools"_s);
        QQuickItem *band = workView(host.get());
        QVERIFY(band);
        QCOMPARE(band->objectName(), u"DevToolsBand"_s);
        workRun(band, u"mode = 'json'"_s);
        workRun(band, u"setDraft('{')"_s);
        QCOMPARE(band->property("output").toString(), u"Invalid JSON"_s);
        test.model->panelPresentation()->setDevToolsFieldFocused(true);
        QCOMPARE(band->property("draft").toString(), u"{"_s);
        // The panel ends the editing: input and result are emptied, the empty draft converted.
        test.model->panelPresentation()->setDevToolsFieldFocused(false);
        QCOMPARE(band->property("draft").toString(), QString());
        QCOMPARE(band->property("output").toString(), u"Invalid JSON"_s);
        workRun(band, u"mode = 'base64'"_s);
        workRun(band, u"setDraft('hi')"_s);
        test.model->panelPresentation()->setDevToolsFieldFocused(true);
        test.model->panelPresentation()->setDevToolsFieldFocused(false);
        QCOMPARE(band->property("output").toString(), QString());
    }

    void uptimeCardOnTheModel()
    {
        WorkModel test;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = DeckCellOnModel::makeCell(engine, *test.model, u"uptime"_s);
        QQuickItem *card = workView(cell.get());
        QVERIFY(card);
        QCOMPARE(card->objectName(), u"UptimeCard"_s);
        QVERIFY(workItemsNamed(card, u"uptimeEmpty"_s).size() == 1);

        test.model->uptime()->state()->setUptime(WorkCardsFixtures::uptimeState(
            {QVariantMap{{u"site"_s, u"https://ok.example.com"_s}, {u"up"_s, true}, {u"latency"_s, 120}},
             QVariantMap{{u"site"_s, u"https://down.example.com"_s}, {u"up"_s, false}}}));
        // The deck's cell is small: the summary tells how many are down.
        QTRY_COMPARE(childText(card, "uptimeHeadline"), u"1 down"_s);
        card->setSize(QSizeF(240, 200));
        QTRY_COMPARE(workItemsNamed(card, u"uptimeRow"_s).size(), 2);
        QQuickItem *first = workItemsNamed(card, u"uptimeRow"_s).first();
        QCOMPARE(childText(first, "uptimeName"), u"down.example.com"_s);
        QVERIFY(QMetaObject::invokeMethod(first, "open"));
        QCOMPARE(test.factory->openedLinks, QList<QUrl>{QUrl(u"https://down.example.com"_s)});
        QVERIFY(QMetaObject::invokeMethod(first, "stopWatching"));
        QCOMPARE(test.model->uptime()->state()->uptime().sites, QList<QString>{u"https://ok.example.com"_s});
    }

    // A site whose certificate has run out, checked by the model for real: the card says so on
    // the site's row and its badge, and nothing reached the site past the refused handshake.
    void anExpiredCertificateOnTheCard()
    {
        TestCertificateAuthority authority(TestCertificateAuthority::ServerValidity::expired);
        QVERIFY2(authority.isValid(), qPrintable(authority.errorString()));
        QVERIFY(authority.serverCertificate().expiryDate() < QDateTime::currentDateTimeUtc());
        LoopbackHttpServer server;
        QVERIFY(server.listenTls(authority));
        server.route("GET", u"/"_s, LoopbackResponse{.body = "up"});
        WorkModel test;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = DeckCellOnModel::makeCell(engine, *test.model, u"uptime"_s);
        QQuickItem *card = workView(cell.get());
        QVERIFY(card);
        card->setSize(QSizeF(240, 200));

        QVERIFY(test.model->uptime()->addUptimeSite(server.url().toString()));
        // A site found down is looked at again after a pause of the model's clock.
        QTRY_VERIFY_WITH_TIMEOUT((test.factory->manualClock.advance(3), !test.model->uptime()->state()->uptime().busy
                                  && !test.model->uptime()->state()->uptime().results.isEmpty()), 30000);

        const UptimeCheck result = test.model->uptime()->state()->uptime().results.constBegin().value();
        QVERIFY(!result.isUp);
        QCOMPARE(result.error, std::optional(u"Certificate expired"_s));
        QTRY_COMPARE(workItemsNamed(card, u"uptimeRow"_s).size(), 1);
        QQuickItem *row = workItemsNamed(card, u"uptimeRow"_s).constFirst();
        QCOMPARE(childText(row, "uptimeDetail"), u"Certificate expired"_s);
        QCOMPARE(childText(row, "certBadgeTitle"), u"Expired"_s);
        const auto badge = workItemsNamed(row, u"certBadge"_s).constFirst()->property("badge").value<UptimeCertBadge>();
        QCOMPARE(badge.tooltip, u"Certificate expired"_s);
        QCOMPARE(badge.tint, UptimeKinds::Red);
        QVERIFY(server.requests().isEmpty());
    }
};

} // namespace WorkCardsOnModelTest

QTEST_MAIN(WorkCardsOnModelTest::tst_WorkCardsOnModel)
#include "tst_WorkCardsOnModel.moc"
