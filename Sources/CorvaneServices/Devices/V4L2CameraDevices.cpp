#include "V4L2CameraDevices.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

/// What udev recorded of the device `majorMinor` ("81:0"): whether it captures video; none
/// without a record.
std::optional<bool> udevSaysCapture(const QString &udevDataFolder, const QString &majorMinor)
{
    QFile record(udevDataFolder + u"/c"_s + majorMinor);
    if (!record.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Records are a few hundred bytes; a larger file is not one.
    const QList<QByteArray> lines = record.read(64 * 1024).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("E:ID_V4L_CAPABILITIES="))
            return line.contains(":capture:");
    }
    return false;
}

bool deviceSaysCapture(const QString &path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    v4l2_capability capability{};
    const bool asked = ::ioctl(descriptor, VIDIOC_QUERYCAP, &capability) == 0;
    ::close(descriptor);
    if (!asked)
        return false;
    // A node of a device with several (metadata beside video) tells its own capabilities.
    const quint32 caps = (capability.capabilities & V4L2_CAP_DEVICE_CAPS) ? capability.device_caps
                                                                          : capability.capabilities;
    return (caps & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE)) != 0;
}

} // namespace

V4L2CameraDevices::V4L2CameraDevices(QString classFolder, QString udevDataFolder, QString deviceFolder)
    : m_classFolder(std::move(classFolder))
    , m_udevDataFolder(std::move(udevDataFolder))
    , m_deviceFolder(std::move(deviceFolder))
{
}

bool V4L2CameraDevices::hasVideoInput() const
{
    const QStringList nodes = QDir(m_classFolder).entryList({u"video*"_s}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &node : nodes) {
        QFile number(m_classFolder + u'/' + node + u"/dev"_s);
        if (!number.open(QIODevice::ReadOnly))
            continue;
        const QString majorMinor = QString::fromLatin1(number.read(32).trimmed());
        if (majorMinor.isEmpty() || majorMinor.contains(u'/'))
            continue;
        const std::optional<bool> recorded = udevSaysCapture(m_udevDataFolder, majorMinor);
        if (recorded ? *recorded : deviceSaysCapture(m_deviceFolder + u'/' + node))
            return true;
    }
    return false;
}
