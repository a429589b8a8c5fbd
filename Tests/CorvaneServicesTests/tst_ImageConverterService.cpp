/*
 * Exercises decoding, conversion, clipboard reading and file panels of the image converter with
 * real image bytes. Helpers build small pictures of known size and colour in memory, so a result
 * is judged by its dimensions and a few pixels instead of byte by byte. Tests that touch the disk
 * share one temporary folder, so a test that needs a path to be absent must pick a name no other
 * test writes. The panel runner is state of the service itself and is emptied after each test.
 * Cases that depend on an optional encoder or decoder ask for it first and skip when it is
 * missing.
 */
#include "CorvaneServices/Tools/HeifCodec.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include "TestEnvironment.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ImageConverterServiceTest {

namespace {

// Encodes in memory, without a file. When Qt has no writer for `format` the array stays empty, and
// the caller's own checks then fail.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

/// 40 by 20 pixels: red on the left half, blue on the right.
QImage redLeftBlueRight()
{
    QImage image(40, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 20, 20, Qt::red);
    painter.fillRect(20, 0, 20, 20, Qt::blue);
    return image;
}

/// A JPEG whose EXIF orientation tag asks viewers to turn it; `orientation` 6 means a quarter
/// turn clockwise.
QByteArray jpegWithOrientation(const QImage &image, quint16 orientation)
{
    // A JPEG starts with the two-byte marker FF D8. The EXIF segment built below goes directly
    // behind it, where readers look for it.
    QByteArray jpeg = encoded(image, "jpeg");
    // APP1 "Exif": a big-endian TIFF header and one IFD with the orientation entry.
    QByteArray exif = "Exif\0\0"_ba;
    // The offset 8 counts from "MM" and points just past this 8-byte header, to the directory.
    // Byte strings with zeros get an explicit length, because the constructor would otherwise stop
    // at the first zero.
    exif += "MM\0\x2A"_ba + QByteArray("\0\0\0\x08", 4);
    exif += QByteArray("\0\x01", 2);                                          // one entry
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);                        // orientation, SHORT, 1
    // The value field has four bytes and a SHORT fills the first two, so orientation 6 is written
    // as 00 06 00 00.
    exif += char(orientation >> 8) + QByteArray(1, char(orientation & 0xFF)) + QByteArray(2, '\0');
    exif += QByteArray(4, '\0');                                               // no next IFD
    // The segment length includes its own two bytes but not the FF E1 marker: 32 bytes of payload
    // give 34, written as 00 22.
    const int length = int(exif.size()) + 2;
    const QByteArray segment = "\xFF\xE1"_ba + char(length >> 8) + QByteArray(1, char(length & 0xFF)) + exif;
    jpeg.insert(2, segment);
    return jpeg;
}

// Wraps a ready value in a task, the type a panel runner has to return. The parameter is taken by
// value, so the coroutine keeps its own copy.
QCoro::Task<std::optional<QUrl>> answered(std::optional<QUrl> answer)
{
    co_return answer;
}

// The margins absorb the colour shift of lossy formats, yet reject a blend of the two halves: pure
// red (255, 0, 0) passes, an even mix (128, 0, 128) does not.
bool isReddish(QRgb pixel)
{
    return qRed(pixel) > 180 && qBlue(pixel) < 90 && qGreen(pixel) < 90;
}

bool isBluish(QRgb pixel)
{
    return qBlue(pixel) > 180 && qRed(pixel) < 90 && qGreen(pixel) < 90;
}

