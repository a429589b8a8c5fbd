/*
 * Checks the feed reader in two layers: parsing and date reading as direct calls on tables of
 * input, and fetching through a loopback server. Parsed items are flattened to one line of text
 * each, so a row can state id, title, link and date together and a mismatch is easy to read. The
 * fetch slots route an answer, wait for the task and expect either a snapshot or nothing. They
 * share one server whose request log is not cleared between tests, so a slot that counts requests
 * has to clear it first.
 */
#include "CorvaneServices/Information/Feeds/RSSService.h"

#include "FeedAnswers.h"
#include "LoopbackHttpServer.h"

#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace RSSServiceTest {

namespace {

// Gives id, title, link and date in that order, with a dash for a missing link or date. The date
// is printed in the zone it is held in, so a trailing Z in the expected text also demands UTC.
QString described(const FeedItem &item)
{
    return item.id + u" | "_s + item.title + u" | "_s + (item.link ? item.link->toString() : u"-"_s) + u" | "_s
        + (item.date ? item.date->toString(Qt::ISODateWithMs) : u"-"_s);
}

QStringList described(const QList<FeedItem> &items)
{
    QStringList texts;
    for (const FeedItem &item : items)
        texts.append(described(item));
    return texts;
}

// Wraps channel content in a complete document. The dc prefix is declared here so that a dc:date
// element is well formed.
QByteArray rss(const QByteArray &channel)
{
    return "<?xml version=\"1.0\"?><rss version=\"2.0\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><channel>"
        + channel + "</channel></rss>";
}

// Stories count from 1, so the title of the last one kept equals the number kept.
QByteArray numberedItems(int count)
{
    QByteArray items;
    for (int index = 1; index <= count; ++index)
        items += "<item><title>Story " + QByteArray::number(index) + "</title><link>https://news.example/" +
                 QByteArray::number(index) + "</link></item>";
    return items;
}

} // namespace

/// The news feed reader: its parse of RSS and Atom documents as tables, its dates, and its
/// fetch against a loopback server.
class tst_RSSService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parse_data();
    void parse();
    void itemCap_data();
    void itemCap();
    void parseDate_data();
    void parseDate();
    void fetch();
    void fetchGivesNothing_data();
    void fetchGivesNothing();
    void destroyedWhileFetching();

private:
    LoopbackHttpServer m_server;
};

void tst_RSSService::initTestCase()
{
    QVERIFY(m_server.listen());
    FeedAnswers::routeHtmlPage(m_server);
}

