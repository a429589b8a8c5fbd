/*
 * Runs ProviderLogoCache and the AIProviderIcon item against a TLS server inside the test process.
 * initTestCase registers a valid picture, a body that is no image and one over the size cap, and
 * makes the server's authority known to Qt's network requests. Tests of the cache itself build it
 * on a fresh temporary folder and compare the returned address, the signals and the server's
 * request log. That log is shared, so init empties it before each test. The view test reaches the
 * same server through QML and watches when the symbol gives way to the logo.
 */
#include "CorvaneServices/Networking/NetShared.h"
#include "CorvaneSharedUI/Icons/ProviderLogoCache.h"

#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"
#include "TestEnvironment.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtNetwork/QSslConfiguration>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace AIProviderIconTest {

namespace {

// Encodes a one-colour picture in memory: the buffer writes straight into bytes, so no file is
// needed.
QByteArray png(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The AI providers' logos: loaded once per provider from a real TLS server on 127.0.0.1,
// kept in the cache folder, and the symbol shown whenever there is no logo.
class AIProviderIconTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnvironment::isolateUserFolders();
        qputenv("CORVANE_REDUCE_MOTION", "0");
        // The scene graph backend has to be chosen before the first window is created.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QVERIFY2(m_authority.isValid(), qPrintable(m_authority.errorString()));
        // Requests without a TLS configuration of their own take the default one, so this must
        // come before the first request. Otherwise the handshake would fail on an unknown
        // authority.
        QSslConfiguration::setDefaultConfiguration(m_authority.clientConfiguration());
        QVERIFY(m_server.listenTls(m_authority));
        // Twice the kept size, so the cache has to scale: the longer side goes from 256 to 128,
        // which makes 256 x 128 into 128 x 64.
        m_server.route("GET", u"/logo.png"_s, {200, {{"Content-Type", "image/png"}}, png(256, 128, QColor(0x30, 0xd1, 0x58))});
        m_server.route("GET", u"/broken.png"_s, {200, {}, "not an image"});
        // The body is 1024 bytes over the cap, whatever value maxLogoBytes has.
        m_server.route("GET", u"/huge.png"_s, {200, {}, QByteArray(ProviderLogoCache::maxLogoBytes + 1024, 'x')});
    }

    void init()
    {
        m_server.clearRequests();
    }

    void noAddressNoRequest()
    {
        QTemporaryDir folder;
        ProviderLogoCache cache(folder.path());
        QCOMPARE(cache.logo(u"Mystery"_s, QUrl()), QUrl());
        // Only https is fetched.
        QSignalSpy failed(&cache, &ProviderLogoCache::logoFailed);
        // The address of a working logo with only its scheme changed, so nothing else can explain
        // the refusal.
        QUrl plain = m_server.url(u"/logo.png"_s);
        plain.setScheme(u"http"_s);
        QCOMPARE(cache.logo(u"Plain"_s, plain), QUrl());
        // No event loop has run since the call, so the failure is signalled from within logo()
        // itself.
        QCOMPARE(failed.size(), 1);
        // Gives a request started by mistake the time to reach the server before the count is
        // read.
        QTest::qWait(100);
        QCOMPARE(m_server.requests().size(), 0);
    }

    void oneRequestPerProvider()
    {
        QTemporaryDir folder;
        ProviderLogoCache cache(folder.path());
        QSignalSpy arrived(&cache, &ProviderLogoCache::logosChanged);
        const QUrl address = m_server.url(u"/logo.png"_s);
        // Two icons of one provider ask at once.
        QCOMPARE(cache.logo(u"Claude"_s, address), QUrl());
        // The event loop has not run since the first call, so this one meets a load still under
        // way and must join it.
        QCOMPARE(cache.logo(u"Claude"_s, address), QUrl());
        QVERIFY(arrived.wait(10000));
        const QUrl logo = cache.logo(u"Claude"_s, address);
        QVERIFY(logo.isLocalFile());
        QVERIFY(logo.toLocalFile().startsWith(folder.path()));
        const QImage kept(logo.toLocalFile());
        // Kept at most 128 pixels on a side, its shape unchanged.
        QCOMPARE(kept.size(), QSize(128, 64));
        QCOMPARE(m_server.requests().size(), 1);

        // A later start finds it in the folder and asks nobody.
        ProviderLogoCache again(folder.path());
        // This cache starts with nothing in memory, so an answer on the first call can only come
        // from the folder. The equal address also shows that the file keeps its name from one
        // start to the next.
        QCOMPARE(again.logo(u"Claude"_s, address), logo);
        QTest::qWait(50);
        QCOMPARE(m_server.requests().size(), 1);
    }

