#include "UdevMonitor.h"

#include <QtCore/QSocketNotifier>

#include <libudev.h>

struct UdevMonitor::Private {
    udev *context = nullptr;
    udev_monitor *monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
};

UdevMonitor::UdevMonitor(const QByteArray &subsystem, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->context = udev_new();
    if (!d->context)
        return;
    d->monitor = udev_monitor_new_from_netlink(d->context, "udev");
    if (!d->monitor)
        return;
    if (udev_monitor_filter_add_match_subsystem_devtype(d->monitor, subsystem.constData(), nullptr) < 0
        || udev_monitor_enable_receiving(d->monitor) < 0) {
        udev_monitor_unref(d->monitor);
        d->monitor = nullptr;
        return;
    }
    d->notifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(d->monitor), QSocketNotifier::Read);
    connect(d->notifier.get(), &QSocketNotifier::activated, this, &UdevMonitor::receive);
}

UdevMonitor::~UdevMonitor()
{
    d->notifier.reset();
    if (d->monitor)
        udev_monitor_unref(d->monitor);
    if (d->context)
        udev_unref(d->context);
}

bool UdevMonitor::isActive() const
{
    return d->notifier != nullptr;
}

void UdevMonitor::receive()
{
    udev_device *device = udev_monitor_receive_device(d->monitor);
    if (!device)
        return;
    const char *name = udev_device_get_sysname(device);
    const QString sysname = name ? QString::fromUtf8(name) : QString();
    udev_device_unref(device);
    Q_EMIT deviceChanged(sysname);
}

#include "moc_UdevMonitor.cpp"