void tst_RSSService::parse_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");

    // The link doubles as the id, and blanks and line breaks around both texts are removed.
    QTest::newRow("link and title trimmed")
        << rss("<title>World</title><item><title> Hello </title><link>\n  https://news.example/a  \n</link></item>")
        << u"World"_s << QStringList{u"https://news.example/a | Hello | https://news.example/a | -"_s};
    // Without a link the title serves as the id, and a channel without a title is called Feed.
    QTest::newRow("title only: the title is the id")
        << rss("<item><title>Only a title</title></item>") << u"Feed"_s
        << QStringList{u"Only a title | Only a title | - | -"_s};
    QTest::newRow("link only: untitled")
        << rss("<item><link>https://news.example/b</link></item>") << u"Feed"_s
        << QStringList{u"https://news.example/b | Untitled | https://news.example/b | -"_s};
    // An item needs a title or a link to get an id; this one has only a description, and the item
    // after it is still read.
    QTest::newRow("neither title nor link: dropped")
        << rss("<item><description>x</description></item><item><title>Kept</title></item>") << u"Feed"_s
        << QStringList{u"Kept | Kept | - | -"_s};
    // A link that does not parse as an address counts as missing, so the id falls back to the
    // title.
    QTest::newRow("an invalid link: the title is the id")
        << rss("<item><title>Bad link</title><link>http://exa mple/%zz</link></item>") << u"Feed"_s
        << QStringList{u"Bad link | Bad link | - | -"_s};
    // Both items get the same id, so an id is not unique within a snapshot.
    QTest::newRow("duplicate links both kept")
        << rss("<item><title>One</title><link>https://news.example/same</link></item>"
               "<item><title>Two</title><link>https://news.example/same</link></item>")
        << u"Feed"_s
        << QStringList{u"https://news.example/same | One | https://news.example/same | -"_s,
                       u"https://news.example/same | Two | https://news.example/same | -"_s};
    // A title of blanks does not count as one, so the second is taken and the third ignored.
    QTest::newRow("first non-empty title of an item wins")
        << rss("<item><title> </title><title>Second</title><title>Third</title></item>") << u"Feed"_s
        << QStringList{u"Second | Second | - | -"_s};
    // The rel attribute plays no part: the enclosure link wins because it comes last. The entry
    // has both dates, and updated is the one used.
    QTest::newRow("Atom: the last href wins, updated before published")
        << QByteArray("<?xml version=\"1.0\"?><feed xmlns=\"http://www.w3.org/2005/Atom\"><title>Atom news</title>"
                      "<entry><title>Entry</title><link rel=\"alternate\" href=\"https://atom.example/first\"/>"
                      "<link rel=\"enclosure\" href=\"https://atom.example/last\"/>"
                      "<updated>2025-01-06T08:05:09Z</updated><published>2024-12-31T00:00:00Z</published>"
                      "</entry></feed>")
        << u"Atom news"_s
        << QStringList{u"https://atom.example/last | Entry | https://atom.example/last | 2025-01-06T08:05:09.000Z"_s};
    // The offset is taken off, so 08:05:09 at +0100 becomes 07:05:09 UTC.
    QTest::newRow("dc:date read without namespace processing")
        << rss("<item><title>Dated</title><dc:date>2025-01-06T08:05:09+0100</dc:date></item>") << u"Feed"_s
        << QStringList{u"Dated | Dated | - | 2025-01-06T07:05:09.000Z"_s};
    QTest::newRow("pubDate in mail form")
        << rss("<item><title>Mail</title><pubDate>Mon, 06 Jan 2025 08:05:09 +0100</pubDate></item>") << u"Feed"_s
        << QStringList{u"Mail | Mail | - | 2025-01-06T07:05:09.000Z"_s};
    QTest::newRow("an unreadable date leaves the item without one")
        << rss("<item><title>Undated</title><pubDate>yesterday</pubDate></item>") << u"Feed"_s
        << QStringList{u"Undated | Undated | - | -"_s};
    // An empty channel title leaves the search open, and the next title outside an item is the one
    // in the image block.
    QTest::newRow("empty channel title: the image block's title")
        << rss("<title></title><image><title>Picture title</title><url>https://news.example/i.png</url></image>"
               "<item><title>A</title></item>")
        << u"Picture title"_s << QStringList{u"A | A | - | -"_s};
    // An item's title is never promoted to the feed's title.
    QTest::newRow("titles only inside items: \"Feed\"")
        << rss("<item><title>A</title></item>") << u"Feed"_s << QStringList{u"A | A | - | -"_s};
    // Text in CDATA is kept literally, tags and ampersand included; only the outer blanks go.
    QTest::newRow("CDATA title")
        << rss("<title><![CDATA[News & views]]></title><item><title><![CDATA[ <b>Bold</b> ]]></title></item>")
        << u"News & views"_s << QStringList{u"<b>Bold</b> | <b>Bold</b> | - | -"_s};
    // The wrong closing tag stops the reader inside the second item. That item already has a title
    // but never reaches its end, so it is lost together with the one after it.
    QTest::newRow("broken XML keeps the items before the break")
        << QByteArray("<rss><channel><title>Broken</title><item><title>Before</title></item>"
                      "<item><title>Cut</title></oops></item><item><title>After</title></item>")
        << u"Broken"_s << QStringList{u"Before | Before | - | -"_s};
    QTest::newRow("not XML at all") << QByteArray("{\"items\": []}") << u"Feed"_s << QStringList();
    QTest::newRow("upper-case element names")
        << QByteArray("<RSS><CHANNEL><TITLE>Loud</TITLE><ITEM><TITLE>Shout</TITLE><LINK>https://news.example/s</LINK>"
                      "</ITEM></CHANNEL></RSS>")
        << u"Loud"_s << QStringList{u"https://news.example/s | Shout | https://news.example/s | -"_s};
    // The error falls in the second item, so the completed first one survives as it does with
    // broken XML.
    QTest::newRow("an undeclared entity stops the reader")
        << rss("<item><title>Fine</title></item><item><title>&ext;</title></item>") << u"Feed"_s
        << QStringList{u"Fine | Fine | - | -"_s};
}

