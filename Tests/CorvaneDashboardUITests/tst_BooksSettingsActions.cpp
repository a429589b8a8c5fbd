#include "CorvaneFeatures/Books/BooksFeature.h"
#include "ModelUnderTest.h"

#include "LoopbackHttpServer.h"

#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Books/BookService.h"

#include <QtTest/QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace BooksSettingsActionsTest {

namespace {

/// A book search the test answers: every query is recorded and waits until the test hands
/// over the hits for it. A search left unanswered ends with no hits when the search goes, as a
/// real search ends when its service goes.
class ScriptedBookSearch final : public BookService
{
public:
    ~ScriptedBookSearch() override
    {
        for (const std::shared_ptr<Wait> &wait : std::as_const(m_waits))
            wait->answer.set();
    }

    QCoro::Task<QList<BookResult>> search(QString query) override
    {
        queries.append(query);
        // The wait is the coroutine's own, so an answer may reach it after the search is gone.
        const auto wait = std::make_shared<Wait>(query);
        m_waits.append(wait);
        co_await wait->answer.wait();
        co_return wait->hits;
    }

    void answer(const QString &query, const QList<BookResult> &hits)
    {
        const auto answered = std::stable_partition(m_waits.begin(), m_waits.end(),
                                                    [&](const std::shared_ptr<Wait> &wait) { return wait->query != query; });
        for (auto it = answered; it != m_waits.end(); ++it) {
            (*it)->hits = hits;
            (*it)->answer.set();
        }
        m_waits.erase(answered, m_waits.end());
    }

    QStringList queries;

private:
    struct Wait {
        explicit Wait(QString text) : query(std::move(text)) { }
        QString query;
        QList<BookResult> hits;
        OneShotEvent answer;
    };
    QList<std::shared_ptr<Wait>> m_waits;
};

BookResult booksHit(const QString &id, const QString &title, std::optional<qint64> pages = std::nullopt)
{
    return BookResult{.sourceID = id, .title = title, .author = u"Anon"_s, .totalPages = pages, .coverURL = std::nullopt};
}

/// 2026-03-01 at `hour`:`minute` UTC, the day of the fake factory's clock.
QDateTime booksAt(int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, 1), QTime(hour, minute), Qt::UTC);
}

ReadingBook shelfBook(const QString &id, const QString &title, const QString &author, qint64 total, qint64 page,
                      const QDateTime &updated)
{
    return ReadingBook{.bookID = id, .title = title, .author = author, .totalPages = total, .currentPage = page,
                       .coverURL = std::nullopt, .updatedAt = updated};
}

/// A book as the rows compare it: "id|title|author|total|page".
QString shelfEntry(const ReadingBook &book)
{
    return QStringList{book.bookID, book.title, book.author, QString::number(book.totalPages),
                       QString::number(book.currentPage)}.join(u'#');
}

QStringList shelfEntries(const QList<ReadingBook> &shelf)
{
    QStringList entries;
    for (const ReadingBook &book : shelf)
        entries.append(shelfEntry(book));
    return entries;
}

/// Three books, the first selected: Dune changed at 10:00, Salt Road at 11:00, Kindred (no
/// page count) at 09:00. The keys hold a mark, so a test sees which ones an action wrote.
void seedShelf(AbstractAppModel &model)
{
    model.books()->state()->setReadingBooks({shelfBook(u"ol:1"_s, u"Dune"_s, u"Frank Herbert"_s, 600, 100, booksAt(10)),
                           shelfBook(u"manual:salt road|anon"_s, u"Salt Road"_s, u"ANON"_s, 412, 50, booksAt(11)),
                           shelfBook(u"gb:7"_s, u"Kindred"_s, u"Octavia Butler"_s, 0, 5, booksAt(9))});
    model.books()->state()->setActiveBookID(u"ol:1"_s);
    model.defaults().set(u"readingBooks"_s, u"mark"_s);
    model.defaults().set(u"activeBookID"_s, u"mark"_s);
}

const QString dune = u"ol:1#Dune#Frank Herbert#600#100"_s;
const QString saltRoad = u"manual:salt road|anon#Salt Road#ANON#412#50"_s;
const QString kindred = u"gb:7#Kindred#Octavia Butler#0#5"_s;

} // namespace

// The reading shelf's actions on the model with its real settings, and the books page's
// search, timed on the model's clock against a search the test answers.
class tst_BooksSettingsActions : public QObject
{
    Q_OBJECT

private slots:
    void shelfRules_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("shelf");
        QTest::addColumn<QString>("active");
        QTest::addColumn<bool>("activeWritten");
        QTest::addColumn<bool>("shelfWritten");

