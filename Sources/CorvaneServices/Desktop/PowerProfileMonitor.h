#pragma once

#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QObject>
#include <QtDBus/QDBusConnection>

#include <QCoro/QCoroTask>

#include <chrono>

class QDBusServiceWatcher;

/// Follows power-profiles-daemon's active profile and tells whether the power-saver profile is
/// on, so animations can stand still while the user saves power. Listens for the daemon's
/// property changes and for it coming and going; reads nothing while nothing changes. Without a
/// daemon (or a system bus) low power is off. GUI thread.
class PowerProfileMonitor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool lowPower READ lowPower NOTIFY lowPowerChanged FINAL)

public:
    /// How long the daemon may take to answer one reading.
    static constexpr std::chrono::milliseconds readTimeout{1'000};

    explicit PowerProfileMonitor(const QDBusConnection &systemBus, QObject *parent = nullptr);
    ~PowerProfileMonitor() override;

    /// Subscribes and reads the profile once; a second call does nothing.
    void start();
    [[nodiscard]] bool lowPower() const { return m_lowPower; }

    /// One reading: whether the first daemon that answers has the power-saver profile active.
    [[nodiscard]] static QCoro::Task<bool> readLowPower(QDBusConnection bus);

signals:
    void lowPowerChanged(bool lowPower);

private slots:
    void reread();

private:
    QCoro::Task<void> read(quint64 generation);

    QDBusConnection m_bus;
    QDBusServiceWatcher *m_watcher = nullptr;
    quint64 m_generation = 0;
    bool m_started = false;
    bool m_lowPower = false;
    LivenessGuard m_liveness; // last: the first member gone
};
