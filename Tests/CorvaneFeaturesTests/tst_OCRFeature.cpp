#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"
#include "ImageToolPictures.h"

#include "CorvaneFeatures/OCR/OCRFeature.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include "AsyncTestSupport.h"

#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace OCRFeatureTest {

namespace {

/// Decoding and recognition run on workers, slow on a loaded machine.
constexpr int workerTimeout = 60000;

/// Answers every open panel with `answer`, as the application's panel runner.
struct ScriptedPanels {
    std::optional<QUrl> answer;

    ScriptedPanels()
    {
        ImageConverterService::setPanelRunner([this](const FilePanel &) -> QCoro::Task<std::optional<QUrl>> {
            // A copy: the task takes its value by moving it.
            std::optional<QUrl> chosen = answer;
            co_return chosen;
        });
    }
    ~ScriptedPanels() { ImageConverterService::setPanelRunner({}); }
};

/// The feature on the real clipboard, open panel and tesseract.
struct OCRFlow {
    FeatureTestContext context;
    OCRFeature feature{context.context(), OCRServices::system()};

    [[nodiscard]] OCRState &state() { return *feature.state(); }
    [[nodiscard]] qsizetype count(const QString &operation) const { return context.traced.count(operation); }
};

} // namespace

/// Text recognition on its controller, with the real clipboard, open panel and tesseract, as
/// the band's buttons drive it.
class tst_OCRFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textOnTheClipboardIsRead()
    {
        OCRFlow f;
        auto *data = new QMimeData;
        data->setData(u"image/png"_s, ImageToolPictures::png(ImageToolPictures::lines({u"HELLO"_s, u"WORLD"_s})));
        QGuiApplication::clipboard()->setMimeData(data);

        f.feature.runOCRFromClipboard();
        QTRY_VERIFY_WITH_TIMEOUT(f.state().ocrBusy(), workerTimeout);
        QCOMPARE(f.state().ocrStatus(), u"Reading text…"_s);
        // A second press while reading changes nothing.
        f.feature.runOCRFromClipboard();
        QTRY_VERIFY_WITH_TIMEOUT(!f.state().ocrBusy(), workerTimeout);
        QCOMPARE(f.count(u"recognize"_s), 1);
        QCOMPARE(f.state().ocrText(), u"HELLO\nWORLD"_s);
        QCOMPARE(f.state().ocrStatus(), u"2 lines · 10 characters"_s);
        QVERIFY(!f.state().ocrPreview().isNull());

        // A picture without text keeps the earlier text.
        auto *blank = new QMimeData;
        QImage white(200, 100, QImage::Format_RGB32);
        white.fill(Qt::white);
        blank->setData(u"image/png"_s, ImageToolPictures::png(white));
        QGuiApplication::clipboard()->setMimeData(blank);
        f.feature.runOCRFromClipboard();
        QTRY_COMPARE_WITH_TIMEOUT(f.state().ocrStatus(), u"No text found in the image."_s, workerTimeout);
        QCOMPARE(f.state().ocrText(), u"HELLO\nWORLD"_s);

        QGuiApplication::clipboard()->setText(u"only text"_s);
        f.feature.runOCRFromClipboard();
        QTRY_COMPARE_WITH_TIMEOUT(f.state().ocrStatus(),
                                  u"No image on the clipboard — screenshot with Ctrl+Shift+Print first."_s, workerTimeout);
        f.feature.clearOCR();
        QCOMPARE(f.state().ocrText(), QString());
        QVERIFY(f.state().ocrPreview().isNull());
    }

    void aFileChosenInThePanelIsRead()
    {
        QTemporaryDir folder;
        const QString picture = folder.filePath(u"words.png"_s);
        QVERIFY(ImageToolPictures::lines({u"HELLO"_s}).save(picture, "PNG"));
        ScriptedPanels panels;
        OCRFlow f;

        // Cancelled: no sentence, nothing read.
        f.feature.runOCRFromFile();
        AsyncTestSupport::settle();
        QCOMPARE(f.state().ocrStatus(), u"Clipboard or an image file — nothing scanned yet."_s);
        QCOMPARE(f.count(u"recognize"_s), 0);

        panels.answer = QUrl::fromLocalFile(picture);
        f.feature.runOCRFromFile();
        QTRY_COMPARE_WITH_TIMEOUT(f.state().ocrStatus(), u"1 line · 5 characters"_s, workerTimeout);
        QCOMPARE(f.state().ocrText(), u"HELLO"_s);
    }

    void aRecognitionEndingAfterTheFeatureIsDropped()
    {
        // Recognition that ends when the test's clock says so: the feature goes first.
        FeatureTestContext context;
        auto feature = std::make_unique<OCRFeature>(context.context(), OCRServices{
            .clipboardImage = {},
            .fileImage = {},
            .recognize = [&context](QImage) -> QCoro::Task<OCRService::Result> {
                co_await Async::sleep(60, CancellationToken(), context.clock);
                co_return OCRService::Result{.text = u"late"_s, .lineCount = 1, .characterCount = 4, .error = {}};
            },
        });
        feature->recognize(ImageToolPictures::lines({u"A"_s}));
        QVERIFY(feature->state()->ocrBusy());
        feature.reset();
        context.clock.advance(120);
        AsyncTestSupport::settle();
    }

    void stateIsReadOnlyToViews()
    {
        OCRFlow f;
        ReadOnlyStateCheck::assignFromView(&f.state(), "OCRState", "state.ocrText = \"written by a view\"");
        QCOMPARE(f.state().ocrText(), QString());
    }
};

} // namespace OCRFeatureTest

QTEST_MAIN(OCRFeatureTest::tst_OCRFeature)
#include "tst_OCRFeature.moc"
