#include "CorvaneServices/Secrets/InMemorySecretBackend.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvaneServices/Secrets/SecretSlot.h"
#include "CorvaneServices/Secrets/SecretCache.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Identity/FirebaseInstallationService.h"
#include "CorvaneServices/Identity/RemoteFeatureFlagService.h"

#include "LoopbackHttpServer.h"
#include "TestEnvironment.h"

#include <QCoro/QCoroTask>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
namespace SecretsStayOutOfSettingsAndLogTest {

using Service = FirebaseInstallationService;

namespace {

QStringList capturedLog;

void capture(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    capturedLog.append(QString::fromUtf8(context.category ? context.category : "") + u": "_s + message);
}

/// Every category at every level, whatever the environment's rules say.
void enableEverything(QLoggingCategory *category)
{
    for (QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
        category->setEnabled(type, true);
}

} // namespace

/// After every path that handles a secret (moving old tokens, registration, refresh, failed
/// requests, the update notice's fetch, integration secrets written and refused), neither
/// the settings file nor anything logged holds one.
class tst_SecretsStayOutOfSettingsAndLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnvironment::isolateUserFolders();
        QVERIFY(m_server.listen());
    }

    void noSecretInTheSettingsFileOrTheLog()
    {
        const QStringList secrets{u"api-key-SECRET-1"_s,     u"old-refresh-SECRET-2"_s, u"old-token-SECRET-3"_s,
                                  u"new-refresh-SECRET-4"_s, u"new-token-SECRET-5"_s,   u"refreshed-SECRET-6"_s,
                                  u"integration-SECRET-7"_s, u"refused-SECRET-8"_s};
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString settingsPath = folder.filePath(u"settings.json"_s);
        auto settings = std::make_unique<SettingsStore>(settingsPath);
        InMemorySecretBackend backend;
        SecretCache cache;

        capturedLog.clear();
        const QLoggingCategory::CategoryFilter previousFilter = QLoggingCategory::installFilter(enableEverything);
        const QtMessageHandler previousHandler = qInstallMessageHandler(capture);

        // An earlier version's tokens in the settings, an installation whose refresh fails.
        settings->set(SettingKeys::firebaseInstallationID, u"fid-old"_s);
        settings->set(SettingKeys::firebaseRefreshTokenOld, secrets[1]);
        settings->set(SettingKeys::firebaseTokenOld, secrets[2]);
        m_server.route("POST", u"/fis/v1/projects/corvane/installations/fid-old/authTokens:generate"_s,
                       LoopbackResponse::json(R"({"error":"bad refresh token"})", 401));
        m_server.route("POST", u"/fis/v1/projects/corvane/installations"_s,
                       LoopbackResponse::json(R"({"fid":"fid-new","refreshToken":")" + secrets[3].toUtf8()
                            + R"(","authToken":{"token":")" + secrets[4].toUtf8() + R"(","expiresIn":"60s"}})"));
        m_server.route("POST", u"/fis/v1/projects/corvane/installations/fid-new/authTokens:generate"_s,
                       LoopbackResponse::json(R"({"token":")" + secrets[5].toUtf8() + R"(","expiresIn":"3600s"})"));
        m_server.route("POST", u"/rc/v1/projects/proj-1/namespaces/firebase:fetch"_s,
                       LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close});

        FirebaseOptions options;
        options.apiKey = secrets[0];
        options.appID = u"1:123:linux:abc"_s;
        options.projectID = u"proj-1"_s;
        options.installationsEndpoint = m_server.url(u"/fis");
        options.remoteConfigEndpoint = m_server.url(u"/rc");
        {
            FirebaseInstallationService installation(*settings, options, backend, cache);
            // Registers after the failed refresh, then refreshes the short-lived token.
            const std::optional<InstallationCredentials> first = QCoro::waitFor(installation.installationCredentials());
            QVERIFY(first);
            const std::optional<InstallationCredentials> second = QCoro::waitFor(installation.installationCredentials());
            QCOMPARE(second, std::optional(InstallationCredentials{u"fid-new"_s, secrets[5]}));

            const RemoteFeatureFlagService notice([&] { return options; });
            QCOMPARE(QCoro::waitFor(notice.updateInfo(second)), std::nullopt);
        }

        const SecretSlot keychain{u"com.corvane.native.cloudflare", {}, {}};
        const QUuid account = QUuid::createUuid();
        QVERIFY(QCoro::waitFor(keychain.write(account, secrets[6], backend, cache)));
        QCOMPARE(QCoro::waitFor(keychain.read(account, backend, cache)), std::optional(secrets[6]));
        backend.setWriteFailure(SecretStatus::locked);
        QVERIFY(!QCoro::waitFor(keychain.write(QUuid::createUuid(), secrets[7], backend, cache)));

        QVERIFY(settings->flush());
        settings.reset();
        qInstallMessageHandler(previousHandler);
        QLoggingCategory::installFilter(previousFilter);

        QFile file(settingsPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray settingsBytes = file.readAll();
        QVERIFY(settingsBytes.contains("fid-new")); // the file is the one written
        // The failed fetch was logged, so the log is being looked at.
        QVERIFY2(capturedLog.join(u'\n').contains(u"request failed"_s), qPrintable(capturedLog.join(u'\n')));
        for (const QString &secret : secrets) {
            QVERIFY2(!settingsBytes.contains(secret.toUtf8()), qPrintable(secret));
            for (const QString &line : std::as_const(capturedLog))
                QVERIFY2(!line.contains(secret), qPrintable(line));
        }
    }

private:
    LoopbackHttpServer m_server;
};

} // namespace SecretsStayOutOfSettingsAndLogTest

QTEST_GUILESS_MAIN(SecretsStayOutOfSettingsAndLogTest::tst_SecretsStayOutOfSettingsAndLog)
#include "tst_SecretsStayOutOfSettingsAndLog.moc"
