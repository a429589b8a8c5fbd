#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtDBus/QDBusConnection>

#include <chrono>
#include <memory>
#include <optional>

class OrgFreedesktopNotificationsInterface;

/// Shows notifications through the desktop's notification server
/// (org.freedesktop.Notifications on the session bus). The server shows them at once: it
/// keeps no schedule, so a caller that wants one later waits for the moment itself.
/// Nothing blocks: each call resumes from the event loop, and a missing or silent server is
/// a failed call, never an error shown to anyone.
class DesktopNotifications : public QObject
{
    Q_OBJECT

public:
    /// The application name the server files the notifications under.
    static constexpr QLatin1StringView appName{"Corvane"};
    static constexpr std::chrono::milliseconds callTimeout{5'000};

    /// Talks to the server on `bus` (the session bus in the application, a private one in tests).
    explicit DesktopNotifications(const QDBusConnection &bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    ~DesktopNotifications() override;

    /// Shows `summary` and `body` with the server's default timeout, in place of the
    /// notification `replaces` (an identifier the server gave before; 0 for a new one), with the
    /// server's default sound unless `silent`; the server's identifier of the notification, or
    /// none when no server took it.
    QCoro::Task<std::optional<quint32>> notify(QString summary, QString body, quint32 replaces = 0, bool silent = false);

private:
    std::unique_ptr<OrgFreedesktopNotificationsInterface> m_server;
};
