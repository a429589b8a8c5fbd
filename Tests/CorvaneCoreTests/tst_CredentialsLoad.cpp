#include "CorvaneFeatures/ClickUp/ClickUpFeature.h"
#include "CorvaneFeatures/Clipboard/ClipboardFeature.h"
#include "CorvaneFeatures/Cloudflare/CloudflareFeature.h"
#include "CorvaneFeatures/Delivery/DeliveryFeature.h"
#include "CorvaneFeatures/SmartHome/SmartHomeFeature.h"
#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneFeatures/Revenue/RevenueFeature.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Clipboard/ClipboardHistoryStore.h"

#include <QCoro/QCoroTask>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CredentialsLoadTest {

namespace {

const QString delivery = u"com.corvane.native.delivery"_s;

void store(FakeAppModelFactory &factory, const QString &service, const QString &account, const QByteArray &value)
{
    factory.secrets.setItem({service, account}, value);
}

ASCAccount appStoreAccount(const QString &id)
{
    return {.id = QUuid::fromString(id), .name = id.left(4), .issuerID = u"issuer"_s, .keyID = u"key"_s};
}

/// The same clips on every call: each addition would make a new identifier.
const QList<ClipboardClip> &savedClips()
{
    static const QList<ClipboardClip> clips =
        ClipboardClip::adding(u"copied before"_s, {}, 20, QDateTime(QDate(2026, 2, 1), QTime(8, 0), Qt::UTC));
    return clips;
}

} // namespace

class tst_CredentialsLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingStored();
    void everythingStored();
    void smartHomeNeedsBoth();
    void appStoreAccountsInListOrder();
    void creationDoesNotWaitForTheLoad();
    void aWaitingRefreshResumesAfterTheLoadIsApplied();
    void clipboardHistory_data();
    void clipboardHistory();
    void aHistoryLoadedMeanwhileIsKept();
    void connectedFlagsNotifyEvenWhenUnchanged();
};

void tst_CredentialsLoad::nothingStored()
{
    ModelUnderTest test;
    AsyncTestSupport::settle();

    AbstractAppModel &model = *test.model;
    QVERIFY(model.secretsLoaded());
    QVERIFY(model.secretsReady());
    for (const QString &token : {model.delivery()->state()->deliveryGitHubToken(), model.delivery()->state()->deliveryGitLabToken(), model.delivery()->state()->deliveryJiraEmail(),
                                 model.delivery()->state()->deliveryJiraToken(), model.clickUp()->state()->clickUpToken()})
        QVERIFY(token.isEmpty());
    QVERIFY(!model.revenue()->state()->polar().connected);
    QVERIFY(!model.cloudflare()->state()->cloudflare().connected);
    QVERIFY(!model.smartHome()->state()->tuya().connected);
    QVERIFY(!model.revenue()->state()->metaAds().connected);
    QCOMPARE(test.count(u"refreshAll"_s), 1);
    QCOMPARE(test.count(u"refreshDelivery"_s), 1);
    QVERIFY(test.operations.indexOf(u"refreshAll"_s) < test.operations.indexOf(u"refreshDelivery"_s));
    QCOMPARE(test.operations.first(), u"applyLoadedSecrets"_s);
}

