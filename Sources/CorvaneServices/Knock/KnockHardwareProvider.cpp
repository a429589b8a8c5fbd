#include "KnockHardwareProvider.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double standardGravity = 9.80665;
constexpr double highestFrequency = 1000;

/// The number in a small sysfs file; none when absent or not a number.
std::optional<double> readNumber(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const double value = file.read(64).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// The number in the first of `paths` that holds one.
std::optional<double> firstNumber(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (const std::optional<double> value = readNumber(path))
            return value;
    }
    return std::nullopt;
}

/// The raw value of an open channel file, read again from its start. No allocation.
std::optional<double> readRaw(int fd)
{
    char buffer[32];
    const ssize_t length = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (length <= 0)
        return std::nullopt;
    buffer[length] = '\0';
    char *end = nullptr;
    const long long value = std::strtoll(buffer, &end, 10);
    if (end == buffer)
        return std::nullopt;
    return static_cast<double>(value);
}

} // namespace

QString KnockHardwareProvider::defaultRoot()
{
    return u"/sys/bus/iio/devices"_s;
}

KnockHardwareProvider::KnockHardwareProvider(QString root)
    : m_root(std::move(root))
{
}

KnockHardwareProvider::~KnockHardwareProvider()
{
    stop();
}

double KnockHardwareProvider::uptime()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

QStringList KnockHardwareProvider::deviceFolders() const
{
    QStringList folders;
    const QDir root(m_root);
    for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = root.filePath(name);
        const bool hasAxes = QFileInfo::exists(folder + u"/in_accel_x_raw"_s)
            && QFileInfo::exists(folder + u"/in_accel_y_raw"_s) && QFileInfo::exists(folder + u"/in_accel_z_raw"_s);
        const bool hasScale = QFileInfo::exists(folder + u"/in_accel_scale"_s)
            || QFileInfo::exists(folder + u"/in_accel_x_scale"_s);
        if (hasAxes && hasScale)
            folders.append(folder);
    }
    return folders;
}

bool KnockHardwareProvider::isAvailable() const
{
    return !deviceFolders().isEmpty();
}

std::optional<KnockHardwareProvider::Device> KnockHardwareProvider::open(const QString &folder)
{
    Device device;
    const std::optional<double> scale = firstNumber({folder + u"/in_accel_scale"_s, folder + u"/in_accel_x_scale"_s});
    if (!scale || *scale == 0)
        return std::nullopt;
    device.scale = *scale;
    device.offset = readNumber(folder + u"/in_accel_offset"_s).value_or(0);
    const double frequency = firstNumber({folder + u"/in_accel_sampling_frequency"_s, folder + u"/sampling_frequency"_s})
                                 .value_or(100);
    device.frequency = std::clamp(frequency, 1.0, highestFrequency);

    const char axisNames[3] = {'x', 'y', 'z'};
    for (int i = 0; i < 3; ++i) {
        const QByteArray path = QFile::encodeName(folder + u"/in_accel_"_s + QLatin1Char(axisNames[i]) + u"_raw"_s);
        device.axes[i] = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (device.axes[i] < 0 || !readRaw(device.axes[i])) {
            close(device);
            return std::nullopt;
        }
    }
    return device;
}

void KnockHardwareProvider::close(Device &device)
{
    for (int &fd : device.axes) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void KnockHardwareProvider::start(SampleCallback onSample)
{
    const std::lock_guard guard(m_lock);
    if (!m_devices.isEmpty() || !onSample)
        return;
    QList<Device> devices;
    for (const QString &folder : deviceFolders()) {
        if (std::optional<Device> device = open(folder))
            devices.append(*device);
    }
    if (devices.isEmpty())
        return;
    m_devices = devices;
    m_thread = std::jthread([this, devices, onSample = std::move(onSample)](std::stop_token stop) {
        run(stop, devices, onSample);
    });
}

void KnockHardwareProvider::run(std::stop_token stop, const QList<Device> &devices, const SampleCallback &onSample)
{
    // Poll at the fastest device's rate; every device is read once per round.
    double frequency = 1;
    for (const Device &device : devices)
        frequency = std::max(frequency, device.frequency);
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / frequency));

    auto deadline = std::chrono::steady_clock::now();
    std::unique_lock lock(m_lock, std::defer_lock);
    while (!stop.stop_requested()) {
        for (const Device &device : devices) {
            double axes[3];
            bool complete = true;
            for (int i = 0; i < 3 && complete; ++i) {
                const std::optional<double> raw = readRaw(device.axes[i]);
                complete = raw.has_value();
                if (complete)
                    axes[i] = (*raw + device.offset) * device.scale / standardGravity;
            }
            if (complete)
                onSample(MotionSample{uptime(), axes[0], axes[1], axes[2]});
        }
        deadline += period;
        const auto now = std::chrono::steady_clock::now();
        if (deadline < now)
            deadline = now; // fell behind: do not burst to catch up
        lock.lock();
        m_wake.wait_until(lock, stop, deadline, [] { return false; });
        lock.unlock();
    }
}

void KnockHardwareProvider::stop()
{
    std::jthread thread;
    QList<Device> devices;
    {
        const std::lock_guard guard(m_lock);
        thread = std::move(m_thread);
        devices = std::move(m_devices);
        m_devices.clear();
    }
    // The reader thread ends before its files are closed.
    if (thread.joinable()) {
        thread.request_stop();
        thread.join();
    }
    for (Device &device : devices)
        close(device);
}
