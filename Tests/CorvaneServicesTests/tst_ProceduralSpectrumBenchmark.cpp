#include "CorvaneServices/Media/ProceduralSpectrumService.h"

#include <QtTest/QTest>

namespace ProceduralSpectrumBenchmarkTest {

/// One step of the spectrum while music plays, as the GUI thread runs it 15 times a second.
class tst_ProceduralSpectrumBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void stepWhilePlaying()
    {
        ProceduralSpectrumService service([] { return 0.25; });
        service.start();
        service.setPlaying(true);
        double wall = 787'000'000;
        QBENCHMARK {
            service.step(0.066, wall += 0.066);
        }
        QCOMPARE(service.snapshot().bands.size(), 7);
    }
};

} // namespace ProceduralSpectrumBenchmarkTest

QTEST_GUILESS_MAIN(ProceduralSpectrumBenchmarkTest::tst_ProceduralSpectrumBenchmark)
#include "tst_ProceduralSpectrumBenchmark.moc"
