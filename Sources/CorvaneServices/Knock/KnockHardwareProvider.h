#pragma once

#include "KnockMotionProviding.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

/// Reads the accelerometers the kernel exposes through Industrial I/O (/sys/bus/iio/devices):
/// every device with raw x, y and z acceleration channels and a scale, polled at the device's
/// sampling frequency (at most 1,000 readings a second) on a thread of its own. Machines
/// without one leave isAvailable() false; no other source stands in for it.
class KnockHardwareProvider final : public KnockMotionProviding
{
public:
    /// "/sys/bus/iio/devices".
    [[nodiscard]] static QString defaultRoot();

    /// `root` is the folder of IIO devices; tests point it at fixture folders.
    explicit KnockHardwareProvider(QString root = defaultRoot());
    ~KnockHardwareProvider() override;

    /// Searches the device folder afresh on every call.
    [[nodiscard]] bool isAvailable() const override;
    void start(SampleCallback onSample) override;
    void stop() override;

    /// Seconds of system uptime (the monotonic clock), the timestamp of every sample.
    [[nodiscard]] static double uptime();

private:
    struct Device {
        int axes[3] = {-1, -1, -1}; ///< open raw-value files of x, y and z
        double scale = 1;           ///< metres per second squared per raw unit
        double offset = 0;          ///< added to the raw value before scaling
        double frequency = 100;     ///< readings a second
    };

    [[nodiscard]] QStringList deviceFolders() const;
    [[nodiscard]] static std::optional<Device> open(const QString &folder);
    static void close(Device &device);
    void run(std::stop_token stop, const QList<Device> &devices, const SampleCallback &onSample);

    const QString m_root;
    std::mutex m_lock;
    std::condition_variable_any m_wake;
    QList<Device> m_devices; ///< the opened devices; empty while stopped. The reader has its own copy.
    std::jthread m_thread;
};
