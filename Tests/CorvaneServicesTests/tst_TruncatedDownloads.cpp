/*
 * Serves documents over TLS with a Content-Length that can be larger than the body, and checks
 * that a download cut short this way is treated as a failure. The first test covers
 * NetShared::send directly. The second runs eight clients, each once with the true length and once
 * 100 bytes short. For a row, cutTestDocument supplies what the server sends and cutTestObtains
 * drives the client and reduces its outcome to yes or no. The whole rows matter as much as the cut
 * ones: they prove that the client accepts the document, so the missing bytes are what makes the
 * other row fail.
 */
#include "CorvaneServices/Networking/NetShared.h"

#include "CorvaneServices/Information/Feeds/RSSService.h"
#include "CorvaneServices/Information/Previews/LinkPreviewService.h"
#include "CorvaneServices/Media/ArtworkService.h"
#include "CorvaneServices/Media/M3ULoader.h"
#include "CorvanePanelUI/Cards/M3U/ChannelLogoLoader.h"
#include "CorvaneSharedUI/Icons/ProviderLogoCache.h"

#include "ArtworkImages.h"
#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"

#include <QCoro/QCoroTask>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QSslConfiguration>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace TruncatedDownloadsTest {

namespace {

/// Every client that reads the bytes of a download itself.
enum class CutClient { playlist, artwork, wallpaperArtwork, feed, previewPage, previewPicture, channelLogo, providerLogo };

// A real, decodable PNG, so that a client which decodes what it receives succeeds when the picture
// arrives whole.
QByteArray cutTestPicture()
{
    return ArtworkImages::encoded(ArtworkImages::stripes(64, 48, {Qt::red, Qt::green, Qt::blue}), "PNG");
}

/// What the client at `address` is sent: a document it reads in full when it arrives whole.
QByteArray cutTestDocument(CutClient client, const QUrl &picture)
{
    switch (client) {
    case CutClient::playlist:
        return "#EXTM3U\n#EXTINF:-1,First\nhttps://s.example.com/1.m3u8\n";
    case CutClient::feed:
        return "<rss><channel><title>News</title><item><title>One</title><link>https://example.com/1</link></item>"
               "</channel></rss>";
    case CutClient::previewPage:
        return "<html><head><title>A page</title></head><body></body></html>";
    // The page merely points to the picture through og:image. The picture has its own route, and
    // that is the download which gets cut.
    case CutClient::previewPicture:
        return "<html><head><meta property=\"og:image\" content=\"" + picture.toEncoded()
            + "\"></head><body></body></html>";
    case CutClient::artwork:
    case CutClient::wallpaperArtwork:
    case CutClient::channelLogo:
    case CutClient::providerLogo:
        return cutTestPicture();
    }
    return {};
}

/// Whether the client got its value from `address`, as the application asks it.
bool cutTestObtains(CutClient client, const QUrl &address, const QUrl &nowhere, const QString &folder)
{
    // Only the two artwork cases use the track; its artwork address is the document under test.
    MediaSnapshot track;
    track.source = PlayerSource::spotify;
    track.title = u"Rain"_s;
    track.artworkURL = address;
    switch (client) {
    case CutClient::playlist:
        return bool(QCoro::waitFor(M3ULoader::load(address.toString())));
    case CutClient::artwork: {
        // The service is given the test server's root, where /search answers 404, so a search
        // there can't supply a picture in place of the one cut off.
        ArtworkService service(nowhere);
        return !QCoro::waitFor(service.artwork(track)).isNull();
    }
    case CutClient::wallpaperArtwork: {
        ArtworkService service(nowhere);
        return QCoro::waitFor(service.fullResolutionData(track)).has_value();
    }
    case CutClient::feed: {
        RSSService feeds;
        return QCoro::waitFor(feeds.fetch(address)).has_value();
    }
    case CutClient::previewPage:
    case CutClient::previewPicture: {
        LinkPreviewService previews(folder);
        const std::optional<LinkPreview> preview = QCoro::waitFor(previews.fetch(address));
        // For the picture row a preview alone isn't enough. The page arrives whole, so the missing
        // image file is what shows that the picture failed.
        return client == CutClient::previewPage ? preview.has_value() : preview && preview->imageFile.has_value();
    }
    case CutClient::channelLogo: {
        ChannelLogoLoader logos;
        // The spies are set up before the request, so a signal sent during the call itself is
        // counted too.
        QSignalSpy arrived(&logos, &ChannelLogoLoader::logosChanged);
        QSignalSpy failed(&logos, &ChannelLogoLoader::logoFailed);
        logos.source(address);
        // Either signal ends the wait, so a failed download doesn't use up the 20 seconds. A
        // timeout counts as not obtained.
        if (!TestWait::until([&] { return arrived.count() + failed.count() > 0; }, 20000))
            return false;
        // The first call starts the download and its result is ignored; this second call reads
        // what the loader has kept.
        return !logos.source(address).isEmpty();
    }
    case CutClient::providerLogo: {
        ProviderLogoCache logos(folder);
        QSignalSpy arrived(&logos, &ProviderLogoCache::logosChanged);
        QSignalSpy failed(&logos, &ProviderLogoCache::logoFailed);
        logos.logo(u"codex"_s, address);
        if (!TestWait::until([&] { return arrived.count() + failed.count() > 0; }, 20000))
            return false;
        return !logos.logo(u"codex"_s, address).isEmpty();
    }
    }
    return false;
}

} // namespace

