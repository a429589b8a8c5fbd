/*
 * Writes GIF files byte by byte and checks how GIFAnimation loads them, how GifFrameDelays reads
 * the declared timing, and which frame is due at a given instant. The two sides treat timing
 * differently: the delay reader returns the hundredths as they stand in the file, while the loader
 * turns them into seconds and raises those that are too short. Fixtures go into one temporary
 * folder that lasts as long as the test object. The clock tests use animations put together in
 * memory, except the last one, which takes a file all the way from bytes to colours.
 */
#include "CorvaneServices/Media/GIFAnimation.h"
#include "CorvaneServices/Media/GifFrameDelays.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <cmath>
#include <thread>

using namespace Qt::StringLiterals;

namespace GIFAnimationTest {

using Delays = std::optional<QList<int>>;

namespace {

// Qt reads GIF but cannot write it, so the fixtures are written here: a GIF89a stream with a
// four-colour palette and uncompressed LZW data (a clear code before every pixel keeps every
// code three bits wide).

/// Palette indices: 0 black, 1 red, 2 green, 3 blue.
constexpr QRgb palette[] = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};

// One image of a fixture, filled with a single palette colour. The defaults give a red frame over
// the whole canvas without a timing block.
struct GifFrame {
    int colour = 1;
    /// In hundredths of a second; -1 writes no timing block at all.
    int delay = -1;
    /// The frame's own rectangle; empty means the whole canvas.
    QRect rect;
};

// GIF stores 16-bit numbers low byte first: 300 goes out as 2c 01. Higher bits are cut off, so
// 65535 is the largest value that survives.
void putShort(QByteArray &out, int value)
{
    out.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}

// Codes are packed from the lowest bit up. One pixel of colour 1 gives the codes 4, 1, 5, that is
// 4 + (1 << 3) + (5 << 6) = 332, or the bytes 4c 01; with the code size, block length and
// terminator the result is 02 02 4c 01 00.
QByteArray lzwData(int pixelCount, int colour)
{
    // With a minimum code size of 2 the colours take codes 0 to 3, so clear is 4 and end is 5.
    // Without the repeated clear the decoder's table would grow and it would expect wider codes
    // than the fixed three bits written here.
    constexpr int clear = 4, end = 5;
    QByteArray packed;
    quint32 bits = 0;
    int bitCount = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << bitCount;
        bitCount += 3;
        while (bitCount >= 8) {
            packed.append(char(bits & 0xff));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    for (int i = 0; i < pixelCount; ++i) {
        put(clear);
        put(colour);
    }
    put(end);
    // The codes rarely end on a byte boundary; without this the end code or part of it could be
    // lost.
    if (bitCount > 0)
        packed.append(char(bits & 0xff));

    QByteArray out;
    out.append(char(2)); // minimum code size
    // A block's length is one byte, so longer data is split into pieces of at most 255 bytes, and
    // a block of length zero ends the chain.
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        out.append(char(block.size())).append(block);
    }
    out.append(char(0));
    return out;
}

// Writes header, palette, loop block, then the frames and the trailer. Some tests cut and splice
// the result by byte offsets, so a change to the size of any part here has to be carried over to
// those numbers.
QByteArray gif(QSize canvas, const QList<GifFrame> &frames)
{
    QByteArray out("GIF89a");
    putShort(out, canvas.width());
    putShort(out, canvas.height());
    // In 0x91 the top bit announces a global palette and the low three bits, 1, give its size as 2
    // to the power of 1 + 1, four colours. This has to match the length of `palette`.
    out.append(char(0x91)).append(char(0)).append(char(0)); // global palette of four colours
    for (const QRgb colour : palette)
        out.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
    // The length is given because the text contains zero bytes, at which a plain append would
    // stop.
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop for ever
    for (const GifFrame &frame : frames) {
        // Zero is a delay of its own and still writes a block; a negative value alone leaves the
        // block out.
        if (frame.delay >= 0) {
            out.append("\x21\xf9\x04\x04", 4); // graphic control: keep the frame, no transparency
            putShort(out, frame.delay);
            out.append(char(0)).append(char(0));
        }
        const QRect rect = frame.rect.isEmpty() ? QRect(QPoint(0, 0), canvas) : frame.rect;
        out.append(char(0x2c));
        putShort(out, rect.x());
        putShort(out, rect.y());
        putShort(out, rect.width());
        putShort(out, rect.height());
        out.append(char(0));
        out.append(lzwData(rect.width() * rect.height(), frame.colour));
    }
    out.append(char(0x3b));
    return out;
}

QList<GifFrame> framesWithDelays(const QList<int> &delays)
{
    QList<GifFrame> frames;
    // The colours go round red, green, blue, so neighbouring frames differ and black, index 0, is
    // never used.
    for (qsizetype i = 0; i < delays.size(); ++i)
        frames.append({int(1 + i % 3), delays[i], {}});
    return frames;
}

/// An animation of flat 1x1 frames of the palette's colours, with these durations.
GIFAnimation madeOf(const QList<double> &delays, double total)
{
    GIFAnimation animation;
    for (qsizetype i = 0; i < delays.size(); ++i) {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(palette[1 + i % 3]);
        animation.frames.append(image);
    }
    // The total is taken as given and not summed up, so a test can ask for a length that disagrees
    // with the delays.
    animation.delays = delays;
    animation.total = total;
    return animation;
}

QDateTime atSeconds(double seconds)
{
    // Rounded, not truncated, so that a product falling just below a whole millisecond does not
    // land before a frame boundary.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000)), Qt::UTC);
}

} // namespace

