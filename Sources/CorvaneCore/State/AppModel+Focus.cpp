// The focus timer. It ends through a wait on the sleep-counting clock that checks, when it
// wakes, that the date it was started for is still the current one, so a stopped or restarted
// period leaves an older wait with nothing to do.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/NextTurn.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// The seconds from `from` until `until`, none when it has passed.
double focusSecondsUntil(const QDateTime &from, const QDateTime &until)
{
    return std::max<double>(0, static_cast<double>(from.msecsTo(until)) / 1000);
}

} // namespace

void AppModel::toggleFocus()
{
    trace("toggleFocus"_L1);
    if (focusEnd()) {
        m_focusTask.cancel();
        m_focusTask = {};
        setFocusEnd(std::nullopt);
        return;
    }
    const QDateTime start = now();
    QDateTime end = start.addMSecs(static_cast<qint64>(focusDuration() * 1000));
    // A prayer that comes first ends the period early.
    if (focusEndsAtPrayer())
        if (const std::optional<UpcomingPrayer> next = m_prayer->nextPrayer(start))
            end = std::min(end, next->date);
    scheduleFocus(end);
}

void AppModel::scheduleFocus(const QDateTime &until)
{
    trace("scheduleFocus"_L1);
    m_focusTask.cancel();
    setFocusEnd(until);
    m_focusTask = TaskHandle::start([this, until](CancellationToken token) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        co_await NextTurn();
        if (!alive || token.isCancelled())
            co_return;
        const bool elapsed = co_await Async::sleep(focusSecondsUntil(now(), until), token, m_clock);
        if (!elapsed || !alive || token.isCancelled())
            co_return;
        if (focusEnd() == until)
            setFocusEnd(std::nullopt);
    });
}

void AppModel::storeFocusDuration(double seconds)
{
    setFocusDuration(seconds);
    defaults().set(SettingKeys::focusDuration, seconds);
}
