/*
 * Builds the keep-awake feature and ties the end of a timed period to the system loop. The loop
 * runs endExpiredKeepAwake() and learns its next moment from the stored end. Whenever that end
 * changes, the loop is told to reschedule.
 */
#include "CorvaneFeatures/KeepAwake/KeepAwakeFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneModels/Clipboard/KeepAwake.h"

KeepAwakeFeature *KeepAwakeFeature::make(FeatureBuild<KeepAwakeFeature> &build)
{
    return new KeepAwakeFeature(build.context(), build.services().keepAwakeService(), build.owner());
}

FeatureRefresh KeepAwakeFeature::refreshes()
{
    return FeatureRefresh{
        .systemLoop = {{
            .order = 30,
            // A timed keep-awake must end even when its card is gone.
            .run = PassStep::now(RefreshPass::module, 0, {}, [this] { endExpiredKeepAwake(); }).run,
            .nextMoment = [this](const QDateTime &) -> std::optional<QDateTime> {
                const std::optional<QDateTime> until = m_state->keepAwakeUntil();
                // The far-future date marks a keep-awake without an end, so it asks for no
                // wake-up, just as when none is running.
                if (until && *until != KeepAwake::distantFuture())
                    return until;
                return std::nullopt;
            },
        }},
        .followForSystemLoop = [this](QObject *context, const std::function<void()> &reschedule) {
            connect(m_state, &KeepAwakeState::keepAwakeUntilChanged, context, reschedule);
        },
    };
}
