/*
 * Serves generated playlists around the size limit from a local TLS server and checks which ones
 * the loader accepts. The server's authority first becomes the default trust for the process, and
 * each row then sets a route, loads its address and compares the channels or the error. Bodies go
 * out either as they are or in chunked framing, so the limit is tried with and without a length
 * known in advance.
 */
#include "CorvaneServices/Media/M3ULoader.h"

#include "LoopbackHttpServer.h"
#include "M3UPlaylistOfSize.h"
#include "TestCertificateAuthority.h"

#include <QCoro/QCoroTask>
#include <QtNetwork/QSslConfiguration>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace M3UDownloadLimitTest {

namespace {

// Frames a body for HTTP chunked transfer: hexadecimal length, CRLF, data, CRLF for each piece,
// then the zero chunk. A body of 20,971,521 bytes gives 20 chunks headed "100000" and a last one
// headed "1".
QByteArray chunked(const QByteArray &body)
{
    constexpr qsizetype chunkSize = 1024 * 1024;
    QByteArray framed;
    // A full chunk adds 10 bytes of framing, within the 16 reserved for it. The final 16 cover a
    // shorter last chunk and the terminator.
    framed.reserve(body.size() + body.size() / chunkSize * 16 + 16);
    for (qsizetype at = 0; at < body.size(); at += chunkSize) {
        const QByteArrayView chunk = QByteArrayView(body).sliced(at, std::min(chunkSize, body.size() - at));
        framed += QByteArray::number(chunk.size(), 16) + "\r\n";
        framed += chunk;
        framed += "\r\n";
    }
    return framed + "0\r\n\r\n";
}

M3ULoader::Result load(const QUrl &url)
{
    return QCoro::waitFor(M3ULoader::load(url.toString()));
}

} // namespace

/// Downloads of playlists at the size limit from a real HTTPS server on 127.0.0.1, with and
/// without a declared length, and a body that never ends.
class tst_M3UDownloadLimit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_authority.isValid(), qPrintable(m_authority.errorString()));
        // Connections without a configuration of their own take the default one, so this must come
        // before the first load.
        QSslConfiguration::setDefaultConfiguration(m_authority.clientConfiguration());
        QVERIFY(m_server.listenTls(m_authority));
    }

    // Runs before every data row too, so a request count covers one row alone.
    void init() { m_server.clearRequests(); }

    void downloadsAtTheLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("declared");
        QTest::addColumn<bool>("loads");
        QTest::addRow("20,971,520 bytes with Content-Length") << m3uSizeLimit << true << true;
        QTest::addRow("20,971,521 bytes with Content-Length") << m3uSizeLimit + 1 << true << false;
        QTest::addRow("20,971,520 bytes chunked") << m3uSizeLimit << false << true;
        QTest::addRow("20,971,521 bytes chunked") << m3uSizeLimit + 1 << false << false;
    }

    void downloadsAtTheLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, declared);
        QFETCH(bool, loads);
        const QByteArray body = playlistOfSize(size);
        LoopbackResponse response{.body = body};
        if (!declared) {
            response.headers = {{"Transfer-Encoding", "chunked"}};
            response.body = chunked(body);
        }
        m_server.route("GET", u"/big.m3u"_s, response);
        const M3ULoader::Result result = load(m_server.url(u"/big.m3u"));
        // One request is expected in both outcomes, so a refusal must not lead to a second try.
        QCOMPARE(m_server.requests().size(), 1);
        if (loads) {
            QVERIFY(result);
            QCOMPARE(result->size(), 2);
            QCOMPARE(result->at(1).url, QUrl(u"https://s.example.com/2.m3u8"_s));
        } else {
            QCOMPARE(result.error(), M3UError::tooLarge);
        }
    }

    // The status is judged before the size: an error page past the limit is unreadable.
    void anErrorPageOverTheLimitIsUnreadable_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("declared");
        QTest::addRow("404 with Content-Length") << 404 << true;
        QTest::addRow("404 chunked") << 404 << false;
        QTest::addRow("500 with Content-Length") << 500 << true;
    }

    void anErrorPageOverTheLimitIsUnreadable()
    {
        QFETCH(int, status);
        QFETCH(bool, declared);
        // The body is also too large, so an answer of tooLarge here would mean that the size was
        // judged first.
        const QByteArray body = playlistOfSize(m3uSizeLimit + 1024);
        LoopbackResponse response{.status = status, .body = body};
        if (!declared) {
            response.headers = {{"Transfer-Encoding", "chunked"}};
            response.body = chunked(body);
        }
        m_server.route("GET", u"/error.m3u"_s, response);
        QCOMPARE(load(m_server.url(u"/error.m3u")).error(), M3UError::unreadable);
    }

    void aBodyThatNeverEndsStopsAtTheLimit()
    {
        // 21 MiB arrive, then the server holds the rest for ten minutes: only stopping at the
        // limit, not waiting for the whole body, answers before the test's own time-out.
        const QByteArray body = chunked(playlistOfSize(m3uSizeLimit + 1024 * 1024));
        // The stall begins 5 bytes before the end, which is the length of the terminator
        // "0\r\n\r\n". All 21 data chunks are sent, but the client never learns that the body is
        // complete.
        m_server.route("GET", u"/endless.m3u"_s,
                       LoopbackResponse{.headers = {{"Transfer-Encoding", "chunked"}},
                                        .body = body,
                                        .stallAfter = body.size() - 5,
                                        .stallFor = 10min});
        QCOMPARE(load(m_server.url(u"/endless.m3u")).error(), M3UError::tooLarge);
    }

private:
    // Destroyed after the server, which is declared below it.
    TestCertificateAuthority m_authority;
    LoopbackHttpServer m_server;
};

} // namespace M3UDownloadLimitTest

QTEST_GUILESS_MAIN(M3UDownloadLimitTest::tst_M3UDownloadLimit)
#include "tst_M3UDownloadLimit.moc"
