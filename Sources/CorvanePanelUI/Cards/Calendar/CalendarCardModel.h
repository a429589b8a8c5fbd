#pragma once

#include "CorvaneFeatures/Calendar/CalendarFeatureState.h"
#include "CorvaneModels/Calendar/CalendarEvent.h"
#include "CorvaneModels/Calendar/CalendarState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// What the calendar card shows for the calendar feature's timeline and state: which of its
/// contents applies, the event of a single page, and the empty states' texts.
///
/// The content is chosen when the feature's state changes, at the time `timeSource` gives then,
/// not at the clock's ticks: the clock runs only while events show, so following its time
/// would feed the content back into itself.
class CalendarCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CalendarFeatureState *state READ state WRITE setState NOTIFY changed FINAL)
    /// Answers `now()`: the feature, or a test's time; the wall clock when none.
    Q_PROPERTY(QObject *timeSource READ timeSource WRITE setTimeSource NOTIFY changed FINAL)
    /// The time of the card clock's latest tick, which the single page is shown at. A tick
    /// tells only pageMoved: the clock runs while the content shows events, and a tick that
    /// told `changed` would loop back into that choice.
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY pageMoved FINAL)

    Q_PROPERTY(Content content READ content NOTIFY changed FINAL)
    /// Paged, single or the state's event: the clock runs.
    Q_PROPERTY(bool showsEvents READ showsEvents NOTIFY changed FINAL)
    /// The event a single page shows: the carousel's one event at `now`, else the state's
    /// event; an empty event when hasSingleEvent is false.
    Q_PROPERTY(CalendarEvent singleEvent READ singleEvent NOTIFY pageMoved FINAL)
    Q_PROPERTY(bool hasSingleEvent READ hasSingleEvent NOTIFY pageMoved FINAL)
    /// The empty states' message, chip title and chip symbol; empty where a state has none.
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString chipTitle READ chipTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString chipSymbol READ chipSymbol NOTIFY changed FINAL)

public:
    /// The content: pages for two events or more, one page for one, else by the calendar's
    /// state: its next event, or why there is none.
    enum Content { Paged, Single, Event, NotDetermined, Checking, Denied, Clear };
    Q_ENUM(Content)

    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] CalendarFeatureState *state() const { return m_state.get(); }
    void setState(CalendarFeatureState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QObject *timeSource() const { return m_timeSource; }
    void setTimeSource(QObject *source);
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);

    [[nodiscard]] Content content() const { return m_content; }
    [[nodiscard]] bool showsEvents() const { return m_content == Paged || m_content == Single || m_content == Event; }
    [[nodiscard]] CalendarEvent singleEvent() const { return singleEvent(m_timeline, m_calendar, m_now).value_or(CalendarEvent()); }
    [[nodiscard]] bool hasSingleEvent() const { return singleEvent(m_timeline, m_calendar, m_now).has_value(); }
    [[nodiscard]] QString emptyMessage() const { return emptyMessage(m_content); }
    [[nodiscard]] QString chipTitle() const { return chipTitle(m_content); }
    [[nodiscard]] QString chipSymbol() const { return chipSymbol(m_content); }

    [[nodiscard]] static Content content(const QList<CalendarEvent> &timeline, const CalendarState &state,
                                         const QDateTime &now);
    [[nodiscard]] static std::optional<CalendarEvent> singleEvent(const QList<CalendarEvent> &timeline,
                                                                  const CalendarState &state, const QDateTime &now);
    [[nodiscard]] static QString emptyMessage(Content content);
    [[nodiscard]] static QString chipTitle(Content content);
    [[nodiscard]] static QString chipSymbol(Content content);

protected:
    void recompute() override;


signals:
    /// The single page may show another event: a tick, or new events.
    void pageMoved();

private:
    FollowedInput<CalendarFeatureState> m_state;
    QPointer<QObject> m_timeSource;
    QDateTime m_now;

    QList<CalendarEvent> m_timeline;
    CalendarState m_calendar;
    Content m_content = NotDetermined;
};
