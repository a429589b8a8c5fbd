// The image converter: where the image comes from, one job at a time, decoding and encoding on
// workers, the status sentences, and saving and revealing the converted file.
#include "CorvaneFeatures/ImageConverter/ImageConverterFeature.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

// Only the panel and the file manager come from the caller; decoding and encoding are bound to the
// service's background functions here.
ImageConverterServices ImageConverterServices::system(decltype(choose) choose, decltype(reveal) reveal)
{
    return ImageConverterServices{
        .choose = std::move(choose),
        .decode = &ImageConverterService::imageInBackground,
        .convert = &ImageConverterService::convertInBackground,
        .reveal = std::move(reveal),
    };
}

ImageConverterFeature::ImageConverterFeature(FeatureContext context, ImageConverterServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new ImageConverterState(this))
{
}

ImageConverterFeature::~ImageConverterFeature()
{
    // Ends the tokens before any member goes, so a coroutine that resumes later finds `alive`
    // false and returns without touching m_state.
    m_liveness.end();
}

QCoro::Task<void> ImageConverterFeature::pickSource()
{
    // Taken before the first suspension, because `this` may be gone when the coroutine resumes;
    // `alive` is a local of the coroutine and can still be tested then.
    const LivenessToken alive = m_liveness.token();
    const std::optional<QUrl> chosen = co_await m_services.choose(ImageConverterService::openPanel());
    if (!alive || !chosen)
        co_return;
    // Picking a file does not raise the busy flag, so another job may have started meanwhile; this
    // call checks the flag again and drops the choice if so.
    loadImageForConversion(*chosen);
}

// `url` is taken by value so that the coroutine owns its copy; a reference to the caller's URL
// could dangle after the suspension.
QCoro::Task<void> ImageConverterFeature::decodeSource(QUrl url)
{
    const LivenessToken alive = m_liveness.token();
    const std::optional<DecodedImage> decoded = co_await m_services.decode(std::move(url));
    if (!alive)
        co_return;
    // Lowered on success and failure alike, or no later job could start. A failed decode changes
    // only the status: the earlier source, preview and saved file stay usable.
    m_state->setImageConverterBusy(false);
    if (decoded)
        takeSource(*decoded);
    else
        m_state->setImageConverterStatus(u"Couldn't read that image."_s);
}

QCoro::Task<void> ImageConverterFeature::convertSource()
{
    const LivenessToken alive = m_liveness.token();
    // The panel is built for this format, so it is fixed before the wait; changing the format
    // while the panel is open affects the next conversion only. Quality and source are read after
    // the wait.
    const ImageOutputFormat format = m_state->imageConverterFormat();
    const FilePanel panel = ImageConverterService::savePanel(format);
    const std::optional<QUrl> destination = co_await m_services.choose(panel);
    if (!alive)
        co_return;
    if (!destination || destination->isEmpty()) {
        m_state->setImageConverterStatus(u"Save cancelled."_s);
        co_return;
    }
    // Another job may have begun while the panel was open.
    if (m_state->imageConverterBusy() || m_state->imageConverterSource().isNull())
        co_return;
    const double quality = m_state->imageConverterQuality();
    const QImage source = m_state->imageConverterSource();
    // Nothing suspends between the busy check and this line, so of two conversions waiting on
    // panels, the first to continue raises the flag and the other returns while it runs.
    m_state->setImageConverterBusy(true);
    m_state->setImageConverterStatus(u"Converting…"_s);
    const bool written = co_await m_services.convert(source, format, quality, *destination);
    if (!alive)
        co_return;
    m_state->setImageConverterBusy(false);
    if (!written) {
        m_state->setImageConverterStatus(u"Conversion failed."_s);
        co_return;
    }
    // Set only after a successful write; a failed conversion leaves the previous saved file in
    // place to be revealed.
    m_state->setImageConverterSavedURL(*destination);
    const QFileInfo file(destination->toLocalFile());
    // Shows just the last folder and the file name: /tmp/out/cat.png gives "Saved to out/cat.png".
    m_state->setImageConverterStatus(u"Saved to "_s + file.dir().dirName() + u'/' + file.fileName());
}

void ImageConverterFeature::runImageConverterFromFile()
{
    m_context.traceOperation("runImageConverterFromFile"_L1);
    if (m_state->imageConverterBusy())
        return;
    Async::detach(pickSource());
}

void ImageConverterFeature::loadImageForConversion(const QUrl &url)
{
    m_context.traceOperation("loadImageForConversion"_L1);
    if (m_state->imageConverterBusy())
        return;
    // Raised before the coroutine is started, so a second call returns at the check above;
    // decodeSource lowers it again.
    m_state->setImageConverterBusy(true);
    m_state->setImageConverterStatus(u"Loading…"_s);
    Async::detach(decodeSource(url));
}

void ImageConverterFeature::takeSource(const DecodedImage &image)
{
    m_state->setImageConverterSource(image.full);
    m_state->setImageConverterPreview(image.thumbnail);
    // The saved file came from the previous source, so there is nothing to reveal until this one
    // is converted.
    m_state->setImageConverterSavedURL(std::nullopt);
    m_state->setImageConverterStatus(u"%1×%2 · ready to convert"_s.arg(image.full.width()).arg(image.full.height()));
}

void ImageConverterFeature::runImageConversion()
{
    m_context.traceOperation("runImageConversion"_L1);
    if (m_state->imageConverterBusy() || m_state->imageConverterSource().isNull())
        return;
    // Checked before the save panel opens, so nobody picks a destination for a format that cannot
    // be written.
    if (!ImageConverterService::canWrite(m_state->imageConverterFormat())) {
        m_state->setImageConverterStatus(ImageConverterService::notSupportedMessage(m_state->imageConverterFormat()));
        return;
    }
    Async::detach(convertSource());
}

void ImageConverterFeature::clearImageConversion()
{
    if (m_state->imageConverterBusy())
        return;
    // With a null source runImageConversion returns early; the chosen format and quality are kept.
    m_state->setImageConverterSource(QImage());
    m_state->setImageConverterPreview(QImage());
    m_state->setImageConverterSavedURL(std::nullopt);
    m_state->setImageConverterStatus(u"Drop an image, or choose a file — nothing converted yet."_s);
}

void ImageConverterFeature::revealSavedImage()
{
    if (const std::optional<QUrl> saved = m_state->imageConverterSavedURL(); saved && saved->isLocalFile())
        m_services.reveal(*saved);
}

void ImageConverterFeature::setImageConverterFormat(const QString &format)
{
    if (const std::optional<ImageOutputFormat> known = fromRaw<ImageOutputFormat>(QStringView(format)))
        setImageConverterFormat(*known);
}

void ImageConverterFeature::setImageConverterFormat(ImageOutputFormat format)
{
    m_state->setImageConverterFormat(format);
}

void ImageConverterFeature::setImageConverterQuality(double quality)
{
    m_state->setImageConverterQuality(quality);
}

#include "moc_ImageConverterFeature.cpp"
