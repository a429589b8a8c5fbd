// The machine's status: the system refresh's readings, the low-battery banner, the memory
// display and the system monitor's samples.
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"

#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Events/ContextRuleService.h"
#include "CorvaneServices/Monitor/SystemMonitorService.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>

#include <unistd.h>

#include <utility>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcSystemStatus, "SystemStatus")

namespace {

/// The desktop's settings program, opened on its power panel.
constexpr QLatin1StringView settingsProgram{"gnome-control-center"};

/// The text of a reading not taken yet.
QString unavailable()
{
    return localized(CORVANE_TR_NOOP("Unavailable"));
}

/// The machine's memory in bytes; none when the system does not say.
std::optional<qint64> physicalMemory()
{
    // sysconf() answers -1 for a value it cannot give, which the check below turns into no result.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return std::nullopt;
    // Widened before multiplying, so the product does not overflow where long has 32 bits:
    // 1,048,576 pages of 4,096 bytes are 4,294,967,296 bytes.
    return static_cast<qint64>(pages) * pageSize;
}

} // namespace

SystemStatusFeature::SystemStatusFeature(FeatureContext context, SystemStatusServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new SystemStatusState(this))
{
}

void SystemStatusFeature::load(const SettingsReader &read)
{
    // Goes to the state alone; the feature's own setter would write the value just read back to
    // the settings.
    m_state->setMemoryAsPercent(read.value(SettingKeys::memoryAsPercent));
}

void SystemStatusFeature::setMemoryAsPercent(bool on)
{
    m_state->setMemoryAsPercent(on);
    m_context.settings.set(SettingKeys::memoryAsPercent, on);
}

void SystemStatusFeature::openBatterySettings()
{
    m_context.traceOperation("openBatterySettings"_L1);
    // A failed launch is reported on the battery module, where the user asked for it;
    // openStorage() below only logs its failure.
    if (!m_services.launch(settingsProgram, {u"power"_s}))
        m_context.requests.reportFailure(ModuleID::battery, powerSettingsUnavailableMessage());
}

QString SystemStatusFeature::powerSettingsUnavailableMessage()
{
    return localized(CORVANE_TR_NOOP("The power settings open in GNOME Settings, which is not installed here."));
}

void SystemStatusFeature::openStorage()
{
    m_context.traceOperation("openStorage"_L1);
    if (!m_services.openFolder(QUrl::fromLocalFile(QDir::homePath())))
        qCWarning(lcSystemStatus) << "the home folder could not be opened";
}

QString SystemStatusFeature::memoryText() const
{
    const std::optional<qint64> used = m_state->appMemory();
    if (!used)
        return unavailable();
    const QLocale locale;
    // The percentage needs the machine's total. When that is unknown, control falls through to the
    // plain size, so the reading is still shown.
    if (m_state->memoryAsPercent()) {
        if (const std::optional<qint64> total = physicalMemory()) {
            // 512 MiB used of 16 GiB gives 100 × 512 / 16,384 = 3.125, shown with one decimal as
            // 3.1 and the locale's per cent sign.
            const double percent = 100.0 * static_cast<double>(*used) / static_cast<double>(*total);
            return locale.toString(percent, 'f', 1) + locale.percent();
        }
    }
    // Counts in steps of 1,024, so 536,870,912 bytes read as 512.0 MB.
    return locale.formattedDataSize(*used, 1, QLocale::DataSizeTraditionalFormat);
}

QString SystemStatusFeature::storageText() const
{
    const std::optional<qint64> available = m_state->availableStorage();
    if (!available)
        return unavailable();
    // Storage counts in steps of 1,000, unlike memory: 250,000,000,000 bytes read as 250.0 GB.
    return QLocale().formattedDataSize(*available, 1, QLocale::DataSizeSIFormat);
}

void SystemStatusFeature::showReadings(const std::optional<BatterySnapshot> &battery,
                                       const std::optional<qint64> &storage, const std::optional<qint64> &memory)
{
    // Each setter stores and notifies only a changed value.
    m_state->setBattery(battery);
    // Compares the last reading with the new one, so this must run before m_previousBattery is
    // overwritten; afterwards both arguments would be the same reading and no change could be
    // seen.
    if (const std::optional<SystemEvent> event = ContextRuleService::lowBatteryEvent(m_previousBattery, battery))
        m_context.requests.showBanner(*event);
    m_previousBattery = battery;
    m_state->setAvailableStorage(storage);
    m_state->setAppMemory(memory);
}

void SystemStatusFeature::sampleSystem()
{
    m_context.traceOperation("sampleSystem"_L1);
    const std::optional<SystemSample> sample = m_services.monitor.sample(m_context.now());
    // Without a sample the list stays as it was, with no gap or zero entry added.
    if (!sample)
        return;
    // Works on a copy and hands it back once, so the state never holds a list that is over the
    // limit or half trimmed.
    QList<SystemSample> samples = m_state->systemSamples();
    samples.append(*sample);
    // New samples go to the end, so the oldest are at the front and are cut there. One sample over
    // the limit removes one entry; a list that was longer still is cut to the limit in the same
    // step.
    if (samples.size() > systemSampleLimit)
        samples.remove(0, samples.size() - systemSampleLimit);
    m_state->setSystemSamples(samples);
}

#include "moc_SystemStatusFeature.cpp"
