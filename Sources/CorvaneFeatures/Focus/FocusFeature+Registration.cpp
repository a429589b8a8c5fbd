/*
 * Builds the focus timer with callbacks into the prayer schedule, the module catalogue and the
 * system event service, and gives the refresh loop a step that polls the focus status. make()
 * fills in the status callbacks after construction, and refreshes() depends on them.
 */
#include "CorvaneFeatures/Focus/FocusFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneServices/Events/FocusAuthorization.h"
#include "CorvaneServices/Events/SystemEventService.h"

using namespace Qt::StringLiterals;

FocusFeature *FocusFeature::make(FeatureBuild<FocusFeature> &build)
{
    // A focus period may end at the next prayer of the schedule shown.
    const PrayerFeature &prayer = build.feature<PrayerFeature>();
    // Captured by reference, so the prayer feature must live as long as this callback can be
    // called.
    auto *focus = new FocusFeature(build.context(), [&prayer](const QDateTime &date) -> std::optional<QDateTime> {
        if (const std::optional<UpcomingPrayer> next = prayer.nextPrayer(date))
            return next->date;
        return std::nullopt;
    }, build.owner());
    AppServices &services = build.services();
    const ModuleCatalogueFeature &catalogue = build.feature<ModuleCatalogueFeature>();
    focus->m_focusStatus = {
        .shown = [&catalogue] { return catalogue.isModuleVisible(ModuleID::focus); },
        .poll = [&services] { services.systemEventService().pollFocusStatus(); },
        .authorized = [&services] {
            return services.systemEventService().focusAuthorization() == FocusAuthorization::authorized;
        },
    };
    return focus;
}

void FocusFeature::restoreDefaults()
{
    resetFocus();
}

FeatureRefresh FocusFeature::refreshes()
{
    // A feature constructed without make() has no status callbacks and therefore adds no step to
    // the loop.
    if (!m_focusStatus.shown)
        return {};
    return FeatureRefresh{.systemLoop = {{
        .order = 10,
        .run = PassStep::now(RefreshPass::module, 0, {}, [this] {
            // Asked at each run, since the card may have been hidden after the step was handed
            // out.
            if (!m_focusStatus.shown())
                return;
            m_context.traceOperation("pollFocusStatus"_L1);
            m_focusStatus.poll();
        }).run,
        // Read at the loop's pace while its card shows and reading it is allowed.
        .paced = [this] { return m_focusStatus.shown() && m_focusStatus.authorized(); },
    }}};
}
