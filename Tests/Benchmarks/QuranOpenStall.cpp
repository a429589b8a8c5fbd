// Opens a surah the reader has read before (its text and translation in the offline folder)
// on a fresh model, again and again, and reports the GUI thread's longest stall meanwhile:
// the longest gap between two turns of a zero-interval timer. Reports; asserts nothing.
#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/Quran/QuranFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneModels/Quran/QuranSurahDetail.h"
#include "CorvaneModels/Quran/QuranTranslationText.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Quran/QuranCache.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>

#include <algorithm>

#include <time.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int runs = 30;
constexpr qint64 ayahs = 286; // Al-Baqara, the longest surah

/// Surah 2 as long as the real one: 286 ayahs of about 400 characters of Uthmani text.
void storeLongestSurah(const QuranCache &cache)
{
    QuranSurahDetail surah{.number = 2, .englishName = u"Al-Baqara"_s, .englishNameTranslation = u"The Cow"_s,
                           .numberOfAyahs = ayahs, .ayahs = {}};
    QuranTranslationText translation;
    const QString words = u"وَإِذْ قَالَ رَبُّكَ لِلْمَلَـٰٓئِكَةِ إِنِّى جَاعِلٌ فِى ٱلْأَرْضِ خَلِيفَةً "_s.repeated(5);
    const QString english
        = u"And when your Lord said to the angels, I will make upon the earth a successor. "_s.repeated(3);
    for (qint64 ayah = 1; ayah <= ayahs; ++ayah) {
        surah.ayahs.append(QuranAyah{.number = 7 + ayah, .numberInSurah = ayah, .text = words, .page = 2 + ayah / 7});
        translation.texts.insert(ayah, english);
    }
    cache.write(surah, u"surah-2");
    cache.write(translation, u"en.asad-2");
}

/// The GUI thread's own processor time, which a loaded machine's scheduling does not stretch.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct Run {
    double stallMs = 0;    ///< wall-clock gap between two turns of the event loop
    double cpuStallMs = 0; ///< the GUI thread's own work between two turns
    double shownMs = 0;
};

/// One open on a fresh model: from the call until the ayah's text and translation show.
Run openOnce(const QString &folder)
{
    auto factory = std::make_unique<FakeAppModelFactory>();
    factory->quranFolder = folder;
    factory->defaults().set(u"quranSurahNumber"_s, 2);
    const auto model = AbstractAppModel::create(std::move(factory));
    // Creation's own queued work (the credentials load and the like) is not the open's.
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();

    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worst = 0;
    qint64 lastCpu = threadCpuNs();
    qint64 worstCpu = 0;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
        const qint64 cpu = threadCpuNs();
        worstCpu = std::max(worstCpu, cpu - lastCpu);
        lastCpu = cpu;
        if (!model->quran()->state()->quranArabic().isEmpty() && !model->quran()->state()->quranTranslation().isEmpty())
            loop.quit();
    });
    clock.start();
    probe.start();
    model->quran()->startQuranAyahLoad();
    loop.exec();
    return {.stallMs = double(worst) / 1e6, .cpuStallMs = double(worstCpu) / 1e6,
            .shownMs = double(clock.nsecsElapsed()) / 1e6};
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    const QuranCache cache(folder.path());
    storeLongestSurah(cache);

    QElapsedTimer direct;
    direct.start();
    const std::optional<QuranSurahDetail> read = cache.read<QuranSurahDetail>(u"surah-2");
    const double directMs = double(direct.nsecsElapsed()) / 1e6;
    if (!read || read->ayahs.size() != ayahs)
        return 1;

    QList<double> stalls;
    QList<double> cpuStalls;
    QList<double> shown;
    for (int run = 0; run < runs; ++run) {
        const Run result = openOnce(folder.path());
        stalls.append(result.stallMs);
        cpuStalls.append(result.cpuStallMs);
        shown.append(result.shownMs);
    }
    QTextStream out(stdout);
    out << "Opening a cached surah of " << ayahs << " ayahs with its translation, " << runs << " fresh models:\n"
        << "  GUI thread's longest stall: median " << median(stalls) << " ms, worst "
        << *std::max_element(stalls.cbegin(), stalls.cend()) << " ms\n"
        << "  of which its own work: median " << median(cpuStalls) << " ms, worst "
        << *std::max_element(cpuStalls.cbegin(), cpuStalls.cend()) << " ms\n"
        << "  text shown after: median " << median(shown) << " ms\n"
        << "  (reading and decoding the surah on the GUI thread instead: " << directMs << " ms)\n";
    return 0;
}
