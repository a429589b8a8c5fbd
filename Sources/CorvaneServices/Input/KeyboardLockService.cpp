#include "KeyboardLockService.h"

#include <QtCore/QMetaObject>

#include <algorithm>
#include <chrono>

namespace {

constexpr SleepClock::Duration tickInterval = std::chrono::seconds(1);

/// Beyond the end, so the service's own countdown ends the lock first when all is well.
constexpr SleepClock::Duration grabMargin = std::chrono::seconds(1);

} // namespace

KeyboardLockService::KeyboardLockService(std::unique_ptr<KeyboardGrab> grab, SleepClock &clock, QObject *parent)
    : QObject(parent)
    , m_grab(std::move(grab))
    , m_clock(clock)
{
}

KeyboardLockService::~KeyboardLockService()
{
    m_nextTick.reset();
    m_grab->release();
}

double KeyboardLockService::clampedDuration(double seconds)
{
    if (!(seconds > minimumDuration)) // NaN too
        return minimumDuration;
    return std::min(seconds, maximumDuration);
}

bool KeyboardLockService::isTrusted() const
{
    return m_grab->isSupported();
}

bool KeyboardLockService::requestTrust()
{
    return isTrusted();
}

bool KeyboardLockService::lock(double seconds)
{
    if (m_locked)
        return true;
    const double duration = clampedDuration(seconds);
    const SleepClock::Duration length = SleepClock::fromSeconds(duration);
    if (!m_grab->grab(length + grabMargin))
        return false;
    m_locked = true;
    m_lastTick = m_clock.now();
    m_endDate = m_lastTick + length;
    emitTick(duration);
    scheduleNextTick();
    return true;
}

void KeyboardLockService::scheduleNextTick()
{
    // Once a second, and exactly at the end; both on the clock that counts time asleep.
    const SleepClock::Duration next = std::min(m_lastTick + tickInterval, *m_endDate);
    m_nextTick = m_clock.wakeAt(next, [this, next] {
        m_lastTick = next;
        countDown();
    });
}

void KeyboardLockService::countDown()
{
    if (!m_endDate)
        return;
    const double remaining = std::chrono::duration<double>(*m_endDate - m_clock.now()).count();
    if (remaining > 0) {
        emitTick(remaining);
        scheduleNextTick();
    } else {
        unlock();
    }
}

void KeyboardLockService::systemDidWake()
{
    if (!m_locked)
        return;
    // The clock's own deadline may be delivered later than the wake: look now.
    m_lastTick = m_clock.now();
    countDown();
}

void KeyboardLockService::emitTick(double remaining)
{
    QMetaObject::invokeMethod(this, [this, remaining] { Q_EMIT tick(remaining); }, Qt::QueuedConnection);
}

void KeyboardLockService::unlock()
{
    if (!m_locked)
        return;
    m_grab->release();
    m_nextTick.reset();
    m_endDate.reset();
    m_locked = false;
    QMetaObject::invokeMethod(this, [this] { Q_EMIT unlocked(); }, Qt::QueuedConnection);
}

#include "moc_KeyboardLockService.cpp"
