/*
 * Tests the lyrics client in two ways. Its static readers for artists, titles, LRC text and search
 * answers are fed from data rows and send no request. The search is run against a loopback server:
 * init() makes a new server and client, the test sets routes and calls lyrics() or lookUp(), then
 * compares the recorded request paths with luckyRequests, whose order the client must keep. A
 * search without lines can end as an empty list or as no value at all; lookUp() passes this
 * difference on, while lyrics() flattens it and notes it in m_reached.
 */
#include "CorvaneServices/Media/LyricsService.h"

#include "FeedAnswers.h"
#include "LoopbackHttpServer.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LyricsServiceTest {

namespace {

using Lines = QList<LyricLine>;

/// A lookup answer with `synced` as its synced text, next to untimed lyrics that never count.
QByteArray record(const QByteArray &synced)
{
    // The argument goes in as raw JSON, so a caller brings its own quotes: record("12") makes a
    // number, and a pair of quotes makes an empty string.
    return R"({"id":1,"plainLyrics":"Every word","syncedLyrics":)" + synced + "}";
}

LoopbackResponse answer(const QByteArray &body, int status = 200)
{
    return LoopbackResponse{.status = status, .headers = {{"Content-Type", "application/json"}}, .body = body};
}

QStringList requestPaths(const QList<LoopbackRequest> &requests)
{
    // The paths keep their query and percent-encoding, so a comparison also checks how the client
    // encodes names.
    QStringList list;
    for (const LoopbackRequest &request : requests)
        list.append(request.path);
    return list;
}

/// The four lookups and the search for "Daft Punk, Pharrell" and "Get Lucky (Radio Edit)", in order.
const QStringList luckyRequests{
    u"/api/get?artist_name=Daft%20Punk%2C%20Pharrell&track_name=Get%20Lucky%20%28Radio%20Edit%29"_s,
    u"/api/get?artist_name=Daft%20Punk&track_name=Get%20Lucky%20%28Radio%20Edit%29"_s,
    u"/api/get?artist_name=Daft%20Punk%2C%20Pharrell&track_name=Get%20Lucky"_s,
    u"/api/get?artist_name=Daft%20Punk&track_name=Get%20Lucky"_s,
    u"/api/search?q=Daft%20Punk%20Get%20Lucky"_s,
};

} // namespace

/// The lyrics client: its name, title and LRC readers, and its requests against a loopback server.
class tst_LyricsService : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void primaryArtist_data();
    void primaryArtist();
    void titleVariants_data();
    void titleVariants();
    void parse_data();
    void parse();
    void firstSynced_data();
    void firstSynced();

    void fourLookupsThenOneSearch();
    void firstHitEndsTheSearch();
    void missedLookupsMoveOn_data();
    void missedLookupsMoveOn();
    void hitWithoutTimedLinesEndsAtOnce();
    void emptyArtistOrTitleSendsNothing_data();
    void emptyArtistOrTitleSendsNothing();
    void oneArtistAndOneTitleMakeOneLookup();
    void destroyedWhileARequestHangs();
    void aServiceOutOfReachIsToldApart_data();
    void aServiceOutOfReachIsToldApart();

private:
    /// The lines found; none when the service was not reached.
    [[nodiscard]] std::optional<Lines> lookUp(const QString &artist, const QString &title)
    {
        // waitFor() runs an event loop until the task is done, so network replies still arrive
        // while the test waits here.
        return QCoro::waitFor(m_service->lyrics(artist, title));
    }
    /// The lines found by a search that reached the service.
    [[nodiscard]] Lines lyrics(const QString &artist, const QString &title)
    {
        const std::optional<Lines> found = lookUp(artist, title);
        if (!found)
            qWarning("the lyrics service was not reached");
        // Both outcomes return an empty list, so a test that must tell them apart reads this flag
        // after the call.
        m_reached = found.has_value();
        return found.value_or(Lines{});
    }

    // Declared before the client, so at destruction the client goes first and the server after it.
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<LyricsService> m_service;
    bool m_reached = false; ///< the last search through lyrics() reached the service
};

