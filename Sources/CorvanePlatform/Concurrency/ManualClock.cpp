#include "ManualClock.h"

#include <algorithm>

struct ManualClock::State
{
    using Key = std::pair<Duration, std::uint64_t>; // deadline, then the order it was set in
    Duration now{0};
    std::uint64_t nextSequence = 0;
    std::map<Key, std::function<void()>> pending;
};

/// Forgets its deadline when destroyed; outliving the clock is harmless.
class ManualClock::ManualWake final : public SleepClock::Wake
{
public:
    ManualWake(std::weak_ptr<State> state, State::Key key)
        : m_state(std::move(state))
        , m_key(key)
    {
    }

    ~ManualWake() override
    {
        if (const auto state = m_state.lock())
            state->pending.erase(m_key);
    }

private:
    std::weak_ptr<State> m_state;
    State::Key m_key;
};

ManualClock::ManualClock()
    : m_state(std::make_shared<State>())
{
}

ManualClock::~ManualClock() = default;

SleepClock::Duration ManualClock::now() const
{
    return m_state->now;
}

std::unique_ptr<SleepClock::Wake> ManualClock::wakeAt(Duration deadline, std::function<void()> callback)
{
    const State::Key key{deadline, m_state->nextSequence++};
    m_state->pending.emplace(key, std::move(callback));
    return std::make_unique<ManualWake>(m_state, key);
}

void ManualClock::advance(double seconds)
{
    const std::shared_ptr<State> state = m_state; // a callback may even destroy the clock
    const Duration target = deadlineAfter(state->now, fromSeconds(seconds));
    // Re-read the front each time: a callback may set or cancel deadlines.
    while (!state->pending.empty() && state->pending.begin()->first.first <= target) {
        auto next = state->pending.extract(state->pending.begin());
        state->now = std::max(state->now, next.key().first);
        next.mapped()();
    }
    state->now = target;
}

int ManualClock::pendingWakes() const
{
    return static_cast<int>(m_state->pending.size());
}
