#include "BootTimeClock.h"

#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {

CORVANE_LOGGING_CATEGORY(lcConcurrency, "Concurrency")

using Duration = SleepClock::Duration;

/// A deadline that never comes.
class NeverWake final : public SleepClock::Wake
{
};

/// An absolute CLOCK_BOOTTIME timerfd: the kernel accounts for time spent suspended.
class TimerFdWake final : public SleepClock::Wake
{
public:
    TimerFdWake(int fd, std::function<void()> callback)
        : m_fd(fd)
        , m_notifier(fd, QSocketNotifier::Read)
        , m_callback(std::move(callback))
    {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, &m_notifier, [this] { fire(); });
    }

    ~TimerFdWake() override
    {
        m_notifier.setEnabled(false);
        ::close(m_fd);
    }

private:
    void fire()
    {
        std::uint64_t expirations = 0;
        if (::read(m_fd, &expirations, sizeof expirations) < 0 && errno == EAGAIN)
            return; // woken without an expiry
        m_notifier.setEnabled(false);
        // The callback may destroy this object: nothing touches it afterwards.
        const std::function<void()> callback = std::move(m_callback);
        callback();
    }

    int m_fd;
    QSocketNotifier m_notifier;
    std::function<void()> m_callback;
};

/// Used only when no timerfd can be made. QTimer counts on CLOCK_MONOTONIC, which stops
/// during suspend, so on each timeout the boot clock is read again and the timer re-armed
/// for what is left: late after a suspend, but never early and never lost.
class FallbackWake final : public SleepClock::Wake
{
public:
    FallbackWake(const SleepClock &clock, Duration deadline, std::function<void()> callback)
        : m_clock(clock)
        , m_deadline(deadline)
        , m_callback(std::move(callback))
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { check(); });
        arm();
    }

private:
    void arm()
    {
        using namespace std::chrono;
        constexpr milliseconds longest{24LL * 3600 * 1000}; // QTimer takes an int of milliseconds
        const Duration left = m_deadline - m_clock.now();
        m_timer.start(std::min(ceil<milliseconds>(std::max(left, Duration::zero())), longest));
    }

    void check()
    {
        if (m_clock.now() < m_deadline) {
            arm();
            return;
        }
        const std::function<void()> callback = std::move(m_callback);
        callback();
    }

    const SleepClock &m_clock;
    Duration m_deadline;
    std::function<void()> m_callback;
    QTimer m_timer;
};

} // namespace

SleepClock::Duration BootTimeClock::now() const
{
    timespec time{};
    ::clock_gettime(CLOCK_BOOTTIME, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

std::unique_ptr<SleepClock::Wake> BootTimeClock::wakeAt(Duration deadline, std::function<void()> callback)
{
    if (deadline == Duration::max())
        return std::make_unique<NeverWake>();

    const int fd = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        qCWarning(lcConcurrency) << "no timerfd, deadline kept by a timer that may run late after a suspend; errno"
                                 << error;
        return std::make_unique<FallbackWake>(*this, deadline, std::move(callback));
    }
    // A zero it_value would disarm the timer, so a deadline at or before the origin becomes 1 ns.
    const Duration when = std::max(deadline, Duration(1));
    itimerspec setting{};
    setting.it_value.tv_sec = static_cast<time_t>(std::chrono::floor<std::chrono::seconds>(when).count());
    setting.it_value.tv_nsec = static_cast<long>((when % std::chrono::seconds(1)).count());
    if (::timerfd_settime(fd, TFD_TIMER_ABSTIME, &setting, nullptr) < 0) {
        const int error = errno;
        qCWarning(lcConcurrency) << "timerfd_settime failed, deadline kept by a timer; errno" << error;
        ::close(fd);
        return std::make_unique<FallbackWake>(*this, deadline, std::move(callback));
    }
    return std::make_unique<TimerFdWake>(fd, std::move(callback));
}