class tst_GIFAnimation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void load_data();
    void load();
    void undecodableFilesAreEmpty_data();
    void undecodableFilesAreEmpty();
    void declaredDelays_data();
    void declaredDelays();
    void hostileFilesAreCapped();
    void loadsOffTheGuiThread();
    void frameOverTime_data();
    void frameOverTime();
    void loadedFramesFollowTheClock();

private:
    // Returns the full path of the new file. A name used twice overwrites the earlier fixture.
    QString write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_folder;
};

void tst_GIFAnimation::initTestCase()
{
    QVERIFY(m_folder.isValid());
}

QString tst_GIFAnimation::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_folder.filePath(name);
    QFile file(path);
    // QVERIFY returns without a value and cannot be used in a function that returns a QString, so
    // a failed write ends the program. The file closes when it leaves scope, so the bytes are out
    // before the caller loads the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a fixture");
    return path;
}

void tst_GIFAnimation::load_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("maxPixel");
    QTest::addColumn<QList<double>>("delays");
    QTest::addColumn<QSize>("frameSize");

    const QSize small(16, 8);
    QTest::newRow("three frames of 0.5 s")
        << gif(small, framesWithDelays({50, 50, 50})) << 128 << QList<double>{0.5, 0.5, 0.5} << small;
    QTest::newRow("delay 0 plays 0.1 s")
        << gif(small, framesWithDelays({0, 0})) << 128 << QList<double>{0.1, 0.1} << small;
    // Delays of one hundredth are raised to two, but zero is not raised to the same floor: it
    // means "unspecified" and plays for 0.1 s, like a frame without a timing block.
    QTest::newRow("delay 0.01 s plays 0.02 s")
        << gif(small, framesWithDelays({1, 1, 1})) << 128 << QList<double>{0.02, 0.02, 0.02} << small;
    QTest::newRow("delay 0.02 s stays")
        << gif(small, framesWithDelays({2, 3})) << 128 << QList<double>{0.02, 0.03} << small;
    QTest::newRow("mixed delays")
        << gif(small, framesWithDelays({5, 10, 200})) << 128 << QList<double>{0.05, 0.1, 2.0} << small;
    QTest::newRow("frames without timing play 0.1 s")
        << gif(small, {{1, -1, {}}, {2, -1, {}}}) << 128 << QList<double>{0.1, 0.1} << small;
    // The first delay must not carry over: the second frame has no block and the third declares 0,
    // so both play for 0.1 s.
    QTest::newRow("timing applies to the next frame only")
        << gif(small, {{1, 5, {}}, {2, -1, {}}, {3, 0, {}}}) << 128 << QList<double>{0.05, 0.1, 0.1} << small;
    QTest::newRow("still GIF is one frame")
        << gif(small, {{2, -1, {}}}) << 128 << QList<double>{0.1} << small;
    // The longer side goes from 300 to 128 and the other follows: 150 * 128 / 300 = 64.
    QTest::newRow("larger frames scaled to 128 on the longer side")
        << gif(QSize(300, 150), framesWithDelays({10, 10})) << 128 << QList<double>{0.1, 0.1} << QSize(128, 64);
    // Here the height is the longer side, and 20 * 32 / 100 = 6.4 becomes a width of 6.
    QTest::newRow("tall frames, smaller limit")
        << gif(QSize(20, 100), framesWithDelays({4})) << 32 << QList<double>{0.04} << QSize(6, 32);
    QTest::newRow("frames at the limit stay")
        << gif(QSize(128, 128), framesWithDelays({7})) << 128 << QList<double>{0.07} << QSize(128, 128);

    QImage still(64, 32, QImage::Format_RGB32);
    still.fill(Qt::red);
    QByteArray png;
    {
        // The buffer writes straight into `png`; the inner scope ends it before the bytes are
        // copied into the rows.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(still.save(&buffer, "PNG"));
    }
    QTest::newRow("still PNG is one frame of 0.1 s") << png << 128 << QList<double>{0.1} << QSize(64, 32);
    QTest::newRow("still PNG scaled down") << png << 16 << QList<double>{0.1} << QSize(16, 8);
}

