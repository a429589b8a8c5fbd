/*
 * Drives KnockDetectionService with motion samples from fake, replayed and file-backed providers
 * and checks the gestures, the provider's starts and stops, and the dropped samples. Samples and
 * operations such as start or sleep are handled on a detection thread, while gestures arrive on
 * the test's own thread through its event loop. A test therefore first waits for the detection
 * thread and then processes events before it looks at results. Gesture timing follows the
 * timestamps inside the samples, so seconds of knocking are tested without waiting for them.
 */
#include "CorvaneServices/Events/FollowSystemSleep.h"
#include "CorvaneServices/Knock/KnockDetectionService.h"
#include "FakeSystemEventSources.h"
#include "CorvaneServices/Knock/KnockHardwareProvider.h"
#include "CorvaneServices/Knock/KnockReplayProvider.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtTest/QTest>

#include <atomic>
#include <condition_variable>
#include <mutex>

using namespace Qt::StringLiterals;

namespace KnockDetectionServiceTest {

namespace {

/// A provider the test feeds by hand; counts its starts and stops.
class ManualMotionProvider final : public KnockMotionProviding
{
public:
    // These are atomic because the service uses the provider on the detection thread while the
    // test reads and sets them on its own.
    std::atomic<bool> available = true;
    std::atomic<int> starts = 0;
    std::atomic<int> stops = 0;

    [[nodiscard]] bool isAvailable() const override { return available; }
    void start(SampleCallback onSample) override
    {
        const std::lock_guard guard(m_lock);
        // A stored callback is what marks the provider as started, so a repeated start is neither
        // counted nor allowed to replace the callback.
        if (m_onSample)
            return;
        ++starts;
        m_onSample = std::move(onSample);
    }
    void stop() override
    {
        const std::lock_guard guard(m_lock);
        // Only a stop that ends a running provider counts; a redundant one leaves the number
        // unchanged.
        if (m_onSample)
            ++stops;
        m_onSample = nullptr;
    }
    /// Delivers one sample when started; false when stopped.
    bool send(const MotionSample &sample)
    {
        const std::lock_guard guard(m_lock);
        if (!m_onSample)
            return false;
        // The callback runs with the lock held, so stop() cannot return in the middle of a
        // delivery. The callback must not call back into this provider, since the mutex is not
        // recursive.
        m_onSample(sample);
        return true;
    }

private:
    std::mutex m_lock;
    SampleCallback m_onSample;
};

/// A provider whose start() holds the detection thread until the test lets it go.
class StallingMotionProvider final : public KnockMotionProviding
{
public:
    std::atomic<int> stops = 0;

