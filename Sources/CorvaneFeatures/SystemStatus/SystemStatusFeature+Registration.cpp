#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/Kit/FeatureSchedule.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneServices/Desktop/DesktopFiles.h"
#include "CorvaneServices/Monitor/SystemSampler.h"
#include <limits>

SystemStatusFeature *SystemStatusFeature::make(FeatureBuild<SystemStatusFeature> &build)
{
    AppServices &services = build.services();
    auto *system = new SystemStatusFeature(build.context(), SystemStatusServices{
        .monitor = services.systemMonitorService(),
        .launch = [&services](const QString &program, const QStringList &arguments) {
            return services.launchProgram(program, arguments);
        },
        .openFolder = [&services](const QUrl &folder) { return services.desktopFiles().open(folder); },
    }, build.owner());
    // Whether the deck is open decides which cards on it can be seen, and so what is read.
    const ModuleCatalogueFeature &catalogue = build.feature<ModuleCatalogueFeature>();
    const PanelPresentationState *deck = build.feature<PanelPresentationFeature>().state();
    FeatureHost &host = build.host();
    system->m_schedule = {
        .deck = deck,
        .shown = [&catalogue, deck](ModuleID module) { return deck->isExpanded() && catalogue.isModuleVisible(module); },
        .sample = [&host] { host.schedule().refreshSystem(); },
        .batteryUnfollowed = [&host] { return host.schedule().batteryUnfollowed(); },
    };
    return system;
}

FeatureRefresh SystemStatusFeature::refreshes()
{
    if (!m_schedule.deck)
        return {};
    const auto followDeck = [deck = m_schedule.deck](QObject *context, const std::function<void()> &reschedule) {
        connect(deck, &PanelPresentationState::isExpandedChanged, context, reschedule);
    };
    // The machine's load is read only while its card can be seen.
    const auto monitorShown = [this] { return m_schedule.shown(ModuleID::systemMonitor); };
    return FeatureRefresh{
        .moduleLoop = {{
            .name = QLatin1StringView("system"),
            .order = 20,
            .due = [this](std::optional<double>) {
                // The battery, the devices and the camera tell their changes; free storage and the
                // program's memory change by themselves and are read while their card can be seen,
                // as is a battery no daemon follows (the low-battery banner watches it whatever is
                // shown). The first pass reads them all once.
                const bool read = m_schedule.shown(ModuleID::storage) || m_schedule.shown(ModuleID::memory)
                    || m_schedule.batteryUnfollowed();
                return read ? LoopDue::periodic() : LoopDue{.every = std::numeric_limits<double>::infinity()};
            },
            .run = PassStep::now(RefreshPass::module, 0, {}, m_schedule.sample).run,
        }},
        .systemLoop = {{
            .order = 40,
            .run = PassStep::now(RefreshPass::module, 0, {}, [this, monitorShown] {
                if (monitorShown())
                    sampleSystem();
            }).run,
            .paced = monitorShown,
        }},
        .readings = {{
            .order = 10,
            .take = [this](SystemSampler &sampler) {
                const std::optional<BatterySnapshot> battery = sampler.battery();
                const std::optional<qint64> storage = sampler.availableStorage();
                const std::optional<qint64> memory = sampler.appMemory();
                // The low-battery banner is asked for on every sample, whether or not the battery
                // card is shown.
                showReadings(battery, storage, memory);
            },
        }},
        .followForModuleLoop = followDeck,
        .followForSystemLoop = followDeck,
    };
}
#include "moc_SystemSampleValueType.cpp"
