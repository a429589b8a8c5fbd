// The panel's actions: what the deck's cards, bands and compact views ask of the model.

#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "AppModelFactory.h"
#include "CorvaneServices/Desktop/DesktopFiles.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Desktop/LinkOpener.h"
#include "CorvaneServices/Information/Translation/TranslationService.h"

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

QCoro::Task<void> panelTranslate(AppModel *model, LivenessToken alive, TranslationService *service, QString text,
                                 QString source, QString target)
{
    const Expected<TranslationService::Result, TranslationError> answer =
        co_await service->translate(text, source, target);
    if (!alive)
        co_return;
    if (answer) {
        const std::optional<QString> &detected = answer->detectedLanguage;
        const QString label = detected && !detected->isEmpty() ? *detected
                              : source == "auto"_L1             ? u"Auto"_s
                                                                : source;
        model->setTranslateResult(answer->text);
        model->setTranslateStatus(label + u" → "_s + target);
    } else {
        model->setTranslateStatus(u"Couldn't translate right now. Check your connection or the daily quota."_s);
    }
    model->setTranslateBusy(false);
}

} // namespace

void AppModel::chooseTranslateSource(const QString &code)
{
    setTranslateSource(code);
    defaults().set(SettingKeys::translateSource, code);
}

void AppModel::chooseTranslateTarget(const QString &code)
{
    setTranslateTarget(code);
    defaults().set(SettingKeys::translateTarget, code);
}

void AppModel::runTranslate(const QString &text)
{
    trace("runTranslate"_L1);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || translateBusy())
        return;
    setTranslateBusy(true);
    setTranslateStatus(u"Translating…"_s);
    static_cast<void>(panelTranslate(this, m_liveness.token(), &m_factory->translationService(), trimmed,
                                     translateSource(), translateTarget()));
}

void AppModel::clearTranslate()
{
    if (translateBusy())
        return;
    setTranslateResult(QString());
    setTranslateStatus(u"Type or paste text to translate."_s);
}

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
    if (enabledModules().contains(module))
        setModule(module, false);
    else if (moduleOrder().contains(module))
        setModule(module, true);
    else
        installModule(module);
}