void tst_LyricsService::init()
{
    // A fresh server per test, so no route of another test answers.
    m_server = std::make_unique<LoopbackHttpServer>();
    // The address is read after listen() has succeeded. QtTest runs init() before each data row
    // too, so the list of recorded requests starts empty for every row.
    QVERIFY(m_server->listen());
    m_service = std::make_unique<LyricsService>(m_server->url());
}

void tst_LyricsService::primaryArtist_data()
{
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("primary");
    QTest::newRow("one name") << u"Adele"_s << u"Adele"_s;
    QTest::newRow("comma and space") << u"Daft Punk, Pharrell Williams"_s << u"Daft Punk"_s;
    QTest::newRow("FEAT. in capitals") << u"Calvin Harris FEAT. Rihanna"_s << u"Calvin Harris"_s;
    QTest::newRow("ft.") << u"Drake ft. Rihanna"_s << u"Drake"_s;
    QTest::newRow("Featuring") << u"Eminem Featuring Rihanna"_s << u"Eminem"_s;
    // The cut is at the first separator: a cut at " & " would leave "Anitta x Becky G".
    QTest::newRow("\" x \" then \" & \"") << u"Anitta x Becky G & Lali"_s << u"Anitta"_s;
    QTest::newRow("\" and \"") << u"Hall and Oates"_s << u"Hall"_s;
    QTest::newRow("\" & \" needs its spaces") << u"AC&DC"_s << u"AC&DC"_s;
    // When nothing stands before the separator the whole name comes back, comma included, so a
    // non-empty artist never turns into an empty one here.
    QTest::newRow("leading comma leaves nothing: unchanged") << u", Someone"_s << u", Someone"_s;
    QTest::newRow("only a separator: unchanged") << u" & "_s << u" & "_s;
    QTest::newRow("blanks trimmed, no-break space and tab included")
        << u"\u00A0\tNina Simone\u3000, Other"_s << u"Nina Simone"_s;
    // Blanks are trimmed but line breaks are not, so QString::trimmed() would fail this row: it
    // removes the line feed as well.
    QTest::newRow("a line break stays") << u"Nina\n, Other"_s << u"Nina\n"_s;
}

void tst_LyricsService::primaryArtist()
{
    QFETCH(QString, artist);
    QFETCH(QString, primary);
    QCOMPARE(LyricsService::primaryArtist(artist), primary);
}

// The full title comes first and the shortened one second, if it differs and is not empty. The
// lookups are made in this order, so swapping the two would change the requests that luckyRequests
// expects.
void tst_LyricsService::titleVariants_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("variants");
    QTest::newRow("plain title") << u"Yesterday"_s << QStringList{u"Yesterday"_s};
    QTest::newRow("\" - \" and an edition note")
        << u"Bohemian Rhapsody - Remastered 2011"_s << QStringList{u"Bohemian Rhapsody - Remastered 2011"_s, u"Bohemian Rhapsody"_s};
    QTest::newRow("featuring note and live note")
        << u"Stay (feat. Justin Bieber) [Live]"_s << QStringList{u"Stay (feat. Justin Bieber) [Live]"_s, u"Stay"_s};
    // Taking out a note in the middle leaves one blank between the words, not two.
    QTest::newRow("note inside the title") << u"Hey (You) There"_s << QStringList{u"Hey (You) There"_s, u"Hey There"_s};
    // Without its note this title would be empty, so the full title is the one variant.
    QTest::newRow("only a parenthesised word") << u"(Intro)"_s << QStringList{u"(Intro)"_s};
    QTest::newRow("hyphen without spaces kept") << u"Semi-Charmed Life"_s << QStringList{u"Semi-Charmed Life"_s};
    QTest::newRow("note before \" - \"")
        << u"Song [Live] - Remastered (2009)"_s << QStringList{u"Song [Live] - Remastered (2009)"_s, u"Song"_s};
    QTest::newRow("Unicode blank before a note") << u"Tal\u2003(Remix)"_s << QStringList{u"Tal\u2003(Remix)"_s, u"Tal"_s};
    // The closing bracket need not match the opening one, but there has to be one, as the next row
    // shows.
    QTest::newRow("mixed brackets close") << u"Track (Demo]"_s << QStringList{u"Track (Demo]"_s, u"Track"_s};
    QTest::newRow("unclosed bracket kept") << u"Track (Demo"_s << QStringList{u"Track (Demo"_s};
}

