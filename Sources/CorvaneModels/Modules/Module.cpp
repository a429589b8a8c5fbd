#include "Module.h"

// The two enumerations pair case by case; a case added, removed or moved in ModuleID without
// the same change here stops the build.
#define CORVANE_SAME_MODULE(raw, qml) static_assert(static_cast<int>(ModuleID::raw) == static_cast<int>(Module::ID::qml));
CORVANE_SAME_MODULE(calendar, Calendar)
CORVANE_SAME_MODULE(focus, Focus)
CORVANE_SAME_MODULE(reminder, Reminder)
CORVANE_SAME_MODULE(shortcuts, Shortcuts)
CORVANE_SAME_MODULE(notes, Notes)
CORVANE_SAME_MODULE(prayer, Prayer)
CORVANE_SAME_MODULE(battery, Battery)
CORVANE_SAME_MODULE(storage, Storage)
CORVANE_SAME_MODULE(quickLaunch, QuickLaunch)
CORVANE_SAME_MODULE(clock, Clock)
CORVANE_SAME_MODULE(memory, Memory)
CORVANE_SAME_MODULE(fileShelf, FileShelf)
CORVANE_SAME_MODULE(aiUsage, AiUsage)
CORVANE_SAME_MODULE(bluetooth, Bluetooth)
CORVANE_SAME_MODULE(camera, Camera)
CORVANE_SAME_MODULE(screenTime, ScreenTime)
CORVANE_SAME_MODULE(workflows, Workflows)
CORVANE_SAME_MODULE(clickUp, ClickUp)
CORVANE_SAME_MODULE(dictionary, Dictionary)
CORVANE_SAME_MODULE(lyrics, Lyrics)
CORVANE_SAME_MODULE(weather, Weather)
CORVANE_SAME_MODULE(leagueTable, LeagueTable)
CORVANE_SAME_MODULE(fixtures, Fixtures)
CORVANE_SAME_MODULE(stocks, Stocks)
CORVANE_SAME_MODULE(crypto, Crypto)
CORVANE_SAME_MODULE(currency, Currency)
CORVANE_SAME_MODULE(books, Books)
CORVANE_SAME_MODULE(todo, Todo)
CORVANE_SAME_MODULE(devTools, DevTools)
CORVANE_SAME_MODULE(ocr, Ocr)
CORVANE_SAME_MODULE(speedtest, Speedtest)
CORVANE_SAME_MODULE(translate, Translate)
CORVANE_SAME_MODULE(quran, Quran)
CORVANE_SAME_MODULE(imageConverter, ImageConverter)
CORVANE_SAME_MODULE(pdfEditor, PdfEditor)
CORVANE_SAME_MODULE(qiblah, Qiblah)
CORVANE_SAME_MODULE(audioRecorder, AudioRecorder)
CORVANE_SAME_MODULE(airdrop, Airdrop)
CORVANE_SAME_MODULE(rss, Rss)
CORVANE_SAME_MODULE(keyboardLock, KeyboardLock)
CORVANE_SAME_MODULE(appstore, Appstore)
CORVANE_SAME_MODULE(googlePlay, GooglePlay)
CORVANE_SAME_MODULE(huaweiAppGallery, HuaweiAppGallery)
CORVANE_SAME_MODULE(firebaseDistribution, FirebaseDistribution)
CORVANE_SAME_MODULE(computerAgent, ComputerAgent)
CORVANE_SAME_MODULE(agentStatus, AgentStatus)
CORVANE_SAME_MODULE(clipboardHistory, ClipboardHistory)
CORVANE_SAME_MODULE(keepAwake, KeepAwake)
CORVANE_SAME_MODULE(colorPicker, ColorPicker)
CORVANE_SAME_MODULE(bigCalendar, BigCalendar)
CORVANE_SAME_MODULE(googleAnalytics, GoogleAnalytics)
CORVANE_SAME_MODULE(quickToggles, QuickToggles)
CORVANE_SAME_MODULE(systemMonitor, SystemMonitor)
CORVANE_SAME_MODULE(storeReviews, StoreReviews)
CORVANE_SAME_MODULE(releaseControl, ReleaseControl)
CORVANE_SAME_MODULE(storeVitals, StoreVitals)
CORVANE_SAME_MODULE(storeAccess, StoreAccess)
CORVANE_SAME_MODULE(polarRevenue, PolarRevenue)
CORVANE_SAME_MODULE(cloudflare, Cloudflare)
CORVANE_SAME_MODULE(metaAds, MetaAds)
CORVANE_SAME_MODULE(liveTranscript, LiveTranscript)
CORVANE_SAME_MODULE(m3uPlayer, M3uPlayer)
CORVANE_SAME_MODULE(github, Github)
CORVANE_SAME_MODULE(gitlab, Gitlab)
CORVANE_SAME_MODULE(jira, Jira)
CORVANE_SAME_MODULE(uptime, Uptime)
CORVANE_SAME_MODULE(smartHome, SmartHome)
CORVANE_SAME_MODULE(tvRemote, TvRemote)
#undef CORVANE_SAME_MODULE
static_assert(static_cast<int>(Module::ID::TvRemote) + 1 == EnumTable<ModuleID>::count);

QList<Module::ID> Module::of(const QList<ModuleID> &modules)
{
    QList<ID> ids;
    ids.reserve(modules.size());
    for (const ModuleID module : modules)
        ids.append(of(module));
    return ids;
}

std::optional<ModuleID> Module::known(ID id)
{
    const int value = static_cast<int>(id);
    if (value < 0 || value >= EnumTable<ModuleID>::count)
        return std::nullopt;
    return static_cast<ModuleID>(value);
}

#include "moc_Module.cpp"
