// Small actions the Dashboard, the knock sensor and the banners start: knock gestures, launching
// a module and a banner's button.
#include "AppModel.h"

#include "AppModelFactory.h"

using namespace Qt::StringLiterals;

void AppModel::executeKnockAction(KnockAction action)
{
    trace("executeKnockAction"_L1);
    std::visit(
        [this](const auto &gesture) {
            using Case = std::decay_t<decltype(gesture)>;
            if constexpr (std::is_same_v<Case, KnockAction::ExpandNotch>)
                m_panelPresentation->requestExpand(std::optional<bool>(true));
            else if constexpr (std::is_same_v<Case, KnockAction::CollapseNotch>)
                m_panelPresentation->requestExpand(std::optional<bool>(false));
            else if constexpr (std::is_same_v<Case, KnockAction::ToggleNotch>)
                m_panelPresentation->requestExpand(std::optional<bool>());
            else if constexpr (std::is_same_v<Case, KnockAction::PlayPause>)
                m_media->send(PlayerCommand{PlayerCommand::Toggle{}});
            else if constexpr (std::is_same_v<Case, KnockAction::NextTrack>)
                m_media->send(PlayerCommand{PlayerCommand::Next{}});
            else if constexpr (std::is_same_v<Case, KnockAction::PreviousTrack>)
                m_media->send(PlayerCommand{PlayerCommand::Previous{}});
            else if constexpr (std::is_same_v<Case, KnockAction::LaunchExtension>)
                launchModule(gesture.module);
        },
        action.value);
}

void AppModel::launchModule(ModuleID module)
{
    trace("launchModule"_L1);
    if (m_moduleCatalogue->state()->moduleOrder().contains(module)) {
        if (!m_moduleCatalogue->isModuleVisible(module))
            m_moduleCatalogue->setModule(module, true);
    } else {
        m_moduleCatalogue->installModule(module);
    }
    m_panelPresentation->requestExpand(std::optional<bool>(true));
    if (module == ModuleID::camera)
        m_deckLayout->setCameraPreviewExpanded(true);
    else if (module == ModuleID::quran)
        m_quran->setQuranExpanded(true);
}

void AppModel::performSystemEventAction(SystemEventAction action)
{
    trace("performSystemEventAction"_L1);
    switch (action) {
    case SystemEventAction::joinMeeting:
        if (const std::optional<CalendarEvent> event = m_calendar->joinableEvent(now()))
            m_calendar->openEvent(*event);
        return;
    }
}
