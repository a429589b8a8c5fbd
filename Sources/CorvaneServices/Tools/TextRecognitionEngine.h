#pragma once

#include <QtCore/QStringList>
#include <QtGui/QImage>

/// The text recognition engine library's work (tesseract), behind OCRService.
class TextRecognitionEngine
{
public:
    enum class Outcome {
        Recognized,
        /// The engine could not load the languages asked for.
        LanguagesMissing,
        /// The engine found no page layout: the picture holds no text it can read.
        NoLayout,
    };

    /// The text lines of `grey` (Format_Grayscale8, within the engine's size limits) in
    /// reading order, trimmed, empty lines left out. `languages` in the engine's form
    /// ("eng+msa"). Takes a while; runs on the calling thread, on one core.
    [[nodiscard]] virtual Outcome recognizeLines(const QImage &grey, int dotsPerInch, const char *languages,
                                                 QStringList &lines) const = 0;

protected:
    ~TextRecognitionEngine() = default;
};
