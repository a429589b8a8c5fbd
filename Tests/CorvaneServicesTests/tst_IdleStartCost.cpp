/*
 * Measures process-wide side effects through Linux's /proc: the thread count and the mapped
 * libraries of the test process itself. The tests take a baseline, construct or use a service,
 * then compare, so a thread started or a library loaded too early shows up as a difference. The
 * data-driven test instead builds a throwaway directory tree and points the camera lookup at it,
 * which makes its answer independent of the machine's own devices. All tests share one process, so
 * the absolute thread count means little and only the change within a test is compared.
 */
#include "CorvaneServices/Devices/CameraService.h"
#include "CorvaneServices/Devices/V4L2CameraDevices.h"
#include "CorvaneServices/Knock/KnockDetectionService.h"
#include "CorvaneServices/Knock/KnockReplayProvider.h"
#include "CorvaneServices/Media/PocketSphinxRecognizer.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace IdleStartCostTest {

namespace {

int threadCount()
{
    // The kernel keeps one subdirectory per live thread here, named by thread id, so counting
    // directories counts threads, the main one included.
    return int(QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

bool mediaFrameworkLoaded()
{
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libgstreamer-1.0");
}

// Creates missing parent directories first, since QFile does not. Success means that the whole
// text was accepted; the file is closed when the local QFile goes out of scope, so its content is
// on disk before the caller reads it back.
bool writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

// What start-up leaves alone until a feature is used: the camera status comes without a
// media framework, and the speech and knock engines run no thread until they have work.
class IdleStartCostTest : public QObject
{
    Q_OBJECT

private slots:
    void cameraStatusLoadsNoMediaFramework()
    {
        // A library mapped before this point would make the later check fail without the snapshot
        // being the cause.
        QVERIFY(!mediaFrameworkLoaded());
        // The snapshot the model takes at creation and on every system refresh.
        [[maybe_unused]] const CameraSnapshot snapshot = CameraService().snapshot();
        QVERIFY(!mediaFrameworkLoaded());
    }

    void captureDevicesFromTheKernelsList_data()
    {
        // A node is "name=major:minor" and a record is "udev file name=property line"; the two
        // belong together through the device number, as in 81:0 and c81:0.
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<bool>("camera");

        QTest::newRow("no video devices") << QStringList() << QStringList() << false;
        QTest::newRow("a camera udev knows") << QStringList{u"video0=81:0"_s}
                                             << QStringList{u"c81:0=E:ID_V4L_CAPABILITIES=:capture:"_s} << true;
        QTest::newRow("a metadata node alone") << QStringList{u"video1=81:1"_s}
                                               << QStringList{u"c81:1=E:ID_V4L_CAPABILITIES=:"_s} << false;
        QTest::newRow("metadata node first, camera second")
            << QStringList{u"video0=81:0"_s, u"video1=81:1"_s}
            << QStringList{u"c81:0=E:ID_V4L_CAPABILITIES=:"_s, u"c81:1=E:ID_V4L_CAPABILITIES=:capture:"_s} << true;
        QTest::newRow("an output device") << QStringList{u"video0=81:0"_s}
                                          << QStringList{u"c81:0=E:ID_V4L_CAPABILITIES=:video_output:"_s} << false;
        QTest::newRow("no udev record and no device node") << QStringList{u"video0=81:0"_s} << QStringList() << false;
        QTest::newRow("a record without capabilities") << QStringList{u"video0=81:0"_s}
                                                       << QStringList{u"c81:0=E:ID_PATH=pci-0000"_s} << false;
    }

    void captureDevicesFromTheKernelsList()
    {
        QFETCH(QStringList, nodes);
        QFETCH(QStringList, records);
        QFETCH(bool, camera);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const QString &node : nodes) {
            const QStringList parts = node.split(u'=');
            QVERIFY(writeFile(root.filePath(u"class/"_s + parts[0] + u"/dev"_s), parts[1].toLatin1() + '\n'));
        }
        for (const QString &record : records) {
            // Only the first '=' separates the file name, because the property has its own:
            // "c81:0=E:ID_V4L_CAPABILITIES=:capture:" gives file c81:0 and line
            // "E:ID_V4L_CAPABILITIES=:capture:".
            const qsizetype split = record.indexOf(u'=');
            QVERIFY(writeFile(root.filePath(u"udev/"_s + record.left(split)),
                              "S:v4l/by-path/x\n" + record.mid(split + 1).toLatin1() + "\nE:SUBSYSTEM=video4linux\n"));
        }
        // Left empty, so there is no device node to open and the expected answers rest on the
        // class entries and udev records alone.
        QVERIFY(QDir().mkpath(root.filePath(u"dev"_s)));
        const V4L2CameraDevices devices(root.filePath(u"class"_s), root.filePath(u"udev"_s), root.filePath(u"dev"_s));
        QCOMPARE(devices.hasVideoInput(), camera);
    }

    void speechEngineStartsWithTheFirstSegment()
    {
        QTemporaryDir models;
        QVERIFY(models.isValid());
        const int before = threadCount();
        PocketSphinxRecognizer recognizer(models.path());
        QCOMPARE(threadCount(), before);

        // The worker emits from its own thread; results are taken on this one, as the
        // transcriber takes them (a QSignalSpy would record them on the worker's).
        QList<bool> failures;
        // Lives on the test's thread, so results emitted by the worker are queued to it and the
        // list needs no lock. The queued calls run while QTRY_COMPARE spins the event loop.
        QObject context;
        QObject::connect(&recognizer, &SpeechRecognizer::result, &context,
                         [&failures](quint64, const QString &, bool, bool failed) { failures.append(failed); });
        recognizer.beginSegment(1, u"en-US"_s);
        // No model in the folder: the worker reports the segment as failed.
        QTRY_COMPARE(failures.size(), 1);
        QCOMPARE(failures.first(), true);
        // The worker outlives the failed segment: one extra thread, still there after the result.
        QCOMPARE(threadCount(), before + 1);
    }

    void knockDetectionRunsNoThreadUntilStarted()
    {
        const int before = threadCount();
        KnockDetectionService service(std::make_unique<KnockReplayProvider>(QList<MotionSample>{}));
        // What the model does at launch and on sleep while knock detection is off.
        service.systemWillSleep();
        service.systemDidWake();
        service.stop();
        service.waitUntilIdle();
        QCOMPARE(threadCount(), before);
        QVERIFY(!service.isRunning());

        service.start(KnockSensitivity::medium);
        service.waitUntilIdle();
        // Being idle does not end the thread, so it is still counted here even though the replay
        // has no samples.
        QCOMPARE(threadCount(), before + 1);
    }
};

} // namespace IdleStartCostTest

QTEST_MAIN(IdleStartCostTest::IdleStartCostTest)
#include "tst_IdleStartCost.moc"
