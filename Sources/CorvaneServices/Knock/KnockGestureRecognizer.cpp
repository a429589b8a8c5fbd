#include "KnockGestureRecognizer.h"

#include <cmath>

KnockGestureRecognizer::KnockGestureRecognizer(double timeout, double minimumInterval, double cooldownInterval)
    : m_timeout(timeout)
    , m_minimumInterval(minimumInterval)
    , m_cooldownInterval(cooldownInterval)
{
}

void KnockGestureRecognizer::registerKnock(double t)
{
    if (std::isnan(t) || m_cooldownUntil > t)
        return;
    if (m_lastKnockTime && t - *m_lastKnockTime < m_minimumInterval)
        return;
    m_lastKnockTime = t;
    ++m_pendingCount;
    if (m_pendingCount >= 3)
        complete(t);
}

void KnockGestureRecognizer::tick(double now)
{
    if (m_pendingCount >= 1 && m_lastKnockTime && now - *m_lastKnockTime >= m_timeout)
        complete(now);
}

void KnockGestureRecognizer::cancelPending()
{
    m_pendingCount = 0;
    m_lastKnockTime.reset();
}

void KnockGestureRecognizer::complete(double t)
{
    const int count = m_pendingCount;
    m_pendingCount = 0;
    m_lastKnockTime.reset();
    if (count <= 0)
        return;
    m_cooldownUntil = t + m_cooldownInterval;
    const KnockGesture gesture = count == 1 ? KnockGesture::single
        : count == 2                        ? KnockGesture::double_
                                            : KnockGesture::triple;
    if (onGesture)
        onGesture(gesture);
}
