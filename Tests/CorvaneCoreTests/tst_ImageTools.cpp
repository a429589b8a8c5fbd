/*
 * Drives text recognition and image conversion through the model's own calls, with real decoding
 * and recognition on workers and scripted file panels in place of dialogs. Pictures are drawn or
 * filled by the tests, then passed in by clipboard, by URL or as a panel's answer. Results arrive
 * later, so the tests wait on the model's status texts and busy flags before they read text,
 * source or saved file. The panel runner is shared by the whole process and is set and cleared by
 * a helper object around each test that needs it.
 */
#include "ModelUnderTest.h"

#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ImageToolsTest {

namespace {

/// Loads, look-ups, decoding and recognition run on workers, slow on a loaded machine.
constexpr int workerTimeout = 60000;

/// `lines` in large DejaVu Sans, black on white, one below the other.
QImage imageToolsLines(const QStringList &lines)
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(48);
    int width = 0;
    // The widest line sets the picture's width, so no line is cut off and lost to recognition.
    for (const QString &line : lines)
        width = qMax(width, QFontMetrics(font).horizontalAdvance(line));
    // Leaves 48 pixels free on the left and right, and 96 pixels of height for each line. Two
    // lines make a height of 240 with baselines at 96 and 192, the last one 48 above the bottom
    // edge.
    QImage image(width + 96, 96 * int(lines.size()) + 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(48, 96 * int(i + 1), lines.at(i));
    return image;
}

QByteArray imageToolsPng(const QImage &image)
{
    QByteArray bytes;
    // The buffer writes straight into `bytes`, which holds the whole PNG once the save returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// Answers every open or save panel with `answer`, noting the panels asked for.
struct ScriptedPanels {
    // Empty stands for a cancelled panel, and is the state a new object starts in.
    std::optional<QUrl> answer;
    QList<FilePanel> shown;

    ScriptedPanels()
    {
        // The runner is static and captures this object, so two of these must not be alive at
        // once: the later would take over the earlier one's panels, and the first destroyed would
        // clear the runner for both.
        ImageConverterService::setPanelRunner([this](const FilePanel &panel) -> QCoro::Task<std::optional<QUrl>> {
            shown.append(panel);
            // A copy: the task takes its value by moving it.
            std::optional<QUrl> chosen = answer;
            co_return chosen;
        });
    }
    // Without this the service would keep a runner that points at a destroyed object.
    ~ScriptedPanels() { ImageConverterService::setPanelRunner({}); }
};

} // namespace

/// The text-recognition and image-converter bands as their buttons drive them.
class tst_ImageTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textOnTheClipboardIsRead()
    {
        ModelUnderTest test;
        test.settleAndForget();
        AppModel &model = *test.model;
        auto *data = new QMimeData;
        data->setData(u"image/png"_s, imageToolsPng(imageToolsLines({u"HELLO"_s, u"WORLD"_s})));
        // The clipboard takes ownership of the data, so the test does not delete it.
        QGuiApplication::clipboard()->setMimeData(data);

        model.runOCRFromClipboard();
        // Waits until the work has begun, so that the second press below falls into a running
        // recognition.
        QTRY_VERIFY_WITH_TIMEOUT(model.ocrBusy(), workerTimeout);
        QCOMPARE(model.ocrStatus(), u"Reading text…"_s);
        // A second press while reading changes nothing.
        model.runOCRFromClipboard();
        QTRY_VERIFY_WITH_TIMEOUT(!model.ocrBusy(), workerTimeout);
        // Counts the recognitions themselves: a second one would give the same text and go
        // unnoticed in the checks below.
        QCOMPARE(test.count(u"recognize"_s), 1);
        QCOMPARE(model.ocrText(), u"HELLO\nWORLD"_s);
        // The line break is not counted: 5 + 5 = 10, although the text with its break has 11
        // characters.
        QCOMPARE(model.ocrStatus(), u"2 lines · 10 characters"_s);
        QVERIFY(!model.ocrPreview().isNull());