void tst_GIFAnimation::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, maxPixel);
    QFETCH(QList<double>, delays);
    QFETCH(QSize, frameSize);

    // Each row gets a file of its own, named after the row. The neutral .img suffix is no help to
    // the loader, which has to recognise the format from the content.
    const QString path = write(u"%1.img"_s.arg(QString::fromUtf8(QTest::currentDataTag())).replace(u' ', u'-'), bytes);
    const GIFAnimation animation = GIFAnimation::load(QUrl::fromLocalFile(path), maxPixel);

    QCOMPARE(animation.frames.size(), delays.size());
    QCOMPARE(animation.delays.size(), delays.size());
    double sum = 0;
    for (qsizetype i = 0; i < delays.size(); ++i) {
        // Compared loosely because the hundredths become binary fractions. qFuzzyCompare is of no
        // use around zero, which is fine as no expected delay is zero.
        QVERIFY2(qFuzzyCompare(animation.delays[i], delays[i]), qPrintable(QString::number(animation.delays[i])));
        QCOMPARE(animation.frames[i].size(), frameSize);
        QCOMPARE(animation.frames[i].devicePixelRatio(), 1.0);
        sum += delays[i];
    }
    QVERIFY(qFuzzyCompare(animation.total, sum));
}

void tst_GIFAnimation::undecodableFilesAreEmpty_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("missing file") << u"missing"_s;
    QTest::newRow("text file") << u"text"_s;
    QTest::newRow("empty file") << u"empty"_s;
    QTest::newRow("GIF header only") << u"header"_s;
    QTest::newRow("folder") << u"folder"_s;
    QTest::newRow("address that is not a file") << u"web"_s;
}

