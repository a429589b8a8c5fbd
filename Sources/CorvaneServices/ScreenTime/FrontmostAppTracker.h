#pragma once

#include "FrontmostApp.h"

#include <QtCore/QObject>

#include <optional>

/// Tells which application is in front, and when that may have changed, so nobody has to ask
/// on a pace. Used on the GUI thread; answers must be quick.
class FrontmostAppTracker : public QObject
{
    Q_OBJECT

public:
    ~FrontmostAppTracker() override;

    /// Whether this session can tell the frontmost application at all (not on Wayland).
    [[nodiscard]] virtual bool isAvailable() const = 0;
    /// The application in front now; none when no window is active or it cannot be told.
    [[nodiscard]] virtual std::optional<FrontmostApp> frontmostApp() = 0;

Q_SIGNALS:
    /// Another window may be in front: the window system named a new active window.
    void frontmostAppChanged();
};