void tst_RSSService::parse()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    const FeedSnapshot snapshot = RSSService::parse(document);
    QCOMPARE(snapshot.title, title);
    QCOMPARE(described(snapshot.items), items);
}

// The limit is tried well above, just above, at and below 12.
void tst_RSSService::itemCap_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("kept");
    QTest::newRow("30 items give the first 12") << 30 << 12;
    QTest::newRow("13 give 12") << 13 << 12;
    QTest::newRow("12 give 12") << 12 << 12;
    QTest::newRow("5 give 5") << 5 << 5;
}

void tst_RSSService::itemCap()
{
    QFETCH(int, count);
    QFETCH(int, kept);
    const FeedSnapshot snapshot = RSSService::parse(rss(numberedItems(count)));
    QCOMPARE(snapshot.items.size(), kept);
    QCOMPARE(snapshot.items.first().title, u"Story 1"_s);
    // The cap keeps items from the start in document order: of 30 stories the last one kept is
    // Story 12.
    QCOMPARE(snapshot.items.last().title, u"Story "_s + QString::number(kept));
}

void tst_RSSService::parseDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("instant"); // empty: none

    QTest::newRow("first pattern") << u"Mon, 06 Jan 2025 08:05:09 +0100"_s << u"2025-01-06T07:05:09.000Z"_s;
    // A negative offset is added: 08:05:09 at -0130 is 09:35:09 UTC.
    QTest::newRow("second pattern, one-digit day") << u"Mon, 6 Jan 2025 08:05:09 -0130"_s
                                                   << u"2025-01-06T09:35:09.000Z"_s;
    // 14 December 2026 is a Monday, yet a date is expected, so the weekday is not matched against
    // the date. The row with Mox shows that it must still be a known name.
    QTest::newRow("GMT zone") << u"Sun, 14 Dec 2026 07:30:00 GMT"_s << u"2026-12-14T07:30:00.000Z"_s;
    QTest::newRow("names in any case, full month") << u"mon, 06 JANUARY 2025 08:05:09 +0000"_s
                                                   << u"2025-01-06T08:05:09.000Z"_s;
    QTest::newRow("third pattern") << u"2025-01-06T08:05:09+0100"_s << u"2025-01-06T07:05:09.000Z"_s;
    QTest::newRow("third pattern, Z") << u"2025-01-06T08:05:09Z"_s << u"2025-01-06T08:05:09.000Z"_s;
    QTest::newRow("third pattern, offset with colon") << u"2025-01-06T08:05:09+01:00"_s
                                                      << u"2025-01-06T07:05:09.000Z"_s;
    QTest::newRow("fourth pattern") << u"2025-01-06T08:05:09.250+0100"_s << u"2025-01-06T07:05:09.250Z"_s;
    // QDateTime holds milliseconds, so six digits of fraction come down to three.
    QTest::newRow("fourth pattern, long fraction") << u"2025-01-06T08:05:09.123456Z"_s
                                                   << u"2025-01-06T08:05:09.123Z"_s;
    // From here on the text must be refused as a whole, with no guess at a missing weekday or
    // zone.
    QTest::newRow("yesterday") << u"yesterday"_s << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no weekday") << u"06 Jan 2025 08:05:09 +0100"_s << QString();
    QTest::newRow("unknown weekday") << u"Mox, 06 Jan 2025 08:05:09 +0100"_s << QString();
    QTest::newRow("no zone") << u"2025-01-06T08:05:09"_s << QString();
    QTest::newRow("bare date") << u"2025-01-06"_s << QString();
    // An impossible day is refused, not carried over into March; likewise hour 24 below does not
    // become the next midnight.
    QTest::newRow("31 February") << u"Mon, 31 Feb 2025 08:05:09 +0100"_s << QString();
    QTest::newRow("hour 24") << u"2025-01-06T24:00:00Z"_s << QString();
    QTest::newRow("trailing text") << u"Mon, 06 Jan 2025 08:05:09 +0100 (CET)"_s << QString();
}

