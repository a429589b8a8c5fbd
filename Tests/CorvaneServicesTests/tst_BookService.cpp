/*
 * Tests the book search in two stages: fixed JSON bodies go straight to the three catalogue
 * readers, then whole searches run against three local HTTP servers. The servers start once, and
 * before each test their request logs are emptied and their answers set to hang, so a test routes
 * just the answers it needs. addresses() points a BookService at them. Hits are flattened to
 * strings for comparison, and a search returns a QCoro task that the tests poll or wait for.
 */
#include "CorvaneServices/Information/Books/BookService.h"

#include "FeedAnswers.h"
#include "LoopbackHttpServer.h"

#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace BookServiceTest {

namespace {

// The three docs cover a complete entry with spaces around its title, one with no author and 0
// pages, and one with an empty author list. The reader table and the race both use these bodies,
// so a change here alters the expected results of both.
const QByteArray openLibraryHits = R"({"numFound":3,"docs":[
    {"key":"/works/OL1W","title":" Dune ","author_name":["Frank Herbert","Other"],"cover_i":123,"number_of_pages_median":412},
    {"key":"/works/OL2W","title":"Dune Messiah","number_of_pages_median":0},
    {"key":"/works/OL3W","title":"Children of Dune","author_name":[]}]})";
const QByteArray iTunesHits = R"({"resultCount":1,"results":[
    {"trackId":42,"trackName":"Dune","artistName":"Frank Herbert","artworkUrl100":"https://is1.example.com/a/100x100bb.jpg"}]})";
const QByteArray googleHits = R"({"items":[
    {"id":"g1","volumeInfo":{"title":"Dune","authors":["Frank Herbert"],"pageCount":0,"imageLinks":{"thumbnail":"http://books.example.com/t?id=g1"}}}]})";

// Writes a hit as sourceID|title|author, with pages and cover added only when set. A failed
// comparison then shows the whole hit as text.
QStringList described(const QList<BookResult> &hits)
{
    QStringList texts;
    for (const BookResult &hit : hits) {
        QString text = hit.sourceID + u'|' + hit.title + u'|' + hit.author;
        // Tests whether a page count is present, not whether it is above zero: a count of 0 prints
        // "pages 0" and a missing one prints nothing. The reader tables depend on that difference.
        if (hit.totalPages)
            text += u"|pages "_s + QString::number(*hit.totalPages);
        if (hit.coverURL)
            text += u"|"_s + hit.coverURL->toString();
        texts.append(text);
    }
    return texts;
}

// The ID is enough to tell who won a race, as its prefix names the catalogue: ol, it or gb.
QStringList ids(const QList<BookResult> &hits)
{
    QStringList texts;
    for (const BookResult &hit : hits)
        texts.append(hit.sourceID);
    return texts;
}

// The delay decides the order in which the catalogues answer in the race.
LoopbackResponse answer(const QByteArray &body, std::chrono::milliseconds delay = 0ms)
{
    return LoopbackResponse{.body = body, .delay = delay};
}

} // namespace

/// The book search: its three readers, its requests, and the race of the three catalogues
/// against loopback servers.
class tst_BookService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void openLibraryReader_data();
    void openLibraryReader();
    void iTunesReader_data();
    void iTunesReader();
    void googleReader_data();
    void googleReader();
    void duplicatesIgnoreCase();
    void requestAddresses();

    void race_data();
    void race();
    void shortQueriesSendNothing_data();
    void shortQueriesSendNothing();
    void twoLettersSendTheThreeRequests();
    void destroyedMidSearch();
    void searchBenchmark();

private:
    // Puts the local servers in place of the public catalogues for every BookService built here.
    [[nodiscard]] BookService::Addresses addresses() const;

    // One server per catalogue, so that answers are set and requests counted separately.
    LoopbackHttpServer m_openLibrary;
    LoopbackHttpServer m_iTunes;
    LoopbackHttpServer m_google;
};

BookService::Addresses tst_BookService::addresses() const
{
    // The covers address is a fixed text because it is only built into the cover links that the
    // reader table expects; no test loads a cover.
    return BookService::Addresses{.openLibrary = m_openLibrary.url(),
                                  .openLibraryCovers = QUrl(u"https://covers.example.com"_s),
                                  .iTunes = m_iTunes.url(),
                                  .google = m_google.url()};
}