    void failedLoadsAreNotRetried_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("not an image") << u"/broken.png"_s;
        QTest::newRow("larger than the cap") << u"/huge.png"_s;
        // No route is registered for this path.
        QTest::newRow("not found") << u"/missing.png"_s;
    }

    void failedLoadsAreNotRetried()
    {
        QFETCH(QString, path);
        QTemporaryDir folder;
        ProviderLogoCache cache(folder.path());
        QSignalSpy failed(&cache, &ProviderLogoCache::logoFailed);
        const QUrl address = m_server.url(path);
        QCOMPARE(cache.logo(u"Gemini"_s, address), QUrl());
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.first().first().toString(), u"Gemini"_s);
        // Asking again after the failure gives an empty address at once instead of waiting for a
        // load.
        QCOMPARE(cache.logo(u"Gemini"_s, address), QUrl());
        QCOMPARE(m_server.requests().size(), 1);
        // A failed load leaves no file behind that another cache on this folder could pick up.
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }

    void viewShowsSymbolUntilTheLogoArrives()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import Corvane.SharedUI
Rectangle {
    property url logoAddress
    property url brokenAddress
    width: 100; height: 40; color: "black"
    Row {
        spacing: 8
        AIProviderIcon { objectName: "none"; name: "Local"; symbol: "cpu" }
        AIProviderIcon { objectName: "first"; name: "Codex"; iconURL: logoAddress; size: 20 }
        AIProviderIcon { objectName: "second"; name: "Codex"; iconURL: logoAddress; size: 20 }
        AIProviderIcon { objectName: "broken"; name: "Broken"; iconURL: brokenAddress }
    }
}
)", QUrl(u"file:///icons.qml"_s));
        std::unique_ptr<QObject> root(component.createWithInitialProperties(
            {{u"logoAddress"_s, m_server.url(u"/logo.png?view"_s)}, {u"brokenAddress"_s, m_server.url(u"/broken.png"_s)}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        QQuickWindow window;
        // This sets only the visual parent. root still owns the item, and window, declared later,
        // is destroyed first.
        qobject_cast<QQuickItem *>(root.get())->setParentItem(window.contentItem());
        window.resize(100, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Finds an icon by the objectName given in the QML above.
        const auto icon = [&](const char *name) { return root->findChild<QQuickItem *>(QString::fromLatin1(name)); };
        const auto symbolShown = [&](const char *name) {
            auto *symbol = icon(name)->findChild<QQuickItem *>(u"providerSymbol"_s);
            return symbol && symbol->isVisible();
        };
        // No address: the symbol at once, and no request.
        QVERIFY(symbolShown("none"));
        QCOMPARE(icon("first")->width(), 20.0);
        QTRY_VERIFY(icon("first")->property("showsLogo").toBool());
        QTRY_VERIFY(icon("second")->property("showsLogo").toBool());
        QVERIFY(!symbolShown("first"));
        // A failed load keeps the symbol.
        QTRY_COMPARE(m_server.requests().size(), 2);
        // The server logs a request before the icon has dealt with the answer, so the failure gets
        // time to arrive.
        QTest::qWait(100);
        QVERIFY(symbolShown("broken"));
        QVERIFY(!icon("broken")->property("showsLogo").toBool());
        const QImage shot = window.grabWindow();
        // Saved in the working folder for a person to look at; no check reads it.
        shot.save(QDir::current().absoluteFilePath(u"ai-provider-icons.png"_s));
        // Two icons of one provider made one request, the broken one another.
        QCOMPARE(m_server.requests().size(), 2);
    }

private:
    // Declared before the server that listens with it, so it is destroyed after the server.
    TestCertificateAuthority m_authority;
    LoopbackHttpServer m_server;
};

} // namespace AIProviderIconTest

QTEST_MAIN(AIProviderIconTest::AIProviderIconTest)
#include "tst_AIProviderIcon.moc"
