#include "ModelUnderTest.h"

#include "CorvaneServices/Business/ClickUpClient.h"
#include "CorvaneServices/Business/DeliveryService.h"
#include "CorvaneServices/Secrets/KeychainSecretBackend.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include "LoopbackHttpServer.h"
#include "PrivateKeyring.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeliveryKeyringTest {

namespace {

/// A model whose credentials go to a real Secret Service, with its providers answered by a
/// loopback server.
struct KeyringModel {
    KeychainSecretBackend keyring;
    LoopbackHttpServer server;
    std::unique_ptr<ModelUnderTest> test;

    KeyringModel()
    {
        if (!server.listen())
            qFatal("loopback server did not start");
        server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::json("{}"); });
        DeliveryService::Hosts hosts;
        hosts.gitHubAPI = server.url();
        const QUrl api = server.url();
        test = std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
            factory.keyring = &keyring;
            factory.delivery = std::make_unique<DeliveryService>(hosts);
            factory.clickUp = std::make_unique<ClickUpClient>(api);
        });
        test->settleAndForget();
    }

    [[nodiscard]] AbstractAppModel &model() const { return *test->model; }

    /// What the keyring itself holds for `account` of the delivery service.
    [[nodiscard]] SecretLookup stored(const QString &account)
    {
        return QCoro::waitFor(keyring.read(SecretItem{u"com.corvane.native.delivery"_s, account}));
    }
};

} // namespace

/// The delivery and ClickUp credentials through the model into gnome-keyring in this test's
/// private session bus: the service and account names, deletion, and a write the keyring
/// refuses leaving nothing connected.
class tst_DeliveryKeyring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QString failure = m_keyring.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void credentialsLandUnderTheDeliveryService()
    {
        KeyringModel model;
        model.model().delivery()->saveDeliveryGitHubToken(u" ghp_real "_s);
        model.model().delivery()->setDeliveryJiraCredentials(u"me@example.com"_s, u"jira-real"_s);
        model.model().clickUp()->saveClickUpToken(u"pk_real"_s);
        QTRY_COMPARE(model.model().delivery()->state()->deliveryGitHubCheck(), u"Connected"_s);
        QTRY_VERIFY(model.model().delivery()->state()->deliveryJiraCheck() != u"Checking\u2026"_s);
        QTRY_COMPARE(model.model().clickUp()->state()->clickUpCheck(), u"Connected"_s);
        const QList<std::pair<QString, QByteArray>> expected{{u"github"_s, "ghp_real"},
                                                             {u"jiraEmail"_s, "me@example.com"},
                                                             {u"jiraToken"_s, "jira-real"},
                                                             {u"clickup"_s, "pk_real"}};
        for (const auto &[account, value] : expected) {
            const SecretLookup lookup = model.stored(account);
            QCOMPARE(lookup.status, SecretStatus::success);
            QCOMPARE(lookup.data, value);
        }

        model.model().clickUp()->saveClickUpToken(QString());
        QTRY_VERIFY(!model.model().clickUp()->state()->clickUpTokenSaved());
        QTRY_COMPARE(model.stored(u"clickup"_s).status, SecretStatus::notFound);
    }

    void refusedWriteLeavesNothingConnected()
    {
        KeyringModel model;
        // A value the Secret Service cannot keep unchanged is refused by the store.
        model.model().clickUp()->saveClickUpToken(u"pk"_s + QChar(0) + u"cut"_s);
        QTRY_COMPARE(model.model().clickUp()->state()->clickUpCheck(), u"Not saved: keyring locked or unavailable"_s);
        QVERIFY(!model.model().clickUp()->state()->clickUpTokenSaved());
        QCOMPARE(model.model().clickUp()->state()->clickUpToken(), QString());
        QCOMPARE(model.stored(u"clickup"_s).status, SecretStatus::notFound);
    }

private:
    PrivateKeyring m_keyring;
};

} // namespace DeliveryKeyringTest

QTEST_MAIN(DeliveryKeyringTest::tst_DeliveryKeyring)
#include "tst_DeliveryKeyring.moc"
