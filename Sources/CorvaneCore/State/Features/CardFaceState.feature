@doc What the generic card faces show: the battery, the free storage and the application's
@doc memory with their texts.
@include <QtCore/QLocale>

battery
availableStorage
appMemory
memoryAsPercent

# Bound to no model, the amounts are written plainly (no share of the machine's memory) and
# an unknown amount is empty.
@query QString storageText() = availableStorage() ? QLocale().formattedDataSize(*availableStorage(), 1, QLocale::DataSizeSIFormat) : QString()
@query QString memoryText() = appMemory() ? QLocale().formattedDataSize(*appMemory(), 1, QLocale::DataSizeTraditionalFormat) : QString()
