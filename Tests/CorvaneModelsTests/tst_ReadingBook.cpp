/*
 * Checks the record of a book being read: its progress share and text, its stored JSON form, how
 * it is made from a search hit, the ID for a book typed in by hand, and which book of a shelf is
 * shown. Most checks are table-driven, with a data function supplying the rows for the test of the
 * same name. Times are fixed UTC values, so no result depends on the clock or the local time zone.
 */
#include "CorvaneModels/Information/ReadingBook.h"
#include "CorvanePlatform/Json/Json.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ReadingBookTest {

/// The reading-shelf record: its progress figures and its stored form.
class tst_ReadingBook : public QObject
{
    Q_OBJECT

private slots:
    void progress_data();
    void progress();
    void storedShelf_data();
    void storedShelf();
    void noCoverWritesNoKey();
    void madeFromAHit_data();
    void madeFromAHit();
    void manualID();
    void shownBook_data();
    void shownBook();
};

void tst_ReadingBook::progress_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("current");
    QTest::addColumn<double>("share"); // -1: absent
    QTest::addColumn<QString>("text");
    // Without a page count there is nothing to divide by, so the share is absent and the text
    // holds the page alone.
    QTest::newRow("no page count") << qint64(0) << qint64(12) << -1.0 << u"p12"_s;
    QTest::newRow("not started") << qint64(300) << qint64(0) << 0.0 << u"p0/300 \u00B7 0%"_s;
    // 1/8 is 0.125, so 12.5 percent, shown as 13; the share itself stays unrounded.
    QTest::newRow("half rounds away from zero") << qint64(8) << qint64(1) << 0.125 << u"p1/8 \u00B7 13%"_s;
    QTest::newRow("a third") << qint64(3) << qint64(1) << 1.0 / 3 << u"p1/3 \u00B7 33%"_s;
    // Only the share is capped: 250/200 would be 1.25 and becomes 1.0, while the text still shows
    // page 250.
    QTest::newRow("past the end, pages uncapped") << qint64(200) << qint64(250) << 1.0 << u"p250/200 \u00B7 100%"_s;
    // A negative page gives no share, and the text then drops the percentage but keeps the total.
    QTest::newRow("negative page") << qint64(200) << qint64(-5) << -1.0 << u"p-5/200"_s;
    // The signs matter one by one: -5 / -1 is a positive 5, yet there must be no share. A negative
    // total is treated like a missing one.
    QTest::newRow("both negative") << qint64(-1) << qint64(-5) << -1.0 << u"p-5"_s;
    QTest::newRow("no grouping") << qint64(12000) << qint64(1500) << 0.125 << u"p1500/12000 \u00B7 13%"_s;
}

void tst_ReadingBook::progress()
{
    QFETCH(qint64, total);
    QFETCH(qint64, current);
    QFETCH(double, share);
    QFETCH(QString, text);
    // Designated initializers must follow the order in which the members are declared; members
    // left out keep their defaults.
    const ReadingBook book{.bookID = u"b"_s, .totalPages = total, .currentPage = current};
    if (share < 0)
        QVERIFY(!book.progress());
    else
        QCOMPARE(book.progress().value(), share);
    QCOMPARE(book.progressText(), text);
}

void tst_ReadingBook::storedShelf_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("count"); // -1: unreadable
    const QByteArray plain = R"({"bookID":"manual:a|b","title":"A","author":"B","totalPages":10,"currentPage":2,"updatedAt":3.25})";
    QTest::newRow("without cover") << QByteArray("[" + plain + "]") << 1;
    QTest::newRow("null cover")
        << QByteArray(R"([{"bookID":"x","title":"A","author":"B","totalPages":10,"currentPage":2,"coverURL":null,"updatedAt":0}])")
        << 1;
    // The first record is good, yet the read fails as a whole: one record without a required
    // member costs the entire shelf.
    QTest::newRow("one record without updatedAt empties the shelf")
        << QByteArray("[" + plain + R"(,{"bookID":"y","title":"A","author":"B","totalPages":1,"currentPage":0}])") << -1;
    QTest::newRow("pages as text")
        << QByteArray(R"([{"bookID":"x","title":"A","author":"B","totalPages":"10","currentPage":2,"updatedAt":0}])") << -1;
}

void tst_ReadingBook::storedShelf()
{
    QFETCH(QByteArray, json);
    QFETCH(int, count);
    const Json::Result<QList<ReadingBook>> read = Json::decodeBytes<QList<ReadingBook>>(json);
    // A count of -1 expects a failed read, and a count of 0 or more a successful one.
    QCOMPARE(read.hasValue(), count >= 0);
    if (read) {
        QCOMPARE(read->size(), count);
        // Reached only for readable rows, which hold one record each; first() must not be called
        // on an empty list, so a row with count 0 would need a guard here. Both an absent and a
        // null cover read as no cover.
        QVERIFY(!read->first().coverURL);
    }
}