void tst_GIFAnimation::undecodableFilesAreEmpty()
{
    QFETCH(QString, kind);

    QUrl url;
    // Each kind makes its own address; anything not named, here "web", falls through to an address
    // that is no local file.
    if (kind == u"missing")
        url = QUrl::fromLocalFile(m_folder.filePath(u"nothing-here.gif"_s));
    else if (kind == u"text")
        url = QUrl::fromLocalFile(write(u"notes.gif"_s, "These are not the frames you are looking for.\n"));
    else if (kind == u"empty")
        url = QUrl::fromLocalFile(write(u"empty.gif"_s, {}));
    else if (kind == u"header")
        url = QUrl::fromLocalFile(write(u"header.gif"_s, "GIF89a"));
    else if (kind == u"folder")
        url = QUrl::fromLocalFile(m_folder.path());
    else
        url = QUrl(u"https://example.com/animation.gif"_s);

    const GIFAnimation animation = GIFAnimation::load(url);
    QCOMPARE(animation, GIFAnimation::empty());
    QCOMPARE(animation.total, 0.0);
    // Without frames there is no image for any instant, so the answer is empty and callers must
    // check it before use.
    QCOMPARE(animation.frame(atSeconds(1.0)), std::nullopt);
}

void tst_GIFAnimation::declaredDelays_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("maxImages");
    QTest::addColumn<Delays>("delays");

    const QByteArray three = gif(QSize(4, 4), framesWithDelays({1, 0, 65535}));
    // None of the loader's minimums apply here: 1 and 0 come back unchanged, as does 65535, the
    // largest delay the format can hold.
    QTest::newRow("as written, hundredths") << three << qsizetype(10) << Delays(QList<int>{1, 0, 65535});
    QTest::newRow("at most maxImages") << three << qsizetype(2) << Delays(QList<int>{1, 0});
    // An image without a timing block still gets an entry, 0, so the list stays in step with the
    // images.
    QTest::newRow("image without timing block")
        << gif(QSize(4, 4), {{1, 7, {}}, {1, -1, {}}}) << qsizetype(10) << Delays(QList<int>{7, 0});

    // A local colour table and a comment between the frames are skipped over.
    QByteArray withTable = gif(QSize(2, 2), framesWithDelays({3}));
    // With the trailer gone, more blocks can follow the first frame.
    withTable.chop(1); // trailer
    withTable.append("\x21\xfe\x05hello\x00", 9);
    withTable.append("\x21\xf9\x04\x04\x09\x00\x00\x00", 8);
    // The last byte, 0x80, announces a local table of two colours, which is the six bytes that
    // follow. Their value 0x7f starts no GIF block, so a reader that misjudged the table's length
    // would stop there and lose the delay of 9.
    withTable.append("\x2c\x00\x00\x00\x00\x02\x00\x02\x00\x80", 10);
    withTable.append(QByteArray(6, '\x7f'));
    withTable.append(QByteArray::fromHex("0202048400") + '\x3b'); // two bits of pixels and an end
    QTest::newRow("local colour table and comment")
        << withTable << qsizetype(10) << Delays(QList<int>{3, 9});

    // Plain text takes the place of an image: its timing block is not the next image's.
    QByteArray text = gif(QSize(2, 2), {});
    text.chop(1);
    // Declares a delay of 0x2a, that is 42 hundredths. It belongs to the plain text and must not
    // turn up in the result.
    text.append("\x21\xf9\x04\x04\x2a\x00\x00\x00", 8);
    text.append("\x21\x01\x0c", 3).append(QByteArray(12, '\0')).append("\x02hi\x00", 4);
    // Skipped are 13 bytes of header and screen size, 12 of palette and 19 of loop block. The
    // frame brings its own timing block and the trailer.
    text += gif(QSize(2, 2), framesWithDelays({4})).mid(13 + 12 + 19); // the frame alone
    QTest::newRow("plain text takes its timing")
        << text << qsizetype(10) << Delays(QList<int>{4});

    // Each frame of `three` is 34 bytes: timing 8, descriptor 10, pixels 16.
    QTest::newRow("cut short inside the second image")
        << three.chopped(1 + 34 + 5) << qsizetype(10) << Delays(QList<int>{1, 0});
    // The length of an unknown block cannot be known, so reading stops there; the 0x2c behind it,
    // the mark of an image, must not count as a second one.
    QTest::newRow("unknown block ends the list")
        << gif(QSize(4, 4), framesWithDelays({6})).chopped(1) + "\x99\x2c" << qsizetype(10)
        << Delays(QList<int>{6});
    // A GIF without images gives an empty list, while something that is no GIF gives no list at
    // all, as the next two rows show.
    QTest::newRow("GIF87a") << QByteArray("GIF87a\x01\x00\x01\x00\x00\x00\x00;", 14) << qsizetype(10)
                            << Delays(QList<int>());
    QTest::newRow("not a GIF") << QByteArray("\x89PNG\r\n\x1a\n0000000000") << qsizetype(10)
                               << Delays();
    QTest::newRow("shorter than a header") << QByteArray("GIF89a") << qsizetype(10) << Delays();
}

