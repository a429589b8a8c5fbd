#pragma once

/// Gathers the requests for a layout pass of the panel until the pass runs, so several
/// requests collapse into one pass that animates when any of them asked for animation.
struct NotchLayoutIntent {
    /// Records a request.
    void request(bool animated) { m_animate = m_animate || animated; }
    /// Whether the pending pass animates; afterwards nothing is pending.
    [[nodiscard]] bool consume()
    {
        const bool animate = m_animate;
        m_animate = false;
        return animate;
    }

    friend bool operator==(const NotchLayoutIntent &, const NotchLayoutIntent &) = default;

private:
    bool m_animate = false;
};