void tst_BookService::initTestCase()
{
    // If a server cannot listen, the failure here makes Qt Test skip the tests, so they do not
    // fail one by one for the same reason.
    QVERIFY(m_openLibrary.listen());
    QVERIFY(m_iTunes.listen());
    QVERIFY(m_google.listen());
}

void tst_BookService::init()
{
    // Runs before every test function and every data row. Without the clearing, requests from an
    // earlier row would spoil the exact counts of 0, 1 and 3 checked further down.
    for (LoopbackHttpServer *server : {&m_openLibrary, &m_iTunes, &m_google}) {
        server->clearRequests();
        // A catalogue that a test does not route stays silent instead of failing, so a test that
        // needs its answer has to set one.
        server->setHandler([](const LoopbackRequest &) { return FeedAnswers::hanging(); });
    }
}

void tst_BookService::openLibraryReader_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("hits");
    // Cover 123 becomes /b/id/123-M.jpg under the covers address. A missing author and an empty
    // author list both read "Unknown author", and a page count of 0 is kept.
    QTest::newRow("docs in order, trimmed, first author, pages as sent")
        << openLibraryHits
        << QStringList{u"ol:/works/OL1W|Dune|Frank Herbert|pages 412|https://covers.example.com/b/id/123-M.jpg"_s,
                       u"ol:/works/OL2W|Dune Messiah|Unknown author|pages 0"_s,
                       u"ol:/works/OL3W|Children of Dune|Unknown author"_s};
    // Entries with an empty key or a title of white space are left out one by one; the good entry
    // after them survives.
    QTest::newRow("empty key and blank title skipped")
        << QByteArray(R"({"docs":[{"key":"","title":"A"},{"key":"/k","title":" \n "},{"key":"/k2","title":"B"}]})")
        << QStringList{u"ol:/k2|B|Unknown author"_s};
    QTest::newRow("negative pages pass through")
        << QByteArray(R"({"docs":[{"key":"/k","title":"B","number_of_pages_median":-3}]})")
        << QStringList{u"ol:/k|B|Unknown author|pages -3"_s};
    QTest::newRow("no docs key") << QByteArray(R"({"numFound":0})") << QStringList();
    // A title that is missing, unlike one that is blank, makes the whole body unreadable: even the
    // valid first doc is lost.
    QTest::newRow("one doc without title empties the body")
        << QByteArray(R"({"docs":[{"key":"/k","title":"B"},{"key":"/k2"}]})") << QStringList();
    // An optional field may be absent, but with the wrong type it rejects the body just as a
    // missing title does.
    QTest::newRow("cover id as text empties the body")
        << QByteArray(R"({"docs":[{"key":"/k","title":"B","cover_i":"12"}]})") << QStringList();
    QTest::newRow("fractional page count empties the body")
        << QByteArray(R"({"docs":[{"key":"/k","title":"B","number_of_pages_median":1.5}]})") << QStringList();
    QTest::newRow("not JSON") << QByteArray("<html/>") << QStringList();
}

void tst_BookService::openLibraryReader()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, hits);
    // Open Library sends a cover number and not a link, so this reader needs the addresses; the
    // other two take the body alone.
    QCOMPARE(described(BookService::parseOpenLibrary(body, addresses())), hits);
}

void tst_BookService::iTunesReader_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("hits");
    // The size in the artwork address is replaced as text: 100x100bb becomes 200x200bb.
    QTest::newRow("larger artwork, no pages")
        << iTunesHits << QStringList{u"it:42|Dune|Frank Herbert|https://is1.example.com/a/200x200bb.jpg"_s};
    // An artist sent as an empty string stays empty, so the first hit ends in a bare bar. Only a
    // missing one becomes "Unknown author".
    QTest::newRow("empty artist kept, missing artist unknown")
        << QByteArray(R"({"results":[{"trackId":1,"trackName":"A","artistName":""},{"trackId":2,"trackName":"B"}]})")
        << QStringList{u"it:1|A|"_s, u"it:2|B|Unknown author"_s};
    // With no size in the address there is nothing to replace, and it is passed on as it came.
    QTest::newRow("artwork without the small size unchanged")
        << QByteArray(R"({"results":[{"trackId":1,"trackName":"A","artworkUrl100":"https://x.example.com/cover.png"}]})")
        << QStringList{u"it:1|A|Unknown author|https://x.example.com/cover.png"_s};
    QTest::newRow("blank title skipped")
        << QByteArray(R"({"results":[{"trackId":1,"trackName":"  "},{"trackId":2,"trackName":"B"}]})")
        << QStringList{u"it:2|B|Unknown author"_s};
    // The open bracket starts an IPv6 host that is never closed, so QUrl finds the address
    // invalid. The first result is lost too, although it has no artwork.
    QTest::newRow("an invalid artwork address empties the body")
        << QByteArray(R"({"results":[{"trackId":1,"trackName":"A"},{"trackId":2,"trackName":"B","artworkUrl100":"http://[bad"}]})")
        << QStringList();
    QTest::newRow("track id as text empties the body")
        << QByteArray(R"({"results":[{"trackId":"1","trackName":"A"}]})") << QStringList();
    QTest::newRow("no results key") << QByteArray(R"({"resultCount":0})") << QStringList();
}

void tst_BookService::iTunesReader()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, hits);
    QCOMPARE(described(BookService::parseiTunes(body)), hits);
}

