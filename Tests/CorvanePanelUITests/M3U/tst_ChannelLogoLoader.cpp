/*
 * Exercises ChannelLogoLoader against two loopback servers, one with TLS and one plain, and
 * against files in temporary folders. The routes are set once in initTestCase() and shared, so
 * tests that count requests clear the record first. Loading is asynchronous: the first source()
 * call starts it, and later calls give an image address or stay empty after logoFailed; settle()
 * waits for either outcome. Each test makes its own loader, so the counts of loads and revisions
 * start afresh.
 */
#include "CorvanePanelUI/Cards/M3U/ChannelLogoLoader.h"

#include "CorvanePlatform/Concurrency/ApplicationPool.h"
#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThreadPool>
#include <QtGui/QImage>
#include <QtNetwork/QSslConfiguration>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace ChannelLogoLoaderTest {

namespace {

// The buffer writes straight into `bytes`, so the encoded picture is complete there once save()
// returns.
QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Comparing the byte count catches a short write. The file is closed when the function returns, so
// a loader asked afterwards reads the whole content.
bool writeLogoFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/// Asks for `logo` until it is there or has failed; gives the image source, empty on failure.
QString settle(ChannelLogoLoader &loader, const QUrl &logo)
{
    // The spy must exist before the first source() call, or a failure signalled from inside that
    // call would be missed and the wait would run its full 15 seconds.
    QSignalSpy failed(&loader, &ChannelLogoLoader::logoFailed);
    QString source = loader.source(logo);
    if (!source.isEmpty() || !failed.isEmpty())
        return source;
    // The caller's comparison fails when neither happens in time.
    static_cast<void>(TestWait::until([&] { return !loader.source(logo).isEmpty() || !failed.isEmpty(); }, 15'000));
    // Asks once more because the wait gives no address back. After a failure this stays empty and
    // starts no new load.
    return loader.source(logo);
}

} // namespace

/// Channel logos: what a playlist may make the app fetch (https and local files only, 2 MiB at
/// most, one load per address) against a real HTTPS server on 127.0.0.1 trusted only here.
class tst_ChannelLogoLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_authority.isValid(), qPrintable(m_authority.errorString()));
        // This default is process-wide and reaches requests that bring no TLS configuration of
        // their own. Without it the handshake with the test authority's certificate would fail.
        QSslConfiguration::setDefaultConfiguration(m_authority.clientConfiguration());
        QVERIFY(m_secure.listenTls(m_authority));
        QVERIFY(m_plain.listen());
        LoopbackHttpServer::Response logo;
        // Twice as wide as tall and larger than a badge, so the size check sees both the scaling
        // and the kept proportions. The plain server offers the same picture, so a refusal there
        // cannot come from a missing route.
        logo.body = pngOf({400, 200});
        m_secure.route("GET", u"/logo.png"_s, logo);
        m_plain.route("GET", u"/logo.png"_s, logo);
        LoopbackHttpServer::Response huge;
        huge.body = QByteArray(ChannelLogoLoader::maxLogoBytes + 1, 'x');
        m_secure.route("GET", u"/huge.png"_s, huge);
        LoopbackHttpServer::Response text;
        text.body = "not an image";
        m_secure.route("GET", u"/text.png"_s, text);
        LoopbackHttpServer::Response missing;
        missing.status = 404;
        // The body is a valid picture, which leaves the status as the only reason to refuse it.
        missing.body = pngOf({8, 8});
        m_secure.route("GET", u"/missing.png"_s, missing);
    }

    void httpsLogoLoadsOnceAtBadgeSize()
    {
        ChannelLogoLoader loader;
        const QUrl logo = m_secure.url(u"/logo.png");
        // No events are processed between these two calls, so both come back empty. The second
        // must join the load already running, which the count of one load below confirms.
        QCOMPARE(loader.source(logo), QString());
        QCOMPARE(loader.source(logo), QString());
        const QString source = settle(loader, logo);
        QVERIFY(source.startsWith(u"image://channellogos/"_s));
        // The picture's id is whatever follows the last slash of the image address.
        const QImage image = loader.image(source.section(u'/', -1));
        // 400 × 200 brought down to 96 wide gives 200 × 96 / 400 = 48 high.
        QCOMPARE(image.size(), QSize(96, 48));
        QCOMPARE(loader.loadsStarted(), 1);
        QCOMPARE(loader.revision(), 1);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("path");
        // True where the server has to be asked before the logo can be refused; false where the
        // scheme of the address settles it.
        QTest::addColumn<bool>("requested");
        QTest::newRow("plain http: never asked for") << u"plain"_s << false;
        QTest::newRow("larger than 2 MiB") << u"/huge.png"_s << true;
        QTest::newRow("not an image") << u"/text.png"_s << true;
        QTest::newRow("status other than 200") << u"/missing.png"_s << true;
        QTest::newRow("another scheme") << u"ftp"_s << false;
    }

    void refused()
    {
        QFETCH(QString, path);
        QFETCH(bool, requested);
        // The servers outlive the rows, so requests recorded by an earlier row would spoil the
        // counts below.
        m_secure.clearRequests();
        m_plain.clearRequests();
        QUrl logo = m_secure.url(path);
        // "plain" and "ftp" are markers rather than paths; each is swapped here for a full address
        // with the scheme under test.
        if (path == u"plain")
            logo = m_plain.url(u"/logo.png");
        else if (path == u"ftp")
            logo = QUrl(u"ftp://127.0.0.1/logo.png"_s);
        ChannelLogoLoader loader;
        // Separate from the spy inside settle(), which is gone when that returns; this one shows
        // that the failure was announced exactly once.
        QSignalSpy failed(&loader, &ChannelLogoLoader::logoFailed);
        QCOMPARE(settle(loader, logo), QString());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(m_plain.requests().size(), 0);
        QCOMPARE(m_secure.requests().size(), requested ? 1 : 0);
        // A failure is final: asking again starts nothing.
        QCOMPARE(loader.source(logo), QString());
        QCOMPARE(loader.loadsStarted(), requested ? 1 : 0);
    }

    void localFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("loads");
        QTest::newRow("a small image") << u"image"_s << true;
        // The limit is inclusive: a file of maxLogoBytes loads, and one byte more is refused.
        QTest::newRow("exactly 2 MiB") << u"limit"_s << true;
        QTest::newRow("one byte past 2 MiB") << u"huge"_s << false;
        QTest::newRow("a folder") << u"folder"_s << false;
        QTest::newRow("a named pipe") << u"pipe"_s << false;
        QTest::newRow("missing") << u"missing"_s << false;
    }

    void localFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, loads);
        QTemporaryDir folder;
        QString path = folder.filePath(u"logo.png"_s);
        // The zero bytes come after the end of the PNG data, so the picture stays readable while
        // the file grows to the wanted size. Nothing writes to the named pipe, so a plain blocking
        // open for reading would never return. The "missing" row matches no branch and leaves the
        // path without a file.
        if (kind == u"image")
            QVERIFY(writeLogoFile(path, pngOf({32, 32})));
        else if (kind == u"limit")
            QVERIFY(writeLogoFile(path, pngOf({32, 32}).leftJustified(ChannelLogoLoader::maxLogoBytes, '\0')));
        else if (kind == u"huge")
            QVERIFY(writeLogoFile(path, pngOf({32, 32}).leftJustified(ChannelLogoLoader::maxLogoBytes + 1, '\0')));
        else if (kind == u"folder")
            path = folder.path();
        else if (kind == u"pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        ChannelLogoLoader loader;
        const QString source = settle(loader, QUrl::fromLocalFile(path));
        QCOMPARE(!source.isEmpty(), loads);
        // A picture smaller than the badge keeps its size instead of being scaled up.
        if (loads)
            QCOMPARE(loader.image(source.section(u'/', -1)).size(), QSize(32, 32));
    }

    // The loader may go while a download or a file read runs; what arrives then is dropped.
    void loaderGoneWhileLoading()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"logo.png"_s);
        QVERIFY(writeLogoFile(path, pngOf({32, 32})));
        m_secure.clearRequests();
        auto loader = std::make_unique<ChannelLogoLoader>();
        QVERIFY(loader->source(m_secure.url(u"/logo.png")).isEmpty());
        QVERIFY(loader->source(QUrl::fromLocalFile(path)).isEmpty());
        // No events have been processed since the two calls, so neither result can have been
        // handed over when the loader goes.
        loader.reset();
        QTRY_COMPARE(m_secure.requests().size(), 1);
        // Lets work on the shared pool finish, then delivers what was queued for this thread, so
        // that a late result arrives within this test and not in a later one.
        ApplicationPool::current()->waitForDone();
        QCoreApplication::processEvents();
    }

    // The loader owns its decodes: its end waits for the decodes in flight, whose pictures then
    // go nowhere.
    void loaderGoneWithDecodesInFlight()
    {
        // Random pixels hardly compress, which makes decoding slow enough to be caught in flight.
        // 700 × 700 at three bytes each is 1,470,000 bytes, still below 2 MiB.
        QImage noise(700, 700, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x)
                line[x] = QRandomGenerator::global()->generate();
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(noise.save(&buffer, "PNG"));
        // A larger file would be refused for its size and never reach the decoder, leaving nothing
        // in flight to test.
        QVERIFY(bytes.size() <= ChannelLogoLoader::maxLogoBytes);
        QTemporaryDir folder;
        auto loader = std::make_unique<ChannelLogoLoader>();
        QSignalSpy arrived(loader.get(), &ChannelLogoLoader::logosChanged);
        // Eight different paths, because one address is loaded only once however often it is asked
        // for.
        for (int index = 0; index < 8; ++index) {
            const QString path = folder.filePath(u"logo%1.png"_s.arg(index));
            QVERIFY(writeLogoFile(path, bytes));
            QVERIFY(loader->source(QUrl::fromLocalFile(path)).isEmpty());
        }
        // Only loadsAtOnce of the eight start; the others have to wait. The number of files must
        // therefore not drop below that limit.
        QCOMPARE(loader->loadsStarted(), ChannelLogoLoader::loadsAtOnce);
        loader.reset();
        // Gives anything still queued the chance to arrive before the count is checked. The spy
        // keeps its count after the loader is destroyed.
        QCoreApplication::processEvents();
        QCOMPARE(arrived.size(), 0);
    }

private:
    // Declared before the servers, so it is destroyed after them.
    TestCertificateAuthority m_authority;
    LoopbackHttpServer m_secure;
    LoopbackHttpServer m_plain;
};

} // namespace ChannelLogoLoaderTest

QTEST_MAIN(ChannelLogoLoaderTest::tst_ChannelLogoLoader)
#include "tst_ChannelLogoLoader.moc"