    [[nodiscard]] bool isAvailable() const override { return true; }
    void start(SampleCallback onSample) override
    {
        std::unique_lock guard(m_lock);
        m_onSample = std::move(onSample);
        m_starting = true;
        m_changed.notify_all();
        // Waiting gives up the mutex, which lets send() and letStartFinish() take it while start()
        // is stuck here. m_released is never reset, so a later start, such as the one after a
        // wake, returns at once.
        m_changed.wait(guard, [this] { return m_released; });
    }
    void stop() override
    {
        const std::lock_guard guard(m_lock);
        // Counts each call, unlike ManualMotionProvider, whether or not the provider was started.
        ++stops;
        m_onSample = nullptr;
    }
    void waitUntilStarting()
    {
        std::unique_lock guard(m_lock);
        m_changed.wait(guard, [this] { return m_starting; });
    }
    void letStartFinish()
    {
        const std::lock_guard guard(m_lock);
        m_released = true;
        m_changed.notify_all();
    }
    /// Delivers a sample from the caller's thread, as the provider's own thread would.
    void send(const MotionSample &sample)
    {
        // The callback is copied under the lock and called outside it, so a delivery does not hold
        // up the other methods. Call waitUntilStarting() first: before that no callback is stored.
        SampleCallback callback;
        {
            const std::lock_guard guard(m_lock);
            callback = m_onSample;
        }
        callback(sample);
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    SampleCallback m_onSample;
    bool m_starting = false;
    bool m_released = false;
};

/// A tap that deviates about 0.025 g from the resting average: a knock at high sensitivity
/// only.
MotionSample lightTap(double t)
{
    // The deviation lies between the high threshold of 0.017 and the medium one of 0.028 that
    // rest() leads to, so a tap means something only after a stretch of rest.
    return MotionSample{t, 0, 0, 1.04};
}

/// Writes one small file of a fake IIO device.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A failed QVERIFY returns from this helper only; the failure is recorded, but the calling
    // test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class tst_KnockDetectionService : public QObject
{
    Q_OBJECT

private:
    /// A service over a manual provider; gestures land in `m_gestures`.
    std::unique_ptr<KnockDetectionService> makeService(ManualMotionProvider *&provider);
    /// Resting samples from `from` to `to` seconds, one every 5 ms, with ±0.01 g of jitter so
    /// the noise baseline settles near 0.008 (thresholds: low 0.043, medium 0.028, high 0.017).
    static void rest(ManualMotionProvider &provider, double from, double to);
    /// Runs queued work on the detection thread, then the deliveries it queued here.
    static void settle(KnockDetectionService &service);
    /// Collects the service's gestures in `m_gestures`.
    void listen(KnockDetectionService &service)
    {
        connect(&service, &KnockDetectionService::gesture, this,
                [this](KnockGesture gesture) { m_gestures.append(gesture); });
    }

    QList<KnockGesture> m_gestures;

private slots:
    // Qt Test runs init() before each test function, and all of them share this one object, so
    // gestures of an earlier test would otherwise be counted in the next.
    void init() { m_gestures.clear(); }

    void replayedKnocksReachTheCallbackOnTheOwnersThread();
    void withoutHardwareNothingRunsEvenAfterWake();
    void startWhileMonitoringOnlyChangesTheSensitivity();
    void sleepDropsTheOpenGroupAndWakeResumesFresh();
    void stopThenWakeStaysStopped();
    void sensitivitySetWhileAsleepIsUsedAtWake();
    void withoutCallbackGesturesStillSetTheCooldown();
    void operationsNeverWaitForAFullRing();
    void sleepAndWakeOfTheFeedPauseAndResume();
    void gesturesQueuedBeforeDestructionReachNobody();

    void hardwareProviderReadsIioAccelerometers();
    void hardwareProviderWithoutAccelerometer_data();
    void hardwareProviderWithoutAccelerometer();
};

std::unique_ptr<KnockDetectionService> tst_KnockDetectionService::makeService(ManualMotionProvider *&provider)
{
    auto owned = std::make_unique<ManualMotionProvider>();
    // The pointer is taken before ownership moves to the service, and it is valid only as long as
    // that service lives.
    provider = owned.get();
    auto service = std::make_unique<KnockDetectionService>(std::move(owned));
    listen(*service);
    return service;
}

void tst_KnockDetectionService::rest(ManualMotionProvider &provider, double from, double to)
{
    // Adding 0.005 repeatedly gathers rounding errors; the small margin keeps the sample at `to`
    // from being lost. The sign of the jitter comes from the sample's index, not from a counter,
    // so it goes on alternating across calls: 0.505 is index 101 and gives 0.99, 0.51 is index 102
    // and gives 1.01.
    for (double t = from; t < to + 1e-9; t += 0.005)
        provider.send(MotionSample{t, 0, 0, qRound(t / 0.005) % 2 == 0 ? 1.01 : 0.99});
}

void tst_KnockDetectionService::settle(KnockDetectionService &service)
{
    // The order matters: the detection thread must have queued its gestures before the event loop
    // runs, or they would be missed.
    service.waitUntilIdle();
    QCoreApplication::processEvents();
}

void tst_KnockDetectionService::replayedKnocksReachTheCallbackOnTheOwnersThread()
{
    const std::optional<QList<MotionSample>> samples =
        KnockReplayProvider::read(QStringLiteral(CORVANE_TEST_DATA_DIR "/knock/knocks.csv"));
    QVERIFY(samples);
    auto owned = std::make_unique<KnockReplayProvider>(*samples);
    KnockReplayProvider *replay = owned.get();
    KnockDetectionService service(std::move(owned));
    QVERIFY(service.isHardwareAvailable());

    QList<KnockGesture> gestures;
    bool onOwnerThread = true;
    connect(&service, &KnockDetectionService::gesture, this, [&](KnockGesture gesture) {
        // The && makes a single delivery on a wrong thread stick, whatever the later ones do.
        onOwnerThread = onOwnerThread && QThread::currentThread() == thread();
        gestures.append(gesture);
    });
    service.start(KnockSensitivity::medium);
    service.waitUntilIdle();
    QVERIFY(service.isRunning());
    // The replay must have handed over its last sample before settle() waits for the detector; the
    // other way round, the detector could be idle while knocks are still to come.
    replay->waitUntilFinished();
    settle(service);

    QCOMPARE(gestures, (QList<KnockGesture>{KnockGesture::single, KnockGesture::double_, KnockGesture::triple}));
    QVERIFY(onOwnerThread);
}

void tst_KnockDetectionService::withoutHardwareNothingRunsEvenAfterWake()
{
    ManualMotionProvider *provider = nullptr;
    auto service = makeService(provider);
    provider->available = false;
    QVERIFY(!service->isHardwareAvailable());

    service->start(KnockSensitivity::high);
    service->systemWillSleep();
    service->systemDidWake();
    settle(*service);
    QVERIFY(!service->isRunning());
    // The provider must not even be asked to start, neither by start() nor by the wake.
    QCOMPARE(provider->starts.load(), 0);

    // The wish to monitor survives: once the hardware is there, a wake starts it.
    provider->available = true;
    service->systemDidWake();
    settle(*service);
    QVERIFY(service->isRunning());
}

void tst_KnockDetectionService::startWhileMonitoringOnlyChangesTheSensitivity()
{
    ManualMotionProvider *provider = nullptr;
    auto service = makeService(provider);
    service->start(KnockSensitivity::medium);
    settle(*service);

    rest(*provider, 0.0, 0.5);
    provider->send(MotionSample{0.505, 0, 0, 1.3}); // one knock opens a group
    settle(*service);
    service->start(KnockSensitivity::high);
    settle(*service);
    // Going from one sensitivity to the other by a stop and a new start would have made this 2. A
    // bare second start would not show here, as the fake ignores it.
    QCOMPARE(provider->starts.load(), 1);

    // The open group survived: it completes as a single.
    rest(*provider, 0.51, 1.0);
    settle(*service);
    QCOMPARE(m_gestures, QList<KnockGesture>{KnockGesture::single});

    // High now: a light tap counts, which at medium would not.
    rest(*provider, 1.005, 3.0);
    // At 0.025 above a medium threshold of 0.028 this would be no knock, so the second single
    // proves that the new sensitivity took hold.
    provider->send(lightTap(3.005));
    rest(*provider, 3.01, 3.6);
    settle(*service);
    QCOMPARE(m_gestures, (QList<KnockGesture>{KnockGesture::single, KnockGesture::single}));
}

void tst_KnockDetectionService::sleepDropsTheOpenGroupAndWakeResumesFresh()
{
    ManualMotionProvider *provider = nullptr;
    auto service = makeService(provider);
    service->start(KnockSensitivity::medium);
    settle(*service);
    rest(*provider, 0.0, 0.5);
    provider->send(MotionSample{0.505, 0, 0, 1.3});
    settle(*service);

    service->systemWillSleep();
    settle(*service);
    QVERIFY(!service->isRunning());
    QCOMPARE(provider->stops.load(), 1);
    // The fake lost its callback in stop(), so the sample is turned away and cannot reach the
    // detector.
    QVERIFY(!provider->send(MotionSample{0.6, 0, 0, 1.0}));

    service->systemDidWake();
    settle(*service);
    QVERIFY(service->isRunning());
    QCOMPARE(provider->starts.load(), 2);
    // The timestamps leap from 0.5 to 100 as after a long sleep. A group kept from before would be
    // completed by these quiet samples and appear as a single.
    rest(*provider, 100.0, 101.0);
    settle(*service);
    QVERIFY(m_gestures.isEmpty());
}

void tst_KnockDetectionService::stopThenWakeStaysStopped()
{
    ManualMotionProvider *provider = nullptr;
    auto service = makeService(provider);
    service->start(KnockSensitivity::medium);
    // The calls are queued one after the other without settling between them. The start still
    // runs, hence one start and one stop, and the wake finds that monitoring is no longer wanted.
    service->stop();
    service->systemWillSleep();
    service->systemDidWake();
    settle(*service);
    QVERIFY(!service->isRunning());
    QCOMPARE(provider->starts.load(), 1);
    QCOMPARE(provider->stops.load(), 1);
}

void tst_KnockDetectionService::sensitivitySetWhileAsleepIsUsedAtWake()
{
    ManualMotionProvider *provider = nullptr;
    auto service = makeService(provider);
    service->start(KnockSensitivity::low);
    service->systemWillSleep();
    // The provider is stopped at this point, so the value has to be remembered until the wake
    // starts it again.
    service->updateSensitivity(KnockSensitivity::high);
    service->systemDidWake();
    settle(*service);

    rest(*provider, 0.0, 0.5);
    provider->send(lightTap(0.505));
    rest(*provider, 0.51, 1.0);
    settle(*service);
    QCOMPARE(m_gestures, QList<KnockGesture>{KnockGesture::single});

    // A later start overrides it: at low, the same tap is no knock.
    service->start(KnockSensitivity::low);
    rest(*provider, 1.005, 2.0);
    provider->send(lightTap(2.005));
    // The quiet second after the tap gives a group time to complete; without it, a tap wrongly
    // taken for a knock could stay open and go unnoticed.
    rest(*provider, 2.01, 3.0);
    settle(*service);
    QCOMPARE(m_gestures, QList<KnockGesture>{KnockGesture::single});
}

void tst_KnockDetectionService::withoutCallbackGesturesStillSetTheCooldown()
{
    ManualMotionProvider *provider = nullptr;
    auto service = makeService(provider);
    // makeService() has already connected the test, so every receiver of the signal is removed
    // here.
    disconnect(service.get(), &KnockDetectionService::gesture, nullptr, nullptr);
    service->start(KnockSensitivity::medium);
    settle(*service);

    rest(*provider, 0.0, 0.5);
    for (double t : {0.5, 0.7, 0.9}) { // a triple, recognised but delivered nowhere
        provider->send(MotionSample{t, 0, 0, 1.3});
        // Fills the gap up to the next knock: after the one at 0.5 come samples from 0.505 to
        // 0.695, then the knock at 0.7.
        rest(*provider, t + 0.005, t + 0.195);
    }
    // Settling before listen() lets the triple's announcement pass with nobody connected; still
    // queued, it could reach the new listener.
    settle(*service);
    listen(*service);
    settle(*service);

    provider->send(MotionSample{1.2, 0, 0, 1.3}); // inside the cooldown, which ends at 1.5
    rest(*provider, 1.205, 2.0);
    settle(*service);
    // Silence here shows that the triple started the cooldown although nobody heard it; otherwise
    // the knock at 1.2 would be a single.
    QVERIFY(m_gestures.isEmpty());

    provider->send(MotionSample{2.005, 0, 0, 1.3});
    rest(*provider, 2.01, 2.5);
    settle(*service);
    QCOMPARE(m_gestures, QList<KnockGesture>{KnockGesture::single});
}

void tst_KnockDetectionService::operationsNeverWaitForAFullRing()
{
    // The detector is stuck in its provider's start while samples pour in.
    auto owned = std::make_unique<StallingMotionProvider>();
    StallingMotionProvider *provider = owned.get();
    KnockDetectionService service(std::move(owned));
    service.start(KnockSensitivity::medium);
    // From here on the detection thread is held inside start() and takes nothing out of the ring,
    // which is what makes the number of dropped samples exact.
    provider->waitUntilStarting();

    constexpr quint64 excess = 100;
    // The first sampleCapacity samples fill the ring and the remaining 100 find no room.
    for (quint64 i = 0; i < KnockDetectionService::sampleCapacity + excess; ++i)
        provider->send(MotionSample{0.001 * double(i), 0, 0, 1.0});
    QCOMPARE(service.droppedSamples(), excess);

    // Each of these would wait for room if operations shared the full ring.
    service.updateSensitivity(KnockSensitivity::high);
    service.systemWillSleep();
    service.systemDidWake();
    service.stop();

    // Has to come before waitUntilIdle(), which would otherwise wait for a thread that cannot go
    // on.
    provider->letStartFinish();
    service.waitUntilIdle();
    QVERIFY(!service.isRunning()); // the operations ran, in order, after the samples
    // One stop comes from the sleep; the wake then starts the provider again, and the final stop()
    // is the second.
    QCOMPARE(provider->stops.load(), 2);
    QCOMPARE(service.droppedSamples(), excess);
}

void tst_KnockDetectionService::sleepAndWakeOfTheFeedPauseAndResume()
{
    SystemEventSources sources;
    // The sources own the object and pass it on to the feed; the plain pointer is kept to emit its
    // signals.
    auto *session = new FakeSessionSource;
    sources.session.reset(session);
    SystemEventService feed(std::move(sources));

    ManualMotionProvider *provider = nullptr;
    auto service = makeService(provider);
    followSystemSleep(feed, service.get());
    feed.start();
    service->start(KnockSensitivity::medium);
    settle(*service);
    QVERIFY(service->isRunning());

    Q_EMIT session->willSleep();
    // Two steps are needed: this turn lets the feed call the service, and only then does settle()
    // have an operation to wait for.
    QCoreApplication::processEvents(); // the feed tells its followers in a later turn
    settle(*service);
    QVERIFY(!service->isRunning());
    QCOMPARE(provider->stops.load(), 1);

    Q_EMIT session->didWake();
    QCoreApplication::processEvents();
    settle(*service);
    QVERIFY(service->isRunning());
    QCOMPARE(provider->starts.load(), 2);
}

void tst_KnockDetectionService::gesturesQueuedBeforeDestructionReachNobody()
{
    ManualMotionProvider *provider = nullptr;
    auto service = makeService(provider);
    service->start(KnockSensitivity::medium);
    settle(*service);
    rest(*provider, 0.0, 0.5);
    provider->send(MotionSample{0.505, 0, 0, 1.3});
    rest(*provider, 0.51, 1.0);
    // Not settle(), because that would process events and deliver the gesture before the service
    // is destroyed.
    service->waitUntilIdle(); // recognised, its announcement still queued
    service.reset();
    QCoreApplication::processEvents();
    QVERIFY(m_gestures.isEmpty());
}

void tst_KnockDetectionService::hardwareProviderReadsIioAccelerometers()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir(root.path()).mkpath(u"iio:device0"_s);
    QDir(root.path()).mkpath(u"iio:device1"_s); // a light sensor: no acceleration channels
    const QString device = root.filePath(u"iio:device0"_s);
    writeFile(device + u"/in_accel_x_raw"_s, "100\n");
    writeFile(device + u"/in_accel_y_raw"_s, "-50\n");
    writeFile(device + u"/in_accel_z_raw"_s, "1000\n");
    // Raw value times scale is in m/s², and the provider reports g: 100 × 0.00980665 = 0.980665
    // m/s², divided by 9.80665 gives 0.1 g. The raw values are thus thousandths of a g, which the
    // checks below rely on.
    writeFile(device + u"/in_accel_scale"_s, "0.009806650\n");
    writeFile(device + u"/in_accel_sampling_frequency"_s, "500\n");
    writeFile(root.filePath(u"iio:device1/in_illuminance_raw"_s), "20\n");