void tst_BookService::googleReader_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("hits");
    // A page count of 0 is dropped here, whereas the Open Library reader keeps it.
    QTest::newRow("page count 0 absent, thumbnail as sent")
        << googleHits << QStringList{u"gb:g1|Dune|Frank Herbert|http://books.example.com/t?id=g1"_s};
    // The same invalid address that empties an iTunes body costs a Google Books hit only its
    // cover.
    QTest::newRow("positive page count kept, invalid thumbnail dropped")
        << QByteArray(R"({"items":[{"id":"g","volumeInfo":{"title":"A","pageCount":12,"imageLinks":{"thumbnail":"http://[bad"}}}]})")
        << QStringList{u"gb:g|A|Unknown author|pages 12"_s};
    QTest::newRow("no items key is no hits") << QByteArray(R"({"kind":"books#volumes","totalItems":0})")
                                             << QStringList();
    // Three items, one hit: the first has no id, the second a blank title, and the third is kept
    // with an empty author list read as unknown.
    QTest::newRow("empty id and blank title skipped")
        << QByteArray(R"({"items":[{"id":"","volumeInfo":{"title":"A"}},{"id":"x","volumeInfo":{"title":" "}},{"id":"y","volumeInfo":{"title":"B","authors":[]}}]})")
        << QStringList{u"gb:y|B|Unknown author"_s};
    // volumeInfo is required, so its absence in the second item also discards the first.
    QTest::newRow("an item without volumeInfo empties the body")
        << QByteArray(R"({"items":[{"id":"y","volumeInfo":{"title":"B"}},{"id":"z"}]})") << QStringList();
}

void tst_BookService::googleReader()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, hits);
    QCOMPARE(described(BookService::parseGoogle(body)), hits);
}

void tst_BookService::duplicatesIgnoreCase()
{
    // Two hits are the same when title and author both match without regard to case, and the first
    // one stays. Here b repeats a, c has another author and is kept, and d repeats c.
    const QList<BookResult> hits{{.sourceID = u"a"_s, .title = u"Dune"_s, .author = u"Frank Herbert"_s},
                                 {.sourceID = u"b"_s, .title = u"DUNE"_s, .author = u"frank herbert"_s},
                                 {.sourceID = u"c"_s, .title = u"Dune"_s, .author = u"Other"_s},
                                 {.sourceID = u"d"_s, .title = u"dune"_s, .author = u"other"_s}};
    QCOMPARE(ids(BookService::withoutDuplicates(hits)), (QStringList{u"a"_s, u"c"_s}));
}

void tst_BookService::requestAddresses()
{
    // Called without addresses, the functions use the public catalogues. The addresses are only
    // compared as text and nothing is sent. FullyEncoded shows them as they would go out, with the
    // commas as %2C.
    QCOMPARE(BookService::openLibraryURL(u"dune"_s).toString(QUrl::FullyEncoded),
             u"https://openlibrary.org/search.json?q=dune&limit=8&fields=key%2Ctitle%2Cauthor_name%2Ccover_i%2Cnumber_of_pages_median%2Cfirst_publish_year"_s);
    QCOMPARE(BookService::iTunesURL(u"dune"_s).toString(QUrl::FullyEncoded),
             u"https://itunes.apple.com/search?term=dune&entity=ebook&limit=10"_s);
    // A plain query first, then one with delimiters: its & and = must be encoded, or they would
    // start a new parameter, and é goes out as its UTF-8 bytes %C3%A9.
    QCOMPARE(BookService::googleURL(u"dune"_s).toString(QUrl::FullyEncoded),
             u"https://www.googleapis.com/books/v1/volumes?q=dune&maxResults=8&printType=books"_s);
    // Typed delimiters reach the catalogue as typed; a bare "+" would arrive as a space.
    QCOMPARE(BookService::googleURL(u"c++ & a=b é"_s).toString(QUrl::FullyEncoded),
             u"https://www.googleapis.com/books/v1/volumes?q=c%2B%2B%20%26%20a%3Db%20%C3%A9&maxResults=8&printType=books"_s);
}