        QTest::newRow("hit already on the shelf is selected, shelf untouched")
            << u"addBook"_s << QStringList{u"ol:1"_s, u"Dune (Deluxe)"_s, u""_s} << QStringList{dune, saltRoad, kindred}
            << u"ol:1"_s << true << false;
        QTest::newRow("hit without a page count goes at the end with 0 pages")
            << u"addBook"_s << QStringList{u"it:9"_s, u"Beloved"_s, u""_s}
            << QStringList{dune, saltRoad, kindred, u"it:9#Beloved#Anon#0#0"_s} << u"it:9"_s << true << true;
        QTest::newRow("hit with a negative page count stores 0")
            << u"addBook"_s << QStringList{u"it:9"_s, u"Beloved"_s, u"-3"_s}
            << QStringList{dune, saltRoad, kindred, u"it:9#Beloved#Anon#0#0"_s} << u"it:9"_s << true << true;
        QTest::newRow("typed book is trimmed, its id lower-cased")
            << u"addManualBook"_s << QStringList{u"  Piranesi \n"_s, u" Susanna CLARKE "_s, u"272"_s}
            << QStringList{dune, saltRoad, kindred, u"manual:piranesi|susanna clarke#Piranesi#Susanna CLARKE#272#0"_s}
            << u"manual:piranesi|susanna clarke"_s << true << true;
        QTest::newRow("same typed book in other case replaces only the total")
            << u"addManualBook"_s << QStringList{u"SALT ROAD"_s, u"anon"_s, u"30"_s}
            << QStringList{dune, u"manual:salt road|anon#Salt Road#ANON#30#50"_s, kindred}
            << u"manual:salt road|anon"_s << true << true;
        QTest::newRow("typed book without an author ends in the bar")
            << u"addManualBook"_s << QStringList{u"Salt Road"_s, u""_s, u"-10"_s}
            << QStringList{dune, saltRoad, kindred, u"manual:salt road|#Salt Road##0#0"_s} << u"manual:salt road|"_s
            << true << true;
        QTest::newRow("blank title changes nothing")
            << u"addManualBook"_s << QStringList{u" \n\t "_s, u"ANON"_s, u"10"_s} << QStringList{dune, saltRoad, kindred}
            << u"ol:1"_s << false << false;
        QTest::newRow("a lower total lowers the page")
            << u"setBookTotal"_s << QStringList{u"manual:salt road|anon"_s, u"30"_s}
            << QStringList{dune, u"manual:salt road|anon#Salt Road#ANON#30#30"_s, kindred} << u"ol:1"_s << false << true;
        QTest::newRow("a negative total stores 0 and keeps the page")
            << u"setBookTotal"_s << QStringList{u"ol:1"_s, u"-5"_s}
            << QStringList{u"ol:1#Dune#Frank Herbert#0#100"_s, saltRoad, kindred} << u"ol:1"_s << false << true;
        QTest::newRow("the same total still writes the shelf")
            << u"setBookTotal"_s << QStringList{u"ol:1"_s, u"600"_s} << QStringList{dune, saltRoad, kindred} << u"ol:1"_s
            << false << true;
        QTest::newRow("total of a book not on the shelf writes nothing")
            << u"setBookTotal"_s << QStringList{u"ol:404"_s, u"10"_s} << QStringList{dune, saltRoad, kindred} << u"ol:1"_s
            << false << false;
        QTest::newRow("removing the selected book selects the latest changed")
            << u"removeBook"_s << QStringList{u"ol:1"_s} << QStringList{saltRoad, kindred} << u"manual:salt road|anon"_s
            << true << true;
        QTest::newRow("removing another book keeps the selection")
            << u"removeBook"_s << QStringList{u"gb:7"_s} << QStringList{dune, saltRoad} << u"ol:1"_s << false << true;
        QTest::newRow("removing a book not on the shelf still writes the shelf")
            << u"removeBook"_s << QStringList{u"ol:404"_s} << QStringList{dune, saltRoad, kindred} << u"ol:1"_s << false
            << true;
    }

    void shelfRules()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, shelf);
        QFETCH(QString, active);
        QFETCH(bool, activeWritten);
        QFETCH(bool, shelfWritten);
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        seedShelf(model);
        test.factory->manualClock.advance(3600);
        BooksFeature *page = model.books();

        if (action == u"addBook"_s) {
            // As the page adds it: the shown hit by its id, with no page count of its own.
            const QString pages = arguments.at(2);
            model.books()->state()->setBookSearchResults({booksHit(arguments.at(0), arguments.at(1),
                                                 pages.isEmpty() ? std::nullopt : std::optional<qint64>(pages.toLongLong()))});
            page->addFoundBook(arguments.at(0));
        } else if (action == u"addManualBook"_s) {
            page->addManualBook(arguments.at(0), arguments.at(1), arguments.at(2).toLongLong());
        } else if (action == u"setBookTotal"_s) {
            page->setBookTotal(arguments.at(0), arguments.at(1).toLongLong());
        } else {
            page->removeBook(arguments.at(0));
        }

        QCOMPARE(shelfEntries(model.books()->state()->readingBooks()), shelf);
        QCOMPARE(model.books()->state()->activeBookID().value_or(QString()), active);
        QCOMPARE(model.defaults().string(u"activeBookID"_s) != u"mark"_s, activeWritten);
        if (activeWritten)
            QCOMPARE(model.defaults().string(u"activeBookID"_s).value_or(QString()), active);
        QCOMPARE(model.defaults().string(u"readingBooks"_s) != u"mark"_s, shelfWritten);
        if (shelfWritten) {
            // What is stored reads back as the shelf, with the changed book stamped now.
            SettingsStore &defaults = model.defaults();
            const QByteArray stored = defaults.data(u"readingBooks"_s).value_or(QByteArray());
            QVERIFY(!stored.isEmpty());
            const Json::Result<QList<ReadingBook>> decoded = Json::decodeBytes<QList<ReadingBook>>(stored);
            QVERIFY(decoded);
            QCOMPARE(shelfEntries(*decoded), shelf);
        }
        // The page shows the same.
        QCOMPARE(shelfEntries(page->state()->readingBooks()), shelf);
    }

    void removingTheLastSelectedBookForgetsTheSelection()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        model.books()->state()->setReadingBooks({shelfBook(u"ol:1"_s, u"Dune"_s, QString(), 600, 100, booksAt(10))});
        model.books()->state()->setActiveBookID(u"ol:1"_s);
        model.defaults().set(u"activeBookID"_s, u"ol:1"_s);
        model.books()->removeBook(u"ol:1"_s);
        QVERIFY(model.books()->state()->readingBooks().isEmpty());
        QCOMPARE(model.books()->state()->activeBookID(), std::nullopt);
        QVERIFY(!model.defaults().contains(u"activeBookID"_s));
    }

    void removingTheSelectedBookBreaksTiesByShelfOrder()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        model.books()->state()->setReadingBooks({shelfBook(u"a"_s, u"A"_s, QString(), 1, 0, booksAt(9)),
                               shelfBook(u"b"_s, u"B"_s, QString(), 1, 0, booksAt(11)),
                               shelfBook(u"c"_s, u"C"_s, QString(), 1, 0, booksAt(11))});
        model.books()->state()->setActiveBookID(u"a"_s);
        model.books()->removeBook(u"a"_s);
        QCOMPARE(model.books()->state()->activeBookID(), u"b"_s);
    }

    void quickSet_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("page");
        QTest::newRow("a third of 100") << u"1/3"_s << qint64(100) << qint64(33);
        QTest::newRow("three quarters of 10 rounds 7.5 up") << u"3/4"_s << qint64(10) << qint64(8);
        QTest::newRow("half of 5 rounds 2.5 up") << u"1/2"_s << qint64(5) << qint64(3);
        QTest::newRow("a quarter of 10") << u"1/4"_s << qint64(10) << qint64(3);
        QTest::newRow("any other label is three quarters") << u"2/3"_s << qint64(100) << qint64(75);
        QTest::newRow("no page count: nothing") << u"1/2"_s << qint64(0) << qint64(7);
    }

    void quickSet()
    {
        QFETCH(QString, label);
        QFETCH(qint64, total);
        QFETCH(qint64, page);
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        model.books()->state()->setReadingBooks({shelfBook(u"x"_s, u"Other"_s, QString(), 100, 1, booksAt(8)),
                               shelfBook(u"ol:1"_s, u"Dune"_s, QString(), total, 7, booksAt(9))});
        model.books()->state()->setActiveBookID(u"ol:1"_s);
        model.books()->quickSetActiveBook(label);
        QCOMPARE(model.books()->state()->readingBooks().at(1).currentPage, page);
        QCOMPARE(model.books()->state()->readingBooks().at(0).currentPage, 1);
    }

    void quickSetWithoutABookDoesNothing()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        model.defaults().set(u"readingBooks"_s, u"mark"_s);
        model.books()->quickSetActiveBook(u"1/2"_s);
        QCOMPARE(model.defaults().string(u"readingBooks"_s), u"mark"_s);
    }

    void searchWaitsForThePause_data()
    {
        QTest::addColumn<QStringList>("keystrokes");
        QTest::addColumn<QStringList>("searched");
        QTest::newRow("four quick letters: one search of the last text")
            << QStringList{u"d"_s, u"du"_s, u"dun"_s, u"dune"_s} << QStringList{u"dune"_s};
        QTest::newRow("two letters with spaces are trimmed")
            << QStringList{u" "_s, u" d"_s, u" du "_s} << QStringList{u"du"_s};
        QTest::newRow("a single letter searches nothing") << QStringList{u"d"_s} << QStringList{};
        QTest::newRow("a letter between spaces searches nothing") << QStringList{u" d "_s} << QStringList{};
        QTest::newRow("an accented letter of two code points is one character")
            << QStringList{u"e\u0301"_s} << QStringList{};
        QTest::newRow("emptied field searches nothing") << QStringList{u"du"_s, u"d"_s, u""_s} << QStringList{};
    }

    void searchWaitsForThePause()
    {
        QFETCH(QStringList, keystrokes);
        QFETCH(QStringList, searched);
        auto *search = new ScriptedBookSearch;
        ModelUnderTest test([search](FakeAppModelFactory &factory) { factory.books.reset(search); });
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        BooksFeature *page = model.books();

        for (const QString &text : keystrokes) {
            page->typeBookQuery(text);
            // Less than the pause between keystrokes: nothing is searched yet.
            test.factory->manualClock.advance(BooksFeature::bookSearchDelay * 0.9);
            AsyncTestSupport::settle();
            QCOMPARE(search->queries, QStringList());
        }
        test.factory->manualClock.advance(BooksFeature::bookSearchDelay * 0.1);
        AsyncTestSupport::settle();
        QCOMPARE(search->queries, searched);
        QCOMPARE(model.books()->state()->bookSearching(), !searched.isEmpty());
        // Nothing more comes later.
        test.factory->manualClock.advance(10 * BooksFeature::bookSearchDelay);
        AsyncTestSupport::settle();
        QCOMPARE(search->queries, searched);
        if (searched.isEmpty()) {
            QVERIFY(model.books()->state()->bookSearchResults().isEmpty());
            QCOMPARE(model.books()->state()->bookSearchNote(), std::nullopt);
        }
    }

    void returnSearchesAtOnceAndCancelsThePause()
    {
        auto *search = new ScriptedBookSearch;
        ModelUnderTest test([search](FakeAppModelFactory &factory) { factory.books.reset(search); });
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        BooksFeature *page = model.books();
        page->typeBookQuery(u"du"_s);
        page->searchBooksNow(u"du"_s);
        AsyncTestSupport::settle();
        QCOMPARE(search->queries, QStringList{u"du"_s});
        test.factory->manualClock.advance(10 * BooksFeature::bookSearchDelay);
        AsyncTestSupport::settle();
        QCOMPARE(search->queries, QStringList{u"du"_s});
    }

    void onlyTheLatestSearchAnswers()
    {
        auto *search = new ScriptedBookSearch;
        ModelUnderTest test([search](FakeAppModelFactory &factory) { factory.books.reset(search); });
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        BooksFeature *page = model.books();

        page->searchBooksNow(u"dune"_s);
        page->searchBooksNow(u"salt"_s);
        AsyncTestSupport::settle();
        QCOMPARE(search->queries, (QStringList{u"dune"_s, u"salt"_s}));
        search->answer(u"salt"_s, {booksHit(u"ol:2"_s, u"Salt Road"_s, 412)});
        QTRY_COMPARE(model.books()->state()->bookSearchResults().size(), 1);
        QVERIFY(!model.books()->state()->bookSearching());
        // The older search answers last: its hits are never shown.
        search->answer(u"dune"_s, {booksHit(u"ol:1"_s, u"Dune"_s), booksHit(u"ol:3"_s, u"Dune Messiah"_s)});
        AsyncTestSupport::settle();
        QCOMPARE(model.books()->state()->bookSearchResults().constFirst().title, u"Salt Road"_s);
        QCOMPARE(page->state()->bookSearchResults().size(), 1);
        QVERIFY(!model.books()->state()->bookSearching());
    }

    void shortenedQueryDropsTheRunningSearch()
    {
        auto *search = new ScriptedBookSearch;
        ModelUnderTest test([search](FakeAppModelFactory &factory) { factory.books.reset(search); });
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        BooksFeature *page = model.books();
        model.books()->state()->setBookSearchResults({booksHit(u"ol:9"_s, u"Earlier"_s)});

        page->searchBooksNow(u"dune"_s);
        page->typeBookQuery(u"d"_s);
        test.factory->manualClock.advance(BooksFeature::bookSearchDelay);
        AsyncTestSupport::settle();
        QVERIFY(model.books()->state()->bookSearchResults().isEmpty());
        QVERIFY(!model.books()->state()->bookSearching());
        // The hits of a query the user has removed do not come back.
        search->answer(u"dune"_s, {booksHit(u"ol:1"_s, u"Dune"_s)});
        AsyncTestSupport::settle();
        QVERIFY(model.books()->state()->bookSearchResults().isEmpty());
        QCOMPARE(model.books()->state()->bookSearchNote(), std::nullopt);
    }

    void emptyAnswerLeavesANoteThatAShortQueryClears()
    {
        auto *search = new ScriptedBookSearch;
        ModelUnderTest test([search](FakeAppModelFactory &factory) { factory.books.reset(search); });
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        BooksFeature *page = model.books();
        page->searchBooksNow(u"zzqx"_s);
        QVERIFY(model.books()->state()->bookSearching());
        search->answer(u"zzqx"_s, {});
        QTRY_COMPARE(model.books()->state()->bookSearchNote(), u"No matches — check spelling or add manually."_s);
        QVERIFY(!model.books()->state()->bookSearching());
        page->searchBooksNow(u"z"_s);
        QCOMPARE(model.books()->state()->bookSearchNote(), std::nullopt);
        // A section built anew starts clear.
        model.books()->state()->setBookSearchResults({booksHit(u"ol:1"_s, u"Dune"_s)});
        page->resetBookSearch();
        QVERIFY(model.books()->state()->bookSearchResults().isEmpty());
    }

    void searchAgainstTheCatalogues()
    {
        // The real search, its catalogues on the loopback server: Open Library finds one book,
        // the others nothing.
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.route("GET", u"/search.json"_s,
                     LoopbackResponse::json(R"({"docs":[{"key":"/works/OL1W","title":"Dune","author_name":["Frank Herbert"],
                                            "number_of_pages_median":612}]})"));
        server.route("GET", u"/search"_s, LoopbackResponse::json(R"({"results":[]})"));
        server.route("GET", u"/books/v1/volumes"_s, LoopbackResponse::json(R"({"items":[]})"));
        BookService::Addresses addresses{.openLibrary = server.url(), .openLibraryCovers = server.url(),
                                         .iTunes = server.url(), .google = server.url()};
        ModelUnderTest test([&addresses](FakeAppModelFactory &factory) {
            factory.books = std::make_unique<BookService>(addresses);
        });
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        BooksFeature *page = model.books();

        page->typeBookQuery(u"dune "_s);
        test.factory->manualClock.advance(BooksFeature::bookSearchDelay);
        QTRY_COMPARE(page->state()->bookSearchResults().size(), 1);
        const BookResult hit = page->state()->bookSearchResults().constFirst();
        QCOMPARE(hit.title, u"Dune"_s);
        QCOMPARE(hit.totalPages, 612);
        QVERIFY(!page->state()->bookSearching());
        const QList<LoopbackRequest> requests = server.requests();
        QVERIFY(std::any_of(requests.cbegin(), requests.cend(),
                            [](const LoopbackRequest &request) { return request.path.startsWith(u"/search.json?q=dune&"_s); }));

        // Added from the hit: on the shelf with the hit's pages, selected.
        page->addFoundBook(hit.sourceID);
        QCOMPARE(model.books()->state()->readingBooks().size(), 1);
        QCOMPARE(model.books()->state()->readingBooks().constFirst().totalPages, 612);
        QCOMPARE(model.books()->state()->activeBookID(), hit.sourceID);
    }

    void closingTheModelDuringASearchIsSafe()
    {
        // A search that never answers: the model goes while it waits.
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        LoopbackResponse hang;
        hang.behaviour = LoopbackResponse::Behaviour::Hang;
        server.setHandler([hang](const LoopbackRequest &) { return hang; });
        BookService::Addresses addresses{.openLibrary = server.url(), .openLibraryCovers = server.url(),
                                         .iTunes = server.url(), .google = server.url()};
        {
            ModelUnderTest test([&addresses](FakeAppModelFactory &factory) {
                factory.books = std::make_unique<BookService>(addresses);
            });
            test.settleAndForget();
            test.model->books()->searchBooksNow(u"dune"_s);
            QTRY_VERIFY(!server.requests().isEmpty());
        }
        AsyncTestSupport::settle();
    }
};

} // namespace BooksSettingsActionsTest

QTEST_MAIN(BooksSettingsActionsTest::tst_BooksSettingsActions)
#include "tst_BooksSettingsActions.moc"
