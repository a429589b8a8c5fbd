/*
 * Checks text recognition on pictures drawn by the tests themselves, and the two ways a picture
 * reaches it, the clipboard and the file panel. The recognition tests compare the text, the line
 * count, the character count and the error, and need the DejaVu Sans font and installed tesseract
 * models. The picture tests mostly compare sizes, which show both which source was decoded and
 * whether a stored rotation was applied. The panel runner and the clipboard are shared by the
 * whole process, so they are reset after each test.
 */
#include "CorvaneServices/Tools/ImageConverterService.h"
#include "CorvaneServices/Tools/OCRService.h"

#include "TestEnvironment.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QFont>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <QtGui/QTransform>
#include <QtTest/QTest>

#include <thread>

using namespace Qt::StringLiterals;

namespace OCRServiceTest {

namespace {

/// `lines` drawn in DejaVu Sans, one below the other, with a margin around them.
QImage renderedLines(const QStringList &lines, int pixelSize = 48, QColor background = Qt::white,
                     QColor ink = Qt::black)
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(pixelSize);
    // The picture is as wide as the widest line plus a margin of one font size on either side.
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, QFontMetrics(font).horizontalAdvance(line));
    // Two font sizes per line. At 48 pixels two lines give a height of 2 * 96 + 48 = 240, with
    // baselines at 96 and 192, so 48 pixels stay free below the last one for descenders.
    const int lineHeight = pixelSize * 2;
    QImage image(width + 2 * pixelSize, lineHeight * int(lines.size()) + pixelSize, QImage::Format_ARGB32);
    image.fill(background);
    {
        // The block ends the painter before the image is returned.
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(ink);
        for (qsizetype i = 0; i < lines.size(); ++i)
            painter.drawText(pixelSize, lineHeight * int(i + 1), lines.at(i));
    }
    return image;
}

/// `content` at the left end of a white strip `width` pixels wide.
QImage onWhiteStrip(const QImage &content, int width)
{
    QImage strip(width, content.height(), QImage::Format_RGB32);
    strip.fill(Qt::white);
    // The temporary painter is gone at the end of this statement, so nothing is painting on the
    // strip when it is returned.
    QPainter(&strip).drawImage(0, 0, content);
    return strip;
}

QByteArray encodedImage(const QImage &image, const char *format,
                   QImageIOHandler::Transformations orientation = QImageIOHandler::TransformationNone)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // This only tags the file with an orientation; the pixels are written as they are. A reader
    // that ignores the tag sees the picture turned.
    writer.setTransformation(orientation);
    writer.write(image);
    return bytes;
}

/// Where Debian's tesseract language packages put their models.
QString installedTessdata()
{
    // The slash at the end is needed, since the caller appends the file name directly.
    return u"/usr/share/tesseract-ocr/5/tessdata/"_s;
}

QImage filled(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

[[nodiscard]] bool writeImageFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A write that stops short counts as a failure. Empty bytes succeed and leave an empty file,
    // which one of the file rows needs.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

} // namespace OCRServiceTest

// QCOMPARE finds this overload through its argument's namespace, so it stands at global scope
// beside OCRService and not in the test's namespace. The string is allocated by QTest::toString,
// and QCOMPARE frees it.
char *toString(const OCRService::Result &result)
{
    return QTest::toString(u"%1 (%2 lines, %3 characters%4)"_s.arg(result.text)
                               .arg(result.lineCount)
                               .arg(result.characterCount)
                               .arg(result.error.isEmpty() ? QString() : u", error: "_s + result.error));
}

