#pragma once

#include <QtCore/QDateTime>

/// Where the widgets take the time from; tests hand in a clock of their own.
class WidgetClock
{
public:
    virtual ~WidgetClock() = default;
    /// The current instant, in UTC.
    [[nodiscard]] virtual QDateTime now() const;

    /// The wall clock, shared by everything that is given no clock of its own.
    [[nodiscard]] static const WidgetClock &system();
};
