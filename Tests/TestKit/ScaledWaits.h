// Part of every test source, through the test folders' precompiled header: a wait for a
// condition allows as much more time as the build is slower. Under the sanitizers every step
// runs several times slower, and Qt Test's waits (five seconds unless a test says otherwise)
// ran out on tests that were merely slow. In an ordinary build nothing changes.
#pragma once

#include "CorvanePlatform/Core/BuildSlowdown.h"
#include "SteadyAnimationClock.h"

#include <QtTest/QTest>

#include <utility>

namespace TestWait {

/// A wait's limit in this build: `milliseconds` of an ordinary build.
[[nodiscard]] constexpr int scaled(int milliseconds)
{
    return milliseconds * buildSlowdown;
}

/// QTest::qWaitFor with its limit scaled; every test waits through this one.
template<class Predicate>
[[nodiscard]] bool until(Predicate predicate, int milliseconds = 5000)
{
    return QTest::qWaitFor(std::move(predicate), scaled(milliseconds));
}

/// Every test program animates on the steady clock (see SteadyAnimationClock.h).
inline const bool steadyAnimationClock = TestKit::installSteadyAnimationClockAtStart();

} // namespace TestWait

// Every QTRY_ macro, with or without a timeout of its own, goes through QTRY_IMPL: scaling the
// limit here scales them all, and Qt's message ("… would have been sufficient") names the
// scaled limit.
#if !defined(QTRY_IMPL) || !defined(QTRY_LOOP_IMPL) || !defined(QTRY_TIMEOUT_DEBUG_IMPL)
#error "Qt Test's QTRY_ macros changed: scale their limit where they now take it"
#endif
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout)                                                                   \
    const int qt_test_timeoutValue = TestWait::scaled(timeout);                                    \
    const int qt_test_step = qt_test_timeoutValue < 350 ? qt_test_timeoutValue / 7 + 1 : 50;       \
    { QTRY_LOOP_IMPL(expr, qt_test_timeoutValue, qt_test_step) }                                   \
    QTRY_TIMEOUT_DEBUG_IMPL(expr, qt_test_timeoutValue, qt_test_step)