    KnockHardwareProvider provider(root.path());
    QVERIFY(provider.isAvailable());

    // Samples arrive on the provider's thread while the test polls the list, so both sides take
    // this lock.
    std::mutex lock;
    QList<MotionSample> first;
    QList<MotionSample> second;
    provider.start([&](const MotionSample &sample) {
        const std::lock_guard guard(lock);
        first.append(sample);
    });
    provider.start([&](const MotionSample &sample) { // already running: ignored
        const std::lock_guard guard(lock);
        second.append(sample);
    });
    QTRY_VERIFY_WITH_TIMEOUT([&] { const std::lock_guard guard(lock); return first.size() >= 3; }(), 2000);
    provider.stop();
    // Read without the lock, since no delivery may follow once stop() has returned. The wait below
    // would leave room for about ten more samples at 500 Hz if the provider were still running.
    const qsizetype delivered = first.size();
    QTest::qWait(20);
    QCOMPARE(first.size(), delivered);
    QVERIFY(second.isEmpty());

    const MotionSample sample = first.first();
    // Rounding to thousandths of a g keeps floating-point error out of the comparison.
    QCOMPARE(qRound(sample.x * 1000), 100);
    QCOMPARE(qRound(sample.y * 1000), -50);
    QCOMPARE(qRound(sample.z * 1000), 1000);
    // Sample times must be on the same clock as uptime(), so none may lie ahead of it.
    QVERIFY(sample.timestamp > 0 && sample.timestamp <= KnockHardwareProvider::uptime());

