#pragma once

#include "ReadinessProvider.h"

#include <QtDBus/QDBusConnection>

/// The welcome view's checks on a real desktop: the Secret Service and MPRIS players on the
/// session bus, GeoClue on the system bus, the tray (the StatusNotifier watcher's host flag,
/// else, in an X11 session, an XEmbed tray on the display), and the session type given at
/// construction.
class DesktopReadinessChecks final : public ReadinessProvider
{
public:
    DesktopReadinessChecks(QDBusConnection sessionBus, QDBusConnection systemBus, bool x11Session);

    QCoro::Task<ReadinessReport> check() override;

    /// Whether the session is X11: the X11 platform plugin in use and no Wayland session
    /// announced by the login manager.
    [[nodiscard]] static bool isX11Session(const QString &platformName, const QByteArray &sessionType);

private:
    QDBusConnection m_sessionBus;
    QDBusConnection m_systemBus;
    bool m_x11Session;
};