void tst_RSSService::parseDate()
{
    QFETCH(QString, text);
    QFETCH(QString, instant);
    const std::optional<QDateTime> date = RSSService::parseDate(text);
    // No date is mapped to an empty text, which is how the table writes a refusal.
    QCOMPARE(date ? date->toString(Qt::ISODateWithMs) : QString(), instant);
    if (date)
        QCOMPARE(date->timeSpec(), Qt::UTC);
}

void tst_RSSService::fetch()
{
    m_server.route("GET", u"/feed.xml"_s,
                   LoopbackResponse{.headers = {{"Content-Type", "application/rss+xml"}},
                                    .body = rss("<title>Loopback</title>" + numberedItems(3))});
    RSSService service;
    const std::optional<FeedSnapshot> snapshot = QCoro::waitFor(service.fetch(m_server.url(u"/feed.xml")));
    QVERIFY(snapshot);
    QCOMPARE(snapshot->title, u"Loopback"_s);
    QCOMPARE(snapshot->items.size(), 3);
    // The log may hold requests of other tests, so the newest entry is the one to look at.
    QCOMPARE(m_server.requests().last().path, u"/feed.xml"_s);
}

void tst_RSSService::fetchGivesNothing_data()
{
    QTest::addColumn<LoopbackResponse>("answer");
    const QByteArray feed = rss("<title>Has items</title>" + numberedItems(2));
    // The body would parse into two items, so the status alone has to turn these three rows into
    // nothing. The 201 shows that a success code other than 200 is not enough.
    QTest::newRow("404 with a feed") << LoopbackResponse{.status = 404, .body = feed};
    QTest::newRow("500 with a feed") << LoopbackResponse{.status = 500, .body = feed};
    QTest::newRow("201 with a feed") << LoopbackResponse{.status = 201, .body = feed};
    // The parser does read a title here, but a snapshot without items counts as no result.
    QTest::newRow("a feed without items") << LoopbackResponse{.body = rss("<title>Empty</title>")};
    // An empty link gives no id, so the item is dropped and the feed ends up without items.
    QTest::newRow("items without id") << LoopbackResponse{.body = rss("<item><link></link></item>")};
    QTest::newRow("not XML") << LoopbackResponse{.body = "<html><body>Down"};
    QTest::newRow("connection closed") << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close};
}

void tst_RSSService::fetchGivesNothing()
{
    QFETCH(LoopbackResponse, answer);
    m_server.route("GET", u"/failing.xml"_s, answer);
    RSSService service;
    QVERIFY(!QCoro::waitFor(service.fetch(m_server.url(u"/failing.xml"))));
}

void tst_RSSService::destroyedWhileFetching()
{
    m_server.route("GET", u"/slow.xml"_s, FeedAnswers::hanging());
    // No init slot empties the log, and the wait below needs the count to start from zero.
    m_server.clearRequests();
    auto service = std::make_unique<RSSService>();
    QCoro::Task<std::optional<FeedSnapshot>> pending = service->fetch(m_server.url(u"/slow.xml"));
    // The service must not go before its request is under way, or the test would prove nothing
    // about a fetch in flight.
    QTRY_COMPARE(m_server.requests().size(), 1);
    service.reset();
    // The server stays up and holds the request, so the end of the wait has to come from the
    // client's side, and it has to be an empty result.
    QVERIFY(!QCoro::waitFor(std::move(pending)));
}

} // namespace RSSServiceTest

QTEST_GUILESS_MAIN(RSSServiceTest::tst_RSSService)
#include "tst_RSSService.moc"
