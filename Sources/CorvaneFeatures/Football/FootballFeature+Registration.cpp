/*
 * Builds the football feature from the shared services and describes when its data is fetched
 * again. The refresh passes and the module loop all run the same step, refreshFootball(). The loop
 * judges the age of the data by the state's footballUpdatedAt, and a change of that time asks for
 * a new schedule.
 */
#include "CorvaneFeatures/Football/FootballFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

FootballFeature *FootballFeature::make(FeatureBuild<FootballFeature> &build)
{
    return new FootballFeature(build.context(), build.services().footballService(), build.owner());
}

void FootballFeature::restore()
{
    // The league followed now only, without the matches that are over.
    restoreCache(m_context.settings);
}

FeatureRefresh FootballFeature::refreshes()
{
    const auto refresh = [this] { refreshFootball(); };
    const QList<ModuleID> modules{ModuleID::leagueTable, ModuleID::fixtures};
    return FeatureRefresh{
        .passes = {
            PassStep::now(RefreshPass::module, 0, modules, refresh),
            PassStep::now(RefreshPass::all, 50, modules, refresh),
            PassStep::now(RefreshPass::datedContent, 30, modules, refresh),
        },
        .moduleLoop = {{
            .name = QLatin1StringView("football"),
            .order = 50,
            .fetches = true,
            .modules = modules,
            .due = [this](std::optional<double>) {
                // A fetch that brings nothing leaves this time as it was, and a league switch
                // clears it.
                return LoopDue::aged(m_state->footballUpdatedAt(), freshnessSeconds, m_context.now());
            },
            .run = PassStep::now(RefreshPass::module, 0, {}, refresh).run,
        }},
        .followForModuleLoop = [this](QObject *context, const std::function<void()> &reschedule) {
            // With `context` as the receiver, the connection ends when that object is destroyed.
            connect(m_state, &FootballState::footballUpdatedAtChanged, context, reschedule);
        },
    };
}