        // A picture without text keeps the earlier text.
        auto *blank = new QMimeData;
        QImage white(200, 100, QImage::Format_RGB32);
        white.fill(Qt::white);
        blank->setData(u"image/png"_s, imageToolsPng(white));
        QGuiApplication::clipboard()->setMimeData(blank);
        model.runOCRFromClipboard();
        QTRY_COMPARE_WITH_TIMEOUT(model.ocrStatus(), u"No text found in the image."_s, workerTimeout);
        QCOMPARE(model.ocrText(), u"HELLO\nWORLD"_s);

        QGuiApplication::clipboard()->setText(u"only text"_s);
        model.runOCRFromClipboard();
        QTRY_COMPARE_WITH_TIMEOUT(model.ocrStatus(),
                                  u"No image on the clipboard — screenshot with Ctrl+Shift+Print first."_s, workerTimeout);
        model.clearOCR();
        QCOMPARE(model.ocrText(), QString());
        QVERIFY(model.ocrPreview().isNull());
    }

    void convertsToEachOfferedFormat_data()
    {
        QTest::addColumn<ImageOutputFormat>("format");
        // The rows come from the service's own list, so a newly offered format is tested without a
        // change here.
        for (const ImageOutputFormat format : allImageOutputFormats())
            QTest::newRow(qPrintable(displayName(format))) << format;
    }

    void convertsToEachOfferedFormat()
    {
        QFETCH(ImageOutputFormat, format);
        QTemporaryDir folder;
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(QColor(200, 40, 40));
        const QString sourcePath = folder.filePath(u"source.png"_s);
        QVERIFY(picture.save(sourcePath, "PNG"));
        // The status names the file together with its folder, so the target is put in a folder of
        // known name. It has to exist before the converter writes into it.
        QVERIFY(QDir(folder.path()).mkdir(u"Desktop"_s));
        const QString target = folder.filePath(u"Desktop/photo."_s + fileExtension(format));
        // Declared before the model, so the runner is still in place while the model is torn down.
        ScriptedPanels panels;
        panels.answer = QUrl::fromLocalFile(target);

        ModelUnderTest test;
        test.settleAndForget();
        AppModel &model = *test.model;
        // The statuses the band shows, in order: a quick worker may answer before the call returns.
        QStringList shown;
        QObject::connect(&model, &AppModelState::imageConverterStatusChanged, &model,
                         [&] { shown.append(model.imageConverterStatus()); });
        model.loadImageForConversion(QUrl::fromLocalFile(sourcePath));
        // Guards the next line: reading the first entry of an empty list is undefined.
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.constFirst(), u"Loading…"_s);
        QTRY_COMPARE_WITH_TIMEOUT(model.imageConverterStatus(), u"64×48 · ready to convert"_s, workerTimeout);
        QVERIFY(!model.imageConverterPreview().isNull());

        model.setImageConverterFormat(format);
        model.runImageConversion();
        // Whether a format can be written is asked at run time. If it cannot, the refusal is
        // expected as soon as the call returns, and there is no file to read back.
        if (!ImageConverterService::canWrite(format)) {
            QCOMPARE(model.imageConverterStatus(), ImageConverterService::notSupportedMessage(format));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(model.imageConverterStatus(), u"Saved to Desktop/photo."_s + fileExtension(format),
                                  workerTimeout);
        // The suggestion is a fixed name with the format's extension; the panel's answer, not the
        // suggestion, decides where the file goes.
        QCOMPARE(panels.shown.constLast().suggestedName, u"Converted."_s + fileExtension(format));
        QCOMPARE(model.imageConverterSavedURL(), std::optional(QUrl::fromLocalFile(target)));
        // Read back with the converter's own decoders (HEIC has no Qt image plugin).
        const std::optional<DecodedImage> written = ImageConverterService::image(QUrl::fromLocalFile(target));
        QVERIFY(written);
        // Size is compared and not pixels, because a lossy format may alter the colours.
        QCOMPARE(written->full.size(), QSize(64, 48));

        model.revealSavedImage();
        QCOMPARE(test.factory->fileActions->revealed, QList<QUrl>{QUrl::fromLocalFile(target)});
    }

