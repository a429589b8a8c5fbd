#pragma once

#include "DecodedImage.h"
#include "FilePanel.h"
#include "ImageOutputFormat.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QUrl>
#include <QtGui/QImage>

#include <functional>
#include <optional>

/// Decodes image files (and clipboard images) into a full bitmap and a small upright preview,
/// and writes a bitmap as PNG, JPEG, HEIC, TIFF or BMP. Also the one runner of the
/// application's open and save panels.
///
/// image(), decodedImage() and convert() are synchronous and touch no shared state: call them
/// from worker threads, or await imageInBackground() / convertInBackground(). Panels and the
/// clipboard belong to the GUI thread.
class ImageConverterService
{
public:
    ImageConverterService() = delete;

    /// Shows a panel and gives the chosen file or folder, or none when the user cancelled.
    /// The view layer installs one that keeps the panel above the notch panel and raises it
    /// again once it is shown.
    using PanelRunner = std::function<QCoro::Task<std::optional<QUrl>>(const FilePanel &)>;

    /// The runner every panel goes through; GUI thread only.
    static void setPanelRunner(PanelRunner runner);
    /// Runs `panel` through the installed runner; none when cancelled or when no runner is
    /// installed. GUI thread only.
    static QCoro::Task<std::optional<QUrl>> presentModal(FilePanel panel);
    /// One image file chosen by the user, or none.
    static QCoro::Task<std::optional<QUrl>> pickFileURL();
    /// The panel that picks a picture to open: every readable image type.
    [[nodiscard]] static FilePanel openPanel();
    /// The panel that asks where to save a conversion to `format`.
    [[nodiscard]] static FilePanel savePanel(ImageOutputFormat format);
    /// "Converted." followed by the format's file extension.
    [[nodiscard]] static QString suggestedFileName(ImageOutputFormat format);
    /// Every file type the decoder reads.
    [[nodiscard]] static QStringList readableMimeTypes();

    /// The clipboard's PNG data, else its TIFF data, decoded; none when it holds neither or
    /// they do not decode. GUI thread only.
    [[nodiscard]] static std::optional<DecodedImage> imageFromClipboard();
    /// The file at a local `fileUrl` decoded; none when it cannot be read or is no image.
    [[nodiscard]] static std::optional<DecodedImage> image(const QUrl &fileUrl);
    /// Encoded image bytes decoded (the first image of animated or multi-page files).
    [[nodiscard]] static std::optional<DecodedImage> decodedImage(const QByteArray &bytes);
    /// Writes `image` to a local `destination` in `format`, replacing a file already there;
    /// `quality` in percent applies to the lossy formats only. True when the file was written.
    [[nodiscard]] static bool convert(const QImage &image, ImageOutputFormat format, double quality,
                                      const QUrl &destination);

    /// The lossy compression quality of a quality in percent: q / 100, limited to 0...1.
    [[nodiscard]] static double compressionQuality(double percent);
    /// Whether this system can write `format` (HEIC needs libheif's HEVC encoder).
    [[nodiscard]] static bool canWrite(ImageOutputFormat format);
    /// The sentence shown when `format` cannot be written here.
    [[nodiscard]] static QString notSupportedMessage(ImageOutputFormat format);

    /// image() on a worker thread.
    static QCoro::Task<std::optional<DecodedImage>> imageInBackground(QUrl fileUrl);
    /// convert() on a worker thread.
    static QCoro::Task<bool> convertInBackground(QImage image, ImageOutputFormat format, double quality,
                                                 QUrl destination);

    /// The largest file image() reads, in bytes.
    static constexpr qint64 maximumFileSize = 256 * 1024 * 1024;
    /// The longer side of a thumbnail, in pixels.
    static constexpr int thumbnailSize = 240;
};
