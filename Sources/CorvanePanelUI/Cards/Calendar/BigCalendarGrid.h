#pragma once

#include "BigCalendarAgendaPage.h"
#include "BigCalendarCell.h"

#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/Calendar/CalendarEvent.h"
#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// Everything the big calendar band shows for the model's month, selected day and events: the
/// header's month, the weekday row, the 42 day cells and the selected day's agenda. Worked out
/// afresh whenever an input changes, with the time read then from `source`, so a cell's
/// "today" and a row's "NOW" follow the band's renders, not a timer.
class BigCalendarGrid : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime month READ month WRITE setMonth NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QDateTime selectedDay READ selectedDay WRITE setSelectedDay NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QList<CalendarEvent> events READ events WRITE setEvents NOTIFY inputsChanged FINAL)
    /// The band's tint: the dots and rows of events without a calendar colour.
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY inputsChanged FINAL)
    /// An object answering now() (the band's feature state, a CardTime in tests); none for the
    /// wall clock.
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY inputsChanged FINAL)
    /// The week's first day, 1 (Monday) to 7; 0 for the user's locale's.
    Q_PROPERTY(int firstDayOfWeek READ firstDayOfWeek WRITE setFirstDayOfWeek NOTIFY inputsChanged FINAL)

    /// The month and year, upper case ("MARCH 2026").
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    /// The month's number, 1 to 12: the grid's identity, which slides when it changes.
    Q_PROPERTY(int monthNumber READ monthNumber NOTIFY changed FINAL)
    /// The very short weekday names, the week's first day first.
    Q_PROPERTY(QStringList weekdaySymbols READ weekdaySymbols NOTIFY changed FINAL)
    Q_PROPERTY(QList<BigCalendarCell> cells READ cells NOTIFY changed FINAL)
    /// The cell of the selected day; -1 when the day is not in the grid.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed FINAL)
    /// The selected day is today and the current month is shown.
    Q_PROPERTY(bool isShowingToday READ isShowingToday NOTIFY changed FINAL)
    /// The selected day's heading ("Tuesday, Mar 3") and count ("Free", "1 event", "3 events").
    Q_PROPERTY(QString agendaHeading READ agendaHeading NOTIFY changed FINAL)
    Q_PROPERTY(QString agendaCount READ agendaCount NOTIFY changed FINAL)
    /// Whether the selected day lies in the six weeks whose events are loaded; its agenda is
    /// not told "Free" when it does not.
    Q_PROPERTY(bool agendaLoaded READ agendaLoaded NOTIFY changed FINAL)
    Q_PROPERTY(QList<BigCalendarAgendaRow> agendaRows READ agendaRows NOTIFY changed FINAL)
    /// The selected day's agenda as one value, all of the four above.
    Q_PROPERTY(BigCalendarAgendaPage agenda READ agenda NOTIFY changed FINAL)
    /// The start of the selected day, milliseconds since 1970: the agenda's identity.
    Q_PROPERTY(double agendaKey READ agendaKey NOTIFY changed FINAL)
    /// A change of month: spring 0.3 s, damping 1.
    Q_PROPERTY(DeckAnimation monthChange READ monthChange CONSTANT FINAL)

public:
    static constexpr DeckSpring monthSpring{0.3, 1.0};

    explicit BigCalendarGrid(QObject *parent = nullptr);

    [[nodiscard]] static DeckAnimation monthChange() { return DeckAnimation::fromSpring(monthSpring); }

    [[nodiscard]] QDateTime month() const { return m_month; }
    void setMonth(const QDateTime &month);
    [[nodiscard]] QDateTime selectedDay() const { return m_selectedDay; }
    void setSelectedDay(const QDateTime &day);
    [[nodiscard]] const QList<CalendarEvent> &events() const { return m_events; }
    void setEvents(const QList<CalendarEvent> &events);
    [[nodiscard]] QColor tint() const { return m_tint; }
    void setTint(const QColor &tint);
    [[nodiscard]] QObject *source() const { return m_source; }
    void setSource(QObject *source);
    [[nodiscard]] int firstDayOfWeek() const { return m_firstDayOfWeek; }
    void setFirstDayOfWeek(int day);

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] int monthNumber() const { return m_monthNumber; }
    [[nodiscard]] QStringList weekdaySymbols() const { return m_weekdaySymbols; }
    [[nodiscard]] const QList<BigCalendarCell> &cells() const { return m_cells; }
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    [[nodiscard]] bool isShowingToday() const { return m_isShowingToday; }
    [[nodiscard]] QString agendaHeading() const { return m_agendaHeading; }
    [[nodiscard]] QString agendaCount() const { return m_agendaCount; }
    [[nodiscard]] bool agendaLoaded() const { return m_agendaLoaded; }
    [[nodiscard]] const QList<BigCalendarAgendaRow> &agendaRows() const { return m_agendaRows; }
    [[nodiscard]] BigCalendarAgendaPage agenda() const
    {
        return {m_agendaHeading, m_agendaCount, m_agendaLoaded, m_agendaRows};
    }
    [[nodiscard]] double agendaKey() const { return m_agendaKey; }

    /// The cell's date, for the band's day action.
    Q_INVOKABLE [[nodiscard]] QDateTime cellDate(int index) const;
    /// The agenda row's event link, for the band's open action; empty without one.
    Q_INVOKABLE [[nodiscard]] QString rowLink(int index) const;

    /// The display colour of an event's calendar colour: seven characters, the first skipped
    /// unread, the other six hexadecimal digits; none otherwise.
    [[nodiscard]] static std::optional<QColor> calendarColor(const std::optional<QString> &hex);
    /// `weekdays` (Monday first) turned so `first` leads.
    [[nodiscard]] static QStringList rotatedWeekdays(const QStringList &mondayFirst, Qt::DayOfWeek first);

    /// Works everything out again; the setters do it themselves.
    Q_INVOKABLE void update();

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    [[nodiscard]] CalendarContext calendar() const;
    [[nodiscard]] BigCalendarAgendaRow agendaRow(const CalendarEvent &event, const QDateTime &now) const;
    [[nodiscard]] QColor eventColor(const CalendarEvent &event) const;
    void inputChanged();

    QDateTime m_month;
    QDateTime m_selectedDay;
    QList<CalendarEvent> m_events;
    QColor m_tint;
    QPointer<QObject> m_source;
    int m_firstDayOfWeek = 0;

    QString m_title;
    int m_monthNumber = 0;
    QStringList m_weekdaySymbols;
    QList<BigCalendarCell> m_cells;
    int m_selectedIndex = -1;
    bool m_isShowingToday = false;
    QString m_agendaHeading;
    QString m_agendaCount;
    bool m_agendaLoaded = false;
    QList<BigCalendarAgendaRow> m_agendaRows;
    QList<CalendarEvent> m_agendaEvents;
    double m_agendaKey = 0;
};
