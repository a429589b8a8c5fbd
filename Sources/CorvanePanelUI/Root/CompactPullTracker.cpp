/*
 * Tracks one drag through repeated change() calls until release(), end() or cancel() returns the
 * strip to rest. The armed flag carries over from the last change() into end(), where it alone is
 * enough to expand.
 */
#include "CompactPullTracker.h"

#include "NotchGestureMath.h"

#include <algorithm>
#include <cmath>

double CompactPullTracker::cueOpacity() const
{
    if (m_stretch <= 6)
        return 0;
    // Fades in over 18 points: a stretch of 15 gives 9 / 18, or 0.5.
    return std::min((m_stretch - 6) / 18, 1.0);
}

void CompactPullTracker::change(QPointF translation)
{
    const double down = std::max(translation.y(), 0.0);
    const double pull = rubberBand(down);
    setStretch(pull);
    emit pulled(pull, down + reachAllowance);
    const bool nowArmed = down >= notchPullCommitDistance && std::abs(translation.x()) < sidewaysLimit;
    if (nowArmed != m_armed) {
        setArmed(nowArmed);
        if (nowArmed)
            emit armedTick();
    }
}

void CompactPullTracker::release(QPointF translation, QPointF velocity)
{
    end(translation, predictedEndTranslation(translation, velocity));
}

void CompactPullTracker::end(QPointF translation, QPointF predicted)
{
    const double h = translation.y();
    const double p = predicted.y();
    // The flick adds at most flickCarry: released at 30 with a predicted 200, the drag counts as
    // 70. A prediction short of the release point never lowers it.
    const bool commits = m_armed
        || (std::max(h, std::min(h + flickCarry, p)) >= notchPullCommitDistance
            && std::abs(translation.x()) < sidewaysLimit);
    // commits is worked out before this reset, which clears the armed flag it reads.
    setArmed(false);
    setStretch(0);
    emit pulled(0, 0);
    if (commits)
        emit expandRequested();
}

void CompactPullTracker::cancel()
{
    if (m_stretch == 0)
        return;
    setArmed(false);
    setStretch(0);
    emit pulled(0, 0);
}

void CompactPullTracker::setStretch(double stretch)
{
    if (m_stretch == stretch)
        return;
    m_stretch = stretch;
    emit stretchChanged();
}

void CompactPullTracker::setArmed(bool armed)
{
    if (m_armed == armed)
        return;
    m_armed = armed;
    emit armedChanged();
}

#include "moc_CompactPullTracker.cpp"