void tst_LyricsService::titleVariants()
{
    QFETCH(QString, title);
    QFETCH(QStringList, variants);
    QCOMPARE(LyricsService::titleVariants(title), variants);
}

void tst_LyricsService::parse_data()
{
    QTest::addColumn<QString>("lrc");
    QTest::addColumn<Lines>("lines");
    // The text that parse() gives a timed line with no words, used by the two note rows below.
    const QString note = LyricLine::instrumental.toString();
    // A time is minutes times 60 plus seconds: [1:02] is 62 and [01:02.50] is 62.5. The first
    // number of an expected line is its id, counted after sorting, so "Again" gets 0 although it
    // comes second in the text.
    QTest::newRow("minutes and seconds") << u"[01:02.50]Hello\n[1:02]Again"_s
                                         << Lines{{0, 62, u"Again"_s}, {1, 62.5, u"Hello"_s}};
    // Each tag makes a line of its own with the same text; [01:15.0] gives 75 seconds.
    QTest::newRow("several tags on one line")
        << u"[00:12.3][01:15.0]Chorus"_s << Lines{{0, 12.3, u"Chorus"_s}, {1, 75, u"Chorus"_s}};
    QTest::newRow("metadata tags dropped")
        << u"[ar:Some Artist]\n[ti:Some Title]\n[length: 03:12]\n[00:01.00]Hi"_s << Lines{{0, 1, u"Hi"_s}};
    QTest::newRow("untimed lines dropped") << u"Hi\n(no tag)\n[00:02]Yes"_s << Lines{{0, 2, u"Yes"_s}};
    QTest::newRow("a tag alone gives the note") << u"[00:10.00]"_s << Lines{{0, 10, note}};
    QTest::newRow("blanks alone give the note") << u"[00:10.00] \t\u3000"_s << Lines{{0, 10, note}};
    // Tags are read from the left until one is no time; from there on the rest is text.
    QTest::newRow("a non-time tag stays in the text")
        << u"[00:10.00][chorus] Word"_s << Lines{{0, 10, u"[chorus] Word"_s}};
    QTest::newRow("three-field tag gives nothing") << u"[01:02:03]Text"_s << Lines{};
    QTest::newRow("tag without \"]\" gives nothing") << u"[00:01 Text"_s << Lines{};
    QTest::newRow("text trimmed of blanks") << u"[00:01]  Words \t"_s << Lines{{0, 1, u"Words"_s}};
    QTest::newRow("sorted by time") << u"[00:20]B\n[00:10]A"_s << Lines{{0, 10, u"A"_s}, {1, 20, u"B"_s}};
    // Needs a stable sort: the three lines at 5 seconds must stay in the order of the text.
    QTest::newRow("equal times keep their order")
        << u"[00:05]First\n[00:01]Zero\n[00:05]Second\n[00:05]Third"_s
        << Lines{{0, 1, u"Zero"_s}, {1, 5, u"First"_s}, {2, 5, u"Second"_s}, {3, 5, u"Third"_s}};
    // The pair counts as a line end without leaving a carriage return in the text, and the blank
    // line between gives nothing.
    QTest::newRow("CRLF") << u"[00:01]a\r\n\r\n[00:02]b\r\n"_s << Lines{{0, 1, u"a"_s}, {1, 2, u"b"_s}};
    QTest::newRow("CR, VT, FF, NEL, U+2028, U+2029")
        << u"[00:01]a\r[00:02]b\v[00:03]c\f[00:04]d\u0085[00:05]e\u2028[00:06]f\u2029[00:07]g"_s
        << Lines{{0, 1, u"a"_s}, {1, 2, u"b"_s}, {2, 3, u"c"_s}, {3, 4, u"d"_s},
                 {4, 5, u"e"_s}, {5, 6, u"f"_s}, {6, 7, u"g"_s}};
    // The empty field before the first colon is skipped, which leaves 00 and 05, so 5 seconds. A
    // tag with three filled fields, as in [01:02:03], is refused.
    QTest::newRow("empty fields of a tag dropped") << u"[:00:05]x"_s << Lines{{0, 5, u"x"_s}};
    // Fields are read as general numbers: +1 minute and 1e1 seconds make 60 + 10 = 70.
    QTest::newRow("sign and exponent read") << u"[+1:1e1]x"_s << Lines{{0, 70, u"x"_s}};
    QTest::newRow("blank inside a tag stops it") << u"[ 00:01]x"_s << Lines{};
    QTest::newRow("decimal comma stops it") << u"[00:01,5]x"_s << Lines{};
    // "nan" and "inf" must not become times, since a NaN would break the ordering that the sort
    // relies on.
    QTest::newRow("not a number after a time") << u"[00:01][nan:00][inf:00]x"_s
                                               << Lines{{0, 1, u"[nan:00][inf:00]x"_s}};
    // A line has to begin with its tag; even one blank before it makes the line untimed.
    QTest::newRow("blank before the first tag") << u" [00:01]x"_s << Lines{};
    QTest::newRow("empty text") << QString() << Lines{};
}

