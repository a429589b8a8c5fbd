/*
 * Checks that a provider card's model passes its provider, size, moment and state to
 * DeliveryCardLogic and turns the result into the enum values a view compares. The first test
 * fills a DeliveryState for GitLab, sets the model's inputs and compares its content with a direct
 * call to the logic. The second starts without a state and then attaches one, to hold that the
 * model goes from showing nothing to following changes. States are local to each run, so nothing
 * is shared between rows.
 */
#include "CorvanePanelUI/Bands/Delivery/DeliveryCardLogic.h"
#include "CorvanePanelUI/Cards/Delivery/DeliveryProviderCardModel.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeliveryProviderCardModelTest {

/// A provider card's model over the delivery feature's state: the card's content for its size
/// and moment, and its body, face and footer as the view compares them.
class tst_DeliveryProviderCardModel : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::addColumn<bool>("syncing");
        QTest::addColumn<QStringList>("failed");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<DeliveryProviderCardModel::Body>("body");
        QTest::addColumn<DeliveryProviderCardModel::Face>("face");
        QTest::addColumn<DeliveryProviderCardModel::Footer>("footer");

        using M = DeliveryProviderCardModel;
        // Body and face are independent: the setup and loading bodies still report the tall face
        // that 220 by 200 gives.
        QTest::newRow("no token") << false << false << QStringList() << 220.0 << 200.0 << M::Setup << M::Tall << M::Updated;
        QTest::newRow("loading") << true << true << QStringList() << 220.0 << 200.0 << M::Loading << M::Tall << M::NoFooter;
        QTest::newRow("own failure, tall") << true << false << QStringList{u"GitLab"_s} << 220.0 << 200.0 << M::Counts
                                           << M::Tall << M::Failed;
        QTest::newRow("wide without failure") << true << false << QStringList() << 220.0 << 120.0 << M::Counts << M::Wide
                                              << M::NoFooter;
        // The compact face has no footer even when the card's own provider failed, unlike the tall
        // row above.
        QTest::newRow("compact") << true << false << QStringList{u"GitLab"_s} << 150.0 << 100.0 << M::Counts << M::Compact
                                 << M::NoFooter;
    }
    void kinds()
    {
        QFETCH(bool, configured);
        QFETCH(bool, syncing);
        QFETCH(QStringList, failed);
        QFETCH(double, width);
        QFETCH(double, height);
        const QDateTime now(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        DeliveryState state;
        state.setDeliveryGitLabTokenSaved(configured);
        state.setDeliverySyncing(syncing);
        state.setDeliveryFailedProviders(failed);
        state.setDeliveryUpdatedAt(now.addSecs(-300));
        // Counts are held back while syncing so that the row reaches the loading body. A default
        // DeliveryCounts is enough otherwise, since its mere presence ends the loading.
        if (!syncing)
            state.setDeliveryCounts(DeliveryCounts{});
        DeliveryProviderCardModel model;
        model.setProvider(u"gitlab"_s);
        model.setWidth(width);
        model.setHeight(height);
        model.setNow(now);
        // The state comes last, so the model must combine it with inputs that were set before
        // there was any state to read.
        model.setState(&state);
        QCOMPARE(model.content(), DeliveryCardLogic::content(&state, u"gitlab"_s, width, height, now));
        QTEST(model.body(), "body");
        QTEST(model.face(), "face");
        // The footer belongs to the counts body, so the columns of the setup and loading rows are
        // not compared.
        if (model.body() == DeliveryProviderCardModel::Counts)
            QTEST(model.footer(), "footer");
    }

    void followsTheStateAndWithoutOneShowsNothing()
    {
        DeliveryProviderCardModel model;
        model.setProvider(u"github"_s);
        model.setWidth(220);
        model.setHeight(200);
        QCOMPARE(model.body(), DeliveryProviderCardModel::NoBody);
        DeliveryState state;
        model.setState(&state);
        QCOMPARE(model.body(), DeliveryProviderCardModel::Setup);
        // The spy starts after the state is attached, so its count covers the token alone: one
        // changed value must give exactly one signal.
        QSignalSpy changed(&model, &FollowingViewModel::changed);
        state.setDeliveryGitHubTokenSaved(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(model.content().configured);
    }
};

} // namespace DeliveryProviderCardModelTest

QTEST_MAIN(DeliveryProviderCardModelTest::tst_DeliveryProviderCardModel)
#include "tst_DeliveryProviderCardModel.moc"
