// Small actions the panel, the Dashboard, the hot keys and the knock sensor start: the search
// palette, knock gestures, launching a module and a banner's button.
#include "AppModel.h"

#include "AppModelFactory.h"

using namespace Qt::StringLiterals;

void AppModel::openSearch()
{
    if (searchPresented())
        return;
    setSearchPresented(true);
    Q_EMIT searchOpened();
}

void AppModel::closeSearch()
{
    if (!searchPresented())
        return;
    setSearchPresented(false);
    Q_EMIT searchClosed();
}

void AppModel::toggleSearch()
{
    if (searchPresented())
        closeSearch();
    else
        openSearch();
}

void AppModel::executeKnockAction(KnockAction action)
{
    trace("executeKnockAction"_L1);
    std::visit(
        [this](const auto &gesture) {
            using Case = std::decay_t<decltype(gesture)>;
            if constexpr (std::is_same_v<Case, KnockAction::ExpandNotch>)
                requestExpand(true);
            else if constexpr (std::is_same_v<Case, KnockAction::CollapseNotch>)
                requestExpand(false);
            else if constexpr (std::is_same_v<Case, KnockAction::ToggleNotch>)
                requestExpand(std::nullopt);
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
    requestExpand(true);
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
