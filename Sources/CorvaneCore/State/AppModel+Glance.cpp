// The memory, storage and Ramadan glances: computed afresh on every read
// from the settings and the latest system sample.
#include "AppModel.h"

#include "CorvanePlatform/Localization/IslamicCalendar.h"
#include "CorvanePlatform/Localization/Localization.h"

#include <QtCore/QLocale>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

/// The text of a reading not taken yet.
QString unavailable()
{
    return localized(CORVANE_TR_NOOP("Unavailable"));
}

/// The machine's memory in bytes; none when the system does not say.
std::optional<qint64> physicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return std::nullopt;
    return static_cast<qint64>(pages) * pageSize;
}

} // namespace

QString AppModel::memoryText() const
{
    const std::optional<qint64> used = appMemory();
    if (!used)
        return unavailable();
    const QLocale locale;
    if (memoryAsPercent()) {
        if (const std::optional<qint64> total = physicalMemory()) {
            const double percent = 100.0 * static_cast<double>(*used) / static_cast<double>(*total);
            return locale.toString(percent, 'f', 1) + locale.percent();
        }
    }
    return locale.formattedDataSize(*used, 1, QLocale::DataSizeTraditionalFormat);
}

QString AppModel::storageText() const
{
    const std::optional<qint64> available = availableStorage();
    if (!available)
        return unavailable();
    return QLocale().formattedDataSize(*available, 1, QLocale::DataSizeSIFormat);
}

bool AppModel::isRamadan() const
{
    return IslamicCalendar::ummAlQuraMonth(now()) == 9;
}
