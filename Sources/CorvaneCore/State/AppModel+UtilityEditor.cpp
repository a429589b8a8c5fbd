// What the editor sections of the tools and utilities ask of the model beyond the
// bands' own operations: typed fields that refresh once the typing pauses.
#include "AppModel.h"

#include "CorvanePlatform/Concurrency/Async.h"

using namespace Qt::StringLiterals;

void AppModel::refreshAfterEditing(std::unique_ptr<SleepClock::Wake> &wake, std::function<void()> refresh)
{
    // Replacing the wake cancels the one of the previous keystroke.
    wake = m_clock.wakeAt(SleepClock::deadlineAfter(m_clock.now(), SleepClock::fromSeconds(editRefreshDelay)),
                          std::move(refresh));
}
