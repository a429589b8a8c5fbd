#pragma once

#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QObject>
#include <QtDBus/QDBusConnection>

#include <QCoro/QCoroTask>

#include <memory>

/// Keeps the display from going idle while the user wants it awake: holds one screen-saver
/// inhibition (org.freedesktop.ScreenSaver Inhibit, released with UnInhibit and its cookie)
/// between start() and stop(). GUI thread; nothing waits on the bus synchronously. Tests of its
/// users stand in for it.
class KeepAwakeService : public QObject
{
    Q_OBJECT

public:
    /// `bus` is the session bus, where the desktop's screen saver lives.
    explicit KeepAwakeService(const QDBusConnection &bus, QObject *parent = nullptr);
    /// Releases a held inhibition, and one still being asked for once it arrives.
    ~KeepAwakeService() override;

    /// True when the inhibition is held afterwards (also when it already was); false when the
    /// screen saver refused it or none answers. A start still under way is joined, not repeated;
    /// joining it withdraws a stop asked for meanwhile.
    virtual QCoro::Task<bool> start();
    /// Releases the inhibition when one is held; a start under way releases it on arrival.
    virtual void stop();
    /// An inhibition is held.
    [[nodiscard]] virtual bool isActive() const;

private:
    struct PendingStart;
    static void release(const QDBusConnection &bus, uint cookie);

    QDBusConnection m_bus;
    uint m_cookie = 0; ///< 0: none held
    std::shared_ptr<PendingStart> m_pending; ///< the start under way; shared with those that joined it
    bool m_stopRequested = false;
    LivenessGuard m_liveness; ///< last: the first member gone
};
