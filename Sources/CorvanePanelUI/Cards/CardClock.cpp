#include "CardClock.h"

#include "CardTime.h"

#include <QtCore/QTimerEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double shortestPeriod = 0.1;

} // namespace

CardClock::CardClock(QObject *parent) : QObject(parent)
{
    m_now = readTime();
}

CardClock::~CardClock() = default;

void CardClock::setPeriod(double seconds)
{
    const double period = std::isfinite(seconds) ? std::max(seconds, shortestPeriod) : shortestPeriod;
    if (qFuzzyCompare(period, m_period))
        return;
    m_period = period;
    Q_EMIT periodChanged();
    restart();
}

void CardClock::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
    restart();
}

void CardClock::setSource(QObject *source)
{
    if (source == m_source)
        return;
    QObject::disconnect(m_movedConnection);
    m_source = source;
    m_nowMethod = {};
    if (source) {
        const QMetaObject *meta = source->metaObject();
        const int index = meta->indexOfMethod("now()");
        if (index >= 0 && meta->method(index).returnMetaType() == QMetaType::fromType<QDateTime>())
            m_nowMethod = meta->method(index);
        if (CardTime *time = qobject_cast<CardTime *>(source))
            m_movedConnection = connect(time, &CardTime::moved, this, &CardClock::sourceMoved);
    }
    Q_EMIT sourceChanged();
    restart();
}

QDateTime CardClock::nextBoundary(const QDateTime &time, qint64 periodMSecs)
{
    const qint64 at = time.toMSecsSinceEpoch();
    // Floor division, so times before the epoch align as well.
    qint64 index = at / periodMSecs;
    if (at % periodMSecs != 0 && at < 0)
        --index;
    return QDateTime::fromMSecsSinceEpoch((index + 1) * periodMSecs, Qt::UTC);
}

QDateTime CardClock::timeFrom(QObject *source)
{
    QDateTime time;
    if (source) {
        const QMetaObject *meta = source->metaObject();
        const int index = meta->indexOfMethod("now()");
        if (index >= 0 && meta->method(index).returnMetaType() == QMetaType::fromType<QDateTime>())
            meta->method(index).invoke(source, Qt::DirectConnection, Q_RETURN_ARG(QDateTime, time));
    }
    return time.isValid() ? time.toUTC() : QDateTime::currentDateTimeUtc();
}

QDateTime CardClock::readTime() const
{
    QDateTime time;
    if (m_source && m_nowMethod.isValid())
        m_nowMethod.invoke(m_source.data(), Qt::DirectConnection, Q_RETURN_ARG(QDateTime, time));
    return time.isValid() ? time.toUTC() : QDateTime::currentDateTimeUtc();
}

qint64 CardClock::periodMSecs() const
{
    return std::max<qint64>(1, std::llround(m_period * 1000));
}

CardTime *CardClock::manualTime() const
{
    CardTime *time = qobject_cast<CardTime *>(m_source.data());
    return time && time->isManual() ? time : nullptr;
}

void CardClock::tick(const QDateTime &time)
{
    m_now = time;
    ++m_ticks;
    m_next = nextBoundary(time, periodMSecs());
    Q_EMIT nowChanged();
    schedule();
}

void CardClock::restart()
{
    m_timer.stop();
    if (!m_running)
        return;
    // Starting shows the present at once, then keeps to the boundaries.
    tick(readTime());
}

void CardClock::schedule()
{
    m_timer.stop();
    if (!m_running || manualTime())
        return;
    const qint64 wait = std::max<qint64>(0, readTime().msecsTo(m_next));
    // A second's tick must not land in the previous second; longer periods may drift a little.
    const Qt::TimerType type = m_period <= 1 ? Qt::PreciseTimer : Qt::CoarseTimer;
    m_timer.start(static_cast<int>(std::min<qint64>(wait, std::numeric_limits<int>::max())), type, this);
}

void CardClock::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_timer.stop();
    // A timer a hair early or late shows the boundary it waited for; one held up for longer
    // than a period (the computer slept) shows the time it woke at.
    const QDateTime time = readTime();
    tick(m_next.msecsTo(time) < periodMSecs() ? m_next : time);
}

void CardClock::sourceMoved()
{
    if (!m_running)
        return;
    if (!manualTime()) {
        // Back to the wall clock: wait for its boundaries.
        restart();
        return;
    }
    const QDateTime time = readTime();
    // Ticks at a boundary reached or passed, and at once when time went back.
    if (time >= m_next || time < m_now)
        tick(time);
}

#include "moc_CardClock.cpp"
