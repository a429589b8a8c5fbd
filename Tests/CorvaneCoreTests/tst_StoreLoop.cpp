/*
 * Starts a model whose store requests are answered by canned JSON, then waits for its state to
 * fill. The reply function serves one build and one customer review; the test only enables the two
 * modules and calls start(), so whatever arrives was fetched by the model itself. The replies come
 * asynchronously, hence the polling checks before the plain ones.
 */
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "StoreModelFixture.h"

#include "CorvaneServices/Stores/StoreClients.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreLoopTest {

/// The store loop of a started model: the enabled summary card and store-operation card are
/// filled from their stores without any call of the user.
class tst_StoreLoop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(!StoreFixtureKeys::shared().appStorePEM.isEmpty()); }
    void storeLoopFillsTheCards();
};

void tst_StoreLoop::storeLoopFillsTheCards()
{
    StoreModel store([](FakeAppModelFactory &factory) {
        StoreModel::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)});
    });
    store.answer = [](const LoopbackRequest &request) -> std::optional<LoopbackResponse> {
        if (request.path.startsWith(u"/v1/builds?"_s))
            return LoopbackResponse::json(storeFixtureList(
                R"({"type":"builds","id":"b","attributes":{"version":"42","processingState":"VALID","expired":false,"uploadedDate":"2024-05-02T10:20:30Z"}})"));
        if (request.path.startsWith(u"/v1/apps/a1/customerReviews"_s))
            return LoopbackResponse::json(storeFixtureList(
                R"({"type":"customerReviews","id":"r1","attributes":{"rating":5,"createdDate":"2024-03-05T10:15:30Z"}})"));
        return std::nullopt;
    };
    AbstractAppModel &model = store.model();
    // A reference to the live state, so the checks below see what the loop writes after start().
    const StoresState &stores = *model.stores()->state();
    model.moduleCatalogue()->state()->setEnabledModules({ModuleID::appstore, ModuleID::storeReviews});
    model.start();
    QTRY_VERIFY(stores.ascLatestBuild().has_value());
    QTRY_COMPARE(stores.storeOps().reviews.size(), 1);
    // The stored id is the store's prefix joined to the reply's own id, "r1".
    QCOMPARE(stores.storeOps().reviews.constFirst().id(), u"appStore:r1"_s);
    // Polled separately, since the status text may follow the reviews; the build's status must be
    // there by then.
    QTRY_VERIFY(stores.storeOps().reviewsStatus.startsWith(u"Updated "_s));
    QVERIFY(stores.ascStatus().startsWith(u"Updated "_s));
}

} // namespace StoreLoopTest

QTEST_MAIN(StoreLoopTest::tst_StoreLoop)
#include "tst_StoreLoop.moc"
