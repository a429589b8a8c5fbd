#pragma once

#include <QtCore/QObject>

#include <memory>

/// Change events of one kernel device subsystem ("backlight", "power_supply") from udev,
/// delivered on the thread that owns the monitor. Silent where udev is unavailable.
class UdevMonitor : public QObject
{
    Q_OBJECT

public:
    explicit UdevMonitor(const QByteArray &subsystem, QObject *parent = nullptr);
    ~UdevMonitor() override;

    [[nodiscard]] bool isActive() const;

Q_SIGNALS:
    /// A device of the subsystem changed, appeared or went away.
    void deviceChanged(const QString &sysname);

private:
    void receive();

    struct Private;
    std::unique_ptr<Private> d;
};
