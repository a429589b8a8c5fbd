/*
 * Moves one number toward a target, frame by frame. setTarget() and run() record the start value
 * and start the clock, whose ticks call step(); that maps the elapsed time through the animation's
 * curve and passes the result to place(). Where no motion is wanted, settle() stops the clock and
 * places the target.
 */
#include "DeckFollower.h"

#include <QtCore/QAbstractAnimation>

/// The clock of one follow: Qt's animation timer calls it once per frame while it runs.
class DeckFollowerAnimation final : public QAbstractAnimation
{
public:
    explicit DeckFollowerAnimation(DeckFollower *follower)
        : m_follower(follower)
    {
    }

    int duration() const override { return m_follower->m_animation.duration; }

protected:
    void updateCurrentTime(int currentTime) override { m_follower->step(currentTime); }
    void updateState(State newState, State oldState) override
    {
        if ((newState == Running) != (oldState == Running))
            Q_EMIT m_follower->runningChanged();
    }

private:
    DeckFollower *m_follower;
};

DeckFollower::DeckFollower(QObject *parent)
    : QObject(parent)
    , m_run(std::make_unique<DeckFollowerAnimation>(this))
{
}

DeckFollower::~DeckFollower()
{
    // Stopping reports to this object; it must not while it is half destroyed.
    m_run->blockSignals(true);
    // The clock emits runningChanged on this object, so blocking the clock's own signals is not
    // enough.
    QSignalBlocker blocker(this);
    m_run->stop();
}

void DeckFollower::setTarget(qreal target)
{
    if (m_target == target)
        return;
    m_target = target;
    Q_EMIT targetChanged();
    if (!m_complete || m_instant || !m_active || m_animation.duration <= 0) {
        settle();
        return;
    }
    // Set before start(), as step() measures from it. Turning back at 40 on the way to 100 begins
    // at 40.
    m_from = m_value;
    // start() does nothing on a running animation; stopping first makes the time begin at 0 again.
    m_run->stop();
    m_run->start();
}

void DeckFollower::setAnimation(const DeckAnimation &animation)
{
    if (m_animation == animation)
        return;
    // A run in progress is not restarted: its next tick reads the new duration and curve.
    m_animation = animation;
    Q_EMIT animationChanged();
}

void DeckFollower::setInstant(bool instant)
{
    if (m_instant == instant)
        return;
    m_instant = instant;
    Q_EMIT instantChanged();
    if (instant)
        settle();
}

void DeckFollower::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    if (!active)
        settle();
}

void DeckFollower::run(qreal from, qreal to)
{
    m_run->stop();
    // Unlike setTarget(), an unchanged target still runs, since the start differs.
    if (m_target != to) {
        m_target = to;
        Q_EMIT targetChanged();
    }
    if (m_instant || !m_active || m_animation.duration <= 0) {
        settle();
        return;
    }
    place(from);
    m_from = from;
    m_run->start();
}

bool DeckFollower::running() const
{
    return m_run->state() == QAbstractAnimation::Running;
}

void DeckFollower::componentComplete()
{
    m_complete = true;
    settle();
}

void DeckFollower::place(qreal value)
{
    if (m_value == value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
}

void DeckFollower::settle()
{
    m_run->stop();
    place(m_target);
}

void DeckFollower::step(int elapsedMs)
{
    const int duration = m_animation.duration;
    if (duration <= 0 || elapsedMs >= duration) {
        place(m_target);
        return;
    }
    // From 20 to 100, a curve value of 0.5 gives 60 and an overshooting 1.05 gives 104.
    place(m_from + (m_target - m_from) * m_animation.valueAt(qreal(elapsedMs) / duration));
}

#include "moc_DeckFollower.cpp"
