// Text recognition and image conversion: where the image comes from, one job at a time per
// tool, the heavy work on workers, and the status sentences.
#include "AppModel.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Desktop/DesktopFiles.h"
#include "CorvaneServices/Tools/ImageConverterService.h"
#include "CorvaneServices/Tools/OCRService.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Text recognition and image conversion follow the same path: a public method turns away a request
// while its tool is busy, then detaches a coroutine that waits for a panel, the clipboard or a
// worker and reports back through the model's setters. The coroutines hold a plain model pointer,
// so after a wait they test the liveness token before touching the model. Clipboard and file
// images meet in recognize(), picked files in loadImageForConversion(). The busy flags go up when
// the work itself begins, not while a panel is open, which is why both of those methods check them
// again.
QCoro::Task<void> recognizeFromClipboard(AppModel *model, LivenessToken alive)
{
    const std::optional<QImage> image = co_await OCRService::imageFromClipboard();
    if (!alive)
        co_return;
    if (!image) {
        model->setOcrStatus(u"No image on the clipboard — screenshot with Ctrl+Shift+Print first."_s);
        co_return;
    }
    model->recognize(*image);
}

QCoro::Task<void> recognizeFromFile(AppModel *model, LivenessToken alive)
{
    const OCRService::FileImage chosen = co_await OCRService::imageFromFile();
    if (!alive)
        co_return;
    // A result with neither an image nor an error leaves the status line as it was.
    if (chosen.image)
        model->recognize(*chosen.image);
    else if (!chosen.error.isEmpty())
        model->setOcrStatus(chosen.error);
}

QCoro::Task<void> readText(AppModel *model, LivenessToken alive, QImage image)
{
    const OCRService::Result result = co_await OCRService::recognizeTextInBackground(std::move(image));
    if (!alive)
        co_return;
    // Released before the result is looked at, so an error, an empty answer and a success all
    // leave the tool ready for the next image.
    model->setOcrBusy(false);
    if (!result.error.isEmpty()) {
        model->setOcrStatus(result.error);
        co_return;
    }
    if (result.text.isEmpty()) {
        model->setOcrStatus(u"No text found in the image."_s);
        co_return;
    }
    model->setOcrText(result.text);
    // One line of 42 characters reads "1 line · 42 characters", three lines of 90 read "3 lines ·
    // 90 characters".
    model->setOcrStatus(u"%1 line%2 · %3 characters"_s.arg(result.lineCount)
                            .arg(result.lineCount == 1 ? QString() : u"s"_s)
                            .arg(result.characterCount));
}

QCoro::Task<void> pickSource(AppModel *model, LivenessToken alive)
{
    const std::optional<QUrl> chosen = co_await ImageConverterService::pickFileURL();
    if (!alive || !chosen)
        co_return;
    model->loadImageForConversion(*chosen);
}

QCoro::Task<void> decodeSource(AppModel *model, LivenessToken alive, QUrl url)
{
    const std::optional<DecodedImage> decoded = co_await ImageConverterService::imageInBackground(std::move(url));
    if (!alive)
        co_return;
    model->setImageConverterBusy(false);
    // Picks the DecodedImage overload, which also resets the preview, the saved file and the
    // status. A failed decode leaves the earlier source in place.
    if (decoded)
        model->setImageConverterSource(*decoded);
    else
        model->setImageConverterStatus(u"Couldn't read that image."_s);
}

