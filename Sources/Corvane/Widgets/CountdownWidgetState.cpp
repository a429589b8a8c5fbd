#include "CountdownWidgetState.h"

#include "CountdownText.h"
#include "WidgetClock.h"

#include <algorithm>
#include <limits>

CountdownWidgetState::CountdownWidgetState(QObject *parent)
    : DesktopWidgetState(parent)
    , m_clock(&WidgetClock::system())
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CountdownWidgetState::update);
}

void CountdownWidgetState::setTarget(const QDateTime &target)
{
    if (m_target == target)
        return;
    m_target = target;
    emit targetChanged();
    update();
}

void CountdownWidgetState::setLive(bool live)
{
    if (m_live == live)
        return;
    m_live = live;
    emit liveChanged();
    update();
}

void CountdownWidgetState::setClock(const WidgetClock &clock)
{
    m_clock = &clock;
    update();
}

void CountdownWidgetState::update()
{
    m_timer.stop();
    m_scheduled = {};
    const QString text = m_target.isValid() ? CountdownText::text(m_clock->now(), m_target) : QString();
    if (text != m_countdown) {
        m_countdown = text;
        emit countdownChanged();
    }
    // Hidden, or nothing to count: no timer runs.
    if (!m_live || !m_target.isValid())
        return;
    const QDateTime now = m_clock->now();
    m_scheduled = CountdownText::nextChange(now, m_target);
    const qint64 wait = std::clamp<qint64>(now.msecsTo(m_scheduled), 0, std::numeric_limits<int>::max());
    m_timer.start(int(wait));
}

#include "moc_CountdownWidgetState.cpp"