// A failed check in here marks the test as failed but returns only from this helper, so the caller
// carries on. Opening with `WriteOnly` truncates, which lets the rows of a data-driven test reuse
// one path.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in `_data` fills
// the table for the slot of the same name, which then runs once per row.
class tst_ImageConverterService : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test, so the user folders are redirected before the service is first
    // used. If a check fails here, Qt Test runs none of the tests.
    void initTestCase()
    {
        TestEnvironment::isolateUserFolders();
        QVERIFY(m_folder.isValid());
    }

    // Runs after each test and each row, even a failed one. The panel test installs a lambda that
    // refers to its own local variables, so the runner must not outlive that test.
    void cleanup()
    {
        ImageConverterService::setPanelRunner({});
    }

    void formatsAreListedWithTheirNamesAndExtensions()
    {
        QCOMPARE(allImageOutputFormats(), (QList{ImageOutputFormat::png, ImageOutputFormat::jpeg, ImageOutputFormat::heic,
                                                 ImageOutputFormat::tiff, ImageOutputFormat::bmp}));
        // One text row per format keeps name, label, extension and lossiness together, so a
        // mismatch shows which format is wrong. The order of the list is part of the check.
        QStringList rows;
        for (ImageOutputFormat format : allImageOutputFormats())
            rows << u"%1 %2 %3 %4"_s.arg(toRaw(format), displayName(format), fileExtension(format),
                                          isLossy(format) ? u"lossy"_s : u"lossless"_s);
        QCOMPARE(rows, (QStringList{u"png PNG png lossless"_s, u"jpeg JPEG jpg lossy"_s, u"heic HEIC heic lossy"_s,
                                    u"tiff TIFF tiff lossless"_s, u"bmp BMP bmp lossless"_s}));
        // `jpg` is the file extension; the raw name is `jpeg`, and only raw names are accepted
        // here.
        QCOMPARE(fromRaw<ImageOutputFormat>(u"jpg"), std::nullopt);
        QCOMPARE(ImageConverterService::suggestedFileName(ImageOutputFormat::jpeg), u"Converted.jpg"_s);
        const FilePanel panel = ImageConverterService::savePanel(ImageOutputFormat::tiff);
        QCOMPARE(panel.kind, FilePanel::Kind::save);
        QCOMPARE(panel.suggestedName, u"Converted.tiff"_s);
        QCOMPARE(panel.mimeTypes, QStringList{u"image/tiff"_s});
    }

    void compressionQuality_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("expected");
        QTest::newRow("85 percent") << 85.0 << 0.85;
        QTest::newRow("above 100 is capped") << 150.0 << 1.0;
        QTest::newRow("negative is 0") << -20.0 << 0.0;
        // Comparisons with NaN are false, so a plain clamp to 0 and 1 would let it through; it
        // needs its own handling.
        QTest::newRow("not a number is 0") << std::nan("") << 0.0;
    }

    void compressionQuality()
    {
        QFETCH(double, percent);
        QFETCH(double, expected);
        QCOMPARE(ImageConverterService::compressionQuality(percent), expected);
    }

    // The longer side of the thumbnail comes down to 240 and the other follows in proportion: 3000
    // × 240 / 4000 = 180.
    void largePictureKeepsItsSizeWithASmallThumbnail()
    {
        QImage big(4000, 3000, QImage::Format_RGB32);
        big.fill(Qt::darkGreen);
        const std::optional<DecodedImage> decoded = ImageConverterService::decodedImage(encoded(big, "png"));
        QVERIFY(decoded);
        QCOMPARE(decoded->full.size(), QSize(4000, 3000));
        QCOMPARE(decoded->thumbnail.size(), QSize(240, 180));
    }

    // At 40 by 20 the picture is already below the thumbnail size, and it must not be enlarged.
    void smallPictureIsItsOwnThumbnailSize()
    {
        const std::optional<DecodedImage> decoded = ImageConverterService::decodedImage(encoded(redLeftBlueRight(), "png"));
        QVERIFY(decoded);
        QCOMPARE(decoded->thumbnail.size(), QSize(40, 20));
    }

    // The two images of one decode differ on purpose: `full` keeps the pixels as stored, while
    // `thumbnail` follows the orientation tag. Stored 40 by 20 therefore becomes 20 by 40 in the
    // thumbnail.
    void rotatedJpegGivesUprightThumbnailAndStoredFull()
    {
        const std::optional<DecodedImage> decoded =
            ImageConverterService::decodedImage(jpegWithOrientation(redLeftBlueRight(), 6));
        QVERIFY(decoded);
        QCOMPARE(decoded->full.size(), QSize(40, 20));
        QVERIFY(isReddish(decoded->full.pixel(5, 10)));
        QCOMPARE(decoded->thumbnail.size(), QSize(20, 40));
        // A quarter turn clockwise brings the left half to the top.
        QVERIFY(isReddish(decoded->thumbnail.pixel(10, 5)));
        // Row 35 of 40 lies in the lower half, which was the right half before the turn.
        QVERIFY(isBluish(decoded->thumbnail.pixel(10, 35)));
    }

    // Rows come from the format list itself, so a format added there is tested without a change
    // here.
    void conversionsWriteTheStoredOrientation_data()
    {
        QTest::addColumn<ImageOutputFormat>("format");
        for (ImageOutputFormat format : allImageOutputFormats())
            QTest::newRow(qPrintable(displayName(format))) << format;
    }

    // The source carries orientation 6, but the output has to be 40 by 20 with red on the left.
    // Had the turn been applied to the pixels, the result would be 20 by 40 with red on top.
    void conversionsWriteTheStoredOrientation()
    {
        QFETCH(ImageOutputFormat, format);
        const QString source = m_folder.filePath(u"rotated.jpg"_s);
        writeFile(source, jpegWithOrientation(redLeftBlueRight(), 6));
        const std::optional<DecodedImage> decoded = QCoro::waitFor(
            ImageConverterService::imageInBackground(QUrl::fromLocalFile(source)));
        QVERIFY(decoded);

        // The suggested names differ in their extension, so the rows write to separate files.
        const QUrl destination = QUrl::fromLocalFile(m_folder.filePath(ImageConverterService::suggestedFileName(format)));
        // Without a writer the conversion has to report failure. That is checked before the row is
        // skipped, so the unsupported path is tested too.
        if (!ImageConverterService::canWrite(format)) {
            QVERIFY(!ImageConverterService::convert(decoded->full, format, 85, destination));
            QCOMPARE(ImageConverterService::notSupportedMessage(format), u"%1 is not supported on this system."_s.arg(displayName(format)));
            QSKIP("this system has no writer for the format");
        }
        QVERIFY(QCoro::waitFor(ImageConverterService::convertInBackground(decoded->full, format, 85, destination)));

        // Reading back through the service checks the written bytes. The sampled columns 5 and 35
        // are well away from the colour edge at 20, where lossy formats blur.
        const std::optional<DecodedImage> written = ImageConverterService::image(destination);
        QVERIFY(written);
        QCOMPARE(written->full.size(), QSize(40, 20));
        QVERIFY(isReddish(written->full.pixel(5, 10)));
        QVERIFY(isBluish(written->full.pixel(35, 10)));
    }

    // The old content is not an image, so reading back 40 by 20 shows that the new bytes took its
    // place. Quality 0 must not hinder a lossless format.
    void conversionReplacesAnExistingFile()
    {
        const QString path = m_folder.filePath(u"existing.png"_s);
        writeFile(path, "not a picture yet"_ba);
        QVERIFY(ImageConverterService::convert(redLeftBlueRight(), ImageOutputFormat::png, 0, QUrl::fromLocalFile(path)));
        QCOMPARE(ImageConverterService::image(QUrl::fromLocalFile(path))->full.size(), QSize(40, 20));
    }

    void jpegQualityChangesTheFile()
    {
        // Busy detail makes the quality setting visible in the file size; a flat picture would
        // compress to nearly the same size at both settings. The remainders keep each channel
        // within 0 to 255.
        QImage noise(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x + y * 53) % 256));
        const QUrl low = QUrl::fromLocalFile(m_folder.filePath(u"low.jpg"_s));
        const QUrl high = QUrl::fromLocalFile(m_folder.filePath(u"high.jpg"_s));
        QVERIFY(ImageConverterService::convert(noise, ImageOutputFormat::jpeg, 5, low));
        // 150 is above the percent range and still has to give a successful write.
        QVERIFY(ImageConverterService::convert(noise, ImageOutputFormat::jpeg, 150, high));
        QVERIFY(QFile(low.toLocalFile()).size() < QFile(high.toLocalFile()).size());
    }

    void unreadableInputsGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text file") << "just some words\n"_ba;
        QTest::newRow("empty file") << QByteArray();
        // The PNG signature takes 8 bytes and the header chunk 25, so a cut at 30 falls inside the
        // header's checksum, before any pixel data.
        QTest::newRow("PNG cut short") << encoded(redLeftBlueRight(), "png").left(30);
    }

    void unreadableInputsGiveNothing()
    {
        QFETCH(QByteArray, bytes);
        // The neutral extension gives no hint of a format, so the outcome rests on the content.
        const QString path = m_folder.filePath(u"input.bin"_s);
        writeFile(path, bytes);
        QCOMPARE(ImageConverterService::image(QUrl::fromLocalFile(path)), std::nullopt);
    }

    // A URL that is not local has an empty `toLocalFile()`, and it must end like a missing file,
    // with no image.
    void missingOrRemoteFilesGiveNothing()
    {
        QCOMPARE(ImageConverterService::image(QUrl::fromLocalFile(m_folder.filePath(u"absent.png"_s))), std::nullopt);
        QCOMPARE(ImageConverterService::image(QUrl(u"https://example.com/a.png"_s)), std::nullopt);
    }

    void unwritableDestinationGivesFalse()
    {
        const QString aFile = m_folder.filePath(u"plain-file"_s);
        writeFile(aFile, "x"_ba);
        // A folder that cannot exist: its parent is a file.
        QVERIFY(!ImageConverterService::convert(redLeftBlueRight(), ImageOutputFormat::png, 100,
                                                QUrl::fromLocalFile(aFile + u"/out.png"_s)));
        // This destination is in a writable folder, so the null image alone has to cause the
        // failure.
        QVERIFY(!ImageConverterService::convert(QImage(), ImageOutputFormat::png, 100,
                                                QUrl::fromLocalFile(m_folder.filePath(u"null.png"_s))));
    }

    // The two pictures have different shapes, so the size tells which one was chosen. TIFF is
    // added first, so taking the first entry would give 10 by 30 and fail.
    void clipboardPrefersPngOverTiff()
    {
        QImage wide(30, 10, QImage::Format_RGB32);
        wide.fill(Qt::white);
        QImage tall(10, 30, QImage::Format_RGB32);
        tall.fill(Qt::black);
        // `setMimeData` hands the object to the clipboard, which deletes it later; the test must
        // not.
        auto *data = new QMimeData;
        data->setData(u"image/tiff"_s, encoded(tall, "tiff"));
        data->setData(u"image/png"_s, encoded(wide, "png"));
        QGuiApplication::clipboard()->setMimeData(data);
        const std::optional<DecodedImage> fromClipboard = ImageConverterService::imageFromClipboard();
        QVERIFY(fromClipboard);
        QCOMPARE(fromClipboard->full.size(), QSize(30, 10));

        auto *tiffOnly = new QMimeData;
        tiffOnly->setData(u"image/tiff"_s, encoded(tall, "tiff"));
        QGuiApplication::clipboard()->setMimeData(tiffOnly);
        QCOMPARE(ImageConverterService::imageFromClipboard()->full.size(), QSize(10, 30));

        // Text that merely names a picture is not followed to a file.
        QGuiApplication::clipboard()->setText(u"/home/someone/picture.png"_s);
        QCOMPARE(ImageConverterService::imageFromClipboard(), std::nullopt);
    }

    void panelsGoThroughTheInstalledRunner()
    {
        // Relies on `cleanup` having emptied the runner. Without one the call has to finish with
        // no URL instead of waiting.
        QCOMPARE(QCoro::waitFor(ImageConverterService::pickFileURL()), std::nullopt); // no runner

        QList<FilePanel> shown;
        std::optional<QUrl> answer = QUrl::fromLocalFile(u"/tmp/picture.png"_s);
        // Both locals are captured by reference, so each panel is recorded in `shown` and a later
        // change of `answer` alters what the next panel returns.
        ImageConverterService::setPanelRunner([&](const FilePanel &panel) {
            shown.append(panel);
            return answered(answer);
        });
        QCOMPARE(QCoro::waitFor(ImageConverterService::pickFileURL()), answer);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().kind, FilePanel::Kind::open);
        QVERIFY(!shown.first().choosesDirectory);
        QVERIFY(shown.first().mimeTypes.contains(u"image/png"_s));
        QVERIFY(shown.first().mimeTypes.contains(u"image/heic"_s));

        answer = std::nullopt;
        QCOMPARE(QCoro::waitFor(ImageConverterService::pickFileURL()), std::nullopt);
        // An empty URL counts as no choice and becomes `nullopt`, the same as a dismissed panel.
        // This goes through `presentModal` with a save panel, so both kinds of panel are covered.
        answer = QUrl();
        QCOMPARE(QCoro::waitFor(ImageConverterService::presentModal(ImageConverterService::savePanel(ImageOutputFormat::png))),
                 std::nullopt);
    }

    void heicRoundTripWhenAnEncoderExists()
    {
        if (!ImageConverterService::canWrite(ImageOutputFormat::heic))
            QSKIP("no HEVC encoder on this system");
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QUrl path = QUrl::fromLocalFile(m_folder.filePath(u"round.heic"_s));
        QVERIFY(ImageConverterService::convert(image, ImageOutputFormat::heic, 90, path));
        const std::optional<DecodedImage> decoded = ImageConverterService::image(path);
        QVERIFY(decoded);
        QCOMPARE(decoded->full.size(), QSize(64, 48));
        QVERIFY(isReddish(decoded->full.pixel(32, 24)));
    }

    // A HEIF file can claim any size: a picture whose pixels would pass the limit is refused
    // before libheif allocates them.
    void heifBeyondTheLimitIsNotDecoded()
    {
        QFile small(QFINDTESTDATA("../Fuzz/corpus/ImageDecoder/small.heic"));
        QVERIFY(small.open(QIODevice::ReadOnly));
        const QByteArray bytes = small.readAll();
        if (!HeifCodec::canDecode(bytes))
            QSKIP("libheif cannot read HEIF here");
        // The same bytes decode with a limit of 1 and are refused with 0, so it is the limit, not
        // the file, that gives the null image.
        QVERIFY(!HeifCodec::decode(bytes, 1).isNull());
        QVERIFY(HeifCodec::decode(bytes, 0).isNull());
    }

    // A stream whose parameters make libheif's decoder ask for gigabytes, although its header
    // claims 4 × 4 pixels: the capped decoder process fails, and this one is untouched.
    void heifDecoderAskingGigabytesFailsInItsOwnProcess()
    {
        QFile crafted(QFINDTESTDATA("data/heif/decoder-asks-gigabytes.heic"));
        QVERIFY(crafted.open(QIODevice::ReadOnly));
        const QByteArray bytes = crafted.readAll();
        if (!HeifCodec::canDecode(bytes))
            QSKIP("libheif cannot read HEIF here");
        // The claimed 4 × 4 pixels are within the limit of 512, so the null image has to come from
        // the failing decoder and not from the size check. The service must then report no image
        // as well.
        QVERIFY(HeifCodec::decode(bytes, 512).isNull());
        QVERIFY(!ImageConverterService::decodedImage(bytes));
    }

private:
    // Removed together with its files when the test object is destroyed.
    QTemporaryDir m_folder;
};

} // namespace ImageConverterServiceTest

// The clipboard tests need a GUI application, which this macro creates. The moc output is included
// below because the `Q_OBJECT` class is defined in a source file.
QTEST_MAIN(ImageConverterServiceTest::tst_ImageConverterService)
#include "tst_ImageConverterService.moc"