QCoro::Task<void> convertSource(AppModel *model, LivenessToken alive)
{
    // Taken before the panel opens, so the panel and the written file agree on the format even if
    // the setting changes meanwhile. Quality and source are read after the panel closes.
    const ImageOutputFormat format = model->imageConverterFormat();
    const FilePanel panel = ImageConverterService::savePanel(format);
    const std::optional<QUrl> destination = co_await ImageConverterService::presentModal(panel);
    if (!alive)
        co_return;
    if (!destination || destination->isEmpty()) {
        model->setImageConverterStatus(u"Save cancelled."_s);
        co_return;
    }
    // Another job may have begun while the panel was open.
    if (model->imageConverterBusy() || model->imageConverterSource().isNull())
        co_return;
    const double quality = model->imageConverterQuality();
    const QImage source = model->imageConverterSource();
    // Nothing suspends between the busy check above and this line, so no other job on the GUI
    // thread can slip in between.
    model->setImageConverterBusy(true);
    model->setImageConverterStatus(u"Converting…"_s);
    const bool written = co_await ImageConverterService::convertInBackground(source, format, quality, *destination);
    if (!alive)
        co_return;
    model->setImageConverterBusy(false);
    if (!written) {
        model->setImageConverterStatus(u"Conversion failed."_s);
        co_return;
    }
    model->setImageConverterSavedURL(*destination);
    // Only the last folder is named: /home/me/Pictures/cat.png gives "Saved to Pictures/cat.png".
    const QFileInfo file(destination->toLocalFile());
    model->setImageConverterStatus(u"Saved to "_s + file.dir().dirName() + u'/' + file.fileName());
}

} // namespace

void AppModel::runOCRFromClipboard()
{
    trace("runOCRFromClipboard"_L1);
    if (ocrBusy())
        return;
    Async::detach(recognizeFromClipboard(this, m_liveness.token()));
}

void AppModel::runOCRFromFile()
{
    trace("runOCRFromFile"_L1);
    if (ocrBusy())
        return;
    Async::detach(recognizeFromFile(this, m_liveness.token()));
}

void AppModel::recognize(const QImage &image)
{
    trace("recognize"_L1);
    if (ocrBusy())
        return;
    setOcrPreview(image);
    setOcrBusy(true);
    setOcrStatus(u"Reading text…"_s);
    Async::detach(readText(this, m_liveness.token(), image));
}

void AppModel::clearOCR()
{
    if (ocrBusy())
        return;
    setOcrText(QString());
    setOcrPreview(QImage());
    setOcrStatus(u"Clipboard or an image file — nothing scanned yet."_s);
}

void AppModel::runImageConverterFromFile()
{
    trace("runImageConverterFromFile"_L1);
    if (imageConverterBusy())
        return;
    Async::detach(pickSource(this, m_liveness.token()));
}

void AppModel::loadImageForConversion(const QUrl &url)
{
    trace("loadImageForConversion"_L1);
    if (imageConverterBusy())
        return;
    setImageConverterBusy(true);
    setImageConverterStatus(u"Loading…"_s);
    Async::detach(decodeSource(this, m_liveness.token(), url));
}

// Takes a decoded file as the new source. The first call inside passes a QImage and so reaches the
// other overload, not this one again. The saved URL is dropped because it belongs to the image
// converted before, and revealSavedImage() would still show that one.
void AppModel::setImageConverterSource(const DecodedImage &image)
{
    setImageConverterSource(image.full);
    setImageConverterPreview(image.thumbnail);
    setImageConverterSavedURL(std::nullopt);
    setImageConverterStatus(u"%1×%2 · ready to convert"_s.arg(image.full.width()).arg(image.full.height()));
}

void AppModel::runImageConversion()
{
    trace("runImageConversion"_L1);
    if (imageConverterBusy() || imageConverterSource().isNull())
        return;
    // Asked before the save panel opens, so nobody picks a destination for a format that cannot be
    // written.
    if (!ImageConverterService::canWrite(imageConverterFormat())) {
        setImageConverterStatus(ImageConverterService::notSupportedMessage(imageConverterFormat()));
        return;
    }
    Async::detach(convertSource(this, m_liveness.token()));
}

void AppModel::clearImageConversion()
{
    if (imageConverterBusy())
        return;
    setImageConverterSource(QImage());
    setImageConverterPreview(QImage());
    setImageConverterSavedURL(std::nullopt);
    setImageConverterStatus(u"Drop an image, or choose a file — nothing converted yet."_s);
}

void AppModel::revealSavedImage()
{
    if (const std::optional<QUrl> saved = imageConverterSavedURL(); saved && saved->isLocalFile())
        desktopFiles().reveal(*saved);
}
