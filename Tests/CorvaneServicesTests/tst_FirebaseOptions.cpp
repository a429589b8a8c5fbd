#include "CorvaneServices/Identity/FirebaseOptions.h"

#include "TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FirebaseOptionsTest {

namespace {

QByteArray plist(const QByteArray &dictionary)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n"
        + dictionary + "\n</dict>\n</plist>\n";
}

const QByteArray serviceFile = plist(R"(
    <key>API_KEY</key><string>test-api-key</string>
    <key>GCM_SENDER_ID</key><string>123</string>
    <key>IS_ADS_ENABLED</key><false/>
    <key>CLIENT_ID</key><dict><key>nested</key><string>ignored</string></dict>
    <key>GOOGLE_APP_ID</key><string>1:123:linux:abc</string>
    <key>PROJECT_ID</key><string>proj-1</string>
    <key>FirebaseProjectID</key><string>corvane-linux</string>
    <key>FirebaseInstallationsEndpoint</key><string>https://installations.corvane.example/</string>
    <key>FirebaseRemoteConfigEndpoint</key><string>http://127.0.0.1:8080/rc</string>)");

FirebaseOptions fullOptions()
{
    FirebaseOptions options;
    options.apiKey = u"test-api-key"_s;
    options.appID = u"1:123:linux:abc"_s;
    options.projectID = u"proj-1"_s;
    options.firebaseProjectID = u"corvane-linux"_s;
    options.installationsEndpoint = QUrl(u"https://installations.corvane.example/"_s);
    options.remoteConfigEndpoint = QUrl(u"http://127.0.0.1:8080/rc"_s);
    return options;
}

} // namespace

class tst_FirebaseOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = TestEnvironment::isolateUserFolders();
    }

    void readsTheTextValuesOfTheTopLevelDictionary_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<FirebaseOptions>("expected");

        QTest::newRow("service file with the deployment's keys") << serviceFile << fullOptions();

        FirebaseOptions notText;
        notText.appID = u"app"_s;
        QTest::newRow("values that are not text leave their fields absent")
            << plist(R"(<key>API_KEY</key><integer>7</integer><key>GOOGLE_APP_ID</key><string>app</string>
                        <key>PROJECT_ID</key><array><string>p</string></array>)")
            << notText;

        QTest::newRow("malformed after good values: nothing is taken")
            << QByteArray(serviceFile).replace("</dict>", "<dict>") << FirebaseOptions{};
        QTest::newRow("top level is not a dictionary")
            << QByteArray(R"(<plist version="1.0"><array><string>API_KEY</string></array></plist>)") << FirebaseOptions{};
        QTest::newRow("not a property list") << QByteArray(R"({"API_KEY":"k"})") << FirebaseOptions{};
        QTest::newRow("empty") << QByteArray() << FirebaseOptions{};
    }

    void readsTheTextValuesOfTheTopLevelDictionary()
    {
        QFETCH(QByteArray, xml);
        QFETCH(FirebaseOptions, expected);
        QCOMPARE(FirebaseOptions::fromPropertyList(xml), expected);
    }

    void endpointsThatMayReceiveCredentials_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << u"https://rc.corvane.example/base"_s << true;
        QTest::newRow("http to 127.0.0.1") << u"http://127.0.0.1:9000"_s << true;
        QTest::newRow("http to localhost") << u"http://localhost:9000/"_s << true;
        QTest::newRow("http to ::1") << u"http://[::1]:9000/"_s << true;
        QTest::newRow("http to another host") << u"http://rc.corvane.example/"_s << false;
        QTest::newRow("user info") << u"https://user:pass@rc.corvane.example/"_s << false;
        QTest::newRow("query") << u"https://rc.corvane.example/?key=1"_s << false;
        QTest::newRow("other scheme") << u"ftp://rc.corvane.example/"_s << false;
        QTest::newRow("no host") << u"https:///path"_s << false;
        QTest::newRow("not an address") << u"rc corvane example"_s << false;
    }

    void endpointsThatMayReceiveCredentials()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        const FirebaseOptions options = FirebaseOptions::fromPropertyList(
            plist("<key>FirebaseRemoteConfigEndpoint</key><string>" + address.toUtf8() + "</string>"));
        QCOMPARE(options.remoteConfigEndpoint.has_value(), accepted);
    }

    void loadsTheDeploymentFileFromTheDataFolders()
    {
        QCOMPARE(FirebaseOptions::defaultFilePath(), QString());
        QCOMPARE(FirebaseOptions::load(FirebaseOptions::defaultFilePath()), FirebaseOptions{});

        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/com.corvane.native"_s;
        QVERIFY(folder.startsWith(m_home));
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + u"/GoogleService-Info.plist"_s);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(serviceFile);
        file.close();

        QCOMPARE(FirebaseOptions::defaultFilePath(), file.fileName());
        QCOMPARE(FirebaseOptions::load(FirebaseOptions::defaultFilePath()), fullOptions());
        QCOMPARE(FirebaseOptions::load(folder + u"/missing.plist"_s), FirebaseOptions{});
    }

private:
    QString m_home;
};

} // namespace FirebaseOptionsTest

QTEST_GUILESS_MAIN(FirebaseOptionsTest::tst_FirebaseOptions)
#include "tst_FirebaseOptions.moc"
