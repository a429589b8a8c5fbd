#pragma once

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The cases of what the calendar module has to show (CalendarState), for views to compare as
/// `CalendarCase.Denied`.
namespace CalendarCase {
Q_NAMESPACE
QML_ELEMENT

enum Kind {
    /// Calendar access has not been asked for yet.
    NotDetermined,
    /// Access is granted and there is an event to show.
    Event,
    /// Access is being requested or the calendars are being read.
    Checking,
    /// The user refused calendar access.
    Denied,
    /// Access is granted and there is no upcoming event.
    Clear,
};
Q_ENUM_NS(Kind)
} // namespace CalendarCase