    void cancellingOrAnUnreadableFileKeepsTheSource()
    {
        QTemporaryDir folder;
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString sourcePath = folder.filePath(u"source.png"_s);
        QVERIFY(picture.save(sourcePath, "PNG"));
        // Named like a PNG but holding plain text, so it is the content that makes the reading
        // fail, not the name.
        const QString junk = folder.filePath(u"junk.png"_s);
        QFile file(junk);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        // Closing flushes the text to disk before the model reads the file.
        file.close();
        ScriptedPanels panels;

        ModelUnderTest test;
        test.settleAndForget();
        AppModel &model = *test.model;
        model.loadImageForConversion(QUrl::fromLocalFile(sourcePath));
        // The conversion needs a loaded source, so the loading has to end first.
        QTRY_VERIFY_WITH_TIMEOUT(!model.imageConverterBusy(), workerTimeout);
        // The panel has no answer, which the converter takes as a cancelled save. The 30×20 source
        // stays, ready for another try.
        model.runImageConversion();
        QTRY_COMPARE_WITH_TIMEOUT(model.imageConverterStatus(), u"Save cancelled."_s, workerTimeout);
        QCOMPARE(model.imageConverterSource().size(), QSize(30, 20));

        model.loadImageForConversion(QUrl::fromLocalFile(junk));
        QTRY_COMPARE_WITH_TIMEOUT(model.imageConverterStatus(), u"Couldn't read that image."_s, workerTimeout);
        // A failed load reports its error but does not replace the picture loaded before.
        QCOMPARE(model.imageConverterSource().size(), QSize(30, 20));
        model.clearImageConversion();
        QVERIFY(model.imageConverterSource().isNull());
        QCOMPARE(model.imageConverterStatus(), u"Drop an image, or choose a file — nothing converted yet."_s);
    }

    void filesChosenInThePanelsAreUsed()
    {
        QTemporaryDir folder;
        const QString picture = folder.filePath(u"words.png"_s);
        QVERIFY(imageToolsLines({u"HELLO"_s}).save(picture, "PNG"));
        ScriptedPanels panels;
        ModelUnderTest test;
        test.settleAndForget();
        AppModel &model = *test.model;

        // Cancelled: no sentence, nothing read.
        model.runOCRFromFile();
        model.runImageConverterFromFile();
        // Both calls wait for a panel's answer, so they are given time to finish. The statuses
        // below are then unchanged because of the cancelling, not because nothing has run yet.
        AsyncTestSupport::settle();
        QCOMPARE(model.ocrStatus(), u"Clipboard or an image file — nothing scanned yet."_s);
        QCOMPARE(model.imageConverterStatus(), u"Drop an image, or choose a file — nothing converted yet."_s);

        panels.answer = QUrl::fromLocalFile(picture);
        model.runOCRFromFile();
        // One line takes the singular, unlike the "2 lines" of the clipboard test.
        QTRY_COMPARE_WITH_TIMEOUT(model.ocrStatus(), u"1 line · 5 characters"_s, workerTimeout);
        QCOMPARE(model.ocrText(), u"HELLO"_s);
        panels.answer = QUrl::fromLocalFile(picture);
        model.runImageConverterFromFile();
        // The size in front depends on the font's metrics, so only the end of the sentence is
        // compared.
        QTRY_VERIFY_WITH_TIMEOUT(model.imageConverterStatus().endsWith(u" · ready to convert"_s), workerTimeout);
    }
};

} // namespace ImageToolsTest

QTEST_MAIN(ImageToolsTest::tst_ImageTools)
#include "tst_ImageTools.moc"
