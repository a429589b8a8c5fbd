#include "CorvaneFeatures/Analytics/AnalyticsFeature.h"
#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Secrets/SecretSlots.h"
#include "CorvaneServices/Tools/FilePanel.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AnalyticsEditorKeyTest {

namespace {

const QString analyticsKeyJson = uR"({"type":"service_account","client_email":"reader@project.iam.gserviceaccount.com",
"private_key":"-----BEGIN PRIVATE KEY-----\nMIIE\n-----END PRIVATE KEY-----\n"})"_s;

/// The open panel answers with the file it was given; none is a cancel.
struct AnalyticsKeyPanel {
    std::optional<QUrl> answer;
    QList<FilePanel> shown;

    AnalyticsKeyPanel()
    {
        ImageConverterService::setPanelRunner([this](const FilePanel &panel) -> QCoro::Task<std::optional<QUrl>> {
            shown.append(panel);
            std::optional<QUrl> chosen = answer;
            co_return chosen;
        });
    }
    ~AnalyticsKeyPanel() { ImageConverterService::setPanelRunner({}); }
};

const SecretItem analyticsItem = SecretSlots::googleAnalytics.item();

} // namespace

// The analytics key chosen in the section goes to the secret store and nowhere else: a
// keyring that refuses it leaves nothing stored and says so.
class tst_AnalyticsEditorKey : public QObject
{
    Q_OBJECT

private slots:
    void chosenKey_data()
    {
        QTest::addColumn<QString>("content"); // empty: the panel is cancelled
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QVariant>("status");
        QTest::newRow("a service-account key") << analyticsKeyJson << false << true << QVariant();
        QTest::newRow("a locked keyring") << analyticsKeyJson << true << false
                                          << QVariant(u"The key couldn't be saved in your keyring, so it isn't kept. "
                                                      "Unlock the keyring and choose the file again."_s);
        QTest::newRow("JSON without a private key")
            << u"{\"client_email\":\"a@b.c\"}"_s << false << false
            << QVariant(u"That file isn't a Google service-account key (JSON with client_email and private_key)."_s);
        QTest::newRow("cancelled") << QString() << false << false << QVariant();
    }

    void chosenKey()
    {
        QFETCH(QString, content);
        QFETCH(bool, refused);
        QFETCH(bool, stored);
        QFETCH(QVariant, status);
        QTemporaryDir folder;
        QFile file(folder.filePath(u"key.json"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
        file.close();
        AnalyticsKeyPanel panel;
        if (!content.isEmpty())
            panel.answer = QUrl::fromLocalFile(file.fileName());
        ModelUnderTest test;
        test.settleAndForget();
        if (refused)
            test.factory->secrets.setWriteFailure(SecretStatus::locked);
        AnalyticsFeature *analytics = test.model->analytics();
        const AnalyticsState *state = analytics->state();

        analytics->chooseGAServiceAccountKey();
        AsyncTestSupport::settle();

        QCOMPARE(panel.shown.size(), 1);
        QCOMPARE(panel.shown.constFirst().mimeTypes, QStringList{u"application/json"_s});
        const std::optional<QByteArray> secret = test.factory->secrets.item(analyticsItem);
        QCOMPARE(secret.has_value(), stored);
        if (stored)
            QCOMPARE(*secret, content.toUtf8());
        QCOMPARE(state->gaServiceAccountEmail(),
                 stored ? std::optional<QString>(u"reader@project.iam.gserviceaccount.com"_s) : std::nullopt);
        QCOMPARE(state->gaStatus(),
                 status.isValid() ? std::optional<QString>(status.toString()) : std::optional<QString>());
        // Never the settings.
        for (const QString &key : test.model->defaults().keys())
            QVERIFY2(!test.model->defaults().value(key)->toString().contains(u"PRIVATE KEY"_s), qPrintable(key));
    }

    void disconnectForgetsTheKey()
    {
        ModelUnderTest test;
        test.settleAndForget();
        QVERIFY(QCoro::waitFor(test.model->analytics()->setGAServiceAccountKey(analyticsKeyJson)));
        AnalyticsFeature *analytics = test.model->analytics();
        const AnalyticsState *state = analytics->state();
        QVERIFY(state->gaServiceAccountEmail());

        analytics->disconnectGoogleAnalytics();
        AsyncTestSupport::settle();

        QCOMPARE(state->gaServiceAccountEmail(), std::nullopt);
        QVERIFY(!test.factory->secrets.item(analyticsItem));
        QCOMPARE(state->gaStatus(), std::nullopt);
    }

    void storedKeyShowsItsAccount()
    {
        ModelUnderTest test([](FakeAppModelFactory &factory) {
            factory.secrets.setItem(analyticsItem, analyticsKeyJson.toUtf8());
        });
        test.settleAndForget();
        AnalyticsFeature *analytics = test.model->analytics();
        const AnalyticsState *state = analytics->state();
        QCOMPARE(state->gaServiceAccountEmail(), std::nullopt);
        analytics->loadGAServiceAccountIfNeeded();
        QTRY_COMPARE(state->gaServiceAccountEmail(), std::optional<QString>(u"reader@project.iam.gserviceaccount.com"_s));
    }
};

} // namespace AnalyticsEditorKeyTest

QTEST_MAIN(AnalyticsEditorKeyTest::tst_AnalyticsEditorKey)
#include "tst_AnalyticsEditorKey.moc"
