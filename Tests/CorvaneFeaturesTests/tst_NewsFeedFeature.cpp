/*
 * Checks how a typed address becomes the stored feed address, and how a load of it ends up as
 * status, title, items and the busy flag. HeldReader answers in place of the network and can hold
 * back each request, so a test decides in which order loads end; one test uses the plain
 * RSSService against a loopback server instead. Loads run as coroutines, so a test has to settle
 * or wait before it reads their result. FeedFlow hands the reader over through a callback, which
 * shows when the feature first asks for it.
 */
#include "FeatureTestContext.h"

#include "CorvaneFeatures/NewsFeed/NewsFeedFeature.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvaneServices/Information/Feeds/RSSService.h"

#include "AsyncTestSupport.h"
#include "LoopbackHttpServer.h"
#include "ReadOnlyStateCheck.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace NewsFeedFeatureTest {

namespace {

/// One request per load, answered at once with `answer` or, while `hold` is on, with what the
/// test releases it with. Its built-in feed is "https://news.example/world.xml".
class HeldReader final : public RSSService
{
public:
    // Shared by the list and the waiting coroutine, so a request stays alive for as long as either
    // needs it.
    struct Request {
        QUrl url;
        OneShotEvent released;
        // No value stands for a load that failed.
        std::optional<FeedSnapshot> feed;
    };

    HeldReader() : RSSService(RSSServiceOptions{.defaultFeed = QUrl(u"https://news.example/world.xml"_s)}) {}

    // The address is taken by value because a coroutine may outlive its caller's arguments once it
    // is suspended.
    QCoro::Task<std::optional<FeedSnapshot>> fetch(QUrl url) override
    {
        auto request = std::make_shared<Request>();
        request->url = url;
        requests.append(request);
        // Read when the request is made, so changing `hold` later doesn't affect requests that
        // already wait.
        if (!hold) {
            std::optional<FeedSnapshot> copy = answer;
            co_return copy;
        }
        co_await request->released.wait();
        std::optional<FeedSnapshot> released = request->feed;
        co_return released;
    }

    // Requests are never removed from the list, so `index` counts the loads since the start of the
    // test, from 0.
    void release(qsizetype index, const std::optional<FeedSnapshot> &feed)
    {
        // The answer has to be in place before the event is set, because the resumed fetch() reads
        // it.
        requests.at(index)->feed = feed;
        requests.at(index)->released.set();
        // Lets the resumed load run on, so the caller can check the state right after release().
        AsyncTestSupport::settle();
    }

    bool hold = false;
    std::optional<FeedSnapshot> answer;
    QList<std::shared_ptr<Request>> requests;
};

// feedOf("New", 3) has the items New0, New1 and New2, each with that text as both id and title.
FeedSnapshot feedOf(const QString &title, qsizetype items)
{
    FeedSnapshot feed;
    feed.title = title;
    for (qsizetype i = 0; i < items; ++i)
        feed.items.append(FeedItem{.id = title + QString::number(i), .title = title + QString::number(i)});
    return feed;
}

/// The feature on `reader`, made on its first load as the application makes it.
struct FeedFlow {
    FeatureTestContext context;
    std::unique_ptr<RSSService> reader;
    int readersAsked = 0;
    // Declared last because it uses `context` and `reader`. It is therefore also destroyed first,
    // while both still exist.
    NewsFeedFeature feed{context.context(), [this]() -> RSSService & {
                             ++readersAsked;
                             return *reader;
                         }};

    explicit FeedFlow(std::unique_ptr<RSSService> made = std::make_unique<HeldReader>()) : reader(std::move(made)) {}

    // Valid only while the reader is a HeldReader. A test that passes a reader of its own must not
    // call this.
    [[nodiscard]] HeldReader &held() { return static_cast<HeldReader &>(*reader); }
};

} // namespace

class tst_NewsFeedFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chooseFeed_data();
    void chooseFeed();
    void firstRunLoadsTheDefaultFeed();
    void olderFeedLoadIsDropped();
    void loadsAFeedFromTheNetwork();
    void viewsCannotWriteTheAddress();
};

void tst_NewsFeedFeature::chooseFeed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("address"); // empty: refused
    // Spaces and the line break are trimmed, and an address without a scheme gets https.
    QTest::newRow("bare host with path") << u"  blog.example/feed.xml\n"_s << u"https://blog.example/feed.xml"_s;
    // A scheme that was typed is kept, so http isn't turned into https.
    QTest::newRow("with scheme") << u"http://old.example/rss"_s << u"http://old.example/rss"_s;
    QTest::newRow("empty field") << u""_s << QString();
    // A scheme alone has no host to load from and is refused like an empty field.
    QTest::newRow("no host") << u"https://"_s << QString();
}

void tst_NewsFeedFeature::chooseFeed()
{
    QFETCH(QString, typed);
    QFETCH(QString, address);
    FeedFlow flow;
    NewsFeedFeature &feed = flow.feed;
    // An earlier address shows that a refused one doesn't overwrite it.
    feed.state()->setRssFeedURL(u"https://kept.example/rss"_s);
    flow.held().answer = feedOf(u"Blog"_s, 1);

    feed.setRSSFeed(typed);
    AsyncTestSupport::settle();
    if (address.isEmpty()) {
        QCOMPARE(feed.state()->rssStatus(), u"That doesn't look like a feed URL."_s);
        QCOMPARE(feed.state()->rssFeedURL(), u"https://kept.example/rss"_s);
        // A refusal comes before any load, so the reader has seen no request.
        QVERIFY(flow.held().requests.isEmpty());
        return;
    }
    QCOMPARE(feed.state()->rssFeedURL(), address);
    QCOMPARE(flow.context.settings->string(u"rssFeedURL"_s), std::optional<QString>(address));
    QCOMPARE(flow.held().requests.size(), 1);
    QCOMPARE(flow.held().requests.first()->url, QUrl(address));
    // One item is still "items".
    QCOMPARE(feed.state()->rssStatus(), u"1 items · "_s + QUrl(address).host());
    QCOMPARE(feed.state()->rssFeedTitle(), u"Blog"_s);
    QCOMPARE(feed.state()->rssBusy(), false);
}

