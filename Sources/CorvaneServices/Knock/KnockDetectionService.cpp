#include "KnockDetectionService.h"

#include "KnockGestureRecognizer.h"
#include "KnockHardwareProvider.h"
#include "KnockMotionProviding.h"
#include "KnockSignalProcessor.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

enum class Step { sample, start, stop, updateSensitivity, sleep, wake };

struct Entry {
    Step step = Step::sample;
    MotionSample sample;
    KnockSensitivity sensitivity = KnockSensitivity::medium;
};

/// About four seconds of samples at a thousand a second.
constexpr std::size_t ringCapacity = 4096;

} // namespace

struct KnockDetectionService::Private {
    KnockDetectionService *q = nullptr;
    std::unique_ptr<KnockMotionProviding> provider;

    // The ring between the callers, the provider's thread and the detection thread.
    std::mutex queueLock;
    std::condition_variable_any queueChanged;
    std::array<Entry, ringCapacity> ring;
    std::size_t head = 0;
    std::size_t count = 0;
    bool busy = false;

    std::mutex callbackLock;
    GestureCallback onGesture;

    // Touched only on the detection thread.
    KnockSignalProcessor processor;
    KnockGestureRecognizer recognizer;
    KnockSensitivity sensitivity = KnockSensitivity::medium;
    bool wantsMonitoring = false;
    std::atomic<bool> running = false;

    std::jthread thread;

    void enqueueStep(Step step, KnockSensitivity value = KnockSensitivity::medium)
    {
        std::unique_lock lock(queueLock);
        // Operations are never dropped: wait for room, which the detection thread makes.
        queueChanged.wait(lock, [this] { return count < ringCapacity; });
        ring[(head + count) % ringCapacity] = Entry{step, {}, value};
        ++count;
        queueChanged.notify_all();
    }

    void enqueueSample(const MotionSample &sample)
    {
        const std::lock_guard lock(queueLock);
        if (count == ringCapacity)
            return;
        Entry &entry = ring[(head + count) % ringCapacity];
        entry.step = Step::sample;
        entry.sample = sample;
        ++count;
        queueChanged.notify_all();
    }

    void run(const std::stop_token &stop)
    {
        std::unique_lock lock(queueLock);
        while (true) {
            queueChanged.wait(lock, stop, [this] { return count > 0; });
            if (stop.stop_requested())
                return;
            const Entry entry = ring[head];
            head = (head + 1) % ringCapacity;
            --count;
            busy = true;
            lock.unlock();
            handle(entry);
            lock.lock();
            busy = false;
            queueChanged.notify_all();
        }
    }

    void handle(const Entry &entry)
    {
        switch (entry.step) {
        case Step::sample:
            handleSample(entry.sample);
            break;
        case Step::start:
            wantsMonitoring = true;
            startMonitoring(entry.sensitivity);
            break;
        case Step::stop:
            wantsMonitoring = false;
            stopMonitoring();
            break;
        case Step::updateSensitivity:
            sensitivity = entry.sensitivity;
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
        recognizer.onGesture = [this](KnockGesture gesture) { deliver(gesture); };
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

    void deliver(KnockGesture gesture)
    {
        GestureCallback callback;
        {
            const std::lock_guard lock(callbackLock);
            callback = onGesture;
        }
        if (!callback)
            return;
        // Queued on the owner's thread; dropped with the service if it is gone by then.
        QMetaObject::invokeMethod(
            q, [callback = std::move(callback), gesture] { callback(gesture); }, Qt::QueuedConnection);
    }
};

KnockDetectionService::KnockDetectionService(std::unique_ptr<KnockMotionProviding> provider, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->q = this;
    d->provider = provider ? std::move(provider) : std::make_unique<KnockHardwareProvider>();
    d->thread = std::jthread([d = d.get()](std::stop_token stop) { d->run(stop); });
}

KnockDetectionService::~KnockDetectionService()
{
    // The detection thread ends first, so nothing starts the provider again; then the provider
    // stops, so no sample arrives for a service that is gone.
    d->thread.request_stop();
    d->thread.join();
    d->provider->stop();
}

bool KnockDetectionService::isHardwareAvailable() const
{
    return d->provider->isAvailable();
}

void KnockDetectionService::start(KnockSensitivity sensitivity)
{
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

void KnockDetectionService::setOnGesture(GestureCallback onGesture)
{
    const std::lock_guard lock(d->callbackLock);
    d->onGesture = std::move(onGesture);
}

bool KnockDetectionService::isRunning() const
{
    return d->running;
}

void KnockDetectionService::waitUntilIdle()
{
    std::unique_lock lock(d->queueLock);
    d->queueChanged.wait(lock, [this] { return d->count == 0 && !d->busy; });
}
