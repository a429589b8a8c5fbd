#pragma once

#include "CorvaneModels/Calendar/CalendarEvent.h"
#include "CorvaneModels/Calendar/CalendarState.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

/// Builds the model's calendar values for the Quick Tests, which cannot make gadgets themselves.
class CalendarFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// An event from { title, start, end, calendar, url, allDay, color }; start and end are
    /// dates, the rest may be left out.
    Q_INVOKABLE static QVariant event(const QVariantMap &fields)
    {
        CalendarEvent made;
        made.title = fields.value(QStringLiteral("title")).toString();
        made.startDate = fields.value(QStringLiteral("start")).toDateTime().toUTC();
        made.endDate = fields.value(QStringLiteral("end")).toDateTime().toUTC();
        made.calendar = fields.value(QStringLiteral("calendar"), QStringLiteral("Work")).toString();
        if (const QVariant url = fields.value(QStringLiteral("url")); url.isValid() && !url.isNull())
            made.url = QUrl(url.toString());
        made.isAllDay = fields.value(QStringLiteral("allDay")).toBool();
        if (const QVariant color = fields.value(QStringLiteral("color")); color.isValid() && !color.isNull())
            made.colorHex = color.toString();
        return QVariant::fromValue(made);
    }

    /// A list of events, as the model's timeline and event properties hold them.
    Q_INVOKABLE static QVariant events(const QVariantList &events)
    {
        QList<CalendarEvent> list;
        for (const QVariant &event : events)
            list.append(event.value<CalendarEvent>());
        return QVariant::fromValue(list);
    }

    /// Sets the list property `name` of `target` (a feature state) to `events`: lists of
    /// gadgets do not pass through a JavaScript object whole.
    Q_INVOKABLE static void assign(QObject *target, const QString &name, const QVariantList &events)
    {
        target->setProperty(name.toLatin1().constData(), CalendarFixtures::events(events));
    }

    /// A calendar state: "notDetermined", "checking", "denied", "clear", or "event" with `event`.
    Q_INVOKABLE static QVariant state(const QString &kind, const QVariant &event = {})
    {
        CalendarState state;
        if (kind == QLatin1String("checking"))
            state.value = CalendarState::Checking();
        else if (kind == QLatin1String("denied"))
            state.value = CalendarState::Denied();
        else if (kind == QLatin1String("clear"))
            state.value = CalendarState::Clear();
        else if (kind == QLatin1String("event"))
            state.value = CalendarState::Event{event.value<CalendarEvent>()};
        return QVariant::fromValue(state);
    }
};