void tst_LyricsService::parse()
{
    QFETCH(QString, lrc);
    QFETCH(Lines, lines);
    const Lines parsed = LyricsService::parse(lrc);
    // Sizes are compared first: a failed QCOMPARE leaves the function, so at() below stays in
    // range. The fields are then compared one by one, so a failure names the one that differs.
    QCOMPARE(parsed.size(), lines.size());
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QCOMPARE(parsed.at(index).id, lines.at(index).id);
        QCOMPARE(parsed.at(index).time, lines.at(index).time);
        QCOMPARE(parsed.at(index).text, lines.at(index).text);
    }
}

void tst_LyricsService::firstSynced_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<std::optional<QString>>("synced");
    // Null, absent and empty texts are passed over, and the first filled one wins over the later
    // "[00:01]c".
    QTest::newRow("second record after a null, an absent and an empty one")
        << QByteArray(R"([{"syncedLyrics":null,"plainLyrics":"x"},{"id":2},{"syncedLyrics":""},)"
                      R"({"syncedLyrics":"[00:01]b"},{"syncedLyrics":"[00:01]c"}])")
        << std::optional<QString>(u"[00:01]b"_s);
    QTest::newRow("no synced text") << QByteArray(R"([{"plainLyrics":"x"}])") << std::optional<QString>();
    QTest::newRow("empty array") << QByteArray("[]") << std::optional<QString>();
    // The first record is usable, yet the result is no value: a wrong type anywhere in the array
    // discards all of it, so the reader cannot return at the first hit without looking at the
    // rest.
    QTest::newRow("a number as synced text fails the whole array")
        << QByteArray(R"([{"syncedLyrics":"[00:01]a"},{"syncedLyrics":5}])") << std::optional<QString>();
    QTest::newRow("a record that is no object fails the whole array")
        << QByteArray(R"([{"syncedLyrics":"[00:01]a"},"b"])") << std::optional<QString>();
    QTest::newRow("an object, not an array") << QByteArray(R"({"syncedLyrics":"[00:01]a"})") << std::optional<QString>();
    QTest::newRow("not JSON") << QByteArray("<html>") << std::optional<QString>();
}

void tst_LyricsService::firstSynced()
{
    QFETCH(QByteArray, body);
    QFETCH(std::optional<QString>, synced);
    QCOMPARE(LyricsService::firstSynced(body), synced);
}

void tst_LyricsService::fourLookupsThenOneSearch()
{
    // A route without a query answers all queries on that path, so the four lookups miss and the
    // client has to go on to the search.
    m_server->route("GET", u"/api/get"_s, answer(R"({"message":"not found"})", 404));
    m_server->route("GET", u"/api/search"_s,
                    answer(R"([{"syncedLyrics":null,"plainLyrics":"x"},{"syncedLyrics":"[00:01.00]Like the legend"}])"));
    const Lines lines = lyrics(u"Daft Punk, Pharrell"_s, u"Get Lucky (Radio Edit)"_s);
    QCOMPARE(requestPaths(m_server->requests()), luckyRequests);
    QCOMPARE(lines, (Lines{{0, 1, u"Like the legend"_s}}));
    QVERIFY(m_reached);
    // No user agent of its own: the kit's general one.
    QCOMPARE(m_server->requests().first().header("User-Agent"), QByteArrayLiteral("Corvane/1.1.0 (Linux)"));
}

