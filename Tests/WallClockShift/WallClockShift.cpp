// Preloaded into a test run (scripts/test-dates.sh) to move the wall clock, and nothing else, by
// CORVANE_WALL_CLOCK_SHIFT seconds: every reading of the real-time clock is shifted, while the
// monotonic and boot-time clocks, and every wait and timer built on them, are left as they are.
// All processes of a run are handed the same shift, so they share one clock that keeps running.
// Programs named in CORVANE_WALL_CLOCK_UNSHIFTED (':'-separated) keep the real clock: a real player
// that turns its deadlines into wall-clock times for its waits would otherwise wait for months.

#include <dlfcn.h>
#include <sys/time.h>
#include <time.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

using ClockGetTime = int (*)(clockid_t, timespec *);

bool isUnshifted()
{
    const char *names = std::getenv("CORVANE_WALL_CLOCK_UNSHIFTED");
    if (!names)
        return false;
    const size_t length = std::strlen(program_invocation_short_name);
    for (const char *name = names; *name;) {
        const char *end = std::strchr(name, ':');
        const size_t size = end ? size_t(end - name) : std::strlen(name);
        if (size == length && std::strncmp(name, program_invocation_short_name, size) == 0)
            return true;
        if (!end)
            break;
        name = end + 1;
    }
    return false;
}

long long readShift()
{
    const char *text = std::getenv("CORVANE_WALL_CLOCK_SHIFT");
    return text && !isUnshifted() ? std::strtoll(text, nullptr, 10) : 0;
}

const long long shiftSeconds = readShift();

ClockGetTime realClockGetTime()
{
    static const auto real = reinterpret_cast<ClockGetTime>(dlsym(RTLD_NEXT, "clock_gettime"));
    return real;
}

bool isWallClock(clockid_t clock)
{
    return clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE || clock == CLOCK_TAI;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int clock_gettime(clockid_t clock, timespec *time)
{
    const int result = realClockGetTime()(clock, time);
    if (result == 0 && isWallClock(clock))
        time->tv_sec += shiftSeconds;
    return result;
}

__attribute__((visibility("default"))) int gettimeofday(timeval *time, void *)
{
    timespec now{};
    const int result = clock_gettime(CLOCK_REALTIME, &now);
    if (result == 0) {
        time->tv_sec = now.tv_sec;
        time->tv_usec = now.tv_nsec / 1000;
    }
    return result;
}

__attribute__((visibility("default"))) time_t time(time_t *out)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (out)
        *out = now.tv_sec;
    return now.tv_sec;
}

} // extern "C"
