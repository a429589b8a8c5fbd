#include "KeyboardLockService.h"

#include "XcbKeyboardGrab.h"

#include <QtCore/QMetaObject>

#include <algorithm>

KeyboardLockService &KeyboardLockService::shared()
{
    static KeyboardLockService instance(std::make_unique<XcbKeyboardGrab>());
    return instance;
}

KeyboardLockService::KeyboardLockService(std::unique_ptr<KeyboardGrab> grab, Clock clock, QObject *parent)
    : QObject(parent)
    , m_grab(std::move(grab))
    , m_clock(std::move(clock))
{
    m_timer.setInterval(1000);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &KeyboardLockService::tick);
}

KeyboardLockService::~KeyboardLockService()
{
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

KeyboardGrab::Deadline KeyboardLockService::now() const
{
    return m_clock ? m_clock() : std::chrono::steady_clock::now();
}

bool KeyboardLockService::lock(double seconds)
{
    if (m_locked)
        return true;
    const double duration = clampedDuration(seconds);
    const KeyboardGrab::Deadline end =
        now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(duration));
    // The grab's own deadline is on the real clock, so it holds whatever this object's clock says.
    const KeyboardGrab::Deadline releaseBy = std::chrono::steady_clock::now()
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(duration + 1));
    if (!m_grab->grab(releaseBy))
        return false;
    m_locked = true;
    m_endDate = end;
    emitTick(duration);
    m_timer.start();
    return true;
}

void KeyboardLockService::tick()
{
    if (!m_endDate)
        return;
    const double remaining = std::chrono::duration<double>(*m_endDate - now()).count();
    if (remaining > 0)
        emitTick(remaining);
    else
        unlock();
}

void KeyboardLockService::emitTick(double remaining)
{
    if (!onTick)
        return;
    QMetaObject::invokeMethod(
        this, [callback = onTick, remaining] { callback(remaining); }, Qt::QueuedConnection);
}

void KeyboardLockService::unlock()
{
    if (!m_locked)
        return;
    m_grab->release();
    m_timer.stop();
    m_endDate.reset();
    m_locked = false;
    if (onUnlock)
        QMetaObject::invokeMethod(this, onUnlock, Qt::QueuedConnection);
}