void tst_LyricsService::firstHitEndsTheSearch()
{
    m_server->route("GET", u"/api/get"_s, answer(R"({"message":"not found"})", 404));
    // The exact path with its query takes precedence over the general route, so the first two
    // lookups get 404 and the third is the hit. The \n is a JSON escape that becomes a line feed
    // when decoded; the two lines then come back sorted by time.
    m_server->route("GET", luckyRequests.at(2), answer(record(R"("[00:02]Up all night\n[00:01]She's up")")));
    const Lines lines = lyrics(u"Daft Punk, Pharrell"_s, u"Get Lucky (Radio Edit)"_s);
    QCOMPARE(requestPaths(m_server->requests()), luckyRequests.first(3));
    QCOMPARE(lines, (Lines{{0, 1, u"She's up"_s}, {1, 2, u"Up all night"_s}}));
}

void tst_LyricsService::missedLookupsMoveOn_data()
{
    QTest::addColumn<LoopbackResponse>("first");
    // This body would be a hit with status 200, so in the rows that use it the status or the array
    // around it is what makes the lookup miss.
    const QByteArray synced = record(R"("[00:01]Ignored")");
    QTest::newRow("404 with synced text") << answer(synced, 404);
    QTest::newRow("500 with synced text") << answer(synced, 500);
    QTest::newRow("204") << answer({}, 204);
    QTest::newRow("untimed lyrics only") << answer(R"({"plainLyrics":"Every word","syncedLyrics":null})");
    QTest::newRow("synced text empty") << answer(record(R"("")"));
    QTest::newRow("synced text absent") << answer(R"({"id":4})");
    QTest::newRow("synced text a number") << answer(record("12"));
    QTest::newRow("an array") << answer("[" + synced + "]");
    QTest::newRow("not JSON") << answer("<html>Busy</html>");
    // The blanks are inside the string and the JSON is closed properly, so size alone can make
    // this a miss: the padding equals the cap, and the text round it takes the body over.
    QByteArray huge = R"({"syncedLyrics":"[00:01]Ignored)";
    huge += QByteArray(LyricsService::maxAnswerBytes, ' ') + R"("})";
    QTest::newRow("answer past the size cap") << answer(huge);
}

void tst_LyricsService::missedLookupsMoveOn()
{
    QFETCH(LoopbackResponse, first);
    m_server->route("GET", u"/api/get"_s, answer(record(R"("[00:03]Second")")));
    // The first lookup gets the row's answer and the later ones a good record. Exactly two
    // requests and the text "Second" show that the miss was skipped without ending the search.
    m_server->route("GET", luckyRequests.at(0), first);
    const Lines lines = lyrics(u"Daft Punk, Pharrell"_s, u"Get Lucky (Radio Edit)"_s);
    QCOMPARE(requestPaths(m_server->requests()), luckyRequests.first(2));
    QCOMPARE(lines, (Lines{{0, 3, u"Second"_s}}));
}

void tst_LyricsService::hitWithoutTimedLinesEndsAtOnce()
{
    // Synced text that is not empty counts as a hit even when parse() finds no timed line in it.
    // The search stops after one request, and the line on the search route must not appear.
    m_server->route("GET", u"/api/get"_s, answer(record(R"("[ar:Daft Punk]\nNo timed line")")));
    m_server->route("GET", u"/api/search"_s, answer(R"([{"syncedLyrics":"[00:01]Never asked"}])"));
    QVERIFY(lyrics(u"Daft Punk, Pharrell"_s, u"Get Lucky (Radio Edit)"_s).isEmpty());
    QCOMPARE(requestPaths(m_server->requests()), luckyRequests.first(1));
}

