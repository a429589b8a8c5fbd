#include "CorvanePlatform/Core/EngineLibrary.h"
#include "CorvaneServices/Tools/TextRecognitionEngine.h"

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <memory>
#include <string>
#include <vector>

// The two calls of the OpenMP runtime tesseract runs on (GCC's libgomp, linked directly), declared
// as the OpenMP standard gives them: a compiler's own omp.h belongs to its own runtime, and
// Debian's packages of LLVM's header for different releases cannot be installed side by side.
extern "C" {
void omp_set_max_active_levels(int levels);
void omp_set_num_threads(int threads);
}

namespace {

struct TextDeleter {
    void operator()(char *text) const { delete[] text; }
};

/// Tesseract spreads its work over every core with spinning OpenMP threads, which slows a
/// loaded desktop several times over; a background recognition runs on one thread instead.
/// OpenMP keeps these limits per thread, so each thread that recognises sets them for itself.
/// Nothing else in the application uses OpenMP.
void keepRecognitionOnOneThread()
{
    [[maybe_unused]] thread_local const bool limited = [] {
        omp_set_max_active_levels(0);
        omp_set_num_threads(1);
        return true;
    }();
}

class TesseractEngine final : public TextRecognitionEngine
{
public:
    Outcome recognizeLines(const QImage &grey, int dotsPerInch, const char *languages,
                           QStringList &lines) const override
    {
        // Tesseract's own chatter ("Empty page!!", missing data files) stays out of the log;
        // the caller reports the outcome.
        std::vector<std::string> names{"debug_file"};
        std::vector<std::string> values{"/dev/null"};
        keepRecognitionOnOneThread();
        tesseract::TessBaseAPI api;
        if (api.Init(nullptr, languages, tesseract::OEM_DEFAULT, nullptr, 0, &names, &values, false) != 0)
            return Outcome::LanguagesMissing;
        api.SetPageSegMode(tesseract::PSM_AUTO);
        api.SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
        api.SetSourceResolution(dotsPerInch);
        if (api.Recognize(nullptr) != 0)
            return Outcome::NoLayout;

        const std::unique_ptr<tesseract::ResultIterator> iterator(api.GetIterator());
        if (iterator && !iterator->Empty(tesseract::RIL_TEXTLINE)) {
            do {
                const std::unique_ptr<char, TextDeleter> text(iterator->GetUTF8Text(tesseract::RIL_TEXTLINE));
                if (!text)
                    continue;
                const QString line = QString::fromUtf8(text.get()).trimmed();
                if (!line.isEmpty())
                    lines.append(line);
            } while (iterator->Next(tesseract::RIL_TEXTLINE));
        }
        api.End();
        return Outcome::Recognized;
    }
};

} // namespace

CORVANE_ENGINE(TesseractEngine)
