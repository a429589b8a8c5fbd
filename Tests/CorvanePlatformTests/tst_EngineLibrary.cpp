#include "CorvanePlatform/Core/EngineLibrary.h"
#include "TestEngine.h"

#include <QtTest/QTest>

#include <array>
#include <thread>

namespace EngineLibraryTest {

class tst_EngineLibrary : public QObject
{
    Q_OBJECT

private slots:
    void loadsAnEngineOnceForEveryThread();
    void answersNullForWhatIsNoEngine_data();
    void answersNullForWhatIsNoEngine();
};

void tst_EngineLibrary::loadsAnEngineOnceForEveryThread()
{
    // Workers ask for the engine at the same time as the GUI thread: one library, one object.
    // Joined as plain threads: ThreadSanitizer sees a join, not the end of a QThread::wait.
    std::array<const TestEngine *, 4> seen{};
    std::array<std::thread, 4> workers;
    for (size_t i = 0; i < workers.size(); ++i)
        workers[i] = std::thread([&seen, i] { seen[i] = EngineLibrary::engine<TestEngine>("test"); });
    const auto *engine = EngineLibrary::engine<TestEngine>("test");
    for (std::thread &worker : workers)
        worker.join();
    QVERIFY(engine);
    QCOMPARE(engine->answer(), 42);
    for (const TestEngine *other : seen)
        QCOMPARE(other, engine);
}

void tst_EngineLibrary::answersNullForWhatIsNoEngine_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("no such library") << QByteArray("missing");
    QTest::newRow("a library without the entry point") << QByteArray("test-none");
}

void tst_EngineLibrary::answersNullForWhatIsNoEngine()
{
    QFETCH(QByteArray, name);
    // Asked twice: the failure is remembered, not retried, and never crashes.
    QVERIFY(!EngineLibrary::load(name.constData()));
    QVERIFY(!EngineLibrary::load(name.constData()));
}

} // namespace EngineLibraryTest

QTEST_GUILESS_MAIN(EngineLibraryTest::tst_EngineLibrary)
#include "tst_EngineLibrary.moc"
