#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtQmlIntegration/qqmlintegration.h>

/// One day of the big calendar's month grid, as its cell draws it.
struct BigCalendarCell {
    Q_GADGET
    QML_VALUE_TYPE(bigCalendarCell)
    Q_PROPERTY(QDateTime date MEMBER date CONSTANT FINAL)
    Q_PROPERTY(int number MEMBER number CONSTANT FINAL)
    /// The day of the month written in the user's locale.
    Q_PROPERTY(QString numberText READ numberText CONSTANT FINAL)
    Q_PROPERTY(bool inMonth MEMBER inMonth CONSTANT FINAL)
    Q_PROPERTY(bool isToday MEMBER isToday CONSTANT FINAL)
    Q_PROPERTY(bool isSelected MEMBER isSelected CONSTANT FINAL)
    Q_PROPERTY(QStringList dots MEMBER dots CONSTANT FINAL)
    Q_PROPERTY(int eventCount MEMBER eventCount CONSTANT FINAL)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT FINAL)

public:
    /// The day's start.
    QDateTime date;
    /// The day of the month.
    int number = 0;
    bool inMonth = false;
    bool isToday = false;
    bool isSelected = false;
    /// The colours of the day's first three events, as "#rrggbb" texts.
    QStringList dots;
    int eventCount = 0;
    /// The full date, and ", <n> events" when the day has any.
    QString accessibleName;

    [[nodiscard]] QString numberText() const { return QLocale().toString(double(number), 'f', 0); }

    friend bool operator==(const BigCalendarCell &, const BigCalendarCell &) = default;
};

/// One event in the big calendar's agenda, as its row draws it, at the moment it was made.
struct BigCalendarAgendaRow {
    Q_GADGET
    QML_VALUE_TYPE(bigCalendarAgendaRow)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString timeText MEMBER timeText CONSTANT FINAL)
    Q_PROPERTY(QColor color MEMBER color CONSTANT FINAL)
    Q_PROPERTY(bool running MEMBER running CONSTANT FINAL)
    Q_PROPERTY(bool ended MEMBER ended CONSTANT FINAL)
    Q_PROPERTY(bool hasLink MEMBER hasLink CONSTANT FINAL)
    Q_PROPERTY(QString link MEMBER link CONSTANT FINAL)
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT FINAL)

public:
    QString title;
    /// "All day", or the start and end times joined by an en dash.
    QString timeText;
    QColor color;
    /// A timed event under way: started, not ended.
    bool running = false;
    bool ended = false;
    bool hasLink = false;
    /// The event's link, as text; empty without one.
    QString link;
    QString tooltip;

    friend bool operator==(const BigCalendarAgendaRow &, const BigCalendarAgendaRow &) = default;
};
