#include "KnockDetectionService.h"

#include "KnockGestureRecognizer.h"
#include "KnockHardwareProvider.h"
#include "KnockMotionProviding.h"
#include "KnockSignalProcessor.h"

#include <QtCore/QMetaObject>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace {

enum class Step { start, stop, updateSensitivity, sleep, wake };

/// An owner's operation, to run once every sample queued before it has been taken.
struct Operation {
    Step step = Step::stop;
    KnockSensitivity sensitivity = KnockSensitivity::medium;
    std::uint64_t afterSamples = 0;
};

constexpr std::size_t ringCapacity = KnockDetectionService::sampleCapacity;

} // namespace

struct KnockDetectionService::Private {
    KnockDetectionService *q = nullptr;
    std::unique_ptr<KnockMotionProviding> provider;

    // Between the owner, the provider's thread and the detection thread. Samples wait in a
    // fixed ring; the owner's few operations in a queue of their own, each stamped with the
    // number of samples queued before it, so the two keep their order and an operation never
    // waits for room.
    std::mutex queueLock;
    std::condition_variable_any queueChanged;
    std::array<MotionSample, ringCapacity> ring;
    std::size_t head = 0;
    std::size_t count = 0;
    std::uint64_t samplesQueued = 0;
    std::uint64_t samplesTaken = 0; ///< handled or dropped
    std::deque<Operation> operations;
    bool busy = false;
    std::atomic<quint64> dropped = 0;

    // Touched only on the detection thread.
    KnockSignalProcessor processor;
    KnockGestureRecognizer recognizer;
    KnockSensitivity sensitivity = KnockSensitivity::medium;
    bool wantsMonitoring = false;
    std::atomic<bool> running = false;

    std::jthread thread;

    void enqueueStep(Step step, KnockSensitivity value = KnockSensitivity::medium)
    {
        // Before the first start nothing monitors, so stops, sleeps and wakes have nothing to
        // do; the sensitivity comes with the start.
        if (!thread.joinable())
            return;
        const std::lock_guard lock(queueLock);
        operations.push_back(Operation{step, value, samplesQueued});
        queueChanged.notify_all();
    }

    void enqueueSample(const MotionSample &sample)
    {
        const std::lock_guard lock(queueLock);
        if (count == ringCapacity) {
            // The newest motion matters more than motion seconds old.
            head = (head + 1) % ringCapacity;
            --count;
            ++samplesTaken;
            dropped.fetch_add(1, std::memory_order_relaxed);
        }
        ring[(head + count) % ringCapacity] = sample;
        ++count;
        ++samplesQueued;
        queueChanged.notify_all();
    }

    void run(const std::stop_token &stop)
    {
        std::unique_lock lock(queueLock);
        while (true) {
            queueChanged.wait(lock, stop, [this] { return count > 0 || !operations.empty(); });
            if (stop.stop_requested())
                return;
            std::optional<Operation> operation;
            MotionSample sample;
            if (!operations.empty() && operations.front().afterSamples <= samplesTaken) {
                operation = operations.front();
                operations.pop_front();
            } else {
                sample = ring[head];
                head = (head + 1) % ringCapacity;
                --count;
                ++samplesTaken;
            }
            busy = true;
            lock.unlock();
            if (operation)
                handle(*operation);
            else
                handleSample(sample);
            lock.lock();
            busy = false;
            queueChanged.notify_all();
        }
    }

    void handle(const Operation &operation)
    {
        switch (operation.step) {
        case Step::start:
            wantsMonitoring = true;
            startMonitoring(operation.sensitivity);
            break;
        case Step::stop:
            wantsMonitoring = false;
            stopMonitoring();
            break;
        case Step::updateSensitivity:
            sensitivity = operation.sensitivity;
            break;
        case Step::sleep:
            stopMonitoring();
            break;
        case Step::wake:
            if (wantsMonitoring)
                startMonitoring(sensitivity);
            break;
        }
    }

    void startMonitoring(KnockSensitivity value)
    {
        if (running) {
            sensitivity = value;
            return;
        }
        if (!provider->isAvailable())
            return;
        sensitivity = value;
        processor.reset();
        recognizer.cancelPending();
        // Called synchronously on this thread; announced on the owner's, unless it is gone by then.
        recognizer.onGesture = [this](KnockGesture gesture) {
            QMetaObject::invokeMethod(q, [q = q, gesture] { Q_EMIT q->gesture(gesture); }, Qt::QueuedConnection);
        };
        running = true;
        provider->start([this](const MotionSample &sample) { enqueueSample(sample); });
    }

    void stopMonitoring()
    {
        if (!running)
            return;
        running = false;
        provider->stop();
        recognizer.onGesture = nullptr;
        recognizer.cancelPending();
    }

    void handleSample(const MotionSample &sample)
    {
        if (!running)
            return;
        if (const std::optional<KnockCandidate> candidate = processor.process(sample, sensitivity))
            recognizer.registerKnock(candidate->timestamp);
        recognizer.tick(sample.timestamp);
    }
};

KnockDetectionService::KnockDetectionService(std::unique_ptr<KnockMotionProviding> provider, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->q = this;
    d->provider = provider ? std::move(provider) : std::make_unique<KnockHardwareProvider>();
}

KnockDetectionService::~KnockDetectionService()
{
    // The detection thread ends first, so nothing starts the provider again; then the provider
    // stops, so no sample arrives for a service that is gone.
    if (d->thread.joinable()) {
        d->thread.request_stop();
        d->thread.join();
    }
    d->provider->stop();
}

bool KnockDetectionService::isHardwareAvailable() const
{
    return d->provider->isAvailable();
}

void KnockDetectionService::start(KnockSensitivity sensitivity)
{
    // The detection thread exists from the first start on: a computer whose knock detection
    // is never switched on runs no thread for it.
    if (!d->thread.joinable())
        d->thread = std::jthread([d = d.get()](std::stop_token stop) { d->run(stop); });
    d->enqueueStep(Step::start, sensitivity);
}

void KnockDetectionService::stop()
{
    d->enqueueStep(Step::stop);
}

void KnockDetectionService::updateSensitivity(KnockSensitivity sensitivity)
{
    d->enqueueStep(Step::updateSensitivity, sensitivity);
}

void KnockDetectionService::systemWillSleep()
{
    d->enqueueStep(Step::sleep);
}

void KnockDetectionService::systemDidWake()
{
    d->enqueueStep(Step::wake);
}

bool KnockDetectionService::isRunning() const
{
    return d->running;
}

quint64 KnockDetectionService::droppedSamples() const
{
    return d->dropped.load(std::memory_order_relaxed);
}

void KnockDetectionService::waitUntilIdle()
{
    std::unique_lock lock(d->queueLock);
    d->queueChanged.wait(lock, [this] { return d->count == 0 && d->operations.empty() && !d->busy; });
}

#include "moc_KnockDetectionService.cpp"