namespace OCRServiceTest {

class tst_OCRService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The folders are redirected before any test calls a service.
        TestEnvironment::isolateUserFolders();
        // TIFF support comes from an image format plugin; without it the TIFF rows would fail with
        // misleading messages.
        QVERIFY(QImageWriter::supportedImageFormats().contains("tiff"));
        // The recognition rows are tuned to this face; a silent fallback would blur failures.
        QCOMPARE(QFontInfo(QFont(u"DejaVu Sans"_s)).family(), u"DejaVu Sans"_s);
    }

    void cleanup()
    {
        // The runner set by a test may refer to that test's local variables, so it must not stay
        // behind once the test has returned.
        ImageConverterService::setPanelRunner({});
        QGuiApplication::clipboard()->clear();
    }

    void recognisesRenderedText_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("characterCount");

        // Line breaks are not counted as characters but spaces are: HELLO and WORLD give 10, while
        // "Corvane reads text" gives 7 + 1 + 5 + 1 + 4 = 18.
        QTest::newRow("two lines of five letters")
            << renderedLines({u"HELLO"_s, u"WORLD"_s}) << u"HELLO\nWORLD"_s << 2 << 10;
        // Fully transparent pixels hold black as their colour, so dropping the alpha channel would
        // leave black text on black.
        QTest::newRow("transparent screenshot is read on white")
            << renderedLines({u"Corvane reads text"_s}, 48, Qt::transparent) << u"Corvane reads text"_s << 1 << 18;
        QTest::newRow("screen-sized text, 13 pixels")
            << renderedLines({u"The quick brown fox jumps"_s, u"Selamat pagi, apa khabar?"_s}, 13)
            << u"The quick brown fox jumps\nSelamat pagi, apa khabar?"_s << 2 << 50;
        // Tesseract keeps coordinates in 16 bits with a sign, up to 32767, and this strip is 40000
        // pixels wide. The text sits at the left end, so it must survive whatever is done about
        // the width.
        QTest::newRow("wider than tesseract's coordinates reach")
            << onWhiteStrip(renderedLines({u"HELLO"_s}), 40000) << u"HELLO"_s << 1 << 5;
        QTest::newRow("light text on a dark background")
            << renderedLines({u"Selamat pagi"_s}, 48, QColor(0x20, 0x20, 0x24), Qt::white)
            << u"Selamat pagi"_s << 1 << 12;
    }

    void recognisesRenderedText()
    {
        QFETCH(QImage, image);
        QFETCH(QString, text);
        QFETCH(int, lineCount);
        QFETCH(int, characterCount);

        const OCRService::Result result = QCoro::waitFor(OCRService::recognizeTextInBackground(image));
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE(result, (OCRService::Result{text, lineCount, characterCount, QString()}));
    }

    // Tesseract's OpenMP workers stay on once a thread has started them, spinning for work: a
    // recognition adds no thread beside the one it runs on, or a loaded desktop crawls.
    void recognitionStaysOnItsOwnThread()
    {
        const QImage image = renderedLines({u"HELLO"_s});
        const auto threadCount = [] {
            // Linux lists one directory per thread of the process here.
            return int(QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
        };
        // Counted before the reader starts, so the reader itself accounts for the one extra thread
        // allowed below.
        const int before = threadCount();
        int during = 0;
        QString text;
        std::thread reader([&] {
            text = OCRService::recognizeText(image).text;
            // Counted on the reader while it is still alive, after the recognition: workers that
            // stay on would show up here. With 3 threads before, 4 is the most that passes.
            during = threadCount();
        });
        // Only after the join may this thread read the text and the count, which the reader writes
        // without a lock.
        reader.join();
        QCOMPARE(text, u"HELLO"_s);
        QVERIFY2(during <= before + 1, qPrintable(u"%1 threads before, %2 while reading"_s.arg(before).arg(during)));
    }

    void pictureWithoutTextGivesAnEmptyResult_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::newRow("white page") << filled(QSize(400, 200));
        QTest::newRow("one pixel") << filled(QSize(1, 1));
        QTest::newRow("null image") << QImage();
    }

    void pictureWithoutTextGivesAnEmptyResult()
    {
        QFETCH(QImage, image);
        // A default result has no error text either: a picture without text is a valid answer,
        // unlike missing language data.
        QCOMPARE(OCRService::recognizeText(image), OCRService::Result{});
    }

    void languageDataDecidesWhetherRecognitionRuns_data()
    {
        QTest::addColumn<QStringList>("models");
        QTest::addColumn<OCRService::Result>("result");
        // This has to match the service's message word for word, because the whole result is
        // compared.
        const QString unavailable = u"Text recognition is not available: its language data could not be loaded."_s;
        QTest::newRow("no language data is an error, not an empty page")
            << QStringList() << OCRService::Result{QString(), 0, 0, unavailable};
        QTest::newRow("English alone still reads")
            << QStringList{u"eng"_s} << OCRService::Result{u"HELLO"_s, 1, 5, QString()};
    }

    void languageDataDecidesWhetherRecognitionRuns()
    {
        QFETCH(QStringList, models);
        QFETCH(OCRService::Result, result);

        // The folder holds links to just the models of the row, so recognition finds those and not
        // the rest of the installed ones.
        QTemporaryDir tessdata;
        for (const QString &model : models) {
            const QString name = model + u".traineddata"_s;
            // Making a link does not check its target: a model that is not installed shows up
            // later, as a wrong result.
            QVERIFY(QFile::link(installedTessdata() + name, tessdata.filePath(name)));
        }
        const QByteArray previous = qgetenv("TESSDATA_PREFIX");
        // A variable that is set but empty reads the same as one that is not set, so this is
        // remembered separately for restoring it.
        const bool hadPrevious = qEnvironmentVariableIsSet("TESSDATA_PREFIX");
        qputenv("TESSDATA_PREFIX", QFile::encodeName(tessdata.path() + u'/'));
        // The expected warning has to be announced before the call. Qt Test also fails the test if
        // it never comes, so the row checks that the warning is logged.
        if (!result.error.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"could not load the languages"_s));
        const OCRService::Result actual = OCRService::recognizeText(renderedLines({u"HELLO"_s}));
        // The variable is restored before the comparison, since a failing QCOMPARE returns at once
        // and would leave later tests pointed at a deleted folder.
        if (hadPrevious)
            qputenv("TESSDATA_PREFIX", previous);
        else
            qunsetenv("TESSDATA_PREFIX");

        QCOMPARE(actual, result);
    }

    void countsUserPerceivedCharacters_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("characterCount");
        QTest::newRow("no lines") << QStringList() << QString() << 0 << 0;
        QTest::newRow("two lines of five") << QStringList{u"hello"_s, u"world"_s} << u"hello\nworld"_s << 2 << 10;
        // The family is three emoji held together by two joiners, eight UTF-16 units in all, and
        // the accented letter is two. Each counts as one character, so the total is 2.
        QTest::newRow("family emoji and a combining accent are one character each")
            << QStringList{u"👩‍👩‍👧"_s, u"e\u0301"_s} << u"👩‍👩‍👧\ne\u0301"_s << 2 << 2;
    }

    void countsUserPerceivedCharacters()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QFETCH(int, lineCount);
        QFETCH(int, characterCount);
        QCOMPARE(OCRService::resultFromLines(lines), (OCRService::Result{text, lineCount, characterCount, QString()}));
    }

    void readsTheClipboardsPicture_data()
    {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<QByteArray>("tiff");
        QTest::addColumn<QString>("plainText");
        QTest::addColumn<bool>("fileReference");
        QTest::addColumn<QSize>("size");

        // The two pictures differ in shape, so the size of the result tells which format was read.
        const QByteArray wide = encodedImage(filled(QSize(30, 10)), "png");
        const QByteArray tall = encodedImage(filled(QSize(10, 30)), "tiff");
        QTest::newRow("PNG and TIFF: the PNG") << wide << tall << QString() << false << QSize(30, 10);
        QTest::newRow("TIFF only") << QByteArray() << tall << QString() << false << QSize(10, 30);
        // Stored 10 wide and 30 high with a quarter turn in its tag, so the upright picture
        // measures 30 by 10.
        QTest::newRow("turned TIFF comes upright")
            << QByteArray() << encodedImage(filled(QSize(10, 30)), "tiff", QImageIOHandler::TransformationRotate90)
            << QString() << false << QSize(30, 10);
        QTest::newRow("file reference only") << QByteArray() << QByteArray() << QString() << true << QSize();
        QTest::newRow("plain text only") << QByteArray() << QByteArray() << u"plain words"_s << false << QSize();
        // The bytes begin like a PNG and then break off, so the format is offered but yields no
        // picture.
        QTest::newRow("PNG that does not decode") << "\x89PNG broken"_ba << QByteArray() << QString() << false
                                                  << QSize();
    }

    void readsTheClipboardsPicture()
    {
        QFETCH(QByteArray, png);
        QFETCH(QByteArray, tiff);
        QFETCH(QString, plainText);
        QFETCH(bool, fileReference);
        QFETCH(QSize, size);

        auto *data = new QMimeData;
        if (!tiff.isEmpty())
            data->setData(u"image/tiff"_s, tiff);
        if (!png.isEmpty())
            data->setData(u"image/png"_s, png);
        if (!plainText.isEmpty())
            data->setText(plainText);
        if (fileReference)
            data->setUrls({QUrl::fromLocalFile(u"/tmp/shot.png"_s)});
        // The clipboard takes ownership of the data, which is why it is allocated with new and
        // never deleted here.
        QGuiApplication::clipboard()->setMimeData(data);

        const std::optional<QImage> image = QCoro::waitFor(OCRService::imageFromClipboard());
        // A default QSize is invalid and stands for a row that expects no picture.
        QCOMPARE(image.has_value(), size.isValid());
        if (image)
            QCOMPARE(image->size(), size);
    }

    void clipboardIsReadWhenAsked()
    {
        auto *picture = new QMimeData;
        picture->setData(u"image/png"_s, encodedImage(filled(QSize(30, 10)), "png"));
        QGuiApplication::clipboard()->setMimeData(picture);
        // The task runs at the call up to its first suspension, so the clipboard's data has to be
        // taken by then.
        QCoro::Task<std::optional<QImage>> reading = OCRService::imageFromClipboard();
        // This replaces the picture on the clipboard while the task is still held, so a read put
        // off until the wait below would find only text.
        QGuiApplication::clipboard()->setText(u"copied while decoding"_s);

        const std::optional<QImage> image = QCoro::waitFor(std::move(reading));
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(30, 10));
    }

    void readsOnlyTheFileTheUserChose_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("reportsError");

        // Cancelling gives neither a picture nor an error, unlike the rows further down, where a
        // chosen file cannot be read.
        QTest::newRow("cancelled") << QString() << QByteArray() << QSize() << false;
        QTest::newRow("PNG") << u"shot.png"_s << encodedImage(filled(QSize(64, 16)), "png") << QSize(64, 16) << false;
        QTest::newRow("turned TIFF comes upright")
            << u"photo.tiff"_s << encodedImage(filled(QSize(16, 64)), "tiff", QImageIOHandler::TransformationRotate90)
            << QSize(64, 16) << false;
        // The name promises a PNG, but the contents decide.
        QTest::newRow("text file") << u"notes.png"_s << "just words\n"_ba << QSize() << true;
        QTest::newRow("empty file") << u"empty.png"_s << QByteArray() << QSize() << true;
        QTest::newRow("chosen file missing") << u"absent.png"_s << QByteArray() << QSize() << true;
        QTest::newRow("remote address") << u"https://example.org/shot.png"_s << QByteArray() << QSize() << true;
    }

    void readsOnlyTheFileTheUserChose()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, contents);
        QFETCH(QSize, size);
        QFETCH(bool, reportsError);

        QTemporaryDir folder;
        std::optional<QUrl> answer;
        if (fileName.startsWith(u"https:"))
            answer = QUrl(fileName);
        else if (!fileName.isEmpty())
            answer = QUrl::fromLocalFile(folder.filePath(fileName));
        // Rows without contents write no file, which is how absent.png stays missing; empty.png is
        // the exception, or it would be the same case.
        if (!contents.isEmpty() || fileName == u"empty.png")
            QVERIFY(writeImageFile(folder.filePath(fileName), contents));

        QList<FilePanel> panels;
        // Answers in place of a file dialog and records which panel was asked for. An empty answer
        // means that the user cancelled. The lambda refers to local variables, which outlive the
        // wait below.
        ImageConverterService::setPanelRunner([&](const FilePanel &panel) -> QCoro::Task<std::optional<QUrl>> {
            panels.append(panel);
            co_return answer;
        });

        const OCRService::FileImage picked = QCoro::waitFor(OCRService::imageFromFile());
        // Exactly one panel may be opened, and it must be the one the image converter uses.
        QCOMPARE(panels, QList<FilePanel>{ImageConverterService::openPanel()});
        QCOMPARE(picked.image.has_value(), size.isValid());
        if (picked.image)
            QCOMPARE(picked.image->size(), size);
        QCOMPARE(!picked.error.isEmpty(), reportsError);
    }

    void turnedPhotoIsReadUpright()
    {
        // Stored a quarter turn anticlockwise, tagged to be shown a quarter turn clockwise.
        const QImage upright = renderedLines({u"HELLO"_s});
        // Negative angles turn anticlockwise in Qt, since the y axis points down; the tag's
        // clockwise quarter turn undoes this one.
        const QImage stored = upright.transformed(QTransform().rotate(-90));
        QTemporaryDir folder;
        const QString path = folder.filePath(u"photo.tiff"_s);
        QVERIFY(writeImageFile(path, encodedImage(stored, "tiff", QImageIOHandler::TransformationRotate90)));
        ImageConverterService::setPanelRunner([path](const FilePanel &) -> QCoro::Task<std::optional<QUrl>> {
            co_return QUrl::fromLocalFile(path);
        });

        const OCRService::FileImage picked = QCoro::waitFor(OCRService::imageFromFile());
        QVERIFY(picked.image);
        // Equal sizes show that width and height were swapped back, but would not tell upright
        // from upside down; reading the text settles that.
        QCOMPARE(picked.image->size(), upright.size());
        QCOMPARE(OCRService::recognizeText(*picked.image).text, u"HELLO"_s);
    }
};

} // namespace OCRServiceTest

// Fonts and the clipboard need a QGuiApplication, so the main function without a GUI will not do
// here.
QTEST_MAIN(OCRServiceTest::tst_OCRService)
#include "tst_OCRService.moc"
