/*
 * Turns encoded pictures into bitmaps whose longer side stays within a pixel limit and checks the
 * outcome. The size and bad-data rows go through both the direct `decode` and the awaitable
 * `downsample`, so the two have to agree. Orientation is checked through `decode` alone, and a
 * small coroutine checks the thread on which `downsample` resumes. All pictures are made in
 * memory.
 */
#include "CorvaneServices/Media/ImageDownsampling.h"

#include "ArtworkImages.h"

#include <QtCore/QThread>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ImageDownsamplingTest {

namespace {

// The tolerance allows for the colour shift of JPEG compression.
bool isReddish(QColor colour)
{
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

bool isBluish(QColor colour)
{
    return colour.blue() > 200 && colour.red() < 60 && colour.green() < 60;
}

} // namespace

/// Decoding image data into a small bitmap: sizes, orientation, bad data, and that the
/// decode leaves the calling thread.
class tst_ImageDownsampling : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void orientationApplied();
    void badDataGivesNullImage_data();
    void badDataGivesNullImage();
    void resumesOnTheCallingThread();
};

void tst_ImageDownsampling::sizes_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("maxPixel");
    QTest::addColumn<QSize>("size");
    QTest::newRow("50x50 is not enlarged") << ArtworkImages::png(50, 50) << 160 << QSize(50, 50);
    // The longer side sets the scale: 160 / 1000 = 0.16, and 500 × 0.16 = 80.
    QTest::newRow("1000x500 to 160 wide") << ArtworkImages::png(1000, 500) << 160 << QSize(160, 80);
    QTest::newRow("500x1000 to 160 high") << ArtworkImages::png(500, 1000) << 160 << QSize(80, 160);
    QTest::newRow("exactly the limit") << ArtworkImages::png(160, 120) << 160 << QSize(160, 120);
    QTest::newRow("link preview size") << ArtworkImages::png(1200, 630) << 480 << QSize(480, 252);
    QTest::newRow("JPEG") << ArtworkImages::encoded(ArtworkImages::stripes(640, 640, {Qt::red}), "JPEG") << 160
                          << QSize(160, 160);
    // In proportion the height would be 1 × 160 / 2000 = 0.08 and round to 0, an empty image, so
    // it is held at 1.
    QTest::newRow("a thin line keeps a pixel") << ArtworkImages::png(2000, 1) << 160 << QSize(160, 1);
}

void tst_ImageDownsampling::sizes()
{
    QFETCH(QByteArray, data);
    QFETCH(int, maxPixel);
    QFETCH(QSize, size);
    QCOMPARE(ImageDownsampling::decode(data, maxPixel).size(), size);
    QCOMPARE(QCoro::waitFor(ImageDownsampling::downsample(data, maxPixel)).size(), size);
}

void tst_ImageDownsampling::orientationApplied()
{
    // Stored 400 wide, red left and blue right; shown turned a quarter clockwise: red on top.
    const QByteArray jpeg = ArtworkImages::withQuarterTurnOrientation(
        ArtworkImages::encoded(ArtworkImages::stripes(400, 200, {Qt::red, Qt::blue}), "JPEG"));
    // The limit applies to the turned picture: stored 400 by 200 is shown as 200 by 400, and 160 /
    // 400 = 0.4 gives 80 by 160. The colours meet near row 80, far from the sampled rows 20 and
    // 140.
    const QImage image = ImageDownsampling::decode(jpeg, 160);
    QCOMPARE(image.size(), QSize(80, 160));
    QVERIFY(isReddish(image.pixelColor(40, 20)));
    QVERIFY(isBluish(image.pixelColor(40, 140)));
}

void tst_ImageDownsampling::badDataGivesNullImage_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("maxPixel");
    QTest::newRow("empty") << QByteArray() << 160;
    QTest::newRow("text") << QByteArray("<html>not an image</html>") << 160;
    // The PNG header ends at byte 33, so the size can still be read at 40 bytes while the pixel
    // data is missing. A partly filled image would not be accepted.
    QTest::newRow("cut-off PNG") << ArtworkImages::png(300, 300).first(40) << 160;
    // The data is valid here; a limit of 0 alone must give a null image, not one held at a single
    // pixel.
    QTest::newRow("no size allowed") << ArtworkImages::png(10, 10) << 0;
}

void tst_ImageDownsampling::badDataGivesNullImage()
{
    QFETCH(QByteArray, data);
    QFETCH(int, maxPixel);
    QVERIFY(ImageDownsampling::decode(data, maxPixel).isNull());
    QVERIFY(QCoro::waitFor(ImageDownsampling::downsample(data, maxPixel)).isNull());
}

void tst_ImageDownsampling::resumesOnTheCallingThread()
{
    QThread *const caller = QThread::currentThread();
    // The closure has a name because a coroutine lambda reads its captures from the closure
    // object, also after a suspension. A temporary could be gone by then; this one lives until
    // `waitFor` returns.
    auto decodeAndLook = [caller]() -> QCoro::Task<bool> {
        const QImage image = co_await ImageDownsampling::downsample(ArtworkImages::png(800, 800), 160);
        // Resumed on the caller's thread with the result.
        co_return !image.isNull() && QThread::currentThread() == caller;
    };
    QVERIFY(QCoro::waitFor(decodeAndLook()));
}

} // namespace ImageDownsamplingTest

// `QImage` needs no window system, so a core application is enough.
QTEST_GUILESS_MAIN(ImageDownsamplingTest::tst_ImageDownsampling)
#include "tst_ImageDownsampling.moc"
