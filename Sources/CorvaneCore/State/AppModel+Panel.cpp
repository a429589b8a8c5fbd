// The panel's actions: what the deck's cards, bands and compact views ask of the model.

#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "AppModelFactory.h"
#include "CorvaneServices/Desktop/DesktopFiles.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Desktop/LinkOpener.h"

#include <QtCore/QLoggingCategory>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcPanelActions, "com.corvane.native.PanelActions")

/// The link of outside data (an invitation, a feed) opened when it is a web or mail link.
bool panelOpenOutsideLink(const LinkOpener &opener, const QUrl &url)
{
    if (const std::optional<LinkOpener::Error> error = opener.open(url)) {
        qCWarning(lcPanelActions).noquote() << LinkOpener::message(*error);
        return false;
    }
    return true;
}

} // namespace

void AppModel::openCalendarEvent()
{
    trace("openCalendarEvent"_L1);
    const std::optional<CalendarEvent> event = m_calendar->state()->calendar().event();
    if (event && event->url) {
        // Someone else wrote the invitation: only web and mail links go to the desktop.
        panelOpenOutsideLink(m_factory->linkOpener(), *event->url);
        return;
    }
    openDashboard(DashboardSection::overview);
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

void AppModel::openFeedItem(const FeedItem &item)
{
    trace("openFeedItem"_L1);
    if (item.link)
        panelOpenOutsideLink(m_factory->linkOpener(), *item.link);
}

void AppModel::toggleModuleFromSearch(ModuleID module)
{
    trace("toggleModuleFromSearch"_L1);
    if (m_moduleCatalogue->isModuleVisible(module))
        m_moduleCatalogue->setModule(module, false);
    else if (m_moduleCatalogue->state()->moduleOrder().contains(module))
        m_moduleCatalogue->setModule(module, true);
    else
        m_moduleCatalogue->installModule(module);
}
