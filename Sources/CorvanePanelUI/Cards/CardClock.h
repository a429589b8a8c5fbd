#pragma once

#include <QtCore/QBasicTimer>
#include <QtCore/QDateTime>
#include <QtCore/QMetaMethod>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

class CardTime;

/// The one tick source of the deck's time cards: while `running`, it sets `now` at every whole
/// multiple of `period` (counted from the epoch, so a 1-second clock ticks on the second and a
/// 60-second one on the minute) and sleeps in between. Stopped, it holds no timer at all, so a
/// hidden card costs nothing.
///
/// The time is read from `source`: an object answering `now()` (a card's feature state, which
/// asks the model's clock, or a CardTime in tests); the wall clock when none. A CardTime that
/// stands still drives the ticks itself as it is moved, with no real waiting.
class CardClock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// Seconds between ticks; values below one tenth of a second count as that.
    Q_PROPERTY(double period READ period WRITE setPeriod NOTIFY periodChanged FINAL)
    /// Ticks only while true: views bind it to being shown.
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged FINAL)
    /// Where the time comes from: an object with an invokable `QDateTime now()`; none for the
    /// wall clock.
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    /// The time of the latest tick (or of the start); what the views compute their texts for.
    Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged FINAL)
    /// How many times it has ticked since it was made: the wake-ups a benchmark counts.
    Q_PROPERTY(int ticks READ ticks NOTIFY nowChanged FINAL)

public:
    explicit CardClock(QObject *parent = nullptr);
    ~CardClock() override;

    [[nodiscard]] double period() const { return m_period; }
    void setPeriod(double seconds);
    [[nodiscard]] bool isRunning() const { return m_running; }
    void setRunning(bool running);
    [[nodiscard]] QObject *source() const { return m_source; }
    void setSource(QObject *source);
    [[nodiscard]] QDateTime now() const { return m_now; }
    [[nodiscard]] int ticks() const { return m_ticks; }
    /// Whether a real timer is waiting for the next tick.
    [[nodiscard]] bool isWaiting() const { return m_timer.isActive(); }

    /// What `source` answers to now(), in UTC; the wall clock's time for none.
    [[nodiscard]] static QDateTime timeFrom(QObject *source);
    /// The first multiple of `periodMSecs` since the epoch strictly after `time`.
    [[nodiscard]] static QDateTime nextBoundary(const QDateTime &time, qint64 periodMSecs);

Q_SIGNALS:
    void periodChanged();
    void runningChanged();
    void sourceChanged();
    void nowChanged();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    [[nodiscard]] QDateTime readTime() const;
    [[nodiscard]] qint64 periodMSecs() const;
    [[nodiscard]] CardTime *manualTime() const;
    /// Takes `time` as the tick's and waits for the next boundary.
    void tick(const QDateTime &time);
    void restart();
    void schedule();
    void sourceMoved();

    double m_period = 1;
    bool m_running = false;
    QPointer<QObject> m_source;
    QMetaMethod m_nowMethod;
    QMetaObject::Connection m_movedConnection;
    QDateTime m_now;
    QDateTime m_next;
    int m_ticks = 0;
    QBasicTimer m_timer;
};
