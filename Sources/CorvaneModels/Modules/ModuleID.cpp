#include "ModuleID.h"

#include "CorvanePlatform/Localization/Localization.h"
#include "ModuleSelection.h"

#include <iterator>

using ModuleRow = EnumTable<ModuleID>::Row;

namespace {

constexpr const char *productivityGroup = "Productivity";
constexpr const char *dailyGroup = "Daily";
constexpr const char *systemGroup = "System";
constexpr const char *mediaGroup = "Media";
constexpr const char *marketsGroup = "Markets";
constexpr const char *utilitiesGroup = "Utilities";

// ModuleRow i describes the case with value i, so a lookup is an index (checked below).
constexpr ModuleRow moduleRows[] = {
    {ModuleID::calendar, "calendar", CORVANE_TR_NOOP("Up next"), "calendar",
     "Next event from your calendars",
     productivityGroup, false},
    {ModuleID::focus, "focus", CORVANE_TR_NOOP("Focus"), "timer",
     "A lightweight local focus timer",
     productivityGroup, false},
    {ModuleID::reminder, "reminder", CORVANE_TR_NOOP("Reminder"), "alarm",
     "A local alarm with a notch alert",
     productivityGroup, false},
    {ModuleID::shortcuts, "clipboard", CORVANE_TR_NOOP("Shortcuts"), "link",
     "Saved links, one click from the notch",
     utilitiesGroup, true},
    {ModuleID::notes, "notes", CORVANE_TR_NOOP("Notes"), "note.text",
     "Quick notes stored locally on your computer",
     productivityGroup, false},
    {ModuleID::prayer, "prayer", CORVANE_TR_NOOP("Prayer time"), "moon.stars",
     "Prayer times for your saved location",
     dailyGroup, false},
    {ModuleID::battery, "battery", CORVANE_TR_NOOP("Battery"), "battery.75percent",
     "Live charge level and power state",
     systemGroup, false},
    {ModuleID::storage, "storage", CORVANE_TR_NOOP("Storage"), "internaldrive",
     "Available disk space at a glance",
     systemGroup, false},
    {ModuleID::quickLaunch, "quickLaunch", CORVANE_TR_NOOP("Quick launch"), "bolt.fill",
     "Open any installed app instantly",
     utilitiesGroup, false},
    {ModuleID::clock, "clock", CORVANE_TR_NOOP("Clock"), "clock",
     "Local or UTC time in 12- or 24-hour format",
     systemGroup, false},
    {ModuleID::memory, "memory", CORVANE_TR_NOOP("App RAM"), "memorychip",
     "Corvane memory usage in MB or percent",
     systemGroup, false},
    {ModuleID::fileShelf, "fileShelf", CORVANE_TR_NOOP("File shelf"), "tray.full",
     "Keep dropped files ready in the notch",
     utilitiesGroup, false},
    {ModuleID::aiUsage, "aiUsage", CORVANE_TR_NOOP("AI balance"), "sparkles",
     "Quota balances, reset countdowns, pacing, usage history, and provider detection",
     utilitiesGroup, true},
    {ModuleID::bluetooth, "bluetooth", CORVANE_TR_NOOP("Bluetooth"), "dot.radiowaves.left.and.right",
     "Paired devices, connection state, and battery",
     utilitiesGroup, false},
    {ModuleID::camera, "camera", CORVANE_TR_NOOP("Mirror"), "camera.fill",
     "A live self-view mirror, with camera privacy status",
     utilitiesGroup, false},
    {ModuleID::screenTime, "screenTime", CORVANE_TR_NOOP("Screen time"), "hourglass",
     "Today’s foreground app activity, tracked locally",
     systemGroup, false},
    {ModuleID::workflows, "workflows", CORVANE_TR_NOOP("Delivery"), "arrow.triangle.branch",
     "GitHub, GitLab, Jira, PRs, MRs, and pipelines",
     productivityGroup, true},
    {ModuleID::clickUp, "clickUp", CORVANE_TR_NOOP("ClickUp"), "checkmark.square",
     "Assigned tasks with due dates, priorities, and workspace grouping",
     productivityGroup, true},
    {ModuleID::dictionary, "dictionary", CORVANE_TR_NOOP("Kamus"), "character.book.closed",
     "Offline lookup from a StarDict dictionary you supply",
     utilitiesGroup, true},
    {ModuleID::lyrics, "lyrics", CORVANE_TR_NOOP("Lyrics"), "quote.bubble",
     "Synced lyrics in the expanded notch",
     mediaGroup, true},
    {ModuleID::weather, "weather", CORVANE_TR_NOOP("Weather"), "cloud.sun.fill",
     "CC BY 4.0 weather from MET Norway, no key needed",
     dailyGroup, false},
    {ModuleID::leagueTable, "leagueTable", CORVANE_TR_NOOP("PL Table"), "list.number",
     "Premier League standings, top to bottom",
     utilitiesGroup, false},
    {ModuleID::fixtures, "fixtures", CORVANE_TR_NOOP("Fixtures"), "sportscourt.fill",
     "Upcoming Premier League games and live scores",
     utilitiesGroup, false},
    {ModuleID::stocks, "stocks", CORVANE_TR_NOOP("Stocks"), "chart.line.uptrend.xyaxis",
     "Free CNBC quotes, no key needed",
     marketsGroup, false},
    {ModuleID::crypto, "crypto", CORVANE_TR_NOOP("Crypto"), "bitcoinsign.circle",
     "Free CoinGecko prices, no key needed",
     marketsGroup, false},
    {ModuleID::currency, "currency", CORVANE_TR_NOOP("Currency"), "dollarsign.arrow.circlepath",
     "ECB reference exchange rates, no key, commercial-friendly",
     marketsGroup, false},
    {ModuleID::books, "books", CORVANE_TR_NOOP("Books"), "book.fill",
     "Reading progress, page by page — search or add manually, no key",
     mediaGroup, false},
    {ModuleID::todo, "todo", CORVANE_TR_NOOP("Tasks"), "checklist",
     "Local tasks with lists, priorities, and due dates — stored on your computer",
     productivityGroup, false},
    {ModuleID::devTools, "devtools", CORVANE_TR_NOOP("Dev Tools"), "wrench.and.screwdriver",
     "Timestamp, UUID, JSON, and Base64 — all offline",
     utilitiesGroup, true},
    {ModuleID::ocr, "ocr", CORVANE_TR_NOOP("OCR"), "text.viewfinder",
     "Extract text from any image or screenshot with on-device text recognition",
     utilitiesGroup, true},
    {ModuleID::speedtest, "speedtest", CORVANE_TR_NOOP("Speed Test"), "speedometer",
     "Internet speed test powered by M-Lab's open-source NDT7",
     utilitiesGroup, true},
    {ModuleID::translate, "translate", CORVANE_TR_NOOP("Translate"), "character.bubble",
     "Translate text between languages, right from the notch",
     utilitiesGroup, true},
    {ModuleID::quran, "quran", CORVANE_TR_NOOP("Quran"), "book.closed.fill",
     "Read the Quran with English translation — AlQuran Cloud API, no key",
     utilitiesGroup, false},
    {ModuleID::imageConverter, "imageConverter", CORVANE_TR_NOOP("Image Converter"), "photo.badge.arrow.down",
     "Convert images between PNG, JPEG, HEIC, TIFF, and BMP — on-device, no key",
     utilitiesGroup, true},
    {ModuleID::pdfEditor, "pdfEditor", CORVANE_TR_NOOP("PDF Quick Edit"), "doc.richtext",
     "Rotate, reorder, or remove pages, mark up with pen, highlighter, or text, then save a copy. All on-device.",
     utilitiesGroup, true},
    {ModuleID::qiblah, "qiblah", CORVANE_TR_NOOP("Qibla"), "location.north.circle.fill",
     "Great-circle bearing to the Kaaba from true north — exact, offline, no key",
     dailyGroup, false},
    {ModuleID::audioRecorder, "audioRecorder", CORVANE_TR_NOOP("Voice Memo"), "mic.fill",
     "Record and play voice memos, saved on your computer — no key",
     utilitiesGroup, true},
    {ModuleID::airdrop, "airdrop", CORVANE_TR_NOOP("AirDrop"), "square.and.arrow.up",
     "Drop files in the notch to send them over AirDrop",
     utilitiesGroup, true},
    {ModuleID::rss, "rss", CORVANE_TR_NOOP("RSS"), "dot.radiowaves.up.forward",
     "Read any RSS or Atom feed in the notch — no key",
     utilitiesGroup, true},
    {ModuleID::keyboardLock, "keyboardLock", CORVANE_TR_NOOP("Keyboard Lock"), "keyboard",
     "Freeze the keyboard for a set time so you can wipe the keys",
     utilitiesGroup, false},
    {ModuleID::appstore, "appstore", CORVANE_TR_NOOP("App Store"), "apple.logo",
     "Live build status, App Store review state, and ratings across your App Store Connect teams",
     utilitiesGroup, false},
    {ModuleID::googlePlay, "googlePlay", CORVANE_TR_NOOP("Play Console"), "play.rectangle.fill",
     "Live release track status and ratings for the Android apps you track in Play Console",
     utilitiesGroup, false},
    {ModuleID::huaweiAppGallery, "huaweiAppGallery", CORVANE_TR_NOOP("AppGallery"), "square.grid.3x1.folder.badge.plus",
     "Release status for the apps you track in Huawei AppGallery Connect",
     utilitiesGroup, false},
    {ModuleID::firebaseDistribution, "firebaseDistribution", CORVANE_TR_NOOP("Firebase"), "flame.fill",
     "Latest build distributed to testers for the Firebase apps you track",
     utilitiesGroup, false},
    {ModuleID::computerAgent, "computerAgent", CORVANE_TR_NOOP("Computer Agent"), "sparkles",
     "An AI agent that controls your computer — hold Tab, describe a task, Gemini takes it from there",
     utilitiesGroup, true},
    {ModuleID::agentStatus, "agentStatus", CORVANE_TR_NOOP("AI Agent Status"), "terminal.fill",
     "Shows when Claude Code, Codex or another AI tool is working or needs you, via local hooks",
     utilitiesGroup, true},
    {ModuleID::clipboardHistory, "clipboardHistory", CORVANE_TR_NOOP("Clipboard"), "doc.on.clipboard",
     "Your last 20 copied texts and links, one tap to copy again — password-manager copies are never kept",
     utilitiesGroup, false},
    {ModuleID::keepAwake, "keepAwake", CORVANE_TR_NOOP("Keep Awake"), "cup.and.saucer.fill",
     "Stop your computer sleeping for 1 hour, 2 hours, or until you turn it off",
     utilitiesGroup, false},
    {ModuleID::colorPicker, "colorPicker", CORVANE_TR_NOOP("Color Picker"), "eyedropper",
     "Pick any colour on screen with the system eyedropper and copy its HEX",
     utilitiesGroup, false},
    {ModuleID::bigCalendar, "bigCalendar", CORVANE_TR_NOOP("Big Calendar"), "calendar",
     "A full month view with your calendars' colours and the selected day's agenda",
     utilitiesGroup, true},
    {ModuleID::googleAnalytics, "googleAnalytics", CORVANE_TR_NOOP("Google Analytics"), "chart.xyaxis.line",
     "Live visitors and today vs yesterday for a GA4 property, via a read-only service account",
     utilitiesGroup, true},
    {ModuleID::quickToggles, "quickToggles", CORVANE_TR_NOOP("Quick Toggles"), "switch.2",
     "One-tap dark style and microphone mute, with the power-saver status",
     utilitiesGroup, false},
    {ModuleID::systemMonitor, "systemMonitor", CORVANE_TR_NOOP("System Monitor"), "gauge.with.dots.needle.67percent",
     "Whole-system CPU, memory and live network speed with mini graphs",
     utilitiesGroup, false},
    {ModuleID::storeReviews, "storeReviews", CORVANE_TR_NOOP("Reviews"), "text.bubble.fill",
     "Newest App Store, Google Play and AppGallery reviews in one feed, with inline replies",
     utilitiesGroup, false},
    {ModuleID::releaseControl, "releaseControl", CORVANE_TR_NOOP("Rollout"), "slider.horizontal.3",
     "Google Play staged rollout and App Store phased release, with halt, pause and increase",
     utilitiesGroup, false},
    {ModuleID::storeVitals, "storeVitals", CORVANE_TR_NOOP("App Vitals"), "waveform.path.ecg",
     "Android crash and ANR rates against Google's thresholds, plus TestFlight and Firebase tester feedback",
     utilitiesGroup, false},
    {ModuleID::storeAccess, "storeAccess", CORVANE_TR_NOOP("Team Access"), "person.badge.key.fill",
     "Who has access to your App Store Connect and Play Console teams, plus quick TestFlight tester invites",
     utilitiesGroup, false},
    {ModuleID::polarRevenue, "polarRevenue", CORVANE_TR_NOOP("Revenue"), "dollarsign.circle.fill",
     "Today's Polar revenue and orders, MRR and active subscriptions, with a 14-day trend",
     utilitiesGroup, false},
    {ModuleID::cloudflare, "cloudflare", CORVANE_TR_NOOP("Cloudflare"), "cloud.fill",
     "Latest Cloudflare Pages deploy and today's visitors for your site",
     utilitiesGroup, false},
    {ModuleID::metaAds, "metaAds", CORVANE_TR_NOOP("Meta Ads"), "megaphone.fill",
     "Today's Meta ad spend, impressions, clicks and CTR, with a 14-day spend trend",
     utilitiesGroup, false},
    {ModuleID::liveTranscript, "liveTranscript", CORVANE_TR_NOOP("Transcript"), "waveform.badge.mic",
     "Live speech-to-text from your microphone, on-device, with copy and save",
     utilitiesGroup, false},
    {ModuleID::m3uPlayer, "m3uPlayer", CORVANE_TR_NOOP("IPTV Player"), "play.tv.fill",
     "Play channels from an M3U/M3U8 playlist or a single HLS stream, with search and a pop-out window",
     utilitiesGroup, false},
    {ModuleID::github, "github", CORVANE_TR_NOOP("GitHub"), "chevron.left.forwardslash.chevron.right",
     "Your open pull requests, assigned issues and unread notifications",
     productivityGroup, false},
    {ModuleID::gitlab, "gitlab", CORVANE_TR_NOOP("GitLab"), "arrow.triangle.branch",
     "Review requests, assigned merge requests and issues, plus pipelines",
     productivityGroup, false},
    {ModuleID::jira, "jira", CORVANE_TR_NOOP("Jira"), "rectangle.3.group",
     "Your open Jira issues, one tap to the board",
     productivityGroup, false},
    {ModuleID::uptime, "uptime", CORVANE_TR_NOOP("Uptime & SSL"), "waveform.path.ecg",
     "Watches your sites every 5 minutes, alerts when one goes down, and counts down to certificate expiry",
     utilitiesGroup, false},
    {ModuleID::smartHome, "smartHome", CORVANE_TR_NOOP("Smart Home"), "house.fill",
     "Turn Tuya and Smart Life lights, plugs and switches on and off",
     dailyGroup, true},
    {ModuleID::tvRemote, "tvRemote", CORVANE_TR_NOOP("TV Remote"), "tv",
     "Power, volume, arrows and apps for a Sony BRAVIA TV on your network",
     dailyGroup, false},
};

static_assert(std::size(moduleRows) == EnumTable<ModuleID>::count);
static_assert([] {
    for (qsizetype i = 0; i < EnumTable<ModuleID>::count; ++i) {
        if (static_cast<qsizetype>(moduleRows[i].value) != i)
            return false;
    }
    return true;
}(), "catalogue moduleRows must follow the declared order of ModuleID");

const ModuleRow &row(ModuleID module)
{
    return moduleRows[static_cast<qsizetype>(module)];
}

QList<ModuleID> modulesWhere(bool (*keep)(ModuleID))
{
    QList<ModuleID> modules;
    for (const ModuleRow &r : moduleRows) {
        if (keep(r.value))
            modules.append(r.value);
    }
    return modules;
}

} // namespace