void tst_CredentialsLoad::everythingStored()
{
    ModelUnderTest test([](FakeAppModelFactory &factory) {
        store(factory, delivery, u"github"_s, "ghp_1");
        store(factory, delivery, u"gitlab"_s, "glpat_2");
        store(factory, delivery, u"jiraEmail"_s, "me@example.org");
        store(factory, delivery, u"jiraToken"_s, "jira_3");
        store(factory, delivery, u"clickup"_s, "pk_4");
        store(factory, u"com.corvane.native.polar"_s, u"secret-3C5D7E9F-1A2B-4C3D-8E9F-0A1B2C3D4E5F"_s, "polar");
        store(factory, u"com.corvane.native.cloudflare"_s, u"secret-0C5D3C3E-0A2F-5A7A-3B7F-3F1E5B2A0E7E"_s, "cf");
        store(factory, u"com.corvane.native.meta-ads"_s, u"secret-9B0C1D2E-3F4A-4B5C-8D6E-7F8A9B0C1D2E"_s, "meta");
        store(factory, u"com.corvane.native.tuya"_s, u"secret-5A1C7E20-3B4D-4F6A-8C9E-0D1F2A3B4C5D"_s, "id");
        store(factory, u"com.corvane.native.tuya"_s, u"secret-5A1C7E21-3B4D-4F6A-8C9E-0D1F2A3B4C5D"_s, "secret");
    });
    AsyncTestSupport::settle();

    AbstractAppModel &model = *test.model;
    QCOMPARE(model.delivery()->state()->deliveryGitHubToken(), u"ghp_1"_s);
    QCOMPARE(model.delivery()->state()->deliveryGitLabToken(), u"glpat_2"_s);
    QCOMPARE(model.delivery()->state()->deliveryJiraEmail(), u"me@example.org"_s);
    QCOMPARE(model.delivery()->state()->deliveryJiraToken(), u"jira_3"_s);
    QCOMPARE(model.clickUp()->state()->clickUpToken(), u"pk_4"_s);
    QVERIFY(model.revenue()->state()->polar().connected);
    QVERIFY(model.cloudflare()->state()->cloudflare().connected);
    QVERIFY(model.smartHome()->state()->tuya().connected);
    QVERIFY(model.revenue()->state()->metaAds().connected);
    // With the ClickUp token in, the full refresh reaches ClickUp too.
    QCOMPARE(test.count(u"refreshClickUp"_s), 1);
    // Each item was asked of the store once (the smart home has two).
    QCOMPARE(test.factory->secrets.readCount(), 11);
}

void tst_CredentialsLoad::smartHomeNeedsBoth()
{
    ModelUnderTest test([](FakeAppModelFactory &factory) {
        store(factory, u"com.corvane.native.tuya"_s, u"secret-5A1C7E20-3B4D-4F6A-8C9E-0D1F2A3B4C5D"_s, "id");
    });
    AsyncTestSupport::settle();
    QVERIFY(!test.model->smartHome()->state()->tuya().connected);
}

void tst_CredentialsLoad::appStoreAccountsInListOrder()
{
    const QList<ASCAccount> accounts{appStoreAccount(u"{c0000000-0000-4000-8000-000000000003}"_s),
                                     appStoreAccount(u"{a0000000-0000-4000-8000-000000000001}"_s),
                                     appStoreAccount(u"{b0000000-0000-4000-8000-000000000002}"_s)};
    ModelUnderTest test([&accounts](FakeAppModelFactory &factory) {
        factory.defaults().set(u"ascAccounts"_s, Json::encodeBytes(accounts));
    });
    QCOMPARE(test.model->stores()->state()->ascAccounts().size(), 3);
    AsyncTestSupport::settle();

    QStringList read;
    for (const SecretItem &item : test.factory->secrets.readItems()) {
        if (item.service == "com.corvane.native.asc"_L1)
            read.append(item.account);
    }
    QCOMPARE(read, (QStringList{u"secret-C0000000-0000-4000-8000-000000000003"_s,
                                u"secret-A0000000-0000-4000-8000-000000000001"_s,
                                u"secret-B0000000-0000-4000-8000-000000000002"_s}));
    // The delivery credentials come first, the smart home's and Meta's last.
    const QList<SecretItem> all = test.factory->secrets.readItems();
    QVERIFY(all.first() == (SecretItem{delivery, u"github"_s}));
    QCOMPARE(all.last().service, u"com.corvane.native.meta-ads"_s);
}

void tst_CredentialsLoad::creationDoesNotWaitForTheLoad()
{
    ModelUnderTest test([](FakeAppModelFactory &factory) { store(factory, delivery, u"github"_s, "ghp_1"); });
    // Creation has returned; the store has not been asked yet.
    QVERIFY(!test.model->secretsLoaded());
    QVERIFY(!test.model->secretsReady());
    QCOMPARE(test.factory->secrets.readCount(), 0);
    QVERIFY(test.model->delivery()->state()->deliveryGitHubToken().isEmpty());
    AsyncTestSupport::settle();
    QCOMPARE(test.model->delivery()->state()->deliveryGitHubToken(), u"ghp_1"_s);
}

