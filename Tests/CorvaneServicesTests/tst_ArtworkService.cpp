/*
 * Tests the artwork client in two layers. The static helpers are checked alone with tables: search
 * terms, search address, addresses in the answer, candidate order and cache key. The asynchronous
 * calls artwork() and fullResolutionData() then run against a loopback server, which stands in for
 * the search service and the image hosts. Its request log shows which addresses were tried and in
 * what order, so most of these tests compare that log as well as the result. init() renews server
 * and service before every test, because both the log and the image cache would otherwise carry
 * over.
 */
#include "CorvaneServices/Media/ArtworkService.h"

#include "ArtworkImages.h"
#include "FeedAnswers.h"
#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QSslConfiguration>
#include <QtTest/QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace ArtworkServiceTest {

namespace {

// The source is set because a snapshot without one is refused before any request; the test for
// that case resets it.
MediaSnapshot artworkTrack(QString artist, QString title, QString album = {}, std::optional<QUrl> artwork = {})
{
    MediaSnapshot media;
    media.source = PlayerSource::spotify;
    media.artist = std::move(artist);
    media.title = std::move(title);
    media.album = std::move(album);
    media.artworkURL = std::move(artwork);
    return media;
}

QStringList paths(const QList<LoopbackRequest> &requests)
{
    QStringList list;
    for (const LoopbackRequest &request : requests)
        list.append(request.path);
    return list;
}

QList<QUrl> urls(std::initializer_list<QString> texts)
{
    QList<QUrl> list;
    for (const QString &text : texts)
        list.append(QUrl(text));
    return list;
}

// The type says PNG whatever the bytes are, HTML and JPEG included, so these tests show that the
// content decides whether an image is accepted.
LoopbackResponse image(const QByteArray &bytes, int status = 200)
{
    return LoopbackResponse{.status = status, .headers = {{"Content-Type", "image/png"}}, .body = bytes};
}

// The encoded path with its query serves both as the route's key and as the expected log entry, so
// a change in the order or encoding of the parameters shows up as a failure.
const QString loRain = u"/search?term=Lo%20Rain&entity=song&limit=1"_s;
const QString loSky = u"/search?term=Lo%20Sky&entity=song&limit=1"_s;

/// Answers the search `path` with the server's own "/art/100x100bb.png".
void routeSearchOn(LoopbackHttpServer &server, const QString &path)
{
    // The address is put in encoded, so it needs no JSON escaping. Its "100x100bb" is the marker
    // the service replaces to ask for larger renditions, which is why tests route
    // "/art/600x600bb.png" and the like.
    const QByteArray answer = "{\"resultCount\":1,\"results\":[{\"artworkUrl100\":\""
        + server.url(u"/art/100x100bb.png").toEncoded() + "\"}]}";
    server.route("GET", path, LoopbackResponse{.body = answer});
}

/// Writes `bytes` to `name` in `folder`; its path, empty when that failed.
QString artworkFileIn(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    // The write is buffered, but the file is closed when it goes out of scope, so the bytes are on
    // disk by the time the caller uses the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

/// The artwork client: search terms, the search answer's addresses, the candidates, and its
/// requests and cache against loopback servers.
class tst_ArtworkService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each test function and also before each row of a table.
    void init();

    void searchTerms_data();
    void searchTerms();
    void searchURL();
    void artworkAddresses_data();
    void artworkAddresses();
    void playerArtwork_data();
    void playerArtwork();
    void fullResolutionCandidates_data();
    void fullResolutionCandidates();
    void cacheKey();

    void searchThenLargeRendition();
    void playerAddressFirstAfterTheSearch();
    void secondTermOnlyWhenTheFirstFindsNothing();
    void failedImagesAreSkipped_data();
    void failedImagesAreSkipped();
    void secondCallHitsTheCache();
    void unavailableSnapshotSendsNothing_data();
    void unavailableSnapshotSendsNothing();
    void blankArtistAndTitleTryOnlyThePlayer();
    void httpsPlayerAddress();
    void playerFileFirstWithoutSearch();
    void unusablePlayerFileFallsBackToTheSearch_data();
    void unusablePlayerFileFallsBackToTheSearch();
    void searchAnswerFilesAreNeverRead();
    void fullResolutionCandidateOrder();
    void fullResolutionNothingReads();
    void destroyedWhileARequestHangs();

private:
    void routeSearch(const QString &path = loRain) { routeSearchOn(*m_server, path); }

    TestCertificateAuthority m_authority;
    // Declared before the service, so the service is destroyed first when the test object goes.
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<ArtworkService> m_service;
};

// Runs once, before the first init(), so the configuration is in place before any service exists
// or connects.
void tst_ArtworkService::initTestCase()
{
    QVERIFY2(m_authority.isValid(), qPrintable(m_authority.errorString()));
    // This program alone trusts the test authority, for the one HTTPS server below.
    QSslConfiguration::setDefaultConfiguration(m_authority.clientConfiguration());
}

void tst_ArtworkService::init()
{
    m_server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(m_server->listen());
    // The service gets the loopback address as its search base, so searches go to this server
    // instead of a public one. A new service also starts with an empty cache, which the tests that
    // count image requests rely on.
    m_service = std::make_unique<ArtworkService>(m_server->url());
}

// The terms are tried in the order listed. The first joins artist and title, the second artist and
// album, and blank parts are dropped without leaving a stray space.
void tst_ArtworkService::searchTerms_data()
{
    QTest::addColumn<MediaSnapshot>("media");
    QTest::addColumn<QStringList>("terms");
    QTest::newRow("artist and title, then artist and album")
        << artworkTrack(u"Lo"_s, u"Rain"_s, u"Sky"_s) << QStringList{u"Lo Rain"_s, u"Lo Sky"_s};
    // Here the second term would only repeat the first in other letters, so it is left out.
    QTest::newRow("album equal to the title ignoring case")
        << artworkTrack(u"Lo"_s, u"Rain"_s, u"RAIN"_s) << QStringList{u"Lo Rain"_s};
    QTest::newRow("no album") << artworkTrack(u"Lo"_s, u"Rain"_s) << QStringList{u"Lo Rain"_s};
    // The line separator U+2028 and the no-break space U+00A0 count as blanks too, not only ASCII
    // ones.
    QTest::newRow("trimmed of blanks and line breaks")
        << artworkTrack(u" Lo\n"_s, u"\tRain\u2028"_s, u"\u00A0Sky "_s) << QStringList{u"Lo Rain"_s, u"Lo Sky"_s};
    QTest::newRow("no artist") << artworkTrack(u" "_s, u"Rain"_s, u"Sky"_s) << QStringList{u"Rain"_s, u"Sky"_s};
    QTest::newRow("no title") << artworkTrack(u"Lo"_s, u"\n"_s, u"Sky"_s) << QStringList{u"Lo"_s, u"Lo Sky"_s};
    // An album alone is not searched for: with neither artist nor title the list stays empty.
    QTest::newRow("blank artist and title") << artworkTrack(u" \t"_s, u"\n "_s, u"Sky"_s) << QStringList{};
}

void tst_ArtworkService::searchTerms()
{
    QFETCH(MediaSnapshot, media);
    QFETCH(QStringList, terms);
    QCOMPARE(ArtworkService::searchTerms(media), terms);
}

void tst_ArtworkService::searchURL()
{
    // The base keeps its own path, and "search" is added behind it. In the term the reserved
    // characters must be encoded: a bare "&" would end the parameter, and a bare "+" is commonly
    // read as a space.
    QCOMPARE(ArtworkService::searchURL(u"AC/DC & Friends+1"_s, QUrl(u"https://search.example/base/"_s)),
             QUrl(u"https://search.example/base/search?term=AC%2FDC%20%26%20Friends%2B1&entity=song&limit=1"_s));
}

// A usable answer gives exactly two addresses, the 600 rendition and then the address as received.
// Any other answer gives an empty list, so callers have one form of failure to handle.
void tst_ArtworkService::artworkAddresses_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QList<QUrl>>("addresses");
    QTest::newRow("600 rendition first")
        << QByteArray(R"({"results":[{"artworkUrl100":"https://a.example/x/100x100bb.jpg"}]})")
        << urls({u"https://a.example/x/600x600bb.jpg"_s, u"https://a.example/x/100x100bb.jpg"_s});
    QTest::newRow("every marker replaced")
        << QByteArray(R"({"results":[{"artworkUrl100":"https://a.example/100x100bb/100x100bb.jpg"}]})")
        << urls({u"https://a.example/600x600bb/600x600bb.jpg"_s, u"https://a.example/100x100bb/100x100bb.jpg"_s});
    // Replacing a marker that is not there leaves the address as it was, and the pair is not
    // reduced to one entry.
    QTest::newRow("no marker: the address twice")
        << QByteArray(R"({"results":[{"artworkUrl100":"https://a.example/cover.jpg"}]})")
        << urls({u"https://a.example/cover.jpg"_s, u"https://a.example/cover.jpg"_s});
    // Only the first result counts, even when it has no artwork and a later one does.
    QTest::newRow("second result never looked at")
        << QByteArray(R"({"results":[{"trackName":"x"},{"artworkUrl100":"https://a.example/100x100bb.jpg"}]})")
        << QList<QUrl>();
    QTest::newRow("null address") << QByteArray(R"({"results":[{"artworkUrl100":null}]})") << QList<QUrl>();
    QTest::newRow("empty results") << QByteArray(R"({"resultCount":0,"results":[]})") << QList<QUrl>();
    QTest::newRow("no results") << QByteArray(R"({"resultCount":0})") << QList<QUrl>();
    QTest::newRow("results not an array") << QByteArray(R"({"results":{}})") << QList<QUrl>();
    // The later result is not used, yet its address is still checked: one that cannot be parsed
    // rejects the whole answer, including the good first result.
    QTest::newRow("an invalid address in a later result fails the answer")
        << QByteArray(R"({"results":[{"artworkUrl100":"https://a.example/100x100bb.jpg"},)"
                      R"({"artworkUrl100":"https://a b.example/"}]})")
        << QList<QUrl>();
    QTest::newRow("address as a number") << QByteArray(R"({"results":[{"artworkUrl100":100}]})") << QList<QUrl>();
    QTest::newRow("empty address") << QByteArray(R"({"results":[{"artworkUrl100":""}]})") << QList<QUrl>();
    QTest::newRow("not JSON") << QByteArray("<html>") << QList<QUrl>();
}

void tst_ArtworkService::artworkAddresses()
{
    QFETCH(QByteArray, answer);
    QFETCH(QList<QUrl>, addresses);
    QCOMPARE(ArtworkService::artworkAddresses(answer), addresses);
}

// Web addresses and files on this computer are used; any other scheme is ignored.
void tst_ArtworkService::playerArtwork_data()
{
    QTest::addColumn<std::optional<QUrl>>("address");
    QTest::addColumn<bool>("used");
    QTest::newRow("https") << std::optional<QUrl>(QUrl(u"https://i.scdn.co/image/ab67"_s)) << true;
    // QUrl turns the scheme into lower case when it parses, so capitals make no difference.
    QTest::newRow("HTTPS in capitals") << std::optional<QUrl>(QUrl(u"HTTPS://i.scdn.co/image/ab67"_s)) << true;
    QTest::newRow("http") << std::optional<QUrl>(QUrl(u"http://covers.example/a.jpg"_s)) << true;
    QTest::newRow("local file") << std::optional<QUrl>(QUrl(u"file:///tmp/cover.jpg"_s)) << true;
    // A file address that names a host does not point to this computer, so it is refused although
    // its scheme is right.
    QTest::newRow("file on another host") << std::optional<QUrl>(QUrl(u"file://nas/music/cover.jpg"_s)) << false;
    QTest::newRow("data") << std::optional<QUrl>(QUrl(u"data:image/png;base64,AAAA"_s)) << false;
    QTest::newRow("none") << std::optional<QUrl>() << false;
}

void tst_ArtworkService::playerArtwork()
{
    QFETCH(std::optional<QUrl>, address);
    QFETCH(bool, used);
    QCOMPARE(ArtworkService::playerArtwork(artworkTrack(u"Lo"_s, u"Rain"_s, {}, address)).has_value(), used);
}

// The order is the 3000 and 1200 renditions, the player's own address, and then the search's two
// addresses. The larger images thus come first, and the smaller ones remain as a fallback.
void tst_ArtworkService::fullResolutionCandidates_data()
{
    QTest::addColumn<QList<QUrl>>("found");
    QTest::addColumn<std::optional<QUrl>>("player");
    QTest::addColumn<QList<QUrl>>("candidates");
    const QList<QUrl> found = urls({u"https://a.example/600x600bb.jpg"_s, u"https://a.example/100x100bb.jpg"_s});
    const QUrl player(u"https://player.example/cover.jpg"_s);
    QTest::newRow("renditions, player, search")
        << found << std::optional<QUrl>(player)
        << urls({u"https://a.example/3000x3000bb.jpg"_s, u"https://a.example/1200x1200bb.jpg"_s,
                 player.toString(), u"https://a.example/600x600bb.jpg"_s, u"https://a.example/100x100bb.jpg"_s});
    // Without a marker both large renditions equal the found address: two of those plus the two
    // found make four. Repeated addresses are kept.
    QTest::newRow("no marker: four copies")
        << urls({u"https://a.example/c.jpg"_s, u"https://a.example/c.jpg"_s}) << std::optional<QUrl>()
        << urls({u"https://a.example/c.jpg"_s, u"https://a.example/c.jpg"_s, u"https://a.example/c.jpg"_s,
                 u"https://a.example/c.jpg"_s});
    QTest::newRow("nothing found: the player alone") << QList<QUrl>() << std::optional<QUrl>(player)
                                                     << QList<QUrl>{player};
    QTest::newRow("file address of the player left out: it is read before the search")
        << QList<QUrl>() << std::optional<QUrl>(QUrl(u"file:///tmp/c.jpg"_s)) << QList<QUrl>();
}

void tst_ArtworkService::fullResolutionCandidates()
{
    QFETCH(QList<QUrl>, found);
    QFETCH(std::optional<QUrl>, player);
    QFETCH(QList<QUrl>, candidates);
    QCOMPARE(ArtworkService::fullResolutionCandidates(found, artworkTrack(u"Lo"_s, u"Rain"_s, {}, player)), candidates);
}

void tst_ArtworkService::cacheKey()
{
    // Artist, title and album are part of the key, so two tracks that share one image address get
    // separate entries. The address goes in encoded, the blank as %20.
    QCOMPARE(ArtworkService::cacheKey(QUrl(u"https://a.example/x y.jpg"_s), artworkTrack(u"Lo"_s, u"Rain"_s, u"Sky"_s)),
             u"Lo::Rain::Sky::https://a.example/x%20y.jpg"_s);
}

void tst_ArtworkService::searchThenLargeRendition()
{
    routeSearch();
    m_server->route("GET", u"/art/600x600bb.png"_s, image(ArtworkImages::png(600, 600)));
    // waitFor() runs the event loop until the task has finished, so the log is complete when it is
    // read below.
    const QImage artwork = QCoro::waitFor(m_service->artwork(artworkTrack(u"Lo"_s, u"Rain"_s, u"Sky"_s)));
    // The 600x600 image is reduced to fit 160x160.
    QCOMPARE(artwork.size(), QSize(160, 160));
    // The album offers a second term, but the first search found something, so the second is not
    // sent.
    QCOMPARE(paths(m_server->requests()), (QStringList{loRain, u"/art/600x600bb.png"_s}));
    for (const LoopbackRequest &request : m_server->requests())
        QCOMPARE(request.header("User-Agent"), QByteArrayLiteral("Corvane/1.0 (Linux)"));
}

void tst_ArtworkService::playerAddressFirstAfterTheSearch()
{
    routeSearch();
    m_server->route("GET", u"/player.png"_s, image(ArtworkImages::png(120, 90)));
    const MediaSnapshot media = artworkTrack(u"Lo"_s, u"Rain"_s, {}, m_server->url(u"/player.png"));
    // The image already fits within 160x160 and keeps its size: small artwork is not enlarged.
    QCOMPARE(QCoro::waitFor(m_service->artwork(media)).size(), QSize(120, 90));
    // The search is sent even though the player names an address, but the player's image is then
    // tried before the ones found.
    QCOMPARE(paths(m_server->requests()), (QStringList{loRain, u"/player.png"_s}));
}

void tst_ArtworkService::secondTermOnlyWhenTheFirstFindsNothing()
{
    m_server->route("GET", loRain, LoopbackResponse{.body = R"({"resultCount":0,"results":[]})"});
    routeSearch(loSky);
    m_server->route("GET", u"/art/600x600bb.png"_s, image(ArtworkImages::png(300, 200)));
    // The longer side becomes 160 and the other follows: 200 * 160 / 300 is 106.7, rounded to 107.
    QCOMPARE(QCoro::waitFor(m_service->artwork(artworkTrack(u"Lo"_s, u"Rain"_s, u"Sky"_s))).size(), QSize(160, 107));
    QCOMPARE(paths(m_server->requests()), (QStringList{loRain, loSky, u"/art/600x600bb.png"_s}));

    // The first term's answer failing in any way also moves on.
    m_server->clearRequests();
    // Routing the same path again replaces the earlier answer. The body is valid JSON, so it is
    // the status or the lack of results that moves the service on.
    m_server->route("GET", loRain, LoopbackResponse{.status = 503, .body = "{}"});
    QVERIFY(!QCoro::waitFor(m_service->artwork(artworkTrack(u"Lo"_s, u"Rain"_s, u"Sky"_s))).isNull());
    // Only the two searches matter here; the image may already be in the cache from the call
    // above.
    QCOMPARE(paths(m_server->requests()).first(2), (QStringList{loRain, loSky}));
}

// Each row is an answer for the 600 rendition that must be passed over in favour of the next
// address.
void tst_ArtworkService::failedImagesAreSkipped_data()
{
    QTest::addColumn<LoopbackResponse>("large");
    // The body would decode, so only the status can reject it; the same goes for the 500 row.
    QTest::newRow("404 with an image") << image(ArtworkImages::png(600, 600), 404);
    QTest::newRow("500 with an image") << image(ArtworkImages::png(600, 600), 500);
    QTest::newRow("200 empty") << image({});
    QTest::newRow("200 not an image") << image("<html>gone</html>");
    // A decoder could read the small image at the front and ignore the zeros behind it, so it is
    // the length that has to reject this answer.
    QTest::newRow("past the size cap")
        << image(ArtworkImages::png(10, 10) + QByteArray(ArtworkService::maxImageBytes, '\0'));
}

void tst_ArtworkService::failedImagesAreSkipped()
{
    QFETCH(LoopbackResponse, large);
    routeSearch();
    m_server->route("GET", u"/art/600x600bb.png"_s, large);
    m_server->route("GET", u"/art/100x100bb.png"_s, image(ArtworkImages::png(100, 100)));
    // The size tells which image was used: 100x100 can only be the fallback, as a 600x600 one
    // would have come back as 160x160.
    QCOMPARE(QCoro::waitFor(m_service->artwork(artworkTrack(u"Lo"_s, u"Rain"_s))).size(), QSize(100, 100));
    QCOMPARE(paths(m_server->requests()), (QStringList{loRain, u"/art/600x600bb.png"_s, u"/art/100x100bb.png"_s}));
}

void tst_ArtworkService::secondCallHitsTheCache()
{
    routeSearch();
    m_server->route("GET", u"/art/600x600bb.png"_s, image(ArtworkImages::png(200, 200)));
    const MediaSnapshot media = artworkTrack(u"Lo"_s, u"Rain"_s);
    const QImage first = QCoro::waitFor(m_service->artwork(media));
    QVERIFY(!first.isNull());
    m_server->clearRequests();
    QCOMPARE(QCoro::waitFor(m_service->artwork(media)), first);
    // The cache key contains the image address, which is known only from the search's answer, so
    // the search is repeated and only the download is saved.
    QCOMPARE(paths(m_server->requests()), QStringList{loRain}); // the search, not the image

    // Another track with the same address is fetched again.
    m_server->clearRequests();
    MediaSnapshot live = media;
    // The album changes the cache key while the first search term, and with it the image address,
    // stays the same.
    live.album = u"Live"_s;
    m_server->route("GET", u"/search?term=Lo%20Live&entity=song&limit=1"_s, LoopbackResponse{.body = "{}"});
    QVERIFY(!QCoro::waitFor(m_service->artwork(live)).isNull());
    QCOMPARE(paths(m_server->requests()).last(), u"/art/600x600bb.png"_s);
}

// An empty title makes a snapshot unavailable, but one made of blanks does not: the test of blank
// artist and title below still fetches the player's image.
void tst_ArtworkService::unavailableSnapshotSendsNothing_data()
{
    QTest::addColumn<MediaSnapshot>("media");
    MediaSnapshot noSource = artworkTrack(u"Lo"_s, u"Rain"_s);
    noSource.source.reset();
    QTest::newRow("no source") << noSource;
    QTest::newRow("empty title") << artworkTrack(u"Lo"_s, QString());
}

void tst_ArtworkService::unavailableSnapshotSendsNothing()
{
    QFETCH(MediaSnapshot, media);
    // Both a player address and a working search are on offer, so an empty log shows that the
    // service refused before trying either.
    media.artworkURL = m_server->url(u"/player.png");
    routeSearch();
    QVERIFY(QCoro::waitFor(m_service->artwork(media)).isNull());
    QCOMPARE(QCoro::waitFor(m_service->fullResolutionData(media)), std::nullopt);
    QVERIFY(m_server->requests().isEmpty());
}

// Blank texts give no search terms, so the search is skipped and the player's address is the only
// candidate. The album is not used in its place.
void tst_ArtworkService::blankArtistAndTitleTryOnlyThePlayer()
{
    m_server->route("GET", u"/player.png"_s, image(ArtworkImages::png(64, 64)));
    const MediaSnapshot media = artworkTrack(u" "_s, u"\u00A0"_s, u"Sky"_s, m_server->url(u"/player.png"));
    QCOMPARE(QCoro::waitFor(m_service->artwork(media)).size(), QSize(64, 64));
    QCOMPARE(paths(m_server->requests()), QStringList{u"/player.png"_s});
}

void tst_ArtworkService::httpsPlayerAddress()
{
    // A second server with a certificate from the test authority; the handshake succeeds because
    // initTestCase() made that authority trusted.
    LoopbackHttpServer secure;
    QVERIFY(secure.listenTls(m_authority));
    secure.route("GET", u"/cover.png"_s, image(ArtworkImages::png(40, 30)));
    QUrl address = secure.url(u"/cover.png");
    address.setScheme(u"HTTPS"_s);
    // The search finds nothing, so only the player's address can supply the image.
    m_server->route("GET", loRain, LoopbackResponse{.body = R"({"results":[]})"});
    QCOMPARE(QCoro::waitFor(m_service->artwork(artworkTrack(u"Lo"_s, u"Rain"_s, {}, address))).size(), QSize(40, 30));
    QCOMPARE(paths(secure.requests()), QStringList{u"/cover.png"_s});
    QCOMPARE(secure.requests().first().header("User-Agent"), QByteArrayLiteral("Corvane/1.0 (Linux)"));
}

void tst_ArtworkService::playerFileFirstWithoutSearch()
{
    // A local player (mpv, the desktop's music players) names the track's cover on disk.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray cover = ArtworkImages::png(300, 200);
    // The blank in the name is encoded in the file address, so the service has to decode it to
    // find the file.
    const QString path = artworkFileIn(folder, u"cover art.png"_s, cover);
    QVERIFY(!path.isEmpty());
    routeSearch();
    const MediaSnapshot media = artworkTrack(u"Lo"_s, u"Rain"_s, {}, QUrl::fromLocalFile(path));

    QCOMPARE(QCoro::waitFor(m_service->artwork(media)).size(), QSize(160, 107));
    // The full-size call returns the file's own bytes, neither scaled nor encoded again, while
    // artwork() above gives a reduced image.
    QCOMPARE(QCoro::waitFor(m_service->fullResolutionData(media)), std::optional<QByteArray>(cover));
    // A usable file ends the work before the search, although the search has a route and would
    // have answered.
    QVERIFY(m_server->requests().isEmpty());
}

// Rows carry only a word for the kind of file, because the temporary folder exists just while the
// test function runs and its path is not known here.
void tst_ArtworkService::unusablePlayerFileFallsBackToTheSearch_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no such file") << u"missing"_s;
    QTest::newRow("a folder") << u"folder"_s;
    QTest::newRow("a pipe, which would keep a read waiting") << u"pipe"_s;
    QTest::newRow("empty") << u"empty"_s;
    QTest::newRow("not an image") << u"text"_s;
    QTest::newRow("past the size cap") << u"large"_s;
}

void tst_ArtworkService::unusablePlayerFileFallsBackToTheSearch()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // For "missing" nothing below creates this path, so the address points to no file.
    QString path = folder.filePath(u"cover.png"_s);
    if (kind == "folder"_L1) {
        QVERIFY(QDir(folder.path()).mkdir(u"cover.png"_s));
    } else if (kind == "pipe"_L1) {
        // Opening a pipe for reading normally blocks until someone opens it for writing, which
        // nobody does here. The service therefore has to notice the file type before it waits on a
        // read, or this test would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "empty"_L1) {
        path = artworkFileIn(folder, u"cover.png"_s, {});
    } else if (kind == "text"_L1) {
        path = artworkFileIn(folder, u"cover.png"_s, "not an image");
    } else if (kind == "large"_L1) {
        // A readable image followed by enough to pass the cap, kept sparse on disk.
        path = artworkFileIn(folder, u"cover.png"_s, ArtworkImages::png(10, 10));
        // One byte past the cap is the smallest size that has to be refused.
        QVERIFY(QFile::resize(path, ArtworkService::maxImageBytes + 1));
    }
    // An empty path would give an empty address, and the test would then pass without having tried
    // any file.
    QVERIFY(!path.isEmpty());
    routeSearch();
    m_server->route("GET", u"/art/600x600bb.png"_s, image(ArtworkImages::png(600, 600)));
    const MediaSnapshot media = artworkTrack(u"Lo"_s, u"Rain"_s, {}, QUrl::fromLocalFile(path));

    QCOMPARE(QCoro::waitFor(m_service->artwork(media)).size(), QSize(160, 160));
    // The log shows the usual search and image, with no trace of the failed file.
    QCOMPARE(paths(m_server->requests()), (QStringList{loRain, u"/art/600x600bb.png"_s}));
}

void tst_ArtworkService::searchAnswerFilesAreNeverRead()
{
    // A web service's answer naming a file on this computer is not the player's: never read.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = artworkFileIn(folder, u"cover.png"_s, ArtworkImages::png(50, 50));
    QVERIFY(!path.isEmpty());
    // The file exists and is a readable image, so only the rule about where the address came from
    // can keep it out.
    const QByteArray answer = "{\"results\":[{\"artworkUrl100\":\"" + QUrl::fromLocalFile(path).toEncoded() + "\"}]}";
    m_server->route("GET", loRain, LoopbackResponse{.body = answer});
    const MediaSnapshot media = artworkTrack(u"Lo"_s, u"Rain"_s);
    QVERIFY(QCoro::waitFor(m_service->artwork(media)).isNull());
    QCOMPARE(QCoro::waitFor(m_service->fullResolutionData(media)), std::nullopt);
    // One search for each of the two calls and nothing else: search answers are not cached.
    QCOMPARE(paths(m_server->requests()), (QStringList{loRain, loRain}));
}

void tst_ArtworkService::fullResolutionCandidateOrder()
{
    routeSearch();
    // JPEG bytes, so the comparison below also shows that the data is handed on in its own format.
    const QByteArray cover = ArtworkImages::encoded(ArtworkImages::stripes(900, 900, {Qt::red}), "JPEG");
    // The three candidates before the good one fail in different ways: a 404, bytes that are no
    // image, and an empty body. Each must lead on to the next.
    m_server->route("GET", u"/art/3000x3000bb.png"_s, image({}, 404));
    m_server->route("GET", u"/art/1200x1200bb.png"_s, image("not an image"));
    m_server->route("GET", u"/player.jpg"_s, image({}));
    m_server->route("GET", u"/art/600x600bb.png"_s, image(cover));
    const MediaSnapshot media = artworkTrack(u"Lo"_s, u"Rain"_s, u"Sky"_s, m_server->url(u"/player.jpg"));
    QCOMPARE(QCoro::waitFor(m_service->fullResolutionData(media)), std::optional<QByteArray>(cover));
    QCOMPARE(paths(m_server->requests()),
             (QStringList{loRain, u"/art/3000x3000bb.png"_s, u"/art/1200x1200bb.png"_s, u"/player.jpg"_s,
                          u"/art/600x600bb.png"_s}));

    // The full-size bytes neither fill nor read the cache.
    m_server->clearRequests();
    // The route now holds another image, and the log below must show a request for it, so nothing
    // from the full-size call was reused. The player's address still answers with an empty body
    // and is asked and skipped first.
    m_server->route("GET", u"/art/600x600bb.png"_s, image(ArtworkImages::png(600, 600)));
    QVERIFY(!QCoro::waitFor(m_service->artwork(media)).isNull());
    QCOMPARE(paths(m_server->requests()), (QStringList{loRain, u"/player.jpg"_s, u"/art/600x600bb.png"_s}));
}

void tst_ArtworkService::fullResolutionNothingReads()
{
    // One search fails by its status and the other by its content. Without a player address no
    // candidate remains, so no image request follows.
    m_server->route("GET", loRain, LoopbackResponse{.status = 404});
    m_server->route("GET", loSky, LoopbackResponse{.body = "not JSON"});
    QCOMPARE(QCoro::waitFor(m_service->fullResolutionData(artworkTrack(u"Lo"_s, u"Rain"_s, u"Sky"_s))), std::nullopt);
    QCOMPARE(paths(m_server->requests()), (QStringList{loRain, loSky}));
}

// Destroying the service must end its running tasks with empty results, without leaving the
// callers waiting and without moving on to further addresses.
void tst_ArtworkService::destroyedWhileARequestHangs()
{
    routeSearch();
    m_server->route("GET", u"/art/600x600bb.png"_s, FeedAnswers::hanging());
    m_server->route("GET", u"/art/3000x3000bb.png"_s, FeedAnswers::hanging());
    const MediaSnapshot media = artworkTrack(u"Lo"_s, u"Rain"_s);
    // QCoro tasks start running when they are called, so both calls are under way before either is
    // waited for.
    QCoro::Task<QImage> small = m_service->artwork(media);
    QCoro::Task<std::optional<QByteArray>> large = m_service->fullResolutionData(media);
    // Two searches and two image requests: at four, both tasks are waiting for an image that does
    // not come, which is the state to destroy the service in.
    QTRY_COMPARE(m_server->requests().size(), 4);
    m_service.reset();
    QVERIFY(QCoro::waitFor(std::move(small)).isNull());
    QCOMPARE(QCoro::waitFor(std::move(large)), std::nullopt);
    // The small call still had the 100 rendition to try and the large one the 1200 rendition; an
    // unchanged count shows that neither went on.
    QCOMPARE(m_server->requests().size(), 4);
}

} // namespace ArtworkServiceTest

// Runs with a core application, which supplies the event loop for the network without needing a
// display.
QTEST_GUILESS_MAIN(ArtworkServiceTest::tst_ArtworkService)
#include "tst_ArtworkService.moc"
