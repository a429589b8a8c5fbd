#pragma once

#include "DesktopWidgetState.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>

class WidgetClock;

/// A widget with a live countdown to `target`. The text is kept current only while the widget
/// is `live` (shown), by one timer to the next moment the text changes.
class CountdownWidgetState : public DesktopWidgetState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the up-next and prayer widget states")
    Q_PROPERTY(QDateTime target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(QString countdown READ countdown NOTIFY countdownChanged FINAL)
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY liveChanged FINAL)

public:
    explicit CountdownWidgetState(QObject *parent = nullptr);

    [[nodiscard]] const QDateTime &target() const { return m_target; }
    void setTarget(const QDateTime &target);
    [[nodiscard]] const QString &countdown() const { return m_countdown; }
    [[nodiscard]] bool live() const { return m_live; }
    void setLive(bool live);
    /// Takes the time from `clock`, which outlives this state.
    void setClock(const WidgetClock &clock);
    /// When the text is next brought up to date; invalid while nothing is scheduled.
    [[nodiscard]] QDateTime scheduledUpdate() const { return m_scheduled; }

signals:
    void targetChanged();
    void countdownChanged();
    void liveChanged();

private:
    void update();

    const WidgetClock *m_clock;
    QDateTime m_target;
    QString m_countdown;
    bool m_live = false;
    QDateTime m_scheduled;
    QTimer m_timer;
};
