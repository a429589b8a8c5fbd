// Text recognition: where the image comes from, one recognition at a time, the heavy work on a
// worker, and the status sentences.
#include "CorvaneFeatures/OCR/OCRFeature.h"

#include "CorvanePlatform/Concurrency/Async.h"

using namespace Qt::StringLiterals;

OCRServices OCRServices::system()
{
    return OCRServices{
        .clipboardImage = &OCRService::imageFromClipboard,
        .fileImage = &OCRService::imageFromFile,
        .recognize = &OCRService::recognizeTextInBackground,
    };
}

OCRFeature::OCRFeature(FeatureContext context, OCRServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new OCRState(this))
{
}

OCRFeature::~OCRFeature()
{
    // Ends the tokens first, so a coroutine that resumes later returns before it touches m_state.
    m_liveness.end();
}

QCoro::Task<void> OCRFeature::recognizeFromClipboard()
{
    const LivenessToken alive = m_liveness.token();
    const std::optional<QImage> image = co_await m_services.clipboardImage();
    // The feature may be destroyed while the picture is being fetched, so the token taken before
    // the wait is tested before any member is used.
    if (!alive)
        co_return;
    if (!image) {
        m_state->setOcrStatus(u"No image on the clipboard — screenshot with Ctrl+Shift+Print first."_s);
        co_return;
    }
    // Busy is not set while a picture is being fetched, so a clipboard and a file request can wait
    // side by side. recognize checks again and drops the one that arrives during a reading.
    recognize(*image);
}

QCoro::Task<void> OCRFeature::recognizeFromFile()
{
    const LivenessToken alive = m_liveness.token();
    const OCRService::FileImage chosen = co_await m_services.fileImage();
    if (!alive)
        co_return;
    if (chosen.image)
        recognize(*chosen.image);
    else if (!chosen.error.isEmpty())
        m_state->setOcrStatus(chosen.error);
}

QCoro::Task<void> OCRFeature::readText(QImage image)
{
    const LivenessToken alive = m_liveness.token();
    const OCRService::Result result = co_await m_services.recognize(std::move(image));
    if (!alive)
        co_return;
    // Cleared before the result is examined, so an error or an empty result also allows a new run.
    // Both leave the earlier text in place.
    m_state->setOcrBusy(false);
    if (!result.error.isEmpty()) {
        m_state->setOcrStatus(result.error);
        co_return;
    }
    if (result.text.isEmpty()) {
        m_state->setOcrStatus(u"No text found in the image."_s);
        co_return;
    }
    m_state->setOcrText(result.text);
    // One line of 12 characters gives "1 line · 12 characters"; three lines of 40 give "3 lines ·
    // 40 characters".
    m_state->setOcrStatus(u"%1 line%2 · %3 characters"_s.arg(result.lineCount)
                              .arg(result.lineCount == 1 ? QString() : u"s"_s)
                              .arg(result.characterCount));
}

void OCRFeature::runOCRFromClipboard()
{
    m_context.traceOperation("runOCRFromClipboard"_L1);
    if (m_state->ocrBusy())
        return;
    Async::detach(recognizeFromClipboard());
}

void OCRFeature::runOCRFromFile()
{
    m_context.traceOperation("runOCRFromFile"_L1);
    if (m_state->ocrBusy())
        return;
    Async::detach(recognizeFromFile());
}

void OCRFeature::recognize(const QImage &image)
{
    m_context.traceOperation("recognize"_L1);
    if (m_state->ocrBusy())
        return;
    m_state->setOcrPreview(image);
    // Set before the task starts, so a second call is refused from here until readText clears it.
    m_state->setOcrBusy(true);
    m_state->setOcrStatus(u"Reading text…"_s);
    // The coroutine takes the image by value and does not depend on the caller's reference staying
    // valid.
    Async::detach(readText(image));
}

void OCRFeature::clearOCR()
{
    if (m_state->ocrBusy())
        return;
    m_state->setOcrText(QString());
    m_state->setOcrPreview(QImage());
    m_state->setOcrStatus(u"Clipboard or an image file — nothing scanned yet."_s);
}

#include "moc_OCRFeature.cpp"
