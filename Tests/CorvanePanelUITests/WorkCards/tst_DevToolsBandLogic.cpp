/*
 * Checks the developer tools band's logic as plain function calls. A mode, a draft and a moment go
 * into run(), and the text that comes back is all isWarning() gets to judge. The clipboard checks
 * work on the application's real clipboard, so they need the GUI application that QTEST_MAIN
 * creates.
 */
#include "CorvanePanelUI/Bands/Business/DevToolsBandLogic.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DevToolsBandLogicTest {

class tst_DevToolsBandLogic : public QObject
{
    Q_OBJECT

private slots:
    void run_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("draft");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("warning");
        QTest::newRow("uuid keeps the draft") << u"uuid"_s << u"abc"_s << u"abc"_s << false;
        QTest::newRow("uuid hint") << u"uuid"_s << QString() << u"Tap Generate for a fresh v4 UUID."_s << false;
        QTest::newRow("json invalid") << u"json"_s << u"{"_s << u"Invalid JSON"_s << true;
        // Spaces and letter case around the keyword don't matter. The result is the moment run()
        // passes in, 2026-03-02 12:00 UTC, in seconds since 1970.
        QTest::newRow("epoch now") << u"timestamp"_s << u"  NOW "_s << u"1772452800"_s << false;
    }
    void run()
    {
        QFETCH(QString, mode);
        QFETCH(QString, draft);
        const QString output = DevToolsBandLogic::run(mode, draft, QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC));
        QTEST(output, "output");
        QTEST(DevToolsBandLogic::isWarning(output), "warning");
    }

    // An empty timestamp draft gives an error whatever the moment, so the current clock is fine
    // here.
    void epochErrorIsAWarning()
    {
        QVERIFY(DevToolsBandLogic::isWarning(DevToolsBandLogic::run(u"timestamp"_s, QString(), QDateTime::currentDateTimeUtc())));
    }

    void copyAndPaste()
    {
        DevToolsBandLogic::copy(u"hello"_s);
        QCOMPARE(DevToolsBandLogic::pasteText(), u"hello"_s);
        // Copying an empty text must leave the clipboard alone, so "hello" is still there
        // afterwards.
        DevToolsBandLogic::copy(QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), u"hello"_s);
        QGuiApplication::clipboard()->clear();
        QVERIFY(DevToolsBandLogic::pasteText().isEmpty());
    }

    void modesInPickerOrder()
    {
        QStringList titles;
        for (const DevToolsModeChoice &mode : DevToolsBandLogic().modes())
            titles.append(mode.title);
        QCOMPARE(titles, (QStringList{u"Epoch"_s, u"UUID"_s, u"JSON"_s, u"Base64"_s}));
    }
};

} // namespace DevToolsBandLogicTest

QTEST_MAIN(DevToolsBandLogicTest::tst_DevToolsBandLogic)
#include "tst_DevToolsBandLogic.moc"
