/*
 * Checks that a setting is read from a deployment file only if the file is a JSON object of
 * allowed size that has the key. Each row's bytes are written to a temporary file, and valueIn is
 * asked for the same key every time. An invalid QVariant stands for no value, whatever the cause,
 * so a caller cannot tell a broken file from a missing key.
 */
#include "CorvanePlatform/Settings/DeploymentSettings.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeploymentSettingsTest {

/// The deployment file as packagers write it, and as a broken one reads: a value only from a
/// readable JSON object of sensible size.
class tst_DeploymentSettings : public QObject
{
    Q_OBJECT

private slots:
    void valueIn_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("an address") << R"({"FeedbackEndpoint":"https://feedback.example/v1"})"_ba
                                    << QVariant(u"https://feedback.example/v1"_s);
        // JSON numbers are read as doubles, so 42 comes back as 42.0 and is not turned into text.
        QTest::newRow("a number stays a number") << R"({"FeedbackEndpoint":42})"_ba << QVariant(42.0);
        QTest::newRow("other keys only") << R"({"Other":"x"})"_ba << QVariant();
        // Valid JSON, but the name is an array element here, not a key.
        QTest::newRow("not an object") << R"(["FeedbackEndpoint"])"_ba << QVariant();
        QTest::newRow("not JSON") << "FeedbackEndpoint=https://x"_ba << QVariant();
        // Well formed and holding the key, so size alone can be the reason for refusal: the
        // padding takes up maxFileBytes by itself, and the text around it goes over.
        QTest::newRow("too large") << R"({"FeedbackEndpoint":"https://x","pad":")"_ba
                                          + QByteArray(DeploymentSettings::maxFileBytes, 'a') + "\"}"
                                   << QVariant();
    }

    void valueIn()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QVariant, expected);

        QTemporaryDir folder;
        const QString path = folder.filePath(u"deployment.json"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        // Closing writes out the buffered bytes; valueIn opens the file by its path and could
        // otherwise find it empty.
        file.close();

        QCOMPARE(DeploymentSettings::valueIn(path, u"FeedbackEndpoint"_s), expected);
    }

    void missingFileHasNoValue()
    {
        QCOMPARE(DeploymentSettings::valueIn(QString(), u"FeedbackEndpoint"_s), QVariant());
        // A file that does not exist is an ordinary case, answered like a missing key.
        QCOMPARE(DeploymentSettings::valueIn(u"/nonexistent/deployment.json"_s, u"FeedbackEndpoint"_s), QVariant());
    }
};

} // namespace DeploymentSettingsTest

QTEST_GUILESS_MAIN(DeploymentSettingsTest::tst_DeploymentSettings)
#include "tst_DeploymentSettings.moc"
