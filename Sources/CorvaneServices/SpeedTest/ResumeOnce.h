#pragma once

#include <mutex>
#include <utility>

/// Lets exactly one of several racing completions deliver its result: the ping's answer and
/// its deadline both try, the first goes through and the later one does nothing.
class ResumeOnce
{
public:
    /// Runs `deliver` if and only if no earlier call ran one; outside the lock, so it may
    /// call back into whoever raced it.
    template<class Deliver>
    void run(Deliver &&deliver)
    {
        {
            const std::lock_guard guard(m_lock);
            if (m_done)
                return;
            m_done = true;
        }
        std::forward<Deliver>(deliver)();
    }

    [[nodiscard]] bool isDone() const
    {
        const std::lock_guard guard(m_lock);
        return m_done;
    }

private:
    mutable std::mutex m_lock;
    bool m_done = false;
};
