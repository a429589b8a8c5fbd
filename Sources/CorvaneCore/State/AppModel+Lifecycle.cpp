// Start-up, the loops, refresh dispatch, banners, the widget snapshot and the panel requests.
// The operations the later life-cycle work fills report their name to the operation trace.
#include "AppModel.h"

using namespace Qt::StringLiterals;

void AppModel::start()
{
    trace("start"_L1);
}

void AppModel::showSystemEvent(const SystemEvent &)
{
    trace("showSystemEvent"_L1);
}

void AppModel::clearNowPlayingBanner()
{
    trace("clearNowPlayingBanner"_L1);
}

void AppModel::publishWidgetSnapshot()
{
    trace("publishWidgetSnapshot"_L1);
}

void AppModel::refresh(ModuleID)
{
    trace("refresh"_L1);
}

void AppModel::refreshAll()
{
    trace("refreshAll"_L1);
}

void AppModel::refreshSystem()
{
    trace("refreshSystem"_L1);
}

void AppModel::persistModules()
{
    trace("persistModules"_L1);
}

void AppModel::refreshConnectedDisplays()
{
    trace("refreshConnectedDisplays"_L1);
}

QCoro::Task<void> AppModel::checkForUpdates(bool)
{
    trace("checkForUpdates"_L1);
    co_return;
}

void AppModel::executeKnockAction(KnockAction)
{
    trace("executeKnockAction"_L1);
}

void AppModel::armReminder()
{
    trace("armReminder"_L1);
}

void AppModel::cancelReminder()
{
    trace("cancelReminder"_L1);
}

void AppModel::toggleFocus()
{
    trace("toggleFocus"_L1);
}

void AppModel::scheduleFocus(const QDateTime &)
{
    trace("scheduleFocus"_L1);
}

void AppModel::requestExpand(std::optional<bool> expand)
{
    if (onExpandCommandRequested) {
        onExpandCommandRequested(expand);
        return;
    }
    // No panel controller to ask: the model changes the state the panel follows itself.
    setIsExpanded(expand.value_or(!isExpanded()));
    layoutDidChange();
}
