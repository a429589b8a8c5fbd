#include "LinuxBacklightSource.h"

#include "UdevMonitor.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Bus/DBusCall.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace {

const DBusTarget keyboard{u"org.freedesktop.UPower"_s, u"/org/freedesktop/UPower/KbdBacklight"_s,
                         u"org.freedesktop.UPower.KbdBacklight"_s};

std::optional<qint64> readNumber(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const qint64 value = file.read(64).trimmed().toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

int typeRank(const QString &folder)
{
    QFile file(folder + u"/type"_s);
    const QByteArray type = file.open(QIODevice::ReadOnly) ? file.read(32).trimmed() : QByteArray();
    if (type == "firmware")
        return 0;
    if (type == "platform")
        return 1;
    return 2;
}

} // namespace

LinuxBacklightSource::LinuxBacklightSource(const QDBusConnection &systemBus, const QString &sysfsRoot, bool watchUdev,
                                           QObject *parent)
    : BacklightSource(parent)
    , m_systemBus(systemBus)
    , m_sysfsRoot(sysfsRoot)
    , m_watchUdev(watchUdev)
{
}

void LinuxBacklightSource::start()
{
    m_lastDisplay = readDisplay();
    if (m_watchUdev && !m_udev) {
        m_udev = new UdevMonitor("backlight", this);
        connect(m_udev, &UdevMonitor::deviceChanged, this, &LinuxBacklightSource::refreshDisplay);
    }

    m_systemBus.connect(keyboard.service, keyboard.path, keyboard.interface, u"BrightnessChanged"_s, this,
                        SLOT(keyboardBrightnessChangedTo(int)));
    Async::detach(readKeyboardMaximum());
}

QCoro::Task<void> LinuxBacklightSource::readKeyboardMaximum()
{
    const LivenessToken alive = m_liveness.token();
    const DBusResult<int> maximum = co_await DBusCall::call<int>(m_systemBus, keyboard, u"GetMaxBrightness"_s);
    if (alive && maximum && *maximum > 0)
        m_keyboardMax = *maximum;
}

QString LinuxBacklightSource::backlightFolder() const
{
    const QDir folder(m_sysfsRoot + u"/class/backlight"_s);
    QString best;
    int bestRank = 3;
    const QStringList names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        const int rank = typeRank(path);
        if (rank < bestRank) {
            best = path;
            bestRank = rank;
        }
    }
    return best;
}

std::optional<float> LinuxBacklightSource::readDisplay() const
{
    const QString folder = backlightFolder();
    if (folder.isEmpty())
        return std::nullopt;
    const auto maximum = readNumber(folder + u"/max_brightness"_s);
    // actual_brightness is what the hardware shows; brightness what was asked for.
    auto level = readNumber(folder + u"/actual_brightness"_s);
    if (!level)
        level = readNumber(folder + u"/brightness"_s);
    if (!maximum || *maximum <= 0 || !level)
        return std::nullopt;
    return std::clamp(static_cast<float>(*level) / static_cast<float>(*maximum), 0.0f, 1.0f);
}

std::optional<float> LinuxBacklightSource::displayBrightness() const
{
    return m_lastDisplay;
}

void LinuxBacklightSource::refreshDisplay()
{
    const std::optional<float> level = readDisplay();
    if (!level || level == m_lastDisplay)
        return;
    m_lastDisplay = level;
    Q_EMIT displayBrightnessChanged();
}

void LinuxBacklightSource::keyboardBrightnessChangedTo(int brightness)
{
    if (!m_keyboardMax || brightness < 0 || brightness == m_lastKeyboard)
        return;
    m_lastKeyboard = brightness;
    Q_EMIT keyboardBrightnessChanged(static_cast<double>(brightness) / *m_keyboardMax);
}

#include "moc_LinuxBacklightSource.cpp"
#include "moc_BacklightSource.cpp"