void tst_BookService::race_data()
{
    QTest::addColumn<LoopbackResponse>("openLibrary");
    QTest::addColumn<LoopbackResponse>("iTunes");
    QTest::addColumn<LoopbackResponse>("google");
    QTest::addColumn<QStringList>("answer");
    // Stands for a catalogue that never answers. A row with a hang can end only if a winner cuts
    // it off.
    const LoopbackResponse hang = FeedAnswers::hanging();
    // The first answer with hits wins, not the longest: one iTunes hit now beats three from Open
    // Library 300 ms later.
    QTest::newRow("iTunes first with hits beats a later, larger Open Library")
        << answer(openLibraryHits, 300ms) << answer(iTunesHits) << hang << QStringList{u"it:42"_s};
    // An empty answer does not end the race, even if it comes first. The search has to go on for
    // another 100 ms until Google Books has a hit.
    QTest::newRow("Open Library empty first, then Google Books with hits")
        << answer(R"({"docs":[]})") << hang << answer(googleHits, 100ms) << QStringList{u"gb:g1"_s};
    // Both error answers carry bodies with readable hits, so the row fails if the status is not
    // checked before the body is used.
    QTest::newRow("404 and 500 count as no answer")
        << LoopbackResponse{.status = 404, .body = openLibraryHits} << LoopbackResponse{.status = 500, .body = iTunesHits}
        << answer(googleHits, 100ms) << QStringList{u"gb:g1"_s};
    // The Open Library body is valid JSON, but its doc has no title and the reader returns
    // nothing; the iTunes body is no JSON at all.
    QTest::newRow("unreadable bodies count as no answer")
        << answer(R"({"docs":[{"key":"/k"}]})") << answer("<html/>") << answer(googleHits, 100ms)
        << QStringList{u"gb:g1"_s};
    // Three ways to have no hits: an error status, an empty result and a closed connection. The
    // empty list may come only after all three have ended.
    QTest::newRow("all failing gives an empty list")
        << LoopbackResponse{.status = 500} << answer(R"({"results":[]})")
        << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close} << QStringList();
    // Both docs are titled "Dune" apart from case and have the same unknown author, so one is
    // left.
    QTest::newRow("the answer is cleaned of duplicates")
        << answer(R"({"docs":[{"key":"/a","title":"Dune"},{"key":"/b","title":"dune"}]})") << hang << hang
        << QStringList{u"ol:/a"_s};
}

void tst_BookService::race()
{
    QFETCH(LoopbackResponse, openLibrary);
    QFETCH(LoopbackResponse, iTunes);
    QFETCH(LoopbackResponse, google);
    QFETCH(QStringList, answer);
    // Routes are given as bare paths; the query string is not part of the match.
    m_openLibrary.route("GET", u"/search.json"_s, openLibrary);
    m_iTunes.route("GET", u"/search"_s, iTunes);
    m_google.route("GET", u"/books/v1/volumes"_s, google);
    // Built after the routes are set, so that no request can meet the hanging default by mistake.
    BookService service(addresses());
    // The search starts with this call. The task is kept so that QTRY_VERIFY can run the event
    // loop with a time limit; waiting on it directly would block for as long as a hanging server
    // does.
    QCoro::Task<QList<BookResult>> pending = service.search(u"  dune "_s);
    // Losers that never answer are cancelled: the search ends long before the request time-out.
    QTRY_VERIFY(pending.isReady());
    // A QCoro task can be moved but not copied. It is already finished, so this returns at once.
    QCOMPARE(ids(QCoro::waitFor(std::move(pending))), answer);
    // Every catalogue was asked (the network stack may retry a dropped connection once).
    for (const LoopbackHttpServer *server : {&m_openLibrary, &m_iTunes, &m_google})
        QVERIFY(!server->requests().isEmpty());
}

