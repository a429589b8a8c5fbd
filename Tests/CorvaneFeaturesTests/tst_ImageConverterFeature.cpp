/*
 * Takes the image converter through loading, choosing a format, saving and revealing, with
 * pictures made on the spot in temporary folders. ConverterFlow supplies the panels and the file
 * manager as callbacks, so no window opens and a test decides what the user picked. Loading and
 * converting finish later, so the tests wait on the state's status or busy flag before taking the
 * next step. A picture has to be loaded before it can be converted, and a saved file has to exist
 * before it can be revealed.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"
#include "ImageToolPictures.h"

#include "CorvaneFeatures/ImageConverter/ImageConverterFeature.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include "AsyncTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace ImageConverterFeatureTest {

namespace {

/// Decoding and encoding run on workers, slow on a loaded machine.
constexpr int workerTimeout = 60000;

/// The feature on the real decoders and encoders; every open or save panel is answered with
/// `answer` and noted, and the files shown in the file manager are collected.
struct ConverterFlow {
    // The callbacks given to the feature use the members above it, so it is declared last: those
    // are ready before it is built and outlive it.
    FeatureTestContext context;
    // Left empty, the answer means that the user cancelled the panel.
    std::optional<QUrl> answer;
    QList<FilePanel> shown;
    QList<QUrl> revealed;
    ImageConverterFeature feature{context.context(), ImageConverterServices::system(
        [this](FilePanel panel) -> QCoro::Task<std::optional<QUrl>> {
            // Noted before the answer is given, so a cancelled panel is counted as well.
            shown.append(panel);
            // A copy: the task takes its value by moving it.
            std::optional<QUrl> chosen = answer;
            co_return chosen;
        },
        [this](const QUrl &file) { revealed.append(file); })};

    // Returned without const so that tests can attach connections and spies to it.
    [[nodiscard]] ImageConverterState &state() { return *feature.state(); }
};

} // namespace

/// The image converter on its controller, with the real decoders and encoders, as the band's
/// buttons drive it.
class tst_ImageConverterFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertsToEachOfferedFormat_data()
    {
        QTest::addColumn<ImageOutputFormat>("format");
        // The rows come from the converter's own list, so a format added there is tested without a
        // change here.
        for (const ImageOutputFormat format : allImageOutputFormats())
            QTest::newRow(qPrintable(displayName(format))) << format;
    }

    void convertsToEachOfferedFormat()
    {
        QFETCH(ImageOutputFormat, format);
        QTemporaryDir folder;
        // The width and height differ, so swapped sides would show both in the status and in the
        // written file.
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(QColor(200, 40, 40));
        const QString sourcePath = folder.filePath(u"source.png"_s);
        // The source has to be written in full before the load, which reads it from a worker.
        QVERIFY(picture.save(sourcePath, "PNG"));
        // The saved status names the folder and the file, so the target sits in a folder with a
        // known name and not directly in the random temporary one.
        QVERIFY(QDir(folder.path()).mkdir(u"Desktop"_s));
        const QString target = folder.filePath(u"Desktop/photo."_s + fileExtension(format));
        ConverterFlow f;
        f.answer = QUrl::fromLocalFile(target);

        // The statuses the band shows, in order: a quick worker may answer before the call returns.
        QStringList shown;
        // Connected before the load, as the "Loading…" status is set during the call and would
        // otherwise be missed.
        QObject::connect(&f.state(), &ImageConverterState::imageConverterStatusChanged, &f.state(),
                         [&] { shown.append(f.state().imageConverterStatus()); });
        f.feature.loadImageForConversion(QUrl::fromLocalFile(sourcePath));
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.constFirst(), u"Loading…"_s);
        // Waiting for this text also makes sure that the picture is in place before the conversion
        // starts.
        QTRY_COMPARE_WITH_TIMEOUT(f.state().imageConverterStatus(), u"64×48 · ready to convert"_s, workerTimeout);
        QVERIFY(!f.state().imageConverterPreview().isNull());

        // As the band's menu hands it on.
        f.feature.setImageConverterFormat(toRaw(format));
        QCOMPARE(f.state().imageConverterFormat(), format);
        f.feature.runImageConversion();
        // Which formats can be written depends on the encoders available. One that cannot be
        // written is refused within the call, so the sentence is compared without waiting and the
        // rest of the test does not apply.
        if (!ImageConverterService::canWrite(format)) {
            QCOMPARE(f.state().imageConverterStatus(), ImageConverterService::notSupportedMessage(format));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(f.state().imageConverterStatus(), u"Saved to Desktop/photo."_s + fileExtension(format),
                                  workerTimeout);
        // The suggestion carries the extension of the chosen format and a fixed base name, not the
        // name of the source file.
        QCOMPARE(f.shown.constLast().suggestedName, u"Converted."_s + fileExtension(format));
        QCOMPARE(f.state().imageConverterSavedURL(), std::optional(QUrl::fromLocalFile(target)));
        // Read back with the converter's own decoders (HEIC has no Qt image plugin).
        const std::optional<DecodedImage> written = ImageConverterService::image(QUrl::fromLocalFile(target));
        QVERIFY(written);
        // The format row may lose colour detail, so the size is what is compared after reading
        // back.
        QCOMPARE(written->full.size(), QSize(64, 48));

        f.feature.revealSavedImage();
        QCOMPARE(f.revealed, QList<QUrl>{QUrl::fromLocalFile(target)});
    }

    void cancellingOrAnUnreadableFileKeepsTheSource()
    {
        QTemporaryDir folder;
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString sourcePath = folder.filePath(u"source.png"_s);
        QVERIFY(picture.save(sourcePath, "PNG"));
        const QString junk = folder.filePath(u"junk.png"_s);
        QFile file(junk);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The name ends in .png but the content is text, so the failure has to come from decoding
        // and not from the extension.
        file.write("not a picture");
        file.close();
        ConverterFlow f;

        f.feature.loadImageForConversion(QUrl::fromLocalFile(sourcePath));
        // The load must be over before the conversion is asked for, since that works on the loaded
        // source.
        QTRY_VERIFY_WITH_TIMEOUT(!f.state().imageConverterBusy(), workerTimeout);
        // No answer was set in this flow, so the save panel returns nothing and the conversion
        // ends as cancelled.
        f.feature.runImageConversion();
        QTRY_COMPARE_WITH_TIMEOUT(f.state().imageConverterStatus(), u"Save cancelled."_s, workerTimeout);
        QCOMPARE(f.state().imageConverterSource().size(), QSize(30, 20));

        f.feature.loadImageForConversion(QUrl::fromLocalFile(junk));
        QTRY_COMPARE_WITH_TIMEOUT(f.state().imageConverterStatus(), u"Couldn't read that image."_s, workerTimeout);
        // Still the size of the first picture: a failed load reports its error but does not
        // replace what was loaded before.
        QCOMPARE(f.state().imageConverterSource().size(), QSize(30, 20));
        // Clearing is what finally drops the source, and it puts the opening sentence back.
        f.feature.clearImageConversion();
        QVERIFY(f.state().imageConverterSource().isNull());
        QCOMPARE(f.state().imageConverterStatus(), u"Drop an image, or choose a file — nothing converted yet."_s);
    }

    void aFileChosenInThePanelIsLoaded()
    {
        QTemporaryDir folder;
        const QString picture = folder.filePath(u"words.png"_s);
        QVERIFY(ImageToolPictures::lines({u"HELLO"_s}).save(picture, "PNG"));
        ConverterFlow f;

        // Cancelled: no sentence, nothing loaded.
        f.feature.runImageConverterFromFile();
        // Nothing changes in the status when the panel is cancelled, so there is no text to wait
        // for; settling gives the coroutine time to finish.
        AsyncTestSupport::settle();
        QCOMPARE(f.state().imageConverterStatus(), u"Drop an image, or choose a file — nothing converted yet."_s);
        QCOMPARE(f.shown.size(), 1);
        QCOMPARE(f.shown.constFirst().kind, FilePanel::Kind::open);

        f.answer = QUrl::fromLocalFile(picture);
        f.feature.runImageConverterFromFile();
        // The size of the drawn picture depends on how the text is rendered, so just the end of
        // the status is compared.
        QTRY_VERIFY_WITH_TIMEOUT(f.state().imageConverterStatus().endsWith(u" · ready to convert"_s), workerTimeout);
    }

    void qualityWritesNotifyOnlyOnChange_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("written");
        QTest::addColumn<int>("notifications");
        const double notANumber = std::numeric_limits<double>::quiet_NaN();
        // NaN never equals itself, so writing it over NaN still counts as a change and notifies.
        QTest::newRow("NaN over NaN") << notANumber << notANumber << 1;
        QTest::newRow("NaN over a number") << 90.0 << notANumber << 1;
        // The two zeros compare equal although their signs differ, so this write is no change.
        QTest::newRow("-0.0 over 0.0") << 0.0 << -0.0 << 0;
        QTest::newRow("equal number") << 75.0 << 75.0 << 0;
    }

    void qualityWritesNotifyOnlyOnChange()
    {
        QFETCH(double, stored);
        QFETCH(double, written);
        QFETCH(int, notifications);
        ConverterFlow f;
        // The starting value is written before the spy exists, so its own notification is not
        // counted.
        f.feature.setImageConverterQuality(stored);
        QSignalSpy changes(&f.state(), &ImageConverterState::imageConverterQualityChanged);
        f.feature.setImageConverterQuality(written);
        QCOMPARE(changes.size(), notifications);
    }

    void anUnknownFormatChangesNothing()
    {
        ConverterFlow f;
        f.feature.setImageConverterFormat(u"jpeg"_s);
        // An unknown name leaves the format at the one chosen just before, without falling back or
        // failing.
        f.feature.setImageConverterFormat(u"gif"_s);
        QCOMPARE(f.state().imageConverterFormat(), ImageOutputFormat::jpeg);
        f.feature.setImageConverterQuality(55);
        QCOMPARE(f.state().imageConverterQuality(), 55.0);
    }

    void stateIsReadOnlyToViews()
    {
        ConverterFlow f;
        ReadOnlyStateCheck::assignFromView(&f.state(), "ImageConverterState", "state.imageConverterQuality = 10");
        // 90 is the quality a new state starts with, so the 10 from the view did not arrive.
        QCOMPARE(f.state().imageConverterQuality(), 90.0);
    }
};

} // namespace ImageConverterFeatureTest

QTEST_MAIN(ImageConverterFeatureTest::tst_ImageConverterFeature)
#include "tst_ImageConverterFeature.moc"
