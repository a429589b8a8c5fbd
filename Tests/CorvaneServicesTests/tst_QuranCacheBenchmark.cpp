#include "CorvaneServices/Quran/QuranCache.h"

#include "CorvaneModels/Quran/QuranSurahDetail.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace QuranCacheBenchmarkTest {

/// Reading the longest surah back from the offline cache, as the reader does on the GUI thread.
class tst_QuranCacheBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void readLongestSurah()
    {
        QTemporaryDir folder;
        const QuranCache cache(folder.path());
        // Surah 2: 286 ayahs of about 400 characters of Uthmani text each.
        QuranSurahDetail baqarah{.number = 2, .englishName = u"Al-Baqara"_s, .englishNameTranslation = u"The Cow"_s,
                                 .numberOfAyahs = 286, .ayahs = {}};
        const QString words = u"وَإِذْ قَالَ رَبُّكَ لِلْمَلَـٰٓئِكَةِ إِنِّى جَاعِلٌ فِى ٱلْأَرْضِ خَلِيفَةً "_s.repeated(5);
        for (qint64 ayah = 1; ayah <= 286; ++ayah)
            baqarah.ayahs.append(QuranAyah{.number = 7 + ayah, .numberInSurah = ayah, .text = words, .page = 2 + ayah / 7});
        cache.write(baqarah, u"surah-2");

        std::optional<QuranSurahDetail> read;
        QBENCHMARK {
            read = cache.read<QuranSurahDetail>(u"surah-2");
        }
        QCOMPARE(read, baqarah);
    }
};

} // namespace QuranCacheBenchmarkTest

QTEST_GUILESS_MAIN(QuranCacheBenchmarkTest::tst_QuranCacheBenchmark)
#include "tst_QuranCacheBenchmark.moc"
