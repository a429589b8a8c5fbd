/*
 * Builds the knock feature and carries out what its gestures ask for. make() fills m_actions with
 * the panel, the player and the deck, then connects the feature's own signal to
 * executeKnockAction(), so a recognised gesture leaves the feature as a signal and comes back as a
 * call on one of those three. The deck is a later link, the other two are plain references.
 */
#include "CorvaneFeatures/Knock/KnockFeature.h"

#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneModels/Media/PlayerCommand.h"
#include "CorvaneServices/Events/FollowSystemSleep.h"
#include "CorvaneServices/Knock/KnockDetectionService.h"

using namespace Qt::StringLiterals;

KnockFeature *KnockFeature::make(FeatureBuild<KnockFeature> &build)
{
    // Held by reference in the feature and in the sleep handler, so it has to outlive both.
    KnockDetectionService &detector = build.services().knockDetectionService();
    // The sensor rests over a sleep.
    build.services().followSystemEvents([&detector](SystemEventService &feed) { followSystemSleep(feed, &detector); });
    auto *knock = new KnockFeature(build.context(), detector, build.owner());
    knock->m_actions = std::make_unique<Actions>(Actions{
        .panel = build.feature<PanelPresentationFeature>(),
        .media = build.feature<MediaFeature>(),
        .deck = build.later<DeckLayoutFeature>(),
    });
    // A gesture's action reaches the panel, the player or the deck.
    connect(knock, &KnockFeature::knockActionRequested, knock, &KnockFeature::executeKnockAction);
    return knock;
}

void KnockFeature::executeKnockAction(const KnockAction &action)
{
    // A feature built through its constructor alone has no m_actions and returns after the trace.
    m_context.traceOperation("executeKnockAction"_L1);
    if (!m_actions)
        return;
    Actions &to = *m_actions;
    // Picks the branch by the action's type at compile time. The chain has no final else, so an
    // action type without a branch compiles and does nothing.
    std::visit(
        [&to](const auto &gesture) {
            using Case = std::decay_t<decltype(gesture)>;
            // The optional carries the direction: true expands, false collapses, and an empty one
            // is the toggle request.
            if constexpr (std::is_same_v<Case, KnockAction::ExpandNotch>)
                to.panel.requestExpand(std::optional<bool>(true));
            else if constexpr (std::is_same_v<Case, KnockAction::CollapseNotch>)
                to.panel.requestExpand(std::optional<bool>(false));
            else if constexpr (std::is_same_v<Case, KnockAction::ToggleNotch>)
                to.panel.requestExpand(std::optional<bool>());
            else if constexpr (std::is_same_v<Case, KnockAction::PlayPause>)
                to.media.send(PlayerCommand{PlayerCommand::Toggle{}});
            else if constexpr (std::is_same_v<Case, KnockAction::NextTrack>)
                to.media.send(PlayerCommand{PlayerCommand::Next{}});
            else if constexpr (std::is_same_v<Case, KnockAction::PreviousTrack>)
                to.media.send(PlayerCommand{PlayerCommand::Previous{}});
            else if constexpr (std::is_same_v<Case, KnockAction::LaunchExtension>)
                to.deck->launchModule(gesture.module);
        },
        action.value);
}
