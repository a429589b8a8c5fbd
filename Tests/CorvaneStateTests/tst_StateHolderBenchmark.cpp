#include "CorvaneState/StateEquality.h"
#include "SampleState/SampleState.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StateHolderBenchmarkTest {

// The features write unconditionally (the spectrum on every update, status lines and busy flags
// on every refresh), so an equal write must cost no signal and little more than the compare, on
// the tests' own state, generated as the features' states are.
class tst_StateHolderBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void spectrumCompareAlone();
    void spectrumEqualWrite();
    void spectrumChangedWrite();
    void statusCompareAlone();
    void statusEqualWrite();
    void flagEqualWrite();

private:
    // A connected receiver, as views are: an emitted signal would have to reach it.
    void watch(SampleState &state);

    int m_notifications = 0;
    QList<double> m_spectrum;
    QString m_status;
};

void tst_StateHolderBenchmark::init()
{
    m_notifications = 0;
    m_spectrum.clear();
    for (int band = 0; band < 64; ++band)
        m_spectrum.append(0.01 * band);
    m_status = u"StatusNotifierItem"_s;
}

void tst_StateHolderBenchmark::watch(SampleState &state)
{
    const auto count = [this] { ++m_notifications; };
    connect(&state, &SampleState::bandsChanged, this, count);
    connect(&state, &SampleState::shownChanged, this, count);
}

void tst_StateHolderBenchmark::spectrumCompareAlone()
{
    // Separate storage, so every one of the 64 bands is compared.
    const QList<double> stored = m_spectrum;
    const QList<double> written(m_spectrum.cbegin(), m_spectrum.cend());
    bool equal = false;
    QBENCHMARK {
        equal = StateEquality::same(stored, written);
    }
    QVERIFY(equal);
}

void tst_StateHolderBenchmark::spectrumEqualWrite()
{
    // Each write brings an equal list in storage of its own, as every spectrum update does
    // (an equal write keeps the written list, so writing one list twice would share storage).
    SampleState state;
    state.setBands(m_spectrum);
    watch(state);
    const QList<QList<double>> frames{QList<double>(m_spectrum.cbegin(), m_spectrum.cend()),
                                      QList<double>(m_spectrum.cbegin(), m_spectrum.cend())};
    int frame = 0;
    QBENCHMARK {
        state.setBands(frames.at(frame ^= 1));
    }
    QCOMPARE(m_notifications, 0);
}

void tst_StateHolderBenchmark::spectrumChangedWrite()
{
    // For comparison: a real change, told to one receiver.
    SampleState state;
    watch(state);
    QList<double> other(m_spectrum.cbegin(), m_spectrum.cend());
    other.last() += 1;
    const QList<QList<double>> frames{m_spectrum, other};
    int frame = 0;
    int writes = 0;
    QBENCHMARK {
        state.setBands(frames.at(frame ^= 1));
        ++writes;
    }
    QCOMPARE(m_notifications, writes);
}

void tst_StateHolderBenchmark::statusCompareAlone()
{
    const QString stored = m_status;
    const QString written(m_status.constData(), m_status.size());
    bool equal = false;
    QBENCHMARK {
        equal = StateEquality::same(stored, written);
    }
    QVERIFY(equal);
}

void tst_StateHolderBenchmark::statusEqualWrite()
{
    SampleState state;
    state.setLabel(m_status);
    connect(&state, &SampleState::labelChanged, this, [this] { ++m_notifications; });
    const QList<QString> written{QString(m_status.constData(), m_status.size()),
                                 QString(m_status.constData(), m_status.size())};
    int copy = 0;
    QBENCHMARK {
        state.setLabel(written.at(copy ^= 1));
    }
    QCOMPARE(m_notifications, 0);
}

void tst_StateHolderBenchmark::flagEqualWrite()
{
    SampleState state;
    watch(state);
    QBENCHMARK {
        state.setShown(false);
    }
    QCOMPARE(m_notifications, 0);
}

} // namespace StateHolderBenchmarkTest

QTEST_GUILESS_MAIN(StateHolderBenchmarkTest::tst_StateHolderBenchmark)
#include "tst_StateHolderBenchmark.moc"