/// Downloads whose connection closes before the announced length has arrived: a reply with a
/// transport error is a failure whatever its status, for every client that reads the bytes
/// itself. Each document is sent whole; only the announced length is longer.
class tst_TruncatedDownloads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_authority.isValid(), qPrintable(m_authority.errorString()));
        // Sets the process-wide default before any client makes a connection, so clients that
        // create their own connections accept the test server's certificate.
        QSslConfiguration::setDefaultConfiguration(m_authority.clientConfiguration());
        QVERIFY(m_server.listenTls(m_authority));
        // Answers the artwork service's fallback search with nothing to find.
        m_server.route("GET", u"/search"_s, LoopbackResponse{.status = 404});
    }

    // The kit's own verdict, which every client below relies on.
    void aCutReplyIsANetworkFailureWhateverItsStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("missingBytes");
        QTest::addColumn<NetResponse::Error>("error");
        QTest::newRow("200, whole") << 200 << 0 << NetResponse::Error::none;
        QTest::newRow("200, cut off") << 200 << 100 << NetResponse::Error::network;
        // A whole 404 is not a network error: the response keeps its body and status, and it is
        // NetShared::ok that turns it down. Cut off, the same 404 becomes a network error.
        QTest::newRow("404, whole") << 404 << 0 << NetResponse::Error::none;
        QTest::newRow("404, cut off") << 404 << 100 << NetResponse::Error::network;
        QTest::newRow("503, cut off") << 503 << 100 << NetResponse::Error::network;
    }

    void aCutReplyIsANetworkFailureWhateverItsStatus()
    {
        QFETCH(int, status);
        QFETCH(int, missingBytes);
        QFETCH(NetResponse::Error, error);
        const QByteArray body(500, 'x');
        m_server.route("GET", u"/kit"_s,
                       LoopbackResponse{.status = status,
                                        .headers = {{"Content-Length", QByteArray::number(body.size() + missingBytes)}},
                                        .body = body});
        const NetResponse response = QCoro::waitFor(NetShared::send(QNetworkRequest(m_server.url(u"/kit"_s))));
        QCOMPARE(response.error, error);
        // A cut reply hands over no bytes at all, so a caller can't mistake the 500 that did
        // arrive for a full body.
        QCOMPARE(response.body.size(), error == NetResponse::Error::none ? body.size() : 0);
        QCOMPARE(NetShared::ok(response), error == NetResponse::Error::none && status == 200);
        // The status is checked only for whole replies; for a cut one the error is what counts.
        if (error == NetResponse::Error::none)
            QCOMPARE(response.statusCode, status);
    }

    void cutOffDownloadsFail_data()
    {
        QTest::addColumn<CutClient>("client");
        QTest::addColumn<int>("missingBytes");
        QTest::addColumn<bool>("obtained");
        const std::pair<CutClient, const char *> clients[] = {
            {CutClient::playlist, "M3U playlist"},
            {CutClient::artwork, "artwork"},
            {CutClient::wallpaperArtwork, "full-size artwork"},
            {CutClient::feed, "feed"},
            {CutClient::previewPage, "link preview page"},
            {CutClient::previewPicture, "link preview picture"},
            {CutClient::channelLogo, "channel logo"},
            {CutClient::providerLogo, "provider logo"},
        };
        for (const auto &[client, name] : clients) {
            QTest::addRow("%s, whole", name) << client << 0 << true;
            QTest::addRow("%s, 100 bytes short", name) << client << 100 << false;
        }
    }

    void cutOffDownloadsFail()
    {
        QFETCH(CutClient, client);
        QFETCH(int, missingBytes);
        QFETCH(bool, obtained);

        // Fresh addresses per row: the logo loaders and caches remember an address for the run.
        const QString row = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',');
        // The row "feed, 100 bytes short" gets the path /doc/feed-100-bytes-short.
        const QUrl address = m_server.url(u"/doc/"_s + row);
        const QUrl picture = m_server.url(u"/picture/"_s + row);
        auto cut = [missingBytes](QByteArray body) {
            // The length is taken before the body is moved into the response. The 60-byte preview
            // page, for example, is announced as 160 bytes in its short row.
            const QByteArray announced = QByteArray::number(body.size() + missingBytes);
            return LoopbackResponse{.headers = {{"Content-Length", announced}}, .body = std::move(body)};
        };
        if (client == CutClient::previewPicture) {
            // The page is sent with its true length, so the picture is the only part that can
            // fail.
            m_server.route("GET", address.path(), LoopbackResponse{.body = cutTestDocument(client, picture)});
            m_server.route("GET", picture.path(), cut(cutTestPicture()));
        } else {
            m_server.route("GET", address.path(), cut(cutTestDocument(client, picture)));
        }

        // A new folder per row keeps files stored by one row from satisfying the next.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QCOMPARE(cutTestObtains(client, address, m_server.url(u"/"_s), folder.path()), obtained);
    }

private:
    // Declared before the server, so it is destroyed after it.
    TestCertificateAuthority m_authority;
    LoopbackHttpServer m_server;
};

} // namespace TruncatedDownloadsTest

QTEST_MAIN(TruncatedDownloadsTest::tst_TruncatedDownloads)
#include "tst_TruncatedDownloads.moc"