void tst_GIFAnimation::declaredDelays()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, maxImages);
    QFETCH(Delays, delays);

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(GifFrameDelays::read(buffer, maxImages), delays);
}

void tst_GIFAnimation::hostileFilesAreCapped()
{
    // Many tiny frames: the frame count stops at the cap, the frames before it kept.
    QList<GifFrame> many(GIFAnimation::maxFrames + 500, GifFrame{1, 3, {}});
    const GIFAnimation counted = GIFAnimation::load(QUrl::fromLocalFile(write(u"many.gif"_s, gif(QSize(1, 1), many))));
    QCOMPARE(counted.frames.size(), qsizetype(GIFAnimation::maxFrames));
    QCOMPARE(counted.delays.size(), qsizetype(GIFAnimation::maxFrames));
    // Each kept frame lasts 3 hundredths of a second, so the total covers the kept frames and not
    // the 500 left out.
    QVERIFY(qFuzzyCompare(counted.total, GIFAnimation::maxFrames * 0.03));

    // A large canvas with one-pixel frames, kept large: the pixels kept stop at their cap.
    const QSize canvas(2048, 2048);
    // Only one pixel per frame is stored, but each decoded frame is a full canvas of 2048 * 2048 =
    // 4,194,304 pixels. A small file can thus ask for a great deal of memory.
    QList<GifFrame> pinpricks(6, GifFrame{2, 5, QRect(0, 0, 1, 1)});
    const QString large = write(u"large.gif"_s, gif(canvas, pinpricks));
    const GIFAnimation kept = GIFAnimation::load(QUrl::fromLocalFile(large), 4096);
    // The division gives the number of whole canvases that fit under the cap. It has to stay below
    // the six frames written for this to show that loading stopped early.
    QCOMPARE(kept.frames.size(), qsizetype(GIFAnimation::maxTotalPixels / (2048 * 2048)));
    // The same file at the usual small size keeps every frame.
    QCOMPARE(GIFAnimation::load(QUrl::fromLocalFile(large)).frames.size(), 6);

    // A canvas far beyond what a frame could need is refused before anything is decoded.
    const QString huge = write(u"huge.gif"_s, gif(QSize(20000, 20000), {{1, 5, QRect(0, 0, 1, 1)}}));
    QCOMPARE(GIFAnimation::load(QUrl::fromLocalFile(huge)), GIFAnimation::empty());
}

void tst_GIFAnimation::loadsOffTheGuiThread()
{
    const QUrl url = QUrl::fromLocalFile(write(u"threaded.gif"_s, gif(QSize(40, 20), framesWithDelays({5, 6, 7}))));
    GIFAnimation elsewhere;
    // join() comes before the result is read, so the worker and the test never touch `elsewhere`
    // at the same time and no lock is needed.
    std::thread worker([&] { elsewhere = GIFAnimation::load(url); });
    worker.join();
    QCOMPARE(elsewhere.frames.size(), 3);
    QCOMPARE(elsewhere, GIFAnimation::load(url));
}

