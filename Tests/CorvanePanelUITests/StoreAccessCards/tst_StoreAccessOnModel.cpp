// The two cards as the deck makes them on the real model, whose store clients talk to a
// loopback server: the access card shows the model's rosters, and a reply written in the
// reviews card reaches the store, marks the review and moves the card on.
#include "StoreModelFixture.h"

#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "CorvanePanelUI/Cards/Stores/StoreAccessLineContent.h"

#include "../DeckCellOnModel.h"

#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreAccessOnModelTest {

using DeckCellOnModel::childText;

namespace {

// Leaves the reply mark at its default and dates the review one day before the moment of the run,
// so its age is the same whenever the test runs.
StoreReview accessOnModelReview(const QString &id)
{
    StoreReview review;
    review.store = StoreKind::googlePlay;
    review.reviewID = id;
    review.appID = u"com.example.app"_s;
    review.appName = u"Example"_s;
    review.rating = 2;
    review.body = u"Crashes on start"_s;
    review.date = QDateTime::currentDateTimeUtc().addDays(-1);
    return review;
}

// Gives null while the cell has not made its card yet, which is why callers ask again inside
// QTRY_VERIFY instead of once.
QQuickItem *accessOnModelCard(QQuickItem *cell)
{
    return cell->property("cardView").value<QQuickItem *>();
}

} // namespace

class tst_StoreAccessOnModel : public QObject
{
    Q_OBJECT

private slots:
    // The replies go through the Play client, which the fixture sets up with a Google key; without
    // that file the tests could not tell a card's fault from a missing key.
    void initTestCase() { QVERIFY(!StoreFixtureKeys::shared().googleKeyFile.isEmpty()); }

    // Checks the path from the model's state to the drawn text, first with a good roster and then
    // with a failed refresh on top of it.
    void accessCardShowsTheModelsRosters()
    {
        StoreModel store([](FakeAppModelFactory &factory) {
            StoreModel::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)});
        });
        AbstractAppModel &model = store.model();
        // This copy is kept and used again below, so the second state differs from the first only
        // in the recorded problem.
        StoreOpsState ops = model.stores()->state()->storeOps();
        // Ada is an active admin and Ben is pending, which gives a count of 1 and the detail "1
        // admins · 1 invited".
        ops.ascRoster = TeamRoster({TeamMember{u"Ada"_s, u"ada@example.com"_s, {u"ADMIN"_s}, true, false},
                                    TeamMember{u"Ben"_s, u"ben@example.com"_s, {}, false, true}});
        ops.betaGroups = {BetaGroup{u"g1"_s, u"Friends"_s, false}};
        model.stores()->state()->setStoreOps(ops);

        // Declared before the cell so that it is destroyed after it: the items must not outlive
        // the engine that made them.
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = DeckCellOnModel::makeCell(engine, model, u"storeAccess"_s);
        QVERIFY(cell);
        QQuickItem *card = nullptr;
        // The assignment inside the condition is meant: it is repeated until the card exists, and
        // the pointer is then ready for the lines below.
        QTRY_VERIFY((card = accessOnModelCard(cell.get())));
        QCOMPARE(card->objectName(), u"StoreAccessCard"_s);
        QQuickItem *line = nullptr;
        QTRY_VERIFY((line = DeckCellOnModel::visualChild(card, u"accessLine0"_s)));
        QCOMPARE(childText(line, u"lineCount"_s), u"1"_s);
        QCOMPARE(childText(line, u"lineDetail"_s), u"1 admins \u00B7 1 invited"_s);
        QVERIFY(DeckCellOnModel::visualChild(card, u"addTesterButton"_s)->isVisible());

        // A refresh that brings no roster leaves the counts and says why in the line's label.
        ops.ascAccessProblem = u"Needs an Admin key"_s;
        model.stores()->state()->setStoreOps(ops);
        // The lines are made anew from the new state.
        QTRY_VERIFY((line = DeckCellOnModel::visualChild(card, u"accessLine0"_s))
                    && line->property("line").value<StoreAccessLineContent>().accessibleName.endsWith(u"couldn't refresh"_s));
    }

    // Follows one reply from the composer through the real model to the server and back into the
    // state and the card.
    void replyFromTheCardReachesTheStore()
    {
        StoreModel store([](FakeAppModelFactory &factory) {
            StoreModel::addPlayAccount(factory, {u"com.example.app"_s});
        });
        const QString target = u"/androidpublisher/v3/applications/com.example.app/reviews/r1:reply"_s;
        store.server.route("POST", target, LoopbackResponse::json("{}", 200));
        AbstractAppModel &model = store.model();
        StoreOpsState ops = model.stores()->state()->storeOps();
        // Neither review has a reply, so after r1 is answered the card has r2 to move on to and
        // its position goes from 1/2 to 2/2.
        ops.reviews = {accessOnModelReview(u"r1"_s), accessOnModelReview(u"r2"_s)};
        model.stores()->state()->setStoreOps(ops);

        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = DeckCellOnModel::makeCell(engine, model, u"storeReviews"_s);
        QVERIFY(cell);
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = accessOnModelCard(cell.get())));
        QCOMPARE(card->objectName(), u"StoreReviewsCard"_s);
        QTRY_COMPARE(childText(card, u"reviewsPosition"_s), u"1/2"_s);
        auto *logic = card->property("logic").value<QObject *>();
        QVERIFY(logic);
        // The card's logic is reached as a plain QObject and called by name. A wrong name or
        // argument type fails only at run time, where invokeMethod() returns false, hence the
        // check around each call.
        QVERIFY(QMetaObject::invokeMethod(logic, "openCurrent"));
        QVERIFY(QMetaObject::invokeMethod(logic, "editDraft", Q_ARG(QString, u"Fixed in 2.1, thanks!\n"_s)));
        QVERIFY(QMetaObject::invokeMethod(logic, "send"));

        // The mark in the state is awaited first, then the text, which follows it through the
        // card's bindings.
        QTRY_VERIFY(model.stores()->state()->storeOps().reviews.constFirst().hasReply);
        QTRY_COMPARE(childText(card, u"reviewsPosition"_s), u"2/2"_s);
        QVERIFY(!logic->property("composerOpen").toBool());
        // Both iterators must come from the same list, so it is held in a local. The reply is
        // found by its path and need not be the last or only request.
        const QList<LoopbackRequest> requests = store.server.requests();
        const auto reply = std::find_if(requests.cbegin(), requests.cend(),
                                        [&](const LoopbackRequest &request) { return request.path == target; });
        QVERIFY(reply != requests.cend());
        // The closing quote right after the exclamation mark shows that the line break typed at
        // the end was removed.
        QVERIFY(reply->body.contains("Fixed in 2.1, thanks!\""));
    }
};

} // namespace StoreAccessOnModelTest

// Qt Quick items need a GUI application, so the variant without one would not do here.
QTEST_MAIN(StoreAccessOnModelTest::tst_StoreAccessOnModel)
#include "tst_StoreAccessOnModel.moc"
