#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <optional>

/// Finds the text in a picture with tesseract (English, Malay and Indonesian), and fetches the
/// picture from the clipboard or from a file the user picks. Keeps no state.
class OCRService
{
public:
    OCRService() = delete;

    struct Result {
        /// The recognised lines joined by line feeds.
        QString text;
        int lineCount = 0;
        /// User-perceived characters of the lines, line breaks not counted.
        int characterCount = 0;
        /// Why recognition could not run; empty when it ran, so that an empty text then means
        /// the picture holds no text.
        QString error;

        friend bool operator==(const Result &, const Result &) = default;
    };

    /// The answer of the open panel: no image and no error when the user cancelled.
    struct FileImage {
        /// The chosen picture, upright.
        std::optional<QImage> image;
        /// Why the chosen file gave no picture.
        QString error;

        friend bool operator==(const FileImage &, const FileImage &) = default;
    };

    /// The clipboard's PNG picture, else its TIFF picture, upright; none when it has neither
    /// or they do not decode. Reads the clipboard at once (GUI thread only); decodes on a worker.
    static QCoro::Task<std::optional<QImage>> imageFromClipboard();
    /// Asks the user for a picture file through the application's panel runner and reads it,
    /// upright. Starts on the GUI thread; reads and decodes on a worker.
    static QCoro::Task<FileImage> imageFromFile();
    /// Encoded picture bytes decoded and turned upright; a null image on failure.
    [[nodiscard]] static QImage uprightImage(const QByteArray &bytes);
    /// The text of `image`, lines in reading order. Takes a while: call it from a worker
    /// thread or await recognizeTextInBackground().
    [[nodiscard]] static Result recognizeText(const QImage &image);
    /// recognizeText() on a worker thread.
    static QCoro::Task<Result> recognizeTextInBackground(QImage image);
    /// A result made of recognised lines: joined by line feeds, graphemes counted.
    [[nodiscard]] static Result resultFromLines(const QStringList &lines);

    /// The tesseract languages, in order of preference.
    static constexpr const char *languages = "eng+msa+ind";
};
