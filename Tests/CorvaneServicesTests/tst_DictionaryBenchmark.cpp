/*
 * Times loading, forward look-ups and reversed look-ups against one generated dictionary.
 * initTestCase writes the files and loads them into the shared service; the other slots only query
 * it, and Qt Test skips them if that setup fails. The slots run in declaration order, and
 * reverseBuild has to precede reverseLookUp, or the index build falls into the loop measured
 * there.
 */
#include "CorvaneServices/Information/Dictionary/DictionaryService.h"
#include "StarDictFixture.h"

#include <QCoro/QCoroTask>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DictionaryBenchmarkTest {

/// Look-ups in a dictionary of 100,000 headwords, the size of a full Malay–English one.
class tst_DictionaryBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void forwardLookUp();
    void forwardLookUpThroughAffixes();
    void reverseBuild();
    void reverseLookUp();

private:
    QTemporaryDir m_folder;
    DictionaryService m_service;
};

void tst_DictionaryBenchmark::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QList<StarDictFixture::Word> words;
    words.reserve(100'000);
    for (int i = 0; i < 100'000; ++i) {
        const QByteArray word = "kata" + QByteArray::number(i);
        // The first gloss repeats every 5,000 records, with 0 and 1 turned into letters: i = 5010
        // gives "glossea". "thing" and "item" occur in every record.
        words.append({word, "mnoun\n(formal) gloss" + QByteArray::number(i % 5000).replace('0', 'a').replace('1', 'e')
                                + ", thing; item\nverb\nto do something " + word});
    }
    StarDictFixture::writeInto(m_folder.path(), u"kamus-ms-en"_s, StarDictFixture::make(words), true);

    QElapsedTimer timer;
    timer.start();
    const DictionaryLoadResult loaded = QCoro::waitFor(m_service.load(m_folder.path()));
    QVERIFY(loaded);
    qInfo("load (compressed, 100,000 headwords): %lld ms on a worker", timer.elapsed());
}

void tst_DictionaryBenchmark::forwardLookUp()
{
    QList<DictionaryEntry> entries;
    QBENCHMARK {
        entries = QCoro::waitFor(m_service.lookUp(u"kata73512"_s));
    }
    QCOMPARE(entries.size(), 1);
}

void tst_DictionaryBenchmark::forwardLookUpThroughAffixes()
{
    // Every candidate misses: the longest list of probes.
    QList<DictionaryEntry> entries;
    QBENCHMARK {
        entries = QCoro::waitFor(m_service.lookUp(u"mempersembahkannya"_s));
    }
    QVERIFY(entries.isEmpty());
}

void tst_DictionaryBenchmark::reverseBuild()
{
    // Timed by hand, because only the first reversed look-up builds the index and QBENCHMARK may
    // repeat its body.
    QElapsedTimer timer;
    timer.start();
    const QList<DictionaryEntry> first = QCoro::waitFor(m_service.lookUp(u"thing"_s, true));
    qInfo("first reversed look-up (builds the reverse index): %lld ms on a worker", timer.elapsed());
    // All 100,000 records match "thing", but a reversed answer stops at eight.
    QCOMPARE(first.size(), 8);
}

void tst_DictionaryBenchmark::reverseLookUp()
{
    QList<DictionaryEntry> entries;
    QBENCHMARK {
        entries = QCoro::waitFor(m_service.lookUp(u"item"_s, true));
    }
    QCOMPARE(entries.size(), 8);
}

} // namespace DictionaryBenchmarkTest

QTEST_GUILESS_MAIN(DictionaryBenchmarkTest::tst_DictionaryBenchmark)
#include "tst_DictionaryBenchmark.moc"
