/*
 * Checks the pure functions behind the reading card, without creating any QML. Most tests are
 * table driven: Qt Test runs a slot once per row of the slot with the same name plus _data, so a
 * new case usually needs just a new row. The column names there must match the QFETCH names and
 * types.
 */
#include "CorvanePanelUI/Cards/Books/BooksCardLogic.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace BooksCardLogicTest {

namespace {

// A book with fixed id and title, so that only pages and author vary between cases; the default
// author is empty.
ReadingBook booksBook(qint64 page, qint64 total, const QString &author = QString())
{
    ReadingBook book;
    book.bookID = u"b"_s;
    book.title = u"Dune"_s;
    book.author = author;
    book.currentPage = page;
    book.totalPages = total;
    return book;
}

} // namespace

/// The reading card's rules: the typed page's parsing, the page texts and percentage, the
/// page chips' limits and the cover addresses it loads.
class tst_BooksCardLogic : public QObject
{
    Q_OBJECT

private slots:
    // The result is a double in which -1 means the draft is rejected. Zero is a valid page, so
    // callers must tell 0 from -1.
    void parsePage_data()
    {
        QTest::addColumn<QString>("draft");
        QTest::addColumn<double>("page");

        QTest::newRow("spaces around") << u" 42 \n"_s << 42.0;
        QTest::newRow("a plus sign") << u"+7"_s << 7.0;
        QTest::newRow("zero") << u"0"_s << 0.0;
        QTest::newRow("negative") << u"-3"_s << -1.0;
        QTest::newRow("letters") << u"abc"_s << -1.0;
        QTest::newRow("digits and letters") << u"12a"_s << -1.0;
        QTest::newRow("only spaces") << u"   "_s << -1.0;
        QTest::newRow("a lone sign") << u"+"_s << -1.0;
        QTest::newRow("inner space") << u"1 2"_s << -1.0;
        // One more than the largest signed 64-bit value, so it must be rejected rather than
        // wrapped or clamped.
        QTest::newRow("beyond 64 bits") << u"9223372036854775808"_s << -1.0;
        // A double cannot hold this value exactly and rounds it to 9223372036854775808, on both
        // sides of the comparison.
        QTest::newRow("the largest 64-bit page") << u"9223372036854775807"_s << 9223372036854775807.0;
    }
    void parsePage()
    {
        QFETCH(QString, draft);
        QFETCH(double, page);
        QCOMPARE(BooksCardLogic::parsePage(draft), page);
    }

    // Percentages round to nearest: 2 of 3 is 66.7 and must give 67, where cutting off would give
    // 66.
    void pageTexts_data()
    {
        QTest::addColumn<qint64>("page");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("forward");

        QTest::newRow("page 1 of 3") << qint64(1) << qint64(3) << 33 << u"1 of 3"_s << true << true;
        QTest::newRow("page 2 of 3") << qint64(2) << qint64(3) << 67 << u"2 of 3"_s << true << true;
        QTest::newRow("page 0: no way back") << qint64(0) << qint64(300) << 0 << u"0 of 300"_s << false << true;
        QTest::newRow("the last page: no way forward") << qint64(300) << qint64(300) << 100 << u"300 of 300"_s << true << false;
        // A total of 0 means the length is unknown: -1 stands for no percentage, the text drops
        // "of", and stepping forward has no upper limit.
        QTest::newRow("no page count: no percentage, forward always") << qint64(12) << qint64(0) << -1 << u"12"_s << true << true;
    }
    void pageTexts()
    {
        QFETCH(qint64, page);
        QFETCH(qint64, total);
        QFETCH(int, percent);
        QFETCH(QString, value);
        QFETCH(bool, back);
        QFETCH(bool, forward);
        const ReadingBook book = booksBook(page, total);
        QCOMPARE(BooksCardLogic::percent(book), percent);
        QCOMPARE(BooksCardLogic::pageValue(book), value);
        QCOMPARE(BooksCardLogic::canStepBack(book), back);
        QCOMPARE(BooksCardLogic::canStepForward(book), forward);
    }

    // An empty author is replaced by a fixed line of text.
    void authorLine()
    {
        QCOMPARE(BooksCardLogic::authorLine(booksBook(0, 0)), u"Your reading shelf"_s);
        QCOMPARE(BooksCardLogic::authorLine(booksBook(0, 0, u"Frank Herbert"_s)), u"Frank Herbert"_s);
    }

    // An empty QUrl means there is no cover to load. Only http and https addresses that name a
    // host come through, unchanged.
    void coverSource_data()
    {
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QUrl>("source");

        QTest::newRow("https") << u"https://covers.example/1.jpg"_s << QUrl(u"https://covers.example/1.jpg"_s);
        QTest::newRow("http") << u"http://covers.example/1.jpg"_s << QUrl(u"http://covers.example/1.jpg"_s);
        QTest::newRow("a local file is refused") << u"file:///etc/passwd"_s << QUrl();
        QTest::newRow("another scheme is refused") << u"qrc:/x.png"_s << QUrl();
        QTest::newRow("no host") << u"https:///x.png"_s << QUrl();
    }
    void coverSource()
    {
        QFETCH(QString, cover);
        QFETCH(QUrl, source);
        ReadingBook book = booksBook(0, 0);
        book.coverURL = QUrl(cover);
        QCOMPARE(BooksCardLogic::coverSource(book), source);
        // A book whose cover was never set must give the same empty result as a refused address.
        QCOMPARE(BooksCardLogic::coverSource(booksBook(0, 0)), QUrl());
    }
};

} // namespace BooksCardLogicTest

QTEST_MAIN(BooksCardLogicTest::tst_BooksCardLogic)
#include "tst_BooksCardLogic.moc"
