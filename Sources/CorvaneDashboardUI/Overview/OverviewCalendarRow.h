#pragma once

#include "OverviewCalendarTone.h"

#include "CorvaneModels/Calendar/CalendarEvent.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One event of the Overview's calendar card at the moment shown.
struct OverviewCalendarRow {
    Q_GADGET
    QML_VALUE_TYPE(overviewCalendarRow)
    /// The event itself, which the row opens.
    Q_PROPERTY(CalendarEvent event MEMBER event CONSTANT FINAL)
    /// Its start as a clock time.
    Q_PROPERTY(QString time MEMBER time CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString calendar MEMBER calendar CONSTANT FINAL)
    /// "Live", "Ended" or the countdown ("In 4 min").
    Q_PROPERTY(QString chip MEMBER chip CONSTANT FINAL)
    /// A OverviewCalendarTone::Tone; a number, as Qt 6.4's compiled bindings read a value type's enumeration.
    Q_PROPERTY(int tone READ qmlTone CONSTANT FINAL)

public:
    CalendarEvent event;
    QString time;
    QString title;
    QString calendar;
    QString chip;
    OverviewCalendarTone::Tone tone = OverviewCalendarTone::Later;

    [[nodiscard]] int qmlTone() const { return tone; }

    friend bool operator==(const OverviewCalendarRow &, const OverviewCalendarRow &) = default;
};

struct OverviewCalendarRowSequence {
    Q_GADGET
    QML_FOREIGN(QList<OverviewCalendarRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(OverviewCalendarRow)
};
