#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/ImageConverter/ImageConverterState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Tools/DecodedImage.h"
#include "CorvaneServices/Tools/FilePanel.h"
#include "CorvaneServices/Tools/ImageOutputFormat.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

/// What the image converter is handed besides its context: the open and save panels, decoding
/// and encoding off the GUI thread, and the file manager that shows a written file.
struct ImageConverterServices {
    /// The file the user chooses in `panel`; none when cancelled.
    std::function<QCoro::Task<std::optional<QUrl>>(FilePanel panel)> choose;
    /// The picture in the file and its preview; none when it cannot be read.
    std::function<QCoro::Task<std::optional<DecodedImage>>(QUrl file)> decode;
    /// Writes `image` as `format` at `quality` percent to `destination`; whether it was written.
    std::function<QCoro::Task<bool>(QImage image, ImageOutputFormat format, double quality, QUrl destination)> convert;
    /// Shows a local file in the file manager.
    std::function<void(const QUrl &file)> reveal;

    /// Decoding and encoding by the image converter on workers, with the given panel and file
    /// manager.
    [[nodiscard]] static ImageConverterServices system(decltype(choose) choose, decltype(reveal) reveal);
};

/// The image converter: an image opened or dropped, saved again in another format, one job at a
/// time, the heavy work on workers, the status sentences, and the file written. The one writer
/// of its state; the band and the editor section read the state and call these operations.
class ImageConverterFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(ImageConverterState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("imageConverter"); }
    /// Made from its services and the features it needs (ImageConverterFeature+Registration.cpp).
    [[nodiscard]] static ImageConverterFeature *make(FeatureBuild<ImageConverterFeature> &build);

    ImageConverterFeature(FeatureContext context, ImageConverterServices services, QObject *parent = nullptr);
    ~ImageConverterFeature() override;

    [[nodiscard]] ImageConverterState *state() const { return m_state; }

    /// Asks for an image file and loads it. Nothing while busy.
    Q_INVOKABLE void runImageConverterFromFile();
    /// Loads the image at `url` as the source on a worker. Nothing while busy.
    Q_INVOKABLE void loadImageForConversion(const QUrl &url);
    /// Asks where to save, then writes the source in the chosen format on a worker.
    Q_INVOKABLE void runImageConversion();
    /// Forgets the source and the written file. Nothing while busy.
    Q_INVOKABLE void clearImageConversion();
    /// Shows the file the last conversion wrote.
    Q_INVOKABLE void revealSavedImage();
    /// The output format the band's menu chose, by its raw value ("png"); an unknown one changes
    /// nothing.
    Q_INVOKABLE void setImageConverterFormat(const QString &format);
    void setImageConverterFormat(ImageOutputFormat format);
    /// The output quality of lossy formats, in percent, as the band's slider moved it.
    Q_INVOKABLE void setImageConverterQuality(double quality);

private:
    /// Makes `image` the source: its preview, no written file yet, and its size in the status.
    void takeSource(const DecodedImage &image);
    QCoro::Task<void> pickSource();
    QCoro::Task<void> decodeSource(QUrl url);
    QCoro::Task<void> convertSource();

    FeatureContext m_context;
    ImageConverterServices m_services;
    ImageConverterState *m_state;
    LivenessGuard m_liveness; ///< last: ends first
};
