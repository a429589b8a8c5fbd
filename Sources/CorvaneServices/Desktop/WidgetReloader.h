#pragma once

#include <QtCore/QString>

/// Tells the desktop widgets that the snapshot changed. corvane-widgets watches the snapshot
/// folder itself, so the desktop's reloader does nothing; tests count the calls.
class WidgetReloader
{
public:
    virtual ~WidgetReloader() = default;

    /// Asks the widgets of `kind` ("NotchNowPlaying", …) to read the snapshot again.
    virtual void reloadTimelines(const QString &kind) = 0;

protected:
    WidgetReloader() = default;
    WidgetReloader(const WidgetReloader &) = delete;
    WidgetReloader &operator=(const WidgetReloader &) = delete;
};
