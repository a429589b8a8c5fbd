/*
 * Times two ways of turning the same recorded forecast bytes into weather values: one parse handed
 * to readSnapshot, and four separate parse calls that each start from the bytes. The bytes are
 * loaded once in initTestCase, which also pins the series at 90 entries so that both timings cover
 * a known amount of work.
 */
#include "CorvaneServices/Information/Weather/WeatherService.h"

#include "WeatherForecastFixture.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace WeatherBenchmarkTest {

// Reading a full compact answer (90 entries), as every forecast fetch does.
class tst_WeatherBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_bytes = WeatherForecastFixture::recordedOslo();
        QCOMPARE(ForecastResponse::read(m_bytes)->properties.timeseries.size(), 90);
    }

    void readOnceRunTheFourReaders()
    {
        // Declared outside the benchmark loop, whose body may run many times, so the last result
        // can be checked after timing.
        std::optional<WeatherSnapshot> snapshot;
        QBENCHMARK {
            snapshot = WeatherService::readSnapshot(*ForecastResponse::read(m_bytes), u"Oslo"_s, m_zone, m_now);
        }
        QVERIFY(snapshot);
        QCOMPARE(snapshot->hourly.size(), 8);
    }

    void eachReaderOverTheBytes()
    {
        QList<DayPoint> days;
        QBENCHMARK {
            QVERIFY(WeatherService::parseForecast(m_bytes));
            QVERIFY(WeatherService::parseCurrentDetails(m_bytes).humidity);
            QVERIFY(!WeatherService::parseHourly(m_bytes, m_now).isEmpty());
            days = WeatherService::parseDaily(m_bytes, m_zone, m_now);
        }
        QCOMPARE(days.size(), 5);
    }

private:
    QByteArray m_bytes;
    const QTimeZone m_zone{"Europe/Oslo"};
    const QDateTime m_now{QDate(2024, 6, 1), QTime(10, 20), Qt::UTC};
};

} // namespace WeatherBenchmarkTest

QTEST_GUILESS_MAIN(WeatherBenchmarkTest::tst_WeatherBenchmark)
#include "tst_WeatherBenchmark.moc"
