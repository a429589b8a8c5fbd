#pragma once

#include "DesktopEntryMatcher.h"
#include "FrontmostAppTracker.h"

#include <QtCore/QByteArray>

class QSocketNotifier;

#include <memory>

/// The frontmost application of an X11 session: the window in _NET_ACTIVE_WINDOW, its
/// WM_CLASS and process, mapped to a desktop entry. A window of this process is no other
/// application in front: it gives none. Not available on a Wayland session (where X only sees
/// XWayland windows) or without an EWMH window manager. Follows the root window's
/// _NET_ACTIVE_WINDOW and announces each change; nothing is read between changes.
class X11FrontmostAppTracker : public FrontmostAppTracker
{
    Q_OBJECT

public:
    /// Connects to `display` (DISPLAY when empty) on a connection of its own.
    explicit X11FrontmostAppTracker(DesktopEntryMatcher matcher = DesktopEntryMatcher(), const QByteArray &display = {});
    ~X11FrontmostAppTracker() override;

    [[nodiscard]] bool isAvailable() const override;
    [[nodiscard]] std::optional<FrontmostApp> frontmostApp() override;

private:
    [[nodiscard]] std::optional<FrontmostApp> readFrontmostApp();
    /// Takes the events read so far (on the socket, or already queued by a reply) and announces
    /// a new active window once.
    void takeEvents(bool readSocket);

    struct Connection;
    std::unique_ptr<Connection> m_x;
    DesktopEntryMatcher m_matcher;
    QSocketNotifier *m_events = nullptr;
};
