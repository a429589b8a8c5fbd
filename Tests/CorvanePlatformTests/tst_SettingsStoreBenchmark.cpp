/*
 * Times how long a settings file of 200 keys takes to load and read back, and checks that a burst
 * of changes ends in few writes. Qt Test runs the set-up slot first; it writes the file and fills
 * the key list that the benchmark then reads. The drag test works on a second file in the same
 * temporary folder, so neither test disturbs the other's data.
 */
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "TestEnvironment.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SettingsStoreBenchmarkTest {

class tst_SettingsStoreBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loadAndReadTwoHundredKeys();
    void thousandChangesOverOneSecondAreFewWrites();

private:
    QTemporaryDir m_folder;
    QString m_readPath;
    QStringList m_keys;
};

void tst_SettingsStoreBenchmark::initTestCase()
{
    TestEnvironment::isolateUserFolders();
    QVERIFY(m_folder.isValid());

    // 200 keys of every kind, as a long-used installation has.
    m_readPath = m_folder.filePath(u"read.json"_s);
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1709618828123, Qt::UTC);
    SettingsStore store(m_readPath);
    for (int i = 0; i < 200; ++i) {
        const QString key = u"setting%1"_s.arg(i, 3, 10, QChar(u'0'));
        m_keys.append(key);
        // The remainder spreads 200 keys evenly, 25 to a kind: for i = 13 it is 5, so setting013
        // holds a map with 13 under x.
        switch (i % 8) {
        case 0: store.set(key, i); break;
        case 1: store.set(key, i + 0.25); break;
        case 2: store.set(key, i % 3 == 0); break;
        case 3: store.set(key, u"text value %1"_s.arg(i)); break;
        case 4: store.set(key, QStringList{u"a"_s, u"b"_s, QString::number(i)}); break;
        case 5: store.set(key, QVariantMap{{u"x"_s, i}, {u"y"_s, QVariantList{1.5, u"z"_s}}}); break;
        case 6: store.set(key, QByteArray(64, char(i))); break;
        default: store.set(key, when.addSecs(i)); break;
        }
    }
    // The benchmark opens this path with a new store, so the keys must be on disk by now. A
    // failure here keeps Qt Test from running the other slots.
    QVERIFY(store.flush());
    qInfo("Settings file of 200 keys: %lld bytes", qlonglong(QFileInfo(m_readPath).size()));
}

void tst_SettingsStoreBenchmark::loadAndReadTwoHundredKeys()
{
    qsizetype found = 0;
    // The benchmark body may run many times: found starts again in each pass, while sink adds up.
    // Checking sink afterwards gives the reads a visible use, so they can't be optimised away.
    double sink = 0;
    QBENCHMARK {
        found = 0;
        SettingsStore store(m_readPath);
        for (const QString &key : std::as_const(m_keys)) {
            if (store.value(key))
                ++found;
            // The accessors the settings readers use, on every kind.
            sink += store.doubleValue(key) + double(store.boolean(key)) + (store.string(key) ? 1 : 0)
                + (store.stringList(key) ? 1 : 0) + (store.data(key) ? 1 : 0);
        }
    }
    QCOMPARE(found, 200);
    QVERIFY(sink > 0);
}

void tst_SettingsStoreBenchmark::thousandChangesOverOneSecondAreFewWrites()
{
    const QString path = m_folder.filePath(u"drag.json"_s);
    SettingsStore store(path);
    QSignalSpy saved(&store, &SettingsStore::saved);

    // A slider drag: one change per millisecond for a second.
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 1000; ++i) {
        // Change i is made no earlier than i ms after the start. qWait() runs the event loop,
        // which a timer needs in order to fire during the drag.
        while (clock.elapsed() < i)
            QTest::qWait(1);
        store.set(u"compactWidth"_s, 180.0 + i * 0.24);
    }
    // Counted before flush(), so a save made by that call can't pass for one made during the drag.
    const qsizetype writesDuringDrag = saved.count();
    QVERIFY(store.flush());
    qInfo("1,000 changes over %lld ms: %lld writes", qlonglong(clock.elapsed()), qlonglong(saved.count()));

    // The write timer is not pushed back by each change, so a long drag still saves as it goes.
    QVERIFY(writesDuringDrag >= 1);
    QVERIFY(saved.count() <= 5);
    // A fresh store has to read the file, so this checks what reached the disk: the last change,
    // 180 + 239.76 = 419.76.
    QCOMPARE(SettingsStore(path).doubleValue(u"compactWidth"_s), 180.0 + 999 * 0.24);
}

} // namespace SettingsStoreBenchmarkTest

QTEST_GUILESS_MAIN(SettingsStoreBenchmarkTest::tst_SettingsStoreBenchmark)
#include "tst_SettingsStoreBenchmark.moc"