void tst_BookService::shortQueriesSendNothing_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("one letter with spaces") << u" a "_s;
    QTest::newRow("empty") << QString();
    // Length is counted in characters as a reader sees them. This text has two letters' worth of
    // code points, e and an accent, but shows one letter; the line break at its end is trimmed.
    QTest::newRow("one letter and a combining mark") << u"e\u0301\n"_s;
    // Two code points, or four UTF-16 units, that form a single flag. A check on QString::size()
    // would let it through.
    QTest::newRow("one flag emoji") << u"\U0001F1EB\U0001F1F7"_s;
}

void tst_BookService::shortQueriesSendNothing()
{
    QFETCH(QString, query);
    BookService service(addresses());
    QCoro::Task<QList<BookResult>> pending = service.search(query);
    // Must hold without the event loop having run: a query that is too short finishes inside the
    // call to search.
    QVERIFY(pending.isReady());
    QVERIFY(QCoro::waitFor(std::move(pending)).isEmpty());
    // The logs were emptied by init, so the sum counts this query alone.
    QCOMPARE(m_openLibrary.requests().size() + m_iTunes.requests().size() + m_google.requests().size(), 0);
}

// Two letters are the shortest query that is sent. The 404 answers end the search quickly, and
// because none has hits, it waits for all three, so the counts below are complete.
void tst_BookService::twoLettersSendTheThreeRequests()
{
    m_openLibrary.route("GET", u"/search.json"_s, LoopbackResponse{.status = 404});
    m_iTunes.route("GET", u"/search"_s, LoopbackResponse{.status = 404});
    m_google.route("GET", u"/books/v1/volumes"_s, LoopbackResponse{.status = 404});
    BookService service(addresses());
    QVERIFY(QCoro::waitFor(service.search(u" ab "_s)).isEmpty());
    QCOMPARE(m_openLibrary.requests().size(), 1);
    // The query was " ab ", and q=ab shows that it is trimmed before it is sent.
    QCOMPARE(m_openLibrary.requests().first().path,
             u"/search.json?q=ab&limit=8&fields=key%2Ctitle%2Cauthor_name%2Ccover_i%2Cnumber_of_pages_median%2Cfirst_publish_year"_s);
    QCOMPARE(m_iTunes.requests().size(), 1);
    QCOMPARE(m_iTunes.requests().first().path, u"/search?term=ab&entity=ebook&limit=10"_s);
    QCOMPARE(m_google.requests().size(), 1);
    QCOMPARE(m_google.requests().first().path, u"/books/v1/volumes?q=ab&maxResults=8&printType=books"_s);
    // No catalogue may be sent credentials. The counts above make sure that first() has a request
    // to return.
    for (const LoopbackHttpServer *server : {&m_openLibrary, &m_iTunes, &m_google})
        QVERIFY(server->requests().first().header("Authorization").isEmpty());
}

void tst_BookService::destroyedMidSearch()
{
    // Held by a pointer so that the service can be destroyed while the task it returned lives on.
    auto service = std::make_unique<BookService>(addresses());
    QCoro::Task<QList<BookResult>> pending = service->search(u"dune"_s);
    // Waits until all three requests have arrived. The servers hang by default, so the search is
    // then surely still open.
    QTRY_COMPARE(m_openLibrary.requests().size() + m_iTunes.requests().size() + m_google.requests().size(), 3);
    // The open search must end with an empty list here; otherwise the wait below would never
    // return.
    service.reset();
    QVERIFY(QCoro::waitFor(std::move(pending)).isEmpty());
}

void tst_BookService::searchBenchmark()
{
    // The fastest catalogue with hits decides; the slower ones are cut off.
    m_openLibrary.route("GET", u"/search.json"_s, answer(openLibraryHits, 400ms));
    // The shortest delay, so each round should take little more than 50 ms; a time near 400 or 800
    // ms would mean that the search waits for the slower catalogues.
    m_iTunes.route("GET", u"/search"_s, answer(iTunesHits, 50ms));
    m_google.route("GET", u"/books/v1/volumes"_s, answer(googleHits, 800ms));
    BookService service(addresses());
    QList<BookResult> hits;
    // Qt Test may run this block several times. The one service is used again each time, so the
    // requests cut off in one round must not disturb the next; hits keeps the result of the last.
    QBENCHMARK {
        hits = QCoro::waitFor(service.search(u"dune"_s));
    }
    QCOMPARE(ids(hits), QStringList{u"it:42"_s});
}

} // namespace BookServiceTest

// The servers, the requests and the coroutines need an event loop but no window, so a
// QCoreApplication is enough.
QTEST_GUILESS_MAIN(BookServiceTest::tst_BookService)
#include "tst_BookService.moc"