constinit const ModuleRow (&EnumTable<ModuleID>::entries)[EnumTable<ModuleID>::count] = moduleRows;

namespace ModuleCatalog {

QString id(ModuleID module)
{
    return QString::fromLatin1(row(module).raw);
}

QString title(ModuleID module)
{
    return localized(row(module).title);
}

QString symbol(ModuleID module)
{
    return QString::fromLatin1(row(module).symbol);
}

QString description(ModuleID module)
{
    return QString::fromUtf8(row(module).description);
}

QString groupTitle(ModuleID module)
{
    return QString::fromLatin1(row(module).group);
}

QString groupSymbol(ModuleID module)
{
    const QString group = groupTitle(module);
    if (group == QLatin1StringView(systemGroup))
        return QStringLiteral("gauge.with.dots.needle.67percent");
    if (group == QLatin1StringView(dailyGroup))
        return QStringLiteral("sun.max");
    if (group == QLatin1StringView(mediaGroup))
        return QStringLiteral("music.note");
    if (group == QLatin1StringView(productivityGroup))
        return QStringLiteral("checklist");
    if (group == QLatin1StringView(marketsGroup))
        return QStringLiteral("chart.bar");
    return QStringLiteral("square.grid.2x2");
}

bool isBand(ModuleID module)
{
    return row(module).band;
}

bool isRetired(ModuleID module)
{
    return module == ModuleID::workflows;
}

QList<ModuleID> allCases()
{
    static const QList<ModuleID> modules = ::allCases<ModuleID>();
    return modules;
}

QList<ModuleID> defaultModules()
{
    return {ModuleID::lyrics};
}

QList<ModuleID> catalog()
{
    static const QList<ModuleID> modules = modulesWhere([](ModuleID m) { return !isRetired(m); });
    return modules;
}

QList<ModuleID> deliveryModules()
{
    return {ModuleID::gitlab, ModuleID::github, ModuleID::jira};
}

std::optional<ModuleSelection> migratingDelivery(const QList<ModuleID> &order,
                                                 const QSet<ModuleID> &enabled)
{
    const qsizetype position = order.indexOf(ModuleID::workflows);
    if (position < 0)
        return std::nullopt;

    QList<ModuleID> replacement;
    for (ModuleID module : deliveryModules()) {
        if (!order.contains(module))
            replacement.append(module);
    }

    ModuleSelection migrated{order, enabled};
    // Only the first entry is replaced; readers of the order count a module once anyway.
    migrated.order.remove(position);
    for (qsizetype i = 0; i < replacement.size(); ++i)
        migrated.order.insert(position + i, replacement.at(i));

    if (migrated.enabled.remove(ModuleID::workflows)) {
        for (ModuleID module : deliveryModules())
            migrated.enabled.insert(module);
    }
    return migrated;
}

} // namespace ModuleCatalog