void tst_ReadingBook::noCoverWritesNoKey()
{
    // The time is ten seconds after the start of 2001 in UTC, and the stored number is the seconds
    // since that instant, hence the 10.0 below.
    const ReadingBook book{.bookID = u"x"_s, .title = u"A"_s, .author = u"B"_s, .totalPages = 5,
                           .updatedAt = QDateTime(QDate(2001, 1, 1), QTime(0, 0, 10), QTimeZone::utc())};
    const QByteArray written = Json::encodeBytes(QList<ReadingBook>{book});
    const QJsonObject object = QJsonDocument::fromJson(written).array().first().toObject();
    QVERIFY(!object.contains(u"coverURL"_s));
    QCOMPARE(object.value(u"updatedAt"_s).toDouble(), 10.0);
    // Reading the bytes back must give an equal record, with the missing cover still absent.
    QCOMPARE(Json::decodeBytes<QList<ReadingBook>>(written).value(), QList<ReadingBook>{book});
}

void tst_ReadingBook::madeFromAHit_data()
{
    QTest::addColumn<std::optional<qint64>>("hitPages");
    QTest::addColumn<std::optional<qint64>>("given");
    QTest::addColumn<qint64>("total");
    QTest::newRow("the user's count first") << std::optional<qint64>(300) << std::optional<qint64>(280) << qint64(280);
    QTest::newRow("else the hit's") << std::optional<qint64>(300) << std::optional<qint64>() << qint64(300);
    QTest::newRow("else 0") << std::optional<qint64>() << std::optional<qint64>() << qint64(0);
    // The lower bound applies to the hit's own count too: -4 becomes 0.
    QTest::newRow("negative raised to 0") << std::optional<qint64>(-4) << std::optional<qint64>() << qint64(0);
}

void tst_ReadingBook::madeFromAHit()
{
    QFETCH(std::optional<qint64>, hitPages);
    QFETCH(std::optional<qint64>, given);
    QFETCH(qint64, total);
    const BookResult hit{.sourceID = u"ol:/works/1"_s, .title = u"Dune"_s, .author = u"Frank Herbert"_s,
                         .totalPages = hitPages, .coverURL = QUrl(u"https://c.example.com/1.jpg"_s)};
    // The time is passed in, so the same value can be expected in updatedAt.
    const QDateTime now(QDate(2026, 1, 1), QTime(12, 0), QTimeZone::utc());
    const ReadingBook book = ReadingBook::fromHit(hit, given, now);
    // The hit's source ID becomes the book's ID unchanged, the cover is carried over and reading
    // starts at page 0.
    QCOMPARE(book, (ReadingBook{.bookID = u"ol:/works/1"_s, .title = u"Dune"_s, .author = u"Frank Herbert"_s,
                                .totalPages = total, .currentPage = 0, .coverURL = hit.coverURL, .updatedAt = now}));
}

void tst_ReadingBook::manualID()
{
    // Both texts are trimmed and lower-cased, then joined with "|" behind "manual:". Blanks inside
    // a text stay, so typing the same book with other capitals or outer blanks gives the same ID.
    QCOMPARE(ReadingBook::manualID(u"  The Hobbit \n"_s, u" J.R.R. Tolkien"_s), u"manual:the hobbit|j.r.r. tolkien"_s);
}

void tst_ReadingBook::shownBook_data()
{
    QTest::addColumn<std::optional<QString>>("active");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the active book") << std::optional<QString>(u"a"_s) << u"a"_s;
    QTest::newRow("none active: latest updated") << std::optional<QString>() << u"b"_s;
    // An active ID that is not on the shelf is handled as if none were set.
    QTest::newRow("active gone: latest updated") << std::optional<QString>(u"gone"_s) << u"b"_s;
}

void tst_ReadingBook::shownBook()
{
    QFETCH(std::optional<QString>, active);
    QFETCH(QString, shown);
    const auto at = [](int second) { return QDateTime(QDate(2026, 1, 1), QTime(0, 0, second), QTimeZone::utc()); };
    // "b" and "c" tie on the latest time: the earlier in shelf order wins.
    const QList<ReadingBook> shelf{ReadingBook{.bookID = u"a"_s, .updatedAt = at(1)},
                                   ReadingBook{.bookID = u"b"_s, .updatedAt = at(5)},
                                   ReadingBook{.bookID = u"c"_s, .updatedAt = at(5)}};
    // "a" has the oldest time, so the row that makes it active shows that the active ID goes
    // before the latest update.
    QCOMPARE(ReadingBook::shown(shelf, active).value().bookID, shown);
    // An empty shelf gives no book, even when an active ID is set.
    QVERIFY(!ReadingBook::shown({}, active));
}

} // namespace ReadingBookTest

QTEST_GUILESS_MAIN(ReadingBookTest::tst_ReadingBook)
#include "tst_ReadingBook.moc"