    // Started again after a stop, it delivers to the new callback.
    std::atomic<int> again = 0;
    provider.start([&](const MotionSample &) { ++again; });
    QTRY_VERIFY_WITH_TIMEOUT(again > 0, 2000);
    // The callback refers to a local variable, so the provider must be stopped before the test
    // returns. The second stop checks that a repeated one does no harm.
    provider.stop();
    provider.stop();
}

void tst_KnockDetectionService::hardwareProviderWithoutAccelerometer_data()
{
    QTest::addColumn<QStringList>("files");

    // The device directory is created for this row too, but it stays empty.
    QTest::newRow("no devices") << QStringList{};
    QTest::newRow("only two axes") << QStringList{u"in_accel_x_raw"_s, u"in_accel_y_raw"_s, u"in_accel_scale"_s};
    QTest::newRow("no scale") << QStringList{u"in_accel_x_raw"_s, u"in_accel_y_raw"_s, u"in_accel_z_raw"_s};
}

void tst_KnockDetectionService::hardwareProviderWithoutAccelerometer()
{
    QFETCH(QStringList, files);
    QTemporaryDir root;
    QDir(root.path()).mkpath(u"iio:device0"_s);
    for (const QString &name : files)
        writeFile(root.filePath(u"iio:device0/"_s + name), "1\n");

    auto owned = std::make_unique<KnockHardwareProvider>(root.path());
    KnockDetectionService service(std::move(owned));
    QVERIFY(!service.isHardwareAvailable());
    service.start(KnockSensitivity::medium);
    // Without this the check below could pass merely because the start had not been handled yet.
    service.waitUntilIdle();
    QVERIFY(!service.isRunning());

    // A root directory that does not exist must count as no hardware, just like one without a
    // usable device.
    KnockHardwareProvider missing(root.filePath(u"absent"_s));
    QVERIFY(!missing.isAvailable());
}

} // namespace KnockDetectionServiceTest

// The main function made here creates a QCoreApplication, which the queued deliveries and
// processEvents() need; no display is required.
QTEST_GUILESS_MAIN(KnockDetectionServiceTest::tst_KnockDetectionService)
#include "tst_KnockDetectionService.moc"
