@doc The system and device sections of the module editor: the battery, the paired Bluetooth
@doc devices, the free storage, the clock's three settings and the memory display, with the
@doc system places they open.
@include <QtCore/QLocale>
@include CorvaneModels/Calendar/ClockFace.h

battery
bluetoothDevices
availableStorage
appMemory
memoryAsPercent
clockUses24Hour
clockShowsSeconds
clockUsesUTC

@action openBluetoothSettings()
@action openBatterySettings()
@action openStorage()
# Bound to no model, the amounts are written plainly (no share of the machine's memory) and
# an unknown amount is unavailable.
@query QString storageText() = availableStorage() ? QLocale().formattedDataSize(*availableStorage(), 1, QLocale::DataSizeSIFormat) : QStringLiteral("Unavailable")
@query QString memoryText() = appMemory() ? QLocale().formattedDataSize(*appMemory(), 1, QLocale::DataSizeTraditionalFormat) : QStringLiteral("Unavailable")
@query QString clockText(const QDateTime &date) = ClockFace::timeText(date, clockUsesUTC(), clockUses24Hour(), clockShowsSeconds())
@query QString clockDateText(const QDateTime &date) = ClockFace::dateText(date, clockUsesUTC())