void tst_NewsFeedFeature::firstRunLoadsTheDefaultFeed()
{
    FeedFlow flow;
    NewsFeedFeature &feed = flow.feed;
    // The reader is made on the first load, not with the feature.
    QCOMPARE(flow.readersAsked, 0);
    // held() goes to the reader directly and not through the callback, so it doesn't raise
    // `readersAsked`. Holding the answer keeps the load open long enough to see the loading
    // status.
    flow.held().hold = true;
    feed.refreshRSS();
    // With no address stored, the feature takes the reader's default feed and stores it before the
    // load has ended.
    QCOMPARE(feed.state()->rssFeedURL(), u"https://news.example/world.xml"_s);
    QCOMPARE(flow.context.settings->string(u"rssFeedURL"_s), std::optional<QString>(u"https://news.example/world.xml"_s));
    QCOMPARE(feed.state()->rssStatus(), u"Loading news.example…"_s);
    QVERIFY(feed.state()->rssBusy());
    // A failed load must still clear the busy flag, or the feed would look as if it were loading
    // forever.
    flow.held().release(0, std::nullopt);
    QCOMPARE(feed.state()->rssStatus(), u"Couldn't load that feed."_s);
    QVERIFY(!feed.state()->rssBusy());
}

void tst_NewsFeedFeature::olderFeedLoadIsDropped()
{
    FeedFlow flow;
    NewsFeedFeature &feed = flow.feed;
    flow.held().hold = true;
    feed.setRSSFeed(u"https://old.example/rss"_s);
    feed.setRSSFeed(u"https://new.example/rss"_s);

    // Request 1 is the newer feed and ends first. The older request 0 then comes in late with 5
    // items, and the state has to keep the 3 new ones.
    flow.held().release(1, feedOf(u"New"_s, 3));
    flow.held().release(0, feedOf(u"Old"_s, 5));
    QCOMPARE(feed.state()->rssFeedTitle(), u"New"_s);
    QCOMPARE(feed.state()->rssItems().size(), 3);
    QCOMPARE(feed.state()->rssStatus(), u"3 items · new.example"_s);
    QVERIFY(!feed.state()->rssBusy());

    // The band stays busy until the newest load ends.
    feed.refreshRSS();
    // Two refreshes in a row make requests 2 and 3 for the same address, so an address can't tell
    // an old load from a new one.
    feed.refreshRSS();
    flow.held().release(2, feedOf(u"New"_s, 1));
    // Request 2 has ended but isn't the newest, so it may not clear the flag.
    QVERIFY(feed.state()->rssBusy());
    flow.held().release(3, feedOf(u"New"_s, 2));
    QVERIFY(!feed.state()->rssBusy());
    QCOMPARE(feed.state()->rssItems().size(), 2);
}

void tst_NewsFeedFeature::loadsAFeedFromTheNetwork()
{
    LoopbackHttpServer server;
    // The port is known once the server listens, so this comes before url() is asked for.
    QVERIFY(server.listen());
    server.route("GET", u"/news.xml"_s,
                 LoopbackResponse{.headers = {{"Content-Type", "application/rss+xml"}},
                                  .body = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Loopback News</title>"
                                          "<item><guid>a</guid><title>First</title><link>https://news.example/a</link></item>"
                                          "<item><guid>b</guid><title>Second</title></item></channel></rss>"});
    FeedFlow flow(std::make_unique<RSSService>());
    NewsFeedFeature &feed = flow.feed;
    // Connected before the load starts, to catch the flag going on as well as off.
    QSignalSpy busy(feed.state(), &NewsFeedState::rssBusyChanged);

    feed.setRSSFeed(server.url(u"/news.xml"_s).toString());

    // Two changes mean that the load has begun and ended, so the state below is final.
    QTRY_VERIFY(busy.count() == 2);
    QCOMPARE(feed.state()->rssFeedTitle(), u"Loopback News"_s);
    QCOMPARE(feed.state()->rssItems().size(), 2);
    QCOMPARE(feed.state()->rssItems().first().link, std::optional<QUrl>(QUrl(u"https://news.example/a"_s)));
    // The status shows the host without the port the server listens on.
    QCOMPARE(feed.state()->rssStatus(), u"2 items · 127.0.0.1"_s);
    QCOMPARE(server.requests().size(), 1);
}

void tst_NewsFeedFeature::viewsCannotWriteTheAddress()
{
    FeedFlow flow;
    ReadOnlyStateCheck::assignFromView(flow.feed.state(), "NewsFeedState", "state.rssFeedURL = \"https://a.example\"");
    // No feed was loaded, so the address must still be empty.
    QCOMPARE(flow.feed.state()->rssFeedURL(), QString());
}

} // namespace NewsFeedFeatureTest

QTEST_MAIN(NewsFeedFeatureTest::tst_NewsFeedFeature)
#include "tst_NewsFeedFeature.moc"
