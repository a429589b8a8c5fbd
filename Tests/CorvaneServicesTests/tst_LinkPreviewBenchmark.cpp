/*
 * Measures what a link preview costs in processor time. Test data is built in memory: a page of
 * just over 1 MiB and a large JPEG, served by a loopback HTTP server on its own thread. One
 * benchmark times the head scan alone, the other a whole fetch as seen from the calling thread.
 */
#include "CorvaneServices/Information/Previews/LinkPreviewService.h"

#include "BlockingCall.h"
#include "LoopbackHttpServer.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <ctime>
#include <memory>

using namespace Qt::StringLiterals;

namespace LinkPreviewBenchmarkTest {

namespace {

/// CPU time the calling thread has used, in milliseconds.
double threadMilliseconds()
{
    // This clock stands still while the thread sleeps and leaves out other threads, so neither
    // waiting for the network nor the server's work is counted.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

QByteArray largePage()
{
    // The tags that matter come first, so they survive when the page is cut to maxPageBytes; the
    // filler after them keeps the scan busy.
    QByteArray page = "<html><head><meta property=\"og:title\" content=\"A long page &amp; its picture\">"
                      "<meta property=\"og:image\" content=\"/picture.jpg\"><title>Long</title>";
    for (int index = 0; page.size() < 1024 * 1024; ++index)
        page += "<meta name=\"filler" + QByteArray::number(index) + "\" content=\"some text of the head\">";
    return page + "</head><body></body></html>";
}

QByteArray largePicture()
{
    QImage image(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

} // namespace

/// What a link preview costs: the head scan over the most of a page it reads, and the work a
/// whole preview leaves on the GUI thread (the server answers from a thread of its own).
class tst_LinkPreviewBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void headScanOfTheReadPart();
    void wholePreview();
};

void tst_LinkPreviewBenchmark::headScanOfTheReadPart()
{
    const QByteArray read = largePage().left(LinkPreviewService::maxPageBytes);
    LinkPreviewService::Head head;
    QBENCHMARK {
        head = LinkPreviewService::parseHead(QString::fromUtf8(read));
    }
    // Shows that the scan found the title and decoded its &amp;, so the timing is not that of an
    // early exit.
    QCOMPARE(head.title.value_or(QString()), u"A long page & its picture"_s);
}

void tst_LinkPreviewBenchmark::wholePreview()
{
    QThread serverThread;
    serverThread.start();
    QObject inThread;
    inThread.moveToThread(&serverThread);
    std::unique_ptr<LoopbackHttpServer> server;
    QUrl page;
    const QByteArray html = largePage();
    const QByteArray picture = largePicture();
    // The server is created on its own thread because Qt sockets belong to the thread that makes
    // them. If listening fails, page stays invalid and the check below stops the test.
    TestKit::callBlocking(&inThread, [&] {
        server = std::make_unique<LoopbackHttpServer>();
        if (!server->listen())
            return;
        server->route("GET", u"/page"_s, LoopbackResponse{.body = html});
        server->route("GET", u"/picture.jpg"_s, LoopbackResponse{.body = picture});
        page = server->url(u"/page");
    });
    QVERIFY(page.isValid());

    QTemporaryDir folder;
    LinkPreviewService previews(folder.path());
    constexpr int rounds = 20;
    const double before = threadMilliseconds();
    for (int round = 0; round < rounds; ++round) {
        // waitFor runs an event loop on this thread until the fetch is done, so the parts of the
        // fetch that resume here are counted.
        const std::optional<LinkPreview> preview = QCoro::waitFor(previews.fetch(page));
        QVERIFY(preview && preview->imageFile);
    }
    const double perPreview = (threadMilliseconds() - before) / rounds;
    qInfo("GUI-thread CPU time per preview (1 MiB page, 1600x1200 JPEG): %.3f ms", perPreview);
    QBENCHMARK {
        QVERIFY(QCoro::waitFor(previews.fetch(page)));
    }

    // Destroy the server on its own thread while that thread's event loop still runs. After quit,
    // nothing would be left to run the call.
    TestKit::callBlocking(&inThread, [&] { server.reset(); });
    serverThread.quit();
    serverThread.wait();
}

} // namespace LinkPreviewBenchmarkTest

QTEST_GUILESS_MAIN(LinkPreviewBenchmarkTest::tst_LinkPreviewBenchmark)
#include "tst_LinkPreviewBenchmark.moc"