void tst_LyricsService::emptyArtistOrTitleSendsNothing_data()
{
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("title");
    QTest::newRow("empty artist") << QString() << u"Get Lucky"_s;
    QTest::newRow("empty title") << u"Daft Punk"_s << QString();
}

void tst_LyricsService::emptyArtistOrTitleSendsNothing()
{
    QFETCH(QString, artist);
    QFETCH(QString, title);
    // The route would give a line if asked, so an empty result cannot come from a missed lookup.
    m_server->route("GET", u"/api/get"_s, answer(record(R"("[00:01]a")")));
    QVERIFY(lyrics(artist, title).isEmpty());
    QVERIFY(m_server->requests().isEmpty());
}

void tst_LyricsService::oneArtistAndOneTitleMakeOneLookup()
{
    // A blank artist is not empty: it is asked for like any other, and "+" travels encoded.
    m_server->route("GET", u"/api/get"_s, answer("{}", 404));
    m_server->route("GET", u"/api/search"_s, answer("[]"));
    // The artist has no shorter form and the title no second variant, so one lookup is made
    // instead of four. In the search query the two %20 are the blank artist and the blank that
    // joins it to the title.
    QVERIFY(lyrics(u" "_s, u"1+1=2 & more"_s).isEmpty());
    QCOMPARE(requestPaths(m_server->requests()),
             (QStringList{u"/api/get?artist_name=%20&track_name=1%2B1%3D2%20%26%20more"_s,
                          u"/api/search?q=%20%201%2B1%3D2%20%26%20more"_s}));
}

void tst_LyricsService::destroyedWhileARequestHangs()
{
    m_server->route("GET", u"/api/get"_s, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang});
    QCoro::Task<std::optional<Lines>> pending = m_service->lyrics(u"Daft Punk"_s, u"Get Lucky"_s);
    // Waits until the request has reached the server, so that the client is destroyed with a reply
    // still open and not before it has sent anything.
    QTRY_COMPARE(m_server->requests().size(), 1);
    m_service.reset();
    // The task must still finish after its service is gone, or this wait would not return. Either
    // no value or an empty list is accepted.
    QVERIFY(QCoro::waitFor(std::move(pending)).value_or(Lines{}).isEmpty());
    // The remaining lookups must not be sent once the service is destroyed.
    QCOMPARE(m_server->requests().size(), 1);
}

// A service that answers, whatever it answers, found nothing; one that nothing reached is told
// apart, so the views do not claim a search that never happened.
void tst_LyricsService::aServiceOutOfReachIsToldApart_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("reached");
    // The status is not used in this row, as no route is set.
    QTest::newRow("nothing listens (offline)") << false << 0 << false;
    QTest::newRow("every request refused with 404") << true << 404 << true;
    QTest::newRow("every request fails with 500") << true << 500 << true;
}

void tst_LyricsService::aServiceOutOfReachIsToldApart()
{
    QFETCH(bool, listening);
    QFETCH(int, status);
    QFETCH(bool, reached);
    if (listening) {
        m_server->route("GET", u"/api/get"_s, answer("{}", status));
        m_server->route("GET", u"/api/search"_s, answer("[]", status));
    } else {
        // The port of a server that has just closed: the connection is refused.
        const QUrl closed = m_server->url();
        // The address is copied before the server goes, and a new client is made for it because
        // the one from init() is to be replaced by one that meets a closed port.
        m_server.reset();
        m_service = std::make_unique<LyricsService>(closed);
    }
    // Calls lookUp() and not lyrics(), which would turn a missing value into an empty list.
    const std::optional<Lines> found = lookUp(u"Daft Punk, Pharrell"_s, u"Get Lucky (Radio Edit)"_s);
    QCOMPARE(found.has_value(), reached);
    if (found)
        QVERIFY(found->isEmpty());
    // The server is null in the offline row. In the others all five requests must have been made,
    // so a 500 does not cut the search short.
    if (m_server)
        QCOMPARE(requestPaths(m_server->requests()), luckyRequests);
}

} // namespace LyricsServiceTest

QTEST_GUILESS_MAIN(LyricsServiceTest::tst_LyricsService)
#include "tst_LyricsService.moc"
