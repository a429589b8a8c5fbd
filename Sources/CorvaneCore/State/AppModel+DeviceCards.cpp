// The device cards' own model operations: opening the desktop's Bluetooth settings.
#include "AppModel.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QStandardPaths>

#include <array>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcModelDeviceCards, "DeviceCards")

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

void AppModel::openBluetoothSettings()
{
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
    if (!m_factory->launchProgram(chosen->program, arguments))
        qCWarning(lcModelDeviceCards) << "the Bluetooth settings could not be opened";
}