void tst_GIFAnimation::frameOverTime_data()
{
    QTest::addColumn<GIFAnimation>("animation");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("frame");

    const GIFAnimation even = madeOf({0.5, 0.5, 0.5}, 1.5);
    QTest::newRow("0.2 s: first") << even << 0.2 << 0;
    // A frame covers its start but not its end, so at exactly 0.5 s the second one is due.
    QTest::newRow("0.5 s, a boundary: second") << even << 0.5 << 1;
    QTest::newRow("1.2 s: third") << even << 1.2 << 2;
    QTest::newRow("1.6 s: first again") << even << 1.6 << 0;
    QTest::newRow("1.5 s, the loop's end: first") << even << 1.5 << 0;
    // The remainder of 1,700,000,000.7 after whole loops of 1.5 s is 1.2, within the third frame.
    // A value this large also shows that the fraction survives.
    QTest::newRow("an instant of today") << even << 1'700'000'000.7 << 2;
    // Instants before the epoch are not wrapped backwards: that would give -0.7 + 1.5 = 0.8 and
    // the second frame.
    QTest::newRow("before 1970: first") << even << -0.7 << 0;

    const GIFAnimation uneven = madeOf({0.1, 0.2, 0.3}, 0.6);
    // The frames end at 0.1, 0.3 and 0.6 s, so 0.35 lies in the third and 0.29 still in the
    // second.
    QTest::newRow("uneven delays, 0.35 s: third") << uneven << 0.35 << 2;
    QTest::newRow("uneven delays, 0.29 s: second") << uneven << 0.29 << 1;

    // With a length of zero there is nothing to take a remainder by, so the first frame is shown.
    QTest::newRow("no length: first") << madeOf({0.5, 0.5}, 0) << 0.7 << 0;
    // The delays cover just 1.0 s of the 2.0 s loop; at 1.7 s the last frame is held until the
    // loop ends.
    QTest::newRow("length beyond the delays: last") << madeOf({0.5, 0.5}, 2.0) << 1.7 << 1;
}

void tst_GIFAnimation::frameOverTime()
{
    QFETCH(GIFAnimation, animation);
    QFETCH(double, seconds);
    QFETCH(int, frame);

    QCOMPARE(animation.frameIndex(atSeconds(seconds)), std::optional<qsizetype>(frame));
    const std::optional<QImage> image = animation.frame(atSeconds(seconds));
    QVERIFY(image);
    QCOMPARE(*image, animation.frames[frame]);

    QCOMPARE(GIFAnimation::empty().frameIndex(atSeconds(seconds)), std::nullopt);
}

void tst_GIFAnimation::loadedFramesFollowTheClock()
{
    // Red, green, blue for 0.5 s each, decoded from a file.
    const QUrl url = QUrl::fromLocalFile(write(u"clock.gif"_s, gif(QSize(8, 8), framesWithDelays({50, 50, 50}))));
    const GIFAnimation animation = GIFAnimation::load(url);
    QCOMPARE(animation.frames.size(), 3);
    // The optional is dereferenced unchecked, which relies on the frame count having been verified
    // just above.
    const auto colourAt = [&](double seconds) { return animation.frame(atSeconds(seconds))->pixelColor(4, 4); };
    QCOMPARE(colourAt(0.2), QColor(Qt::red));
    QCOMPARE(colourAt(0.5), QColor(Qt::green));
    QCOMPARE(colourAt(1.2), QColor(Qt::blue));
    QCOMPARE(colourAt(1.6), QColor(Qt::red));
}

} // namespace GIFAnimationTest

// Unlike QTEST_GUILESS_MAIN, this one creates an application with GUI support, which is what gives
// the threading test a GUI thread to stay off.
QTEST_MAIN(GIFAnimationTest::tst_GIFAnimation)

#include "tst_GIFAnimation.moc"
