// The delivery band and cards as the deck makes them: the band row for the workflows module and
// the cells of the three provider modules on the real model get the model's own states; the
// band's refresh runs the model's delivery refresh, whose counts the tiles then show; a failed
// GitLab fetch marks the GitLab card alone; the band's choice of provider is kept in the
// settings.
#include "ModelUnderTest.h"

#include "CorvaneServices/Business/DeliveryService.h"

#include "AsyncTestSupport.h"
#include "../DeckCellOnModel.h"

#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;
using DeckCellOnModel::childText;

namespace {

/// A delivery client with fixed answers: GitHub and Jira answer, GitLab fails.
class DeliveryViewsAnswers final : public DeliveryService
{
public:
    QCoro::Task<std::optional<GitHubCounts>> githubCounts(QString, CancellationToken) override
    {
        ++asked;
        co_return GitHubCounts{4, 0, 9};
    }
    QCoro::Task<GitLabActivity> gitlabActivity(QString, QString, CancellationToken) override { co_return {}; }
    QCoro::Task<std::optional<qint64>> jiraIssueCount(QString, QString, QString, CancellationToken) override
    {
        co_return 12;
    }
    QCoro::Task<GitLabDetails> gitlabDetails(QString, QString, qint64, CancellationToken) override { co_return {}; }

    int asked = 0;
};

// Repeater delegates hang in the item tree only, so the walk follows child items.
void collectShownTexts(QQuickItem *item, const QString &name, QStringList &texts)
{
    if (!item->isVisible())
        return;
    if (item->objectName() == name)
        texts.append(item->property("text").toString());
    for (QQuickItem *child : item->childItems())
        collectShownTexts(child, name, texts);
}

QStringList shownTexts(QQuickItem *root, const QString &name)
{
    QStringList texts;
    collectShownTexts(root, name, texts);
    return texts;
}

} // namespace

class tst_DeliveryViewsOnModel : public QObject
{
    Q_OBJECT

private slots:
    void bandAndCardsShowTheModelsRefresh()
    {
        DeliveryViewsAnswers *answers = nullptr;
        ModelUnderTest test([&](FakeAppModelFactory &factory) {
            auto service = std::make_unique<DeliveryViewsAnswers>();
            answers = service.get();
            factory.delivery = std::move(service);
            enableModules(factory.defaults(), {u"github"_s, u"gitlab"_s, u"jira"_s});
            factory.defaults().set(u"deliverySelectedProvider"_s, u"clickup"_s);
        });
        test.settleAndForget();
        AppModel &model = *test.model;
        model.setDeliveryGitHubToken(u"ghp_test"_s);
        model.setDeliveryGitLabToken(u"glpat_test"_s);
        model.setDeliveryJiraToken(u"jira_test"_s);

        QQmlEngine engine;
        std::unique_ptr<QQuickItem> row = DeckCellOnModel::makeBandRow(engine, model, u"workflows"_s);
        QVERIFY(row);
        auto *band = row->property("view").value<QQuickItem *>();
        QVERIFY(band);
        QCOMPARE(band->objectName(), u"DeliveryBand"_s);
        // The old ClickUp choice reads as Jira, and is stored so.
        QCOMPARE(model.deliverySelectedProvider(), u"jira"_s);
        QCOMPARE(model.defaults().string(u"deliverySelectedProvider"_s), std::optional<QString>(u"jira"_s));

        const int before = answers->asked;
        auto *refresh = band->findChild<QQuickItem *>(u"deliveryRefresh"_s);
        QVERIFY(refresh);
        QVERIFY(QMetaObject::invokeMethod(refresh, "click"));
        QTRY_VERIFY(!model.deliverySyncing() && model.deliveryCounts().has_value());
        QCOMPARE(answers->asked, before + 1);
        QCOMPARE(shownTexts(band, u"metricCount"_s), QStringList{u"12"_s});
        QCOMPARE(childText(band, "deliveryStatusText"), u"LIVE"_s);

        // Picking GitHub in the band shows its counts and is kept.
        QVERIFY(QMetaObject::invokeMethod(band, "selectProvider", Q_ARG(QString, u"github"_s)));
        QCOMPARE(model.defaults().string(u"deliverySelectedProvider"_s), std::optional<QString>(u"github"_s));
        QCOMPARE(shownTexts(band, u"metricCount"_s), (QStringList{u"4"_s, u"0"_s, u"9"_s}));

        // Only the GitLab card reads the GitLab failure.
        QVERIFY(model.deliveryError().value_or(QString()).contains(u"GitLab"_s));
        for (const QString &module : {u"gitlab"_s, u"github"_s, u"jira"_s}) {
            std::unique_ptr<QQuickItem> cell = DeckCellOnModel::makeCell(engine, model, module);
            QVERIFY(cell);
            auto *card = cell->property("cardView").value<QQuickItem *>();
            QVERIFY2(card && card->objectName() == u"DeliveryProviderCard"_s, qPrintable(module));
            auto *refreshButton = card->findChild<QQuickItem *>(u"deliveryCardRefresh"_s);
            QVERIFY(refreshButton);
            QCOMPARE(refreshButton->property("symbol").toString() == u"clock.badge.exclamationmark"_s,
                     module == u"gitlab"_s);
        }
    }
};

QTEST_MAIN(tst_DeliveryViewsOnModel)
#include "DeliveryViewsOnModel.moc"
