#pragma once

#include "CorvaneModels/Calendar/CalendarEvent.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The calendar card's pager: the carousel of `timeline` at `now`, and the event chosen with
/// the page dots, kept by value. A change of the carousel moves the choice to the default one
/// when it left the list or has ended; swiping never changes it. It asks its view to scroll
/// through scrollRequested().
class CalendarCarousel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<CalendarEvent> timeline READ timeline WRITE setTimeline NOTIFY timelineChanged FINAL)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged FINAL)
    /// The pages, in order.
    Q_PROPERTY(QList<CalendarEvent> events READ events NOTIFY eventsChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY eventsChanged FINAL)
    /// The page of the chosen event (or of the default one when none is chosen); -1 when it is
    /// not among the pages.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] const QList<CalendarEvent> &timeline() const { return m_timeline; }
    void setTimeline(const QList<CalendarEvent> &timeline);
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);
    [[nodiscard]] const QList<CalendarEvent> &events() const { return m_events; }
    [[nodiscard]] int count() const { return static_cast<int>(m_events.size()); }
    [[nodiscard]] int selectedIndex() const;
    [[nodiscard]] std::optional<CalendarEvent> selection() const { return m_selection; }

    Q_INVOKABLE [[nodiscard]] CalendarEvent eventAt(int index) const;
    /// The pager has come on screen: a choice missing from the pages becomes the default one,
    /// and the pager jumps to it.
    Q_INVOKABLE void show();
    /// A page dot: chooses that page's event and scrolls to it with the deck's state animation.
    Q_INVOKABLE void select(int index);

Q_SIGNALS:
    void timelineChanged();
    void nowChanged();
    void eventsChanged();
    void selectedIndexChanged();
    /// Scroll the pager so page `index` starts at the leading edge.
    void scrollRequested(int index, bool animated);

private:
    void update();
    void setSelection(std::optional<CalendarEvent> selection);
    [[nodiscard]] std::optional<CalendarEvent> effectiveSelection() const;

    QList<CalendarEvent> m_timeline;
    QDateTime m_now;
    QList<CalendarEvent> m_events;
    std::optional<CalendarEvent> m_selection;
    int m_selectedIndex = -1;
    bool m_shown = false;
};
