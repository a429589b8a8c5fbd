@doc The system and device sections of the module editor: the battery, the paired Bluetooth
@doc devices, the free storage and the memory display, with the system places they open.
@include <QtCore/QLocale>

battery
bluetoothDevices
availableStorage
appMemory
memoryAsPercent

@action openBluetoothSettings()
@action openBatterySettings()
@action openStorage()
# Bound to no model, the amounts are written plainly (no share of the machine's memory) and
# an unknown amount is unavailable.
@query QString storageText() = availableStorage() ? QLocale().formattedDataSize(*availableStorage(), 1, QLocale::DataSizeSIFormat) : QStringLiteral("Unavailable")
@query QString memoryText() = appMemory() ? QLocale().formattedDataSize(*appMemory(), 1, QLocale::DataSizeTraditionalFormat) : QStringLiteral("Unavailable")
