#include "CorvaneServices/Media/ArtworkPalette.h"
#include "CorvaneServices/Media/LyricsService.h"

#include "ArtworkImages.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LyricsArtworkBenchmarkTest {

/// The two sums done on the GUI thread per track: the wave's colours of a 160-pixel artwork,
/// and the reading of a long LRC text.
class tst_LyricsArtworkBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void paletteOfThumbnail();
    void averageOfThumbnail();
    void parseFiveThousandLines();
};

void tst_LyricsArtworkBenchmark::paletteOfThumbnail()
{
    QImage thumbnail = ArtworkImages::stripes(160, 160, {Qt::darkRed, Qt::darkGreen, Qt::darkBlue});
    thumbnail.setPixelColor(80, 80, Qt::yellow);
    QList<QColor> colours;
    QBENCHMARK {
        colours = ArtworkPalette::colors(thumbnail);
    }
    QCOMPARE(colours.size(), 3);
}

void tst_LyricsArtworkBenchmark::averageOfThumbnail()
{
    const QImage thumbnail = ArtworkImages::stripes(160, 160, {Qt::darkRed, Qt::darkGreen, Qt::darkBlue});
    std::optional<QColor> average;
    QBENCHMARK {
        average = ArtworkPalette::average(thumbnail);
    }
    QVERIFY(average);
}

void tst_LyricsArtworkBenchmark::parseFiveThousandLines()
{
    // Out of order in blocks, two tags on every tenth line, a metadata header.
    QString lrc = u"[ar:Someone]\n[ti:Something]\n"_s;
    for (int line = 0; line < 5000; ++line) {
        const int second = (line * 7919) % 5000;
        const QString tag = u"[%1:%2]"_s.arg(second / 60, 2, 10, QLatin1Char('0'))
                                .arg(second % 60 + (line % 100) / 100.0, 5, 'f', 2, QLatin1Char('0'));
        lrc += tag + (line % 10 == 0 ? tag : QString()) + u" words of line %1 \r\n"_s.arg(line);
    }
    QList<LyricLine> lines;
    QBENCHMARK {
        lines = LyricsService::parse(lrc);
    }
    QCOMPARE(lines.size(), 5500);
    QVERIFY(std::is_sorted(lines.cbegin(), lines.cend(),
                           [](const LyricLine &a, const LyricLine &b) { return a.time < b.time; }));
}

} // namespace LyricsArtworkBenchmarkTest

QTEST_GUILESS_MAIN(LyricsArtworkBenchmarkTest::tst_LyricsArtworkBenchmark)
#include "tst_LyricsArtworkBenchmark.moc"
