#pragma once

#include "CountdownWidgetState.h"

#include "CorvaneModels/Widget/WidgetSnapshot.h"

#include <optional>

/// The up-next widget: the next calendar event, counting down to its start, or nothing
/// scheduled.
class UpNextWidgetState : public CountdownWidgetState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasEvent MEMBER m_hasEvent NOTIFY eventChanged FINAL)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY eventChanged FINAL)
    Q_PROPERTY(QString calendar MEMBER m_calendar NOTIFY eventChanged FINAL)

public:
    using CountdownWidgetState::CountdownWidgetState;

    void show(const std::optional<WidgetSnapshot::UpcomingEvent> &event);

signals:
    void eventChanged();

private:
    bool m_hasEvent = false;
    QString m_title;
    QString m_calendar;
};
