// The paired devices and opening the desktop's Bluetooth settings.
#include "CorvaneFeatures/Bluetooth/BluetoothFeature.h"

#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QStandardPaths>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcBluetooth, "Bluetooth")

namespace {

struct BluetoothSettingsProgram {
    QLatin1StringView program;
    QLatin1StringView argument; ///< empty: the program takes no argument
};

/// The desktops' Bluetooth settings, in the order they are tried.
constexpr std::array<BluetoothSettingsProgram, 3> bluetoothSettingsPrograms{{
    {"gnome-control-center"_L1, "bluetooth"_L1},
    {"blueman-manager"_L1, {}},
    {"systemsettings"_L1, "kcm_bluetooth"_L1},
}};

} // namespace

BluetoothFeature::BluetoothFeature(FeatureContext context, Launch launch, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_launch(std::move(launch))
    , m_state(new BluetoothState(this))
{
}

void BluetoothFeature::openBluetoothSettings()
{
    if (m_context.trace)
        m_context.trace("openBluetoothSettings"_L1);
    // The first one installed; with none, GNOME's, whose failure to start is logged.
    const BluetoothSettingsProgram *chosen = &bluetoothSettingsPrograms.front();
    for (const BluetoothSettingsProgram &candidate : bluetoothSettingsPrograms) {
        if (!QStandardPaths::findExecutable(candidate.program).isEmpty()) {
            chosen = &candidate;
            break;
        }
    }
    QStringList arguments;
    if (!chosen->argument.isEmpty())
        arguments.append(chosen->argument);
    if (!m_launch(chosen->program, arguments))
        qCWarning(lcBluetooth) << "the Bluetooth settings could not be opened";
}

void BluetoothFeature::showDevices(const QList<BluetoothDevice> &devices)
{
    m_state->setBluetoothDevices(devices);
}

#include "moc_BluetoothFeature.cpp"
