// The band's rules: which page commands are usable where, the status line's priority, the
// header's help texts, the counter and title, and which dropped file opens.
#include "CorvanePanelUI/Bands/PDFQuickEdit/PDFQuickEditBandLogic.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PDFQuickEditBandLogicTest {

// Checks the band's rules as plain functions: values go in, and a flag, a sentence or a URL comes
// out, with no model or view behind them. The page commands are checked as a whole row of buttons,
// the status line as a ranking of four states, and the rest by single calls. Sentences are
// compared word for word, so a change of wording in PDFQuickEditBandLogic has to be made here as
// well.
class tst_PDFQuickEditBandLogic : public QObject
{
    Q_OBJECT

private slots:
    // Each digit is one command in the order pageCommands() lists them. The first page has nothing
    // before it, so previous and moveLeft are off; the last has no moveRight or next. The column
    // types are qint64, and so the rows must pass qint64 too, as Qt Test checks the type of each
    // value.
    void pageCommands_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("enabled"); // previous moveLeft rotate moveRight next delete
        QTest::newRow("first of three") << qint64(0) << qint64(3) << u"001111"_s;
        QTest::newRow("middle of three") << qint64(1) << qint64(3) << u"111111"_s;
        QTest::newRow("last of three") << qint64(2) << qint64(3) << u"111001"_s;
        // With a single page rotating is all that is left: deleting it would leave a document
        // without pages.
        QTest::newRow("only page") << qint64(0) << qint64(1) << u"001000"_s;
    }
    void pageCommands()
    {
        QFETCH(qint64, index);
        QFETCH(qint64, count);
        QFETCH(QString, enabled);
        const QList<PDFPageCommand> commands = PDFQuickEditBandLogic::pageCommands();
        QCOMPARE(commands.size(), 6);
        QString got;
        for (const PDFPageCommand &command : commands)
            got += PDFQuickEditBandLogic::commandEnabled(command.name, index, count) ? u'1' : u'0';
        QCOMPARE(got, enabled);
        // Delete stands last and is the one checked for the destructive flag.
        QCOMPARE(commands.last().title, u"Delete page"_s);
        QVERIFY(commands.last().destructive);
    }

    // A held quit wins over a close being confirmed, and an asked open wins over the plain unsaved
    // notice. The caller's own sentence, here "Ready to edit.", shows when all four flags are
    // false.
    void statusLine_data()
    {
        QTest::addColumn<bool>("quitting");
        QTest::addColumn<bool>("confirming");
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<QString>("line");
        const QString closing = u"Unsaved changes. Press Discard changes to close anyway."_s;
        const QString replacing = u"Unsaved changes. Open or drop a PDF again to replace this one."_s;
        QTest::newRow("clean") << false << false << false << false << u"Ready to edit."_s;
        QTest::newRow("unsaved") << false << false << false << true << u"Unsaved changes · Save a copy to keep them."_s;
        QTest::newRow("confirming") << false << true << false << true << closing;
        // Undo has made the document clean, yet the close question is still open, so its sentence
        // stays.
        QTest::newRow("confirming after undo") << false << true << false << false << closing;
        QTest::newRow("open asked first") << false << false << true << true << replacing;
        QTest::newRow("quit held") << true << false << false << true << u"Unsaved changes. Quit again to discard them."_s;
        QTest::newRow("quit held while closing") << true << true << false << true
                                                 << u"Unsaved changes. Quit again to discard them."_s;
    }
    void statusLine()
    {
        QFETCH(bool, quitting);
        QFETCH(bool, confirming);
        QFETCH(bool, replacing);
        QFETCH(bool, dirty);
        QFETCH(QString, line);
        QCOMPARE(PDFQuickEditBandLogic::statusLine(quitting, confirming, replacing, dirty, u"Ready to edit."_s), line);
    }

    void headerTexts()
    {
        QCOMPARE(PDFQuickEditBandLogic::undoHelp(std::nullopt), u"Nothing to undo"_s);
        QCOMPARE(PDFQuickEditBandLogic::undoHelp(u"rotate"_s), u"Undo rotate"_s);
        QCOMPARE(PDFQuickEditBandLogic::closeTitle(false), u"Close"_s);
        QCOMPARE(PDFQuickEditBandLogic::closeTitle(true), u"Discard changes"_s);
        QCOMPARE(PDFQuickEditBandLogic::closeHelp(false), u"Close this PDF"_s);
        QCOMPARE(PDFQuickEditBandLogic::closeHelp(true), u"Close without saving (asks first)"_s);
        // The index counts from 0 and the counter from 1, so index 6 of 7 reads "7 / 7".
        QCOMPARE(PDFQuickEditBandLogic::pageCounter(0, 7), u"1 / 7"_s);
        QCOMPARE(PDFQuickEditBandLogic::pageCounter(6, 7), u"7 / 7"_s);
        // A document without a file name gets a general title instead of an empty header.
        QCOMPARE(PDFQuickEditBandLogic::title(QString()), u"PDF document"_s);
        QCOMPARE(PDFQuickEditBandLogic::title(u"a.pdf"_s), u"a.pdf"_s);
    }

    // The order of the drop decides: the text file is passed over, and report.PDF comes before
    // other.pdf although its ending is in capitals.
    void firstPdfOfADrop_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QUrl>("opened");
        const QUrl notes = QUrl::fromLocalFile(u"/tmp/notes.txt"_s);
        const QUrl report = QUrl::fromLocalFile(u"/tmp/report.PDF"_s);
        const QUrl other = QUrl::fromLocalFile(u"/tmp/other.pdf"_s);
        QTest::newRow("the first PDF in any case") << QList<QUrl>{notes, report, other} << report;
        // A file named just "pdf" has no such ending and does not count. Without a match the
        // result is an empty URL.
        QTest::newRow("none") << QList<QUrl>{notes, QUrl::fromLocalFile(u"/tmp/pdf"_s)} << QUrl();
        QTest::newRow("nothing") << QList<QUrl>{} << QUrl();
    }
    void firstPdfOfADrop()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QUrl, opened);
        QCOMPARE(PDFQuickEditBandLogic::firstPdf(urls), opened);
    }
};

} // namespace PDFQuickEditBandLogicTest

QTEST_MAIN(PDFQuickEditBandLogicTest::tst_PDFQuickEditBandLogic)
#include "tst_PDFQuickEditBandLogic.moc"
