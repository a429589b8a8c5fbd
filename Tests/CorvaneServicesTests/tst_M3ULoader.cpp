/*
 * Checks playlist loading from the source text to the finished channels, including how sources are
 * resolved, how bytes are decoded and which error each failure gives. The tests either call one
 * stage directly or run a whole load on a file in a temporary folder, or on a route of a local TLS
 * server. Setup must move the home folder and install the server's authority before any test runs,
 * because the expected paths and the downloads depend on both. The recorded requests are cleared
 * before each test and row.
 */
#include "CorvaneServices/Media/M3ULoader.h"

#include "LoopbackHttpServer.h"
#include "M3UPlaylistOfSize.h"
#include "TestCertificateAuthority.h"
#include "TestEnvironment.h"

#include <QCoro/QCoroTask>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QSslConfiguration>
#include <QtTest/QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace M3ULoaderTest {

namespace {

// Blocks until the coroutine has finished while an event loop keeps running, so the tests can be
// plain functions.
M3ULoader::Result load(const QString &source)
{
    return QCoro::waitFor(M3ULoader::load(source));
}

// Opening with WriteOnly truncates, so a path used by several rows holds just the latest bytes.
// The file is closed on return, before a test loads it.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

/// Loading playlists: the source rules, local files (the size limit, files that are not regular
/// files) and downloads from a real HTTPS server on 127.0.0.1 trusted only by this program.
/// Downloads at the size limit are in tst_M3UDownloadLimit.
class tst_M3ULoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must come before anything reads the home path: the rows for "~" ask QDir for it, and a
        // later test writes below m_home and loads the same file through "~".
        m_home = TestEnvironment::isolateUserFolders();
        QVERIFY2(m_authority.isValid(), qPrintable(m_authority.errorString()));
        QSslConfiguration::setDefaultConfiguration(m_authority.clientConfiguration());
        QVERIFY(m_server.listenTls(m_authority));
        QVERIFY(m_folder.isValid());
    }

    void init() { m_server.clearRequests(); }

    void sourceURL_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<int>("error"); // -1: none

        const int none = -1;
        // Errors travel as int so that one column can also hold -1. This needs error codes that
        // are not negative, since sourceURL() takes a value below 0 as success.
        const auto code = [](M3UError error) { return int(error); };
        QTest::addRow("https") << u"https://example.com/tv.m3u"_s << QUrl(u"https://example.com/tv.m3u"_s) << none;
        QTest::addRow("https in capitals") << u"HTTPS://example.com/tv.m3u"_s << QUrl(u"https://example.com/tv.m3u"_s)
                                           << none;
        // Trimming has to cover Unicode as well as ASCII: the line separator U+2028 in front, the
        // no-break space U+00A0 and the next-line character U+0085 behind.
        QTest::addRow("white space and line breaks around")
            << u" \t\n\u2028https://example.com/tv.m3u\u00A0\r\n\u0085"_s << QUrl(u"https://example.com/tv.m3u"_s)
            << none;
        QTest::addRow("file address") << u"file:///srv/tv.m3u"_s << QUrl(u"file:///srv/tv.m3u"_s) << none;
        // The expected address is built from a path, so the spaces belong to the file name and
        // need no escaping by the user.
        QTest::addRow("absolute path with spaces")
            << u"/home/ada/My Lists/tv.m3u"_s << QUrl::fromLocalFile(u"/home/ada/My Lists/tv.m3u"_s) << none;
        QTest::addRow("tilde alone") << u"~"_s << QUrl::fromLocalFile(QDir::homePath()) << none;
        // The leading spaces show that trimming comes before the tilde is looked at.
        QTest::addRow("tilde path") << u"  ~/tv.m3u"_s << QUrl::fromLocalFile(QDir::homePath() + u"/tv.m3u"_s)
                                    << none;
        // Plain http has an error of its own, in any letter case, so that the user can be told why
        // it is refused. Other unsupported schemes count as invalid.
        QTest::addRow("http") << u"http://example.com/tv.m3u"_s << QUrl() << code(M3UError::insecureSource);
        QTest::addRow("http in mixed case") << u"HtTp://example.com/tv.m3u"_s << QUrl()
                                            << code(M3UError::insecureSource);
        // A missing scheme is not completed to https, even where the text looks like a host and a
        // path.
        QTest::addRow("no scheme") << u"example.com/tv.m3u"_s << QUrl() << code(M3UError::invalidSource);
        QTest::addRow("relative path") << u"tv.m3u"_s << QUrl() << code(M3UError::invalidSource);
        QTest::addRow("another scheme") << u"ftp://example.com/tv.m3u"_s << QUrl() << code(M3UError::invalidSource);
        QTest::addRow("empty") << u" \n "_s << QUrl() << code(M3UError::invalidSource);
        QTest::addRow("not an address") << u"https://exa mple.com:port/"_s << QUrl() << code(M3UError::invalidSource);
    }

    void sourceURL()
    {
        QFETCH(QString, source);
        QFETCH(QUrl, url);
        QFETCH(int, error);
        const Expected<QUrl, M3UError> resolved = M3ULoader::sourceURL(source);
        if (error < 0) {
            QVERIFY(resolved);
            QCOMPARE(*resolved, url);
        } else {
            QVERIFY(!resolved);
            QCOMPARE(int(resolved.error()), error);
        }
    }

    // Pins the exact wording shown to the user, so a changed text has to be changed here as well.
    void messages()
    {
        QCOMPARE(M3UErrors::message(M3UError::insecureSource),
                 u"This playlist uses http://. Corvane only loads https:// playlists and local files."_s);
        QCOMPARE(M3UErrors::message(M3UError::tooLarge), u"This playlist is over 20 MB, too big to load."_s);
        QCOMPARE(M3UErrors::message(M3UError::empty), u"No channels found in this playlist."_s);
        QCOMPARE(M3UErrors::message(M3UError::unreadable),
                 u"Couldn't read this playlist. Check the address or file and try again."_s);
        QCOMPARE(M3UErrors::message(M3UError::invalidSource), u"Enter an https:// playlist address or choose a file."_s);
    }

    void httpIsRefusedWithoutARequest()
    {
        // Only the scheme differs from an address of the running server, so the refusal must come
        // from the source rules.
        QUrl url = m_server.url(u"/tv.m3u");
        url.setScheme(u"http"_s);
        const M3ULoader::Result result = load(url.toString());
        QCOMPARE(result.error(), M3UError::insecureSource);
        QCOMPARE(m_server.requests().size(), 0);
    }

    void localFileAtTheLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("loads");
        QTest::addRow("exactly 20,971,520 bytes") << m3uSizeLimit << true;
        QTest::addRow("one byte more") << m3uSizeLimit + 1 << false;
    }

    // Both rows write the same path. The limit itself is still allowed: 20,971,520 bytes load and
    // 20,971,521 do not.
    void localFileAtTheLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, loads);
        const QString path = m_folder.filePath(u"limit.m3u"_s);
        QVERIFY(write(path, playlistOfSize(size)));
        const M3ULoader::Result result = load(path);
        if (loads) {
            QVERIFY(result);
            QCOMPARE(result->size(), 2);
            QCOMPARE(result->first().group, std::optional<QString>(u"News"_s));
        } else {
            QCOMPARE(result.error(), M3UError::tooLarge);
        }
    }

    // The device must be refused as unreadable and not as too large, which shows that the kind of
    // file decides before any size does.
    void readsStopOneBytePastTheLimit()
    {
        // /dev/zero never ends and is no regular file; a short limit shows the read bound on a file.
        QCOMPARE(M3ULoader::readLocalFile(u"/dev/zero"_s).error(), M3UError::unreadable);
        const QString path = m_folder.filePath(u"small.m3u"_s);
        QVERIFY(write(path, QByteArray(100, '#')));
        // The limit is inclusive: 100 bytes pass a limit of 100, while a limit of 99 is broken by
        // the last byte.
        QCOMPARE(M3ULoader::readLocalFile(path, 100).value().size(), 100);
        QCOMPARE(M3ULoader::readLocalFile(path, 99).error(), M3UError::tooLarge);
    }

    void aFifoNeitherHangsNorLoads()
    {
        const QString path = m_folder.filePath(u"pipe.m3u"_s);
        // Mode 0600 lets this user read the pipe, so missing permission cannot be the reason for
        // the refusal.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // No writer ever opens it: a blocking open or read would never return.
        QCOMPARE(load(path).error(), M3UError::unreadable);
    }

    void unreadableLocalSources_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addRow("missing file") << u"/nonexistent/corvane/tv.m3u"_s;
        // "~" is a valid source and resolves to the home folder, so the failure comes only when it
        // is read as a file.
        QTest::addRow("a folder") << u"~"_s;
    }

    void unreadableLocalSources()
    {
        QFETCH(QString, source);
        QCOMPARE(load(source).error(), M3UError::unreadable);
    }

    // A lone byte such as E9 before a space cannot be UTF-8, so the text falls back to Latin-1,
    // where E9 is é and AB and BB are the quotation marks.
    void localPlaylistReadsRelativeEntriesAndLatin1()
    {
        QDir(m_home).mkpath(u"Lists"_s);
        // Not valid UTF-8: every byte is one Latin-1 character.
        QVERIFY(write(m_home + u"/Lists/tv.m3u"_s, "#EXTM3U\n#EXTINF:-1,Caf\xe9 \xabTV\xbb\nclip.mp4\nfile:///srv/x.mp3\n"));
        const M3ULoader::Result result = load(u"~/Lists/tv.m3u"_s);
        QVERIFY(result);
        QCOMPARE(result->size(), 2);
        QCOMPARE(result->at(0).name, u"Café «TV»"_s);
        // A relative entry is resolved against the folder of the playlist, here Lists below the
        // home folder.
        QCOMPARE(result->at(0).url, QUrl::fromLocalFile(m_home + u"/Lists/clip.mp4"_s));
        // A playlist from disk may name other local files; remotePlaylist() shows that a
        // downloaded one may not.
        QCOMPARE(result->at(1).url, QUrl(u"file:///srv/x.mp3"_s));
    }

    void utf8StaysUtf8()
    {
        const QString path = m_folder.filePath(u"utf8.m3u"_s);
        // The byte order mark has to be dropped, or it would stand before the # of the title line.
        // The text also lacks the #EXTM3U header and a final line break, and the channel must
        // still be found.
        QVERIFY(write(path, u"\uFEFF#EXTINF:-1,Café «TV» 📺\nhttps://s.example.com/c"_s.toUtf8()));
        const M3ULoader::Result result = load(path);
        QVERIFY(result);
        QCOMPARE(result->first().name, u"Café «TV» 📺"_s);
    }

    void oneEncodingForTheWholeText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The padding is one long comment line, so it adds no channel but puts over 3 MiB between
        // the two entries.
        const QByteArray padding = '#' + QByteArray(3 * 1024 * 1024, 'x') + '\n'; // past one decoded piece
        QTest::addRow("UTF-8 throughout") << "#EXTINF:-1,Caf\xc3\xa9\nhttps://s.example.com/1\n" + padding
                + "#EXTINF:-1,\xc3\xa9t\xc3\xa9\nhttps://s.example.com/2\n"
                                          << u"Café"_s << u"été"_s;
        // The first name is valid UTF-8, but the later E9 followed by "t" is not. The whole text
        // then counts as Latin-1, so the bytes C3 A9 of the first name become two characters
        // instead of é. Decoding piece by piece without going back would give "Café" here.
        QTest::addRow("one Latin-1 byte megabytes later") << "#EXTINF:-1,Caf\xc3\xa9\nhttps://s.example.com/1\n" + padding
                + "#EXTINF:-1,\xe9t\xe9\nhttps://s.example.com/2\n"
                                                          << u"Caf\u00C3\u00A9"_s << u"été"_s;
        // The text ends on C3, the first byte of a two-byte sequence. Even inside a comment, the
        // incomplete sequence makes the whole text Latin-1.
        QTest::addRow("a sequence cut off at the end") << QByteArray("#EXTINF:-1,Caf\xc3\xa9\nhttps://s.example.com/1\n"
                                                                     "#EXTINF:-1,B\nhttps://s.example.com/2\n#\xc3")
                                                       << u"Caf\u00C3\u00A9"_s << u"B"_s;
    }

    void oneEncodingForTheWholeText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, first);
        QFETCH(QString, second);
        // Passes the bytes straight to the parser; the https address only serves as the base and
        // nothing is downloaded.
        const M3ULoader::Result result = M3ULoader::channels(bytes, QUrl(u"https://lists.example.com/tv.m3u"_s));
        QVERIFY(result);
        QCOMPARE(result->size(), 2);
        QCOMPARE(result->at(0).name, first);
        QCOMPARE(result->at(1).name, second);
    }

    // A readable playlist without entries is an error of its own, not a successful result with an
    // empty list.
    void onlyCommentsIsEmpty()
    {
        const QString path = m_folder.filePath(u"comments.m3u"_s);
        QVERIFY(write(path, "#EXTM3U\n# nothing here\n"));
        QCOMPARE(load(path).error(), M3UError::empty);
    }

    void singleStreams_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addRow("named by its file") << u"/live/news.m3u8"_s << u"news"_s;
        QTest::addRow("no file name: the host") << u"/"_s << u"127.0.0.1"_s;
    }

    // An HLS playlist describes one stream, so it becomes a single channel that points at the
    // playlist itself. Its segments seg1.ts and seg2.ts must not turn into two channels.
    void singleStreams()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        m_server.route("GET", path,
                       LoopbackResponse{.body = "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXTINF:6,\nseg1.ts\nseg2.ts\n"});
        const M3ULoader::Result result = load(m_server.url(path).toString());
        QVERIFY(result);
        QCOMPARE(result->size(), 1);
        QCOMPARE(result->first().name, name);
        QCOMPARE(result->first().url, m_server.url(path));
        QCOMPARE(result->first().logo, std::nullopt);
        QCOMPARE(result->first().group, std::nullopt);
    }

    // Last step of the naming order: the file name without its extension, then the host, then the
    // fixed word "Stream". The #EXT-X-STREAM-INF tag, which lists variants, marks a single stream
    // just as a target duration does.
    void localSingleStreamWithoutAName()
    {
        // A file address with no file name and no host.
        QCOMPARE(M3ULoader::channels("#EXT-X-STREAM-INF:BANDWIDTH=1\nlow.m3u8", QUrl(u"file:///"_s)).value(),
                 (QList<M3UChannel>{M3UChannel{.name = u"Stream"_s, .url = QUrl(u"file:///"_s), .logo = {}, .group = {}}}));
    }

    // The body is a valid playlist in each row, so only the status can cause the failure. Even
    // 201, a success code, is refused.
    void statusOtherThan200_data()
    {
        QTest::addColumn<int>("status");
        QTest::addRow("404 with a playlist as body") << 404;
        QTest::addRow("201") << 201;
        QTest::addRow("500") << 500;
    }

    void statusOtherThan200()
    {
        QFETCH(int, status);
        m_server.route("GET", u"/status.m3u"_s,
                       LoopbackResponse{.status = status, .body = "#EXTINF:-1,A\nhttps://s.example.com/a\n"});
        QCOMPARE(load(m_server.url(u"/status.m3u").toString()).error(), M3UError::unreadable);
    }

    // Relative addresses and logos are resolved against /lists/, the folder of the playlist on the
    // server. Of the three entries, the file address is dropped because the playlist is remote,
    // which leaves two channels.
    void remotePlaylist()
    {
        m_server.route("GET", u"/lists/tv.m3u"_s, LoopbackResponse{.body = "#EXTM3U\n"
                                                                            "#EXTINF:-1 tvg-logo=\"logo/a.png\",A\n"
                                                                            "a.m3u8\n"
                                                                            "#EXTINF:-1,Local\n"
                                                                            "file:///home/ada/secret.mp4\n"
                                                                            "http://plain.example.com/b\n"});
        const M3ULoader::Result result = load(u"  "_s + m_server.url(u"/lists/tv.m3u").toString() + u"\n"_s);
        QVERIFY(result);
        QCOMPARE(result->size(), 2);
        QCOMPARE(result->at(0).url, m_server.url(u"/lists/a.m3u8"));
        QCOMPARE(result->at(0).logo, std::optional<QUrl>(m_server.url(u"/lists/logo/a.png")));
        // The local path was skipped; its title went to the next entry.
        QCOMPARE(result->at(1).name, u"Local"_s);
        QCOMPARE(result->at(1).url, QUrl(u"http://plain.example.com/b"_s));
        // An http entry stays in the list but is marked as not playable, unlike an http playlist,
        // which is refused outright.
        QVERIFY(!result->at(1).isPlayable());
    }

    // A broken connection gives the same error as a bad status.
    void aConnectionClosedWithoutAnswerIsUnreadable()
    {
        m_server.route("GET", u"/closed.m3u"_s, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close});
        QCOMPARE(load(m_server.url(u"/closed.m3u").toString()).error(), M3UError::unreadable);
    }

private:
    QString m_home;
    TestCertificateAuthority m_authority;
    LoopbackHttpServer m_server;
    // Removed with its contents when the test object is destroyed; the tests write under different
    // file names in it.
    QTemporaryDir m_folder;
};

} // namespace M3ULoaderTest

// Creates a QCoreApplication without a GUI, which provides the event loop that waiting and
// networking need.
QTEST_GUILESS_MAIN(M3ULoaderTest::tst_M3ULoader)
#include "tst_M3ULoader.moc"
