// The focus timer: starting, stopping, ending on time and the chosen length.
#include "CorvaneFeatures/Focus/FocusFeature.h"

#include "CorvaneModels/Calendar/FocusTimeline.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/NextTurn.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

/// The seconds from `from` until `until`, none when it has passed.
double focusSecondsUntil(const QDateTime &from, const QDateTime &until)
{
    // Dividing as double keeps fractions: 2500 ms gives 2.5 s. An end already passed gives a
    // negative difference, which becomes 0.
    return std::max<double>(0, static_cast<double>(from.msecsTo(until)) / 1000);
}

} // namespace

FocusFeature::FocusFeature(FeatureContext context, NextPrayer nextPrayer, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_nextPrayer(std::move(nextPrayer))
    , m_state(new FocusState(this))
{
}

FocusFeature::~FocusFeature()
{
    // Ended before the cancel, so a task that resumes because of it finds its token dead and
    // leaves the members alone.
    m_liveness.end();
    m_focusTask.cancel();
}

void FocusFeature::load(const SettingsReader &read)
{
    m_state->setFocusDuration(read.value(SettingKeys::focusDuration));
    m_state->setFocusEndsAtPrayer(read.value(SettingKeys::focusEndsAtPrayer));
}

void FocusFeature::resetFocus()
{
    // Changes the length in the state only; unlike storeFocusDuration(), nothing is written to the
    // settings here.
    m_state->setFocusDuration(SettingKeys::focusDuration.fallback);
    endFocus();
}

void FocusFeature::endFocus()
{
    m_focusTask.cancel();
    m_focusTask = {};
    m_state->setFocusEnd(std::nullopt);
}

void FocusFeature::toggleFocus()
{
    m_context.traceOperation("toggleFocus"_L1);
    // A stored end is what marks a period as running; there is no separate flag.
    if (m_state->focusEnd()) {
        endFocus();
        return;
    }
    // Read once, so the planned end and the next prayer are measured from the same moment.
    const QDateTime start = m_context.now();
    // The length is in seconds: 1500 becomes 1,500,000 ms.
    QDateTime end = start.addMSecs(static_cast<qint64>(m_state->focusDuration() * 1000));
    // A prayer that comes first ends the period early.
    if (m_state->focusEndsAtPrayer() && m_nextPrayer)
        if (const std::optional<QDateTime> prayer = m_nextPrayer(start))
            end = std::min(end, *prayer);
    scheduleFocus(end);
}

void FocusFeature::scheduleFocus(const QDateTime &until)
{
    m_context.traceOperation("scheduleFocus"_L1);
    // At most one task may wait for an end, so the earlier one is cancelled before the new end is
    // stored.
    m_focusTask.cancel();
    m_state->setFocusEnd(until);
    m_focusTask = TaskHandle::start([this, until](CancellationToken token) -> QCoro::Task<void> {
        // Taken before the first wait, while the feature surely exists. After each wait `alive` is
        // tested before any member is read.
        const LivenessToken alive = m_liveness.token();
        co_await NextTurn();
        if (!alive || token.isCancelled())
            co_return;
        const bool elapsed =
            co_await Async::sleep(focusSecondsUntil(m_context.now(), until), token, m_context.clock);
        if (!elapsed || !alive || token.isCancelled())
            co_return;
        // Clears only the end this task waited for; one stored since then belongs to another
        // period.
        if (m_state->focusEnd() == until)
            m_state->setFocusEnd(std::nullopt);
    });
}

void FocusFeature::storeFocusDuration(double seconds)
{
    m_state->setFocusDuration(seconds);
    m_context.settings.set(SettingKeys::focusDuration, seconds);
}

void FocusFeature::adjustFocus(double minutes)
{
    m_context.traceOperation("adjustFocus"_L1);
    const double old = m_state->focusDuration();
    // clampedDuration() takes minutes and gives seconds, so the old length is divided by 60 first.
    // With 1500 s and 5 minutes it is asked for 30, which is 1800 s if within its limits.
    const double length = FocusTimeline::clampedDuration(minutes + old / 60);
    if (length == old)
        return;
    storeFocusDuration(length);
    if (const std::optional<QDateTime> end = m_state->focusEnd()) {
        // Shortening can move the end into the past; the period then ends one second from now
        // instead.
        const QDateTime earliest = m_context.now().addSecs(1);
        // Moves the end by the change actually made after limiting, not by the minutes asked for:
        // from 1500 s to 1800 s is 300,000 ms later.
        const QDateTime moved = end->addMSecs(qRound64((length - old) * 1000));
        scheduleFocus(std::max(moved, earliest));
    }
}

void FocusFeature::startFocus(double minutes)
{
    m_context.traceOperation("startFocus"_L1);
    m_focusTask.cancel();
    // Must be cleared before toggleFocus(), which would otherwise take the old end for a running
    // period and stop instead of starting.
    m_state->setFocusEnd(std::nullopt);
    storeFocusDuration(FocusTimeline::clampedDuration(minutes));
    toggleFocus();
}

void FocusFeature::changeLength(double minutes)
{
    const double seconds = FocusTimeline::clampedDuration(minutes);
    // Choosing the length already set leaves a running period untouched.
    if (seconds == m_state->focusDuration())
        return;
    // A new length ends the running period; the next one starts from the button.
    endFocus();
    storeFocusDuration(seconds);
}

void FocusFeature::setFocusLength(double minutes)
{
    m_context.traceOperation("setFocusLength"_L1);
    changeLength(minutes);
}

void FocusFeature::updateFocusDuration(double minutes)
{
    // A length that is no number would end the period and store nothing sensible.
    if (std::isnan(minutes))
        return;
    changeLength(minutes);
}

void FocusFeature::setFocusEndsAtPrayer(bool value)
{
    // Read by toggleFocus() when a period starts, so a change here does not move the end of one
    // already running.
    m_state->setFocusEndsAtPrayer(value);
    m_context.settings.set(SettingKeys::focusEndsAtPrayer, value);
}

double FocusFeature::focusProgress(const QDateTime &date) const
{
    // Worked out from the stored end and length for the date given, so no progress value has to be
    // kept up to date.
    return FocusTimeline::progress(m_state->focusEnd(), m_state->focusDuration(), date);
}

double FocusFeature::focusRemaining(const QDateTime &date) const
{
    return FocusTimeline::remaining(m_state->focusEnd(), m_state->focusDuration(), date);
}

#include "moc_FocusFeature.cpp"
