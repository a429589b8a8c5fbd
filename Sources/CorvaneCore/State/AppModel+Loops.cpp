// The system, module and store loops, the repeating update check, the wake handling and the
// steps only the loops take: the clipboard poll, the adhan trigger and the weather refresh.
//
// Each loop is a coroutine on the GUI thread that makes its first pass on the next turn of
// the event loop (so start() returns first) and pauses on the model's clock, which keeps
// counting while the computer sleeps: a pass that fell due during sleep runs right after
// resume. A cancelled pause ends at once and the loop ends before its next step; the loops
// end too once the model is gone, whose destructor cancels them.
#include "AppModel.h"

#include "AppModelFactory.h"
#include "NextTurn.h"

#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/Clipboard/KeepAwake.h"
#include "CorvaneModels/Links/LinkShortcut.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Clipboard/ClipboardChangeCounter.h"
#include "CorvaneServices/Desktop/KeepAwakeService.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/Information/WeatherService.h"
#include "CorvaneServices/ScreenTime/ScreenTimeService.h"

#include <QtCore/QLocale>

using namespace Qt::StringLiterals;

// The loops.

QCoro::Task<void> AppModel::systemLoop(CancellationToken token)
{
    trace("systemLoop"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await NextTurn();
    while (alive && !token.isCancelled()) {
        const auto on = [this](ModuleID module) { return enabledModules().contains(module); };
        if (on(ModuleID::focus)) {
            trace("pollFocusStatus"_L1);
            systemEventService().pollFocusStatus();
        }
        if (on(ModuleID::shortcuts) || on(ModuleID::clipboardHistory))
            pollClipboard();
        // Whatever the modules: a timed keep-awake must end even when its card is gone.
        if (const std::optional<QDateTime> until = keepAwakeUntil(); until && KeepAwake::isExpired(*until, now())) {
            trace("stopKeepAwake"_L1);
            keepAwakeService().stop();
            setKeepAwakeUntil(std::nullopt);
        }
        if (on(ModuleID::systemMonitor))
            sampleSystem();
        if (on(ModuleID::screenTime)) {
            trace("sampleScreenTime"_L1);
            setScreenTime(screenTimeService().sample(now()));
        }
        // A player command under way settles the state itself; reading now would undo it.
        if (pendingMediaCommands == 0) {
            co_await refreshMedia(false);
            if (!alive)
                co_return;
        }
        checkAdhan(now());
        const double pause = media().isPlaying ? playingPollPause : idlePollPause;
        co_await Async::sleep(pause, token, m_clock);
    }
}

QCoro::Task<void> AppModel::moduleLoop(CancellationToken token)
{
    trace("moduleLoop"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await NextTurn();
    while (alive && !token.isCancelled()) {
        const auto on = [this](ModuleID module) { return enabledModules().contains(module); };
        // The one step the loop waits for.
        if (on(ModuleID::calendar)) {
            co_await refreshCalendar(false);
            if (!alive)
                co_return;
        }
        refreshSystem();
        if (on(ModuleID::weather))
            refreshWeather();
        // Prayer times follow the city here, also while the current location is used.
        if (on(ModuleID::prayer) && !city().isEmpty())
            refreshPrayer();
        if ((on(ModuleID::leagueTable) || on(ModuleID::fixtures)) && isStale(footballUpdatedAt(), 900, now()))
            refreshFootball();
        if (on(ModuleID::stocks) && isStale(stockUpdatedAt(), 300, now()))
            refreshStocks();
        if (on(ModuleID::crypto) && isStale(cryptoUpdatedAt(), 300, now()))
            refreshCrypto();
        if (on(ModuleID::currency))
            refreshCurrency();
        if (isDeliveryVisible())
            refreshDelivery();
        co_await Async::sleep(moduleLoopPause, token, m_clock);
    }
}

QCoro::Task<void> AppModel::storeLoop(CancellationToken token)
{
    trace("storeLoop"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await NextTurn();
    while (alive && !token.isCancelled()) {
        // One after another: a slow service delays the rest of the pass, never overlaps it.
        using Refresh = QCoro::Task<void> (AppModel::*)();
        const std::pair<ModuleID, Refresh> steps[] = {
            {ModuleID::aiUsage, &AppModel::refreshAIUsage},
            {ModuleID::googleAnalytics, &AppModel::refreshGoogleAnalytics},
            {ModuleID::appstore, &AppModel::refreshAppStoreConnect},
            {ModuleID::googlePlay, &AppModel::refreshGooglePlay},
            {ModuleID::huaweiAppGallery, &AppModel::refreshHuaweiAppGallery},
            {ModuleID::firebaseDistribution, &AppModel::refreshFirebaseDistribution},
        };
        for (const auto &[module, refresh] : steps) {
            if (!enabledModules().contains(module))
                continue;
            co_await (this->*refresh)();
            if (!alive)
                co_return;
        }
        // Every pass: it refreshes each store-operation card that is switched on.
        co_await refreshVisibleStoreOps();
        if (!alive)
            co_return;
        co_await Async::sleep(storeLoopPause, token, m_clock);
    }
}

void AppModel::startUpdateChecks()
{
    trace("startUpdateChecks"_L1);
    updateCheckTask.cancel();
    updateCheckTask = TaskHandle::start([this](CancellationToken token) { return updateCheckLoop(token); });
}

QCoro::Task<void> AppModel::updateCheckLoop(CancellationToken token)
{
    const LivenessToken alive = m_liveness.token();
    co_await NextTurn();
    while (alive && !token.isCancelled()) {
        // Silent: only a newer version is announced.
        co_await checkForUpdates(false);
        if (!alive)
            co_return;
        co_await Async::sleep(updateCheckPause, token, m_clock);
    }
}

void AppModel::handleWake()
{
    trace("handleWake"_L1);
    // The position estimate counts on from the wake, not across the sleep.
    mediaAnchor = now();
    if (useCurrentLocation())
        requestCurrentLocation();
    refreshAll();
}

// The steps.

bool AppModel::isStale(const std::optional<QDateTime> &date, double interval, const QDateTime &now)
{
    if (!date)
        return true;
    // A date after now (the clock was set back) is not stale until now passes it.
    return double(date->msecsTo(now)) / 1000.0 >= interval;
}

void AppModel::pollClipboard()
{
    trace("pollClipboard"_L1);
    ClipboardChangeCounter &clipboard = m_factory->clipboardCounter();
    const qint64 changes = clipboard.changeCount();
    if (changes == lastPasteboardChange)
        return;
    lastPasteboardChange = changes;
    recordClipboardChange();
    if (!enabledModules().contains(ModuleID::shortcuts))
        return;
    std::optional<QUrl> suggestion = LinkShortcut::parse(clipboard.text());
    // A link already saved is nothing to suggest.
    if (suggestion && shortcuts().contains(*suggestion))
        suggestion.reset();
    setSuggestedClipboardURL(suggestion);
}

QString AppModel::prayerDayKey(const QDateTime &dayStart, const QString &prayerName)
{
    // The shortest decimal that reads back as the same number, a whole one with ".0".
    QString seconds = QString::number(double(dayStart.toMSecsSinceEpoch()) / 1000.0, 'f',
                                      QLocale::FloatingPointShortest);
    if (!seconds.contains(u'.'))
        seconds += u".0"_s;
    return seconds + u'-' + prayerName;
}

void AppModel::checkAdhan(const QDateTime &now)
{
    trace("checkAdhan"_L1);
    retireFinishedAdhan();
    if (!adhanEnabled() || !enabledModules().contains(ModuleID::prayer))
        return;
    const std::optional<PrayerSchedule> &schedule = prayer();
    if (!schedule)
        return;
    const CalendarContext calendar = CalendarContext::current();
    const std::optional<QDateTime> dayStart = calendar.startOfDay(calendar.day(now));
    if (!dayStart)
        return;

    if (const std::optional<PrayerTime> due = schedule->duePrayer(now, adhanPrayerNames(), 60, calendar)) {
        const QString key = prayerDayKey(*dayStart, due->id());
        if (!playedPrayerKeys.contains(key)) {
            playedPrayerKeys.insert(key);
            if (media().isPlaying)
                send(PlayerCommand{.action = PlayerCommand::Toggle{}});
            setAdhanActivePrayer(*due);
            playAdhan();
            // The one banner the playing adhan lets through.
            showSystemEvent(makePrayerBanner(*due));
        }
    }
    // Only today's keys are kept.
    const QString today = prayerDayKey(*dayStart, QString());
    playedPrayerKeys.removeIf([&today](const QString &key) { return !key.startsWith(today); });
}

void AppModel::refreshWeather()
{
    trace("refreshWeather"_L1);
    // Back on the GUI thread an answer for a place no longer in force is dropped; none keeps
    // the forecast shown and words the failure only when nothing is shown.
    const auto fetch = [](AppModel *model, LivenessToken alive, QCoro::Task<std::optional<WeatherSnapshot>> request,
                          std::function<bool(const AppModel &)> stillWanted) -> QCoro::Task<void> {
        const std::optional<WeatherSnapshot> forecast = co_await std::move(request);
        if (!alive || !stillWanted(*model))
            co_return;
        if (forecast)
            model->applyWeather(*forecast);
        else if (!model->weather())
            model->setWeatherError(u"Weather unavailable"_s);
    };

    if (useCurrentLocation()) {
        const std::optional<double> latitude = currentLatitude();
        const std::optional<double> longitude = currentLongitude();
        if (!latitude || !longitude) {
            // The location request refreshes the weather again once it has a position.
            requestCurrentLocation();
            return;
        }
        const QString name = locationPlaceName().isEmpty() ? u"Current location"_s : locationPlaceName();
        setWeatherError(std::nullopt);
        Async::detach(fetch(this, m_liveness.token(), weatherService().snapshot(*latitude, *longitude, name),
                     [latitude, longitude](const AppModel &model) {
                         return model.useCurrentLocation() && model.currentLatitude() == latitude
                             && model.currentLongitude() == longitude;
                     }));
        return;
    }
    const QString place = weatherCity().isEmpty() ? city() : weatherCity();
    const QString nation = weatherCountry().isEmpty() ? country() : weatherCountry();
    if (place.isEmpty() || nation.isEmpty())
        return;
    setWeatherError(std::nullopt);
    Async::detach(fetch(this, m_liveness.token(), weatherService().snapshot(place, nation), [place](const AppModel &model) {
        return (model.weatherCity().isEmpty() ? model.city() : model.weatherCity()) == place;
    }));
}