void tst_CredentialsLoad::aWaitingRefreshResumesAfterTheLoadIsApplied()
{
    ModelUnderTest test;
    bool resumed = false;
    bool loadedWhenResumed = false;
    auto storeRefresh = [&]() -> QCoro::Task<void> {
        co_await test.model->awaitSecrets();
        resumed = true;
        loadedWhenResumed = test.model->secretsLoaded() && test.count(u"refreshDelivery"_s) == 1;
    };
    const QCoro::Task<void> waiting = storeRefresh();
    QVERIFY(!resumed);

    AsyncTestSupport::settle();
    QVERIFY(resumed);
    QVERIFY(loadedWhenResumed);

    // Once loaded, a wait returns at once.
    resumed = false;
    const QCoro::Task<void> later = storeRefresh();
    AsyncTestSupport::settle();
    QVERIFY(resumed);
}

void tst_CredentialsLoad::clipboardHistory_data()
{
    QTest::addColumn<bool>("moduleEnabled");

    QTest::newRow("history module on at launch: loaded") << true;
    QTest::newRow("history module off at launch: not loaded") << false;
}

void tst_CredentialsLoad::clipboardHistory()
{
    QFETCH(bool, moduleEnabled);

    QTemporaryDir folder;
    const QString path = folder.filePath(u"clipboard-history.json"_s);
    QVERIFY(ClipboardHistoryStore::save(savedClips(), path));
    ModelUnderTest test([&](FakeAppModelFactory &factory) {
        factory.clipboardHistoryFile = path;
        enableModules(factory.defaults(), moduleEnabled ? QStringList{u"clipboardHistory"_s} : QStringList());
    });

    // The file is read on a worker thread; the wait runs this thread's event loop meanwhile.
    QCoro::waitFor(test.model->awaitSecrets());

    QCOMPARE(test.model->clipboard()->clipboardHistoryLoaded(), moduleEnabled);
    QVERIFY(test.model->clipboard()->state()->clipboardClips()
            == (moduleEnabled ? savedClips() : QList<ClipboardClip>()));
}

void tst_CredentialsLoad::aHistoryLoadedMeanwhileIsKept()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"clipboard-history.json"_s);
    QVERIFY(ClipboardHistoryStore::save(savedClips(), path));
    ModelUnderTest test([&](FakeAppModelFactory &factory) {
        factory.clipboardHistoryFile = path;
        enableModules(factory.defaults(), {u"clipboardHistory"_s});
    });
    // The card read the history itself before the load ended, and a copy was recorded since.
    ClipboardFeature &clipboard = *test.model->clipboard();
    clipboard.loadClipboardHistoryIfNeeded();
    const QList<ClipboardClip> recorded =
        ClipboardClip::adding(u"newer"_s, savedClips(), 20, QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));
    clipboard.state()->setClipboardClips(recorded);

    QCoro::waitFor(test.model->awaitSecrets());

    QVERIFY(clipboard.state()->clipboardClips() == recorded);
}

void tst_CredentialsLoad::connectedFlagsNotifyEvenWhenUnchanged()
{
    ModelUnderTest test;
    QSignalSpy polar(test.model->revenue()->state(), &RevenueState::polarChanged);
    QSignalSpy cloudflare(test.model->cloudflare()->state(), &CloudflareFeatureState::cloudflareChanged);
    QSignalSpy tuya(test.model->smartHome()->state(), &SmartHomeState::tuyaChanged);
    QSignalSpy metaAds(test.model->revenue()->state(), &RevenueState::metaAdsChanged);

    AsyncTestSupport::settle();

    for (QSignalSpy *spy : {&polar, &cloudflare, &tuya, &metaAds})
        QCOMPARE(spy->count(), 1);
}

} // namespace CredentialsLoadTest

QTEST_MAIN(CredentialsLoadTest::tst_CredentialsLoad)
#include "tst_CredentialsLoad.moc"
