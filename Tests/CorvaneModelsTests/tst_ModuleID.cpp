/*
 * Compares the module catalogue with a hand-written table, one entry per module, and checks the
 * conversions between a module, its stored text and its QML enum case. The table drives the row
 * tests for the catalogue and the QML names, and also the checks of list order and group symbols.
 * Other slots cover JSON storage, title translation and the replacement of the retired workflows
 * module by three delivery modules. Small helpers turn modules into raw texts, so that results
 * compare as strings and failures are readable. The translation slot removes its translator again,
 * which the slots comparing untranslated titles rely on.
 */
#include "CorvaneModels/Modules/Module.h"
#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvaneModels/Modules/ModuleNames.h"
#include "CorvaneModels/Modules/ModuleSelection.h"
#include "OneTextTranslator.h"

#include "CorvanePlatform/Json/Json.h"

#include <QtCore/QMetaEnum>
#include <QtTest/QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// QCOMPARE finds this overload by argument-dependent lookup, so it has to stand in the namespace
// of ModuleID, outside ModuleIDTest. It makes a mismatch print the raw text. Qt Test releases the
// result with delete[], which is why the text is copied with qstrdup.
char *toString(ModuleID module)
{
    return qstrdup(toRaw(module).toUtf8().constData());
}

namespace ModuleIDTest {

namespace {

// One row of the expected catalogue. The rows must follow the declaration order of ModuleID,
// because listsAndCounts compares the two sequences item by item.
struct ExpectedModule {
    // The name of the enum case. It tags the test rows and, with its first letter in upper case,
    // gives the expected QML name.
    const char *name;
    ModuleID module;
    // The text used in storage. It equals the case name except for shortcuts, stored as
    // "clipboard", and devTools, stored as "devtools".
    const char *raw;
    // The source text that the translation lookup starts from, so it matches only while no
    // translator supplies another text.
    const char *title;
    // Not unique: calendar and bigCalendar share "calendar", and aiUsage and computerAgent share
    // "sparkles". A symbol therefore cannot identify a module.
    const char *symbol;
    // Has to be one of the six group names listed in groupSymbolFollowsTheGroup, or that slot
    // fails.
    const char *group;
    // Expected result of isBand. Setting it for another module also changes the total of 20
    // checked in listsAndCounts.
    bool band;
    // Some descriptions hold dashes and a curly apostrophe, so the bytes have to be read as UTF-8.
    const char *description;
};

// Written out independently of the implementation, so a typo on either side shows.
const ExpectedModule expectedModules[] = {
    {"calendar", ModuleID::calendar, "calendar", "Up next", "calendar", "Productivity", false,
     "Next event from your calendars"},
    {"focus", ModuleID::focus, "focus", "Focus", "timer", "Productivity", false,
     "A lightweight local focus timer"},
    {"reminder", ModuleID::reminder, "reminder", "Reminder", "alarm", "Productivity", false,
     "A local alarm with a notch alert"},
    {"shortcuts", ModuleID::shortcuts, "clipboard", "Shortcuts", "link", "Utilities", true,
     "Saved links, one click from the notch"},
    {"notes", ModuleID::notes, "notes", "Notes", "note.text", "Productivity", false,
     "Quick notes stored locally on your computer"},
    {"prayer", ModuleID::prayer, "prayer", "Prayer time", "moon.stars", "Daily", false,
     "Prayer times for your saved location"},
    {"battery", ModuleID::battery, "battery", "Battery", "battery.75percent", "System", false,
     "Live charge level and power state"},
    {"storage", ModuleID::storage, "storage", "Storage", "internaldrive", "System", false,
     "Available disk space at a glance"},
    {"quickLaunch", ModuleID::quickLaunch, "quickLaunch", "Quick launch", "bolt.fill", "Utilities", false,
     "Open any installed app instantly"},
    {"clock", ModuleID::clock, "clock", "Clock", "clock", "System", false,
     "Local or UTC time in 12- or 24-hour format"},
    {"memory", ModuleID::memory, "memory", "App RAM", "memorychip", "System", false,
     "Corvane memory usage in MB or percent"},
    {"fileShelf", ModuleID::fileShelf, "fileShelf", "File shelf", "tray.full", "Utilities", false,
     "Keep dropped files ready in the notch"},
    {"aiUsage", ModuleID::aiUsage, "aiUsage", "AI balance", "sparkles", "Utilities", true,
     "Quota balances, reset countdowns, pacing, usage history, and provider detection"},
    {"bluetooth", ModuleID::bluetooth, "bluetooth", "Bluetooth", "dot.radiowaves.left.and.right", "Utilities", false,
     "Paired devices, connection state, and battery"},
    {"camera", ModuleID::camera, "camera", "Mirror", "camera.fill", "Utilities", false,
     "A live self-view mirror, with camera privacy status"},
    {"screenTime", ModuleID::screenTime, "screenTime", "Screen time", "hourglass", "System", false,
     "Today’s foreground app activity, tracked locally"},
    {"workflows", ModuleID::workflows, "workflows", "Delivery", "arrow.triangle.branch", "Productivity", true,
     "GitHub, GitLab, Jira, PRs, MRs, and pipelines"},
    {"clickUp", ModuleID::clickUp, "clickUp", "ClickUp", "checkmark.square", "Productivity", true,
     "Assigned tasks with due dates, priorities, and workspace grouping"},
    {"dictionary", ModuleID::dictionary, "dictionary", "Kamus", "character.book.closed", "Utilities", true,
     "Offline lookup from a StarDict dictionary you supply"},
    {"lyrics", ModuleID::lyrics, "lyrics", "Lyrics", "quote.bubble", "Media", true,
     "Synced lyrics in the expanded notch"},
    {"weather", ModuleID::weather, "weather", "Weather", "cloud.sun.fill", "Daily", false,
     "CC BY 4.0 weather from MET Norway, no key needed"},
    {"leagueTable", ModuleID::leagueTable, "leagueTable", "PL Table", "list.number", "Utilities", false,
     "Premier League standings, top to bottom"},
    {"fixtures", ModuleID::fixtures, "fixtures", "Fixtures", "sportscourt.fill", "Utilities", false,
     "Upcoming Premier League games and live scores"},
    {"stocks", ModuleID::stocks, "stocks", "Stocks", "chart.line.uptrend.xyaxis", "Markets", false,
     "Free CNBC quotes, no key needed"},
    {"crypto", ModuleID::crypto, "crypto", "Crypto", "bitcoinsign.circle", "Markets", false,
     "Free CoinGecko prices, no key needed"},
    {"currency", ModuleID::currency, "currency", "Currency", "dollarsign.arrow.circlepath", "Markets", false,
     "ECB reference exchange rates, no key, commercial-friendly"},
    {"books", ModuleID::books, "books", "Books", "book.fill", "Media", false,
     "Reading progress, page by page — search or add manually, no key"},
    {"todo", ModuleID::todo, "todo", "Tasks", "checklist", "Productivity", false,
     "Local tasks with lists, priorities, and due dates — stored on your computer"},
    {"devTools", ModuleID::devTools, "devtools", "Dev Tools", "wrench.and.screwdriver", "Utilities", true,
     "Timestamp, UUID, JSON, and Base64 — all offline"},
    {"ocr", ModuleID::ocr, "ocr", "OCR", "text.viewfinder", "Utilities", true,
     "Extract text from any image or screenshot with on-device text recognition"},
    {"speedtest", ModuleID::speedtest, "speedtest", "Speed Test", "speedometer", "Utilities", true,
     "Internet speed test powered by M-Lab's open-source NDT7"},
    {"translate", ModuleID::translate, "translate", "Translate", "character.bubble", "Utilities", true,
     "Translate text between languages, right from the notch"},
    {"quran", ModuleID::quran, "quran", "Quran", "book.closed.fill", "Utilities", false,
     "Read the Quran with English translation — AlQuran Cloud API, no key"},
    {"imageConverter", ModuleID::imageConverter, "imageConverter", "Image Converter", "photo.badge.arrow.down", "Utilities", true,
     "Convert images between PNG, JPEG, HEIC, TIFF, and BMP — on-device, no key"},
    {"pdfEditor", ModuleID::pdfEditor, "pdfEditor", "PDF Quick Edit", "doc.richtext", "Utilities", true,
     "Rotate, reorder, or remove pages, mark up with pen, highlighter, or text, then save a copy. All on-device."},
    {"qiblah", ModuleID::qiblah, "qiblah", "Qibla", "location.north.circle.fill", "Daily", false,
     "Great-circle bearing to the Kaaba from true north — exact, offline, no key"},
    {"audioRecorder", ModuleID::audioRecorder, "audioRecorder", "Voice Memo", "mic.fill", "Utilities", true,
     "Record and play voice memos, saved on your computer — no key"},
    {"airdrop", ModuleID::airdrop, "airdrop", "AirDrop", "square.and.arrow.up", "Utilities", true,
     "Drop files in the notch to send them over AirDrop"},
    {"rss", ModuleID::rss, "rss", "RSS", "dot.radiowaves.up.forward", "Utilities", true,
     "Read any RSS or Atom feed in the notch — no key"},
    {"keyboardLock", ModuleID::keyboardLock, "keyboardLock", "Keyboard Lock", "keyboard", "Utilities", false,
     "Freeze the keyboard for a set time so you can wipe the keys"},
    {"appstore", ModuleID::appstore, "appstore", "App Store", "apple.logo", "Utilities", false,
     "Live build status, App Store review state, and ratings across your App Store Connect teams"},
    {"googlePlay", ModuleID::googlePlay, "googlePlay", "Play Console", "play.rectangle.fill", "Utilities", false,
     "Live release track status and ratings for the Android apps you track in Play Console"},
    {"huaweiAppGallery", ModuleID::huaweiAppGallery, "huaweiAppGallery", "AppGallery", "square.grid.3x1.folder.badge.plus", "Utilities", false,
     "Release status for the apps you track in Huawei AppGallery Connect"},
    {"firebaseDistribution", ModuleID::firebaseDistribution, "firebaseDistribution", "Firebase", "flame.fill", "Utilities", false,
     "Latest build distributed to testers for the Firebase apps you track"},
    {"computerAgent", ModuleID::computerAgent, "computerAgent", "Computer Agent", "sparkles", "Utilities", true,
     "An AI agent that controls your computer — hold Tab, describe a task, Gemini takes it from there"},
    {"agentStatus", ModuleID::agentStatus, "agentStatus", "AI Agent Status", "terminal.fill", "Utilities", true,
     "Shows when Claude Code, Codex or another AI tool is working or needs you, via local hooks"},
    {"clipboardHistory", ModuleID::clipboardHistory, "clipboardHistory", "Clipboard", "doc.on.clipboard", "Utilities", false,
     "Your last 20 copied texts and links, one tap to copy again — password-manager copies are never kept"},
    {"keepAwake", ModuleID::keepAwake, "keepAwake", "Keep Awake", "cup.and.saucer.fill", "Utilities", false,
     "Stop your computer sleeping for 1 hour, 2 hours, or until you turn it off"},
    {"colorPicker", ModuleID::colorPicker, "colorPicker", "Color Picker", "eyedropper", "Utilities", false,
     "Pick any colour on screen with the system eyedropper and copy its HEX"},
    {"bigCalendar", ModuleID::bigCalendar, "bigCalendar", "Big Calendar", "calendar", "Utilities", true,
     "A full month view with your calendars' colours and the selected day's agenda"},
    {"googleAnalytics", ModuleID::googleAnalytics, "googleAnalytics", "Google Analytics", "chart.xyaxis.line", "Utilities", true,
     "Live visitors and today vs yesterday for a GA4 property, via a read-only service account"},
    {"quickToggles", ModuleID::quickToggles, "quickToggles", "Quick Toggles", "switch.2", "Utilities", false,
     "One-tap dark style and microphone mute, with the power-saver status"},
    {"systemMonitor", ModuleID::systemMonitor, "systemMonitor", "System Monitor", "gauge.with.dots.needle.67percent", "Utilities", false,
     "Whole-system CPU, memory and live network speed with mini graphs"},
    {"storeReviews", ModuleID::storeReviews, "storeReviews", "Reviews", "text.bubble.fill", "Utilities", false,
     "Newest App Store, Google Play and AppGallery reviews in one feed, with inline replies"},
    {"releaseControl", ModuleID::releaseControl, "releaseControl", "Rollout", "slider.horizontal.3", "Utilities", false,
     "Google Play staged rollout and App Store phased release, with halt, pause and increase"},
    {"storeVitals", ModuleID::storeVitals, "storeVitals", "App Vitals", "waveform.path.ecg", "Utilities", false,
     "Android crash and ANR rates against Google's thresholds, plus TestFlight and Firebase tester feedback"},
    {"storeAccess", ModuleID::storeAccess, "storeAccess", "Team Access", "person.badge.key.fill", "Utilities", false,
     "Who has access to your App Store Connect and Play Console teams, plus quick TestFlight tester invites"},
    {"polarRevenue", ModuleID::polarRevenue, "polarRevenue", "Revenue", "dollarsign.circle.fill", "Utilities", false,
     "Today's Polar revenue and orders, MRR and active subscriptions, with a 14-day trend"},
    {"cloudflare", ModuleID::cloudflare, "cloudflare", "Cloudflare", "cloud.fill", "Utilities", false,
     "Latest Cloudflare Pages deploy and today's visitors for your site"},
    {"metaAds", ModuleID::metaAds, "metaAds", "Meta Ads", "megaphone.fill", "Utilities", false,
     "Today's Meta ad spend, impressions, clicks and CTR, with a 14-day spend trend"},
    {"liveTranscript", ModuleID::liveTranscript, "liveTranscript", "Transcript", "waveform.badge.mic", "Utilities", false,
     "Live speech-to-text from your microphone, on-device, with copy and save"},
    {"m3uPlayer", ModuleID::m3uPlayer, "m3uPlayer", "IPTV Player", "play.tv.fill", "Utilities", false,
     "Play channels from an M3U/M3U8 playlist or a single HLS stream, with search and a pop-out window"},
    {"github", ModuleID::github, "github", "GitHub", "chevron.left.forwardslash.chevron.right", "Productivity", false,
     "Your open pull requests, assigned issues and unread notifications"},
    {"gitlab", ModuleID::gitlab, "gitlab", "GitLab", "arrow.triangle.branch", "Productivity", false,
     "Review requests, assigned merge requests and issues, plus pipelines"},
    {"jira", ModuleID::jira, "jira", "Jira", "rectangle.3.group", "Productivity", false,
     "Your open Jira issues, one tap to the board"},
    {"uptime", ModuleID::uptime, "uptime", "Uptime & SSL", "waveform.path.ecg", "Utilities", false,
     "Watches your sites every 5 minutes, alerts when one goes down, and counts down to certificate expiry"},
    {"smartHome", ModuleID::smartHome, "smartHome", "Smart Home", "house.fill", "Daily", true,
     "Turn Tuya and Smart Life lights, plugs and switches on and off"},
    {"tvRemote", ModuleID::tvRemote, "tvRemote", "TV Remote", "tv", "Daily", false,
     "Power, volume, arrows and apps for a Sony BRAVIA TV on your network"},
};

// The placeholder is no module's raw text, so a failed lookup cannot be mistaken for a found
// module.
QString rawOrNone(std::optional<ModuleID> module)
{
    return module ? toRaw(*module) : u"(none)"_s;
}

// Turns the texts of a test row into modules, keeping order and duplicates; a migration row with
// two workflows entries depends on that.
QList<ModuleID> modulesFromRaw(const QStringList &raws)
{
    QList<ModuleID> modules;
    for (const QString &raw : raws) {
        const std::optional<ModuleID> module = fromRaw<ModuleID>(raw);
        // A misspelt fixture ends the whole run. Skipping the entry would quietly test a shorter
        // list than the row shows.
        if (!module)
            qFatal("unknown module in fixture: %s", qPrintable(raw));
        modules.append(*module);
    }
    return modules;
}

// A QSet has no fixed iteration order, so the texts are sorted before they are compared. Expected
// sets in the rows must therefore be written in sorted order, such as github, gitlab, jira,
// lyrics.
QStringList sortedRaws(const QSet<ModuleID> &modules)
{
    QStringList raws;
    for (ModuleID module : modules)
        raws.append(toRaw(module));
    raws.sort();
    return raws;
}

// Unlike sortedRaws, this keeps the order of the list, so a comparison also checks where each
// module stands.
QStringList raws(const QList<ModuleID> &modules)
{
    QStringList result;
    for (ModuleID module : modules)
        result.append(toRaw(module));
    return result;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot it is named after.
class tst_ModuleID : public QObject
{
    Q_OBJECT

private slots:
    void catalogueRow_data();
    void catalogueRow();
    void fromRawIsExact_data();
    void fromRawIsExact();
    void qmlCaseIsTheSameModule_data();
    void qmlCaseIsTheSameModule();
    void qmlNumberOutsideTheCasesIsNoModule_data();
    void qmlNumberOutsideTheCasesIsNoModule();
    void qmlNoneIsNoModule();
    void listsAndCounts();
    void workflowsIsRetiredButDecodes();
    void groupSymbolFollowsTheGroup();
    void storedAsItsRawValue();
    void titleGoesThroughTheLookup();
    void migratingDelivery_data();
    void migratingDelivery();
};

void tst_ModuleID::catalogueRow_data()
{
    QTest::addColumn<ModuleID>("module");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("band");
    QTest::addColumn<QString>("description");
    for (const ExpectedModule &e : expectedModules) {
        // The values are streamed in the order the columns were added above. Six of the seven
        // columns are not told apart by a distinct meaning of their type, so a swap of two texts
        // would compile.
        QTest::newRow(e.name) << e.module << QString::fromUtf8(e.raw) << QString::fromUtf8(e.title)
                              << QString::fromUtf8(e.symbol) << QString::fromUtf8(e.group)
                              << e.band << QString::fromUtf8(e.description);
    }
}

void tst_ModuleID::catalogueRow()
{
    QFETCH(ModuleID, module);
    QFETCH(QString, raw);
    QFETCH(QString, title);
    QFETCH(QString, symbol);
    QFETCH(QString, group);
    QFETCH(bool, band);
    QFETCH(QString, description);

    QCOMPARE(toRaw(module), raw);
    // The catalogue's identifier is the stored text, not the case name: for shortcuts both calls
    // give "clipboard".
    QCOMPARE(ModuleCatalog::id(module), raw);
    QCOMPARE(rawOrNone(fromRaw<ModuleID>(raw)), raw);
    // The fallback alone would hide a failed lookup in the calendar row; the comparison before it
    // has already ruled that out.
    QCOMPARE(fromRaw<ModuleID>(raw).value_or(ModuleID::calendar), module);
    QCOMPARE(ModuleCatalog::title(module), title);
    QCOMPARE(ModuleCatalog::symbol(module), symbol);
    QCOMPARE(ModuleCatalog::groupTitle(module), group);
    QCOMPARE(ModuleCatalog::isBand(module), band);
    QCOMPARE(ModuleCatalog::description(module), description);
}

void tst_ModuleID::qmlCaseIsTheSameModule_data()
{
    QTest::addColumn<ModuleID>("module");
    QTest::addColumn<QString>("qmlName");
    for (const ExpectedModule &e : expectedModules) {
        QString name = QString::fromUtf8(e.name);
        // Enum cases must start with an upper-case letter to be usable from QML. Only the first
        // letter changes: "quickLaunch" becomes "QuickLaunch" and "m3uPlayer" becomes "M3uPlayer".
        name[0] = name[0].toUpper();
        QTest::newRow(e.name) << e.module << name;
    }
}

// Goes both ways, from module to case name and from case name back to module, so two modules with
// swapped QML cases would show.
void tst_ModuleID::qmlCaseIsTheSameModule()
{
    QFETCH(ModuleID, module);
    QFETCH(QString, qmlName);

    const QMetaEnum cases = QMetaEnum::fromType<Module::ID>();
    // Every module, and None.
    QCOMPARE(qsizetype(cases.keyCount()), EnumTable<ModuleID>::count + 1);
    // valueToKey returns null for a number without a case, which turns into an empty text and
    // fails the comparison.
    QCOMPARE(QString::fromLatin1(cases.valueToKey(static_cast<int>(Module::of(module)))), qmlName);
    bool found = false;
    // keyToValue also returns -1 for an unknown name, so the flag is needed to tell a failure from
    // a case whose value is -1.
    const auto id = static_cast<Module::ID>(cases.keyToValue(qmlName.toLatin1().constData(), &found));
    QVERIFY(found);
    // Wrapping the module gives both sides the same optional type, as QCOMPARE expects.
    QCOMPARE(Module::known(id), std::optional(module));
    QCOMPARE(ModuleNames::raw(id), toRaw(module));
    // The stored text has to lead to the same case as the enum name, which matters for shortcuts
    // and devTools, where the two spellings differ.
    QCOMPARE(ModuleNames::module(toRaw(module)), id);
    // The list conversion keeps order and duplicates: in the clock row the list holds Clock twice,
    // and both must come out.
    QCOMPARE(Module::of(QList<ModuleID>{module, ModuleID::clock}), (QList<Module::ID>{id, Module::ID::Clock}));
}

// Numbers that match no module must be refused at both ends of the range, not cast to some module.
void tst_ModuleID::qmlNumberOutsideTheCasesIsNoModule_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("none") << int(Module::ID::None);
    QTest::newRow("below none") << -2;
    // With 68 modules numbered from 0 the last number is 67, so 68 catches an upper bound that is
    // off by one.
    QTest::newRow("one past the last") << int(EnumTable<ModuleID>::count);
    QTest::newRow("far past") << 1000;
}

void tst_ModuleID::qmlNumberOutsideTheCasesIsNoModule()
{
    QFETCH(int, number);
    // The plain number and the enum value go through separate calls, and both must refuse it.
    QCOMPARE(Module::known(number), std::nullopt);
    QCOMPARE(Module::known(static_cast<Module::ID>(number)), std::nullopt);
    // An unknown case gives an empty text, which itself names no module, so passing it back
    // through ModuleNames::module yields None.
    QCOMPARE(ModuleNames::raw(static_cast<Module::ID>(number)), QString());
}

void tst_ModuleID::qmlNoneIsNoModule()
{
    // Only the stored text names a module: not its case name, nor another spelling.
    for (const QString &text : {QString(), u"shortcuts"_s, u"Weather"_s, u" weather"_s, u"none"_s})
        QCOMPARE(ModuleNames::module(text), Module::ID::None);
    // An empty optional becomes None, and a filled one becomes the matching case.
    QCOMPARE(Module::of(std::optional<ModuleID>()), Module::ID::None);
    QCOMPARE(Module::of(std::optional(ModuleID::tvRemote)), Module::ID::TvRemote);
}

// Expected values are raw texts, or the placeholder where the lookup must find nothing.
void tst_ModuleID::fromRawIsExact_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("expected");

    // Two modules have similar texts: "clipboard" is shortcuts, while clipboardHistory is stored
    // under its own name. Mixing them up would turn one stored module into the other.
    QTest::newRow("clipboard is the shortcuts module") << u"clipboard"_s << u"clipboard"_s;
    QTest::newRow("devtools is the dev tools module") << u"devtools"_s << u"devtools"_s;
    QTest::newRow("clipboardHistory is its own module")
        << u"clipboardHistory"_s << u"clipboardHistory"_s;
    // The case name is refused because shortcuts is stored as "clipboard"; devTools in the next
    // row is refused for the same reason.
    QTest::newRow("case name shortcuts is not a raw value") << u"shortcuts"_s << u"(none)"_s;
    QTest::newRow("case name devTools is not a raw value") << u"devTools"_s << u"(none)"_s;
    QTest::newRow("capitalised Calendar") << u"Calendar"_s << u"(none)"_s;
    QTest::newRow("empty text") << QString() << u"(none)"_s;
    QTest::newRow("trailing space") << u"calendar "_s << u"(none)"_s;
    // The whole text has to match; a leading part such as "clip" is not enough.
    QTest::newRow("prefix of a raw value") << u"clip"_s << u"(none)"_s;
}

void tst_ModuleID::fromRawIsExact()
{
    QFETCH(QString, raw);
    QFETCH(QString, expected);

    QCOMPARE(rawOrNone(fromRaw<ModuleID>(raw)), expected);
    // A failed QCOMPARE leaves the slot, so the optional is dereferenced just for rows whose
    // lookup has given a module.
    if (expected != u"(none)"_s)
        QCOMPARE(ModuleCatalog::id(*fromRaw<ModuleID>(raw)), raw);
}

// Holds the totals that must be raised by hand when a module is added: 68 cases, 67 in the
// catalogue and, for a band module, 20 bands.
void tst_ModuleID::listsAndCounts()
{
    QList<ModuleID> declared;
    for (const ExpectedModule &e : expectedModules)
        declared.append(e.module);

    // The literal guards against an entry missing from both the enum and the table, which
    // comparing one with the other would not show.
    QCOMPARE(ModuleCatalog::allCases().size(), 68);
    QCOMPARE(ModuleCatalog::allCases(), declared);
    // The generic enum list and the catalogue's own list must agree in content and in order.
    QCOMPARE(allCases<ModuleID>(), declared);

    QList<ModuleID> withoutWorkflows = declared;
    // The visible catalogue is the full list in the same order without the retired module: 68 - 1
    // = 67.
    withoutWorkflows.removeAll(ModuleID::workflows);
    QCOMPARE(ModuleCatalog::catalog().size(), 67);
    QCOMPARE(ModuleCatalog::catalog(), withoutWorkflows);

    const QList<ModuleID> all = ModuleCatalog::allCases();
    // The 20 bands include the retired workflows module, because the count runs over all cases and
    // not over the catalogue.
    QCOMPARE(std::count_if(all.cbegin(), all.cend(), ModuleCatalog::isBand), 20);
    QCOMPARE(std::count_if(all.cbegin(), all.cend(), ModuleCatalog::isRetired), 1);

    QCOMPARE(raws(ModuleCatalog::defaultModules()), QStringList{u"lyrics"_s});
    // This is not declaration order, where github comes before gitlab. The migration places the
    // new modules in this sequence, so changing it changes migrated layouts.
    QCOMPARE(raws(ModuleCatalog::deliveryModules()),
             (QStringList{u"gitlab"_s, u"github"_s, u"jira"_s}));

    QSet<QString> ids;
    for (ModuleID module : all)
        ids.insert(ModuleCatalog::id(module));
    // A set drops duplicates, so a size of 68 shows that no two modules share an identifier.
    QCOMPARE(ids.size(), 68);
    QSet<ModuleID> modules(all.cbegin(), all.cend());
    QCOMPARE(modules.size(), 68);
}

// The module is gone from the catalogue but still has its text, title and symbol. Without the
// text, a stored list that names workflows would fail to decode as a whole and could not be
// migrated.
void tst_ModuleID::workflowsIsRetiredButDecodes()
{
    QCOMPARE(rawOrNone(fromRaw<ModuleID>(u"workflows")), u"workflows"_s);
    QVERIFY(ModuleCatalog::isRetired(ModuleID::workflows));
    QVERIFY(ModuleCatalog::isBand(ModuleID::workflows));
    QCOMPARE(ModuleCatalog::title(ModuleID::workflows), u"Delivery"_s);
    QCOMPARE(ModuleCatalog::symbol(ModuleID::workflows), u"arrow.triangle.branch"_s);
    QVERIFY(!ModuleCatalog::catalog().contains(ModuleID::workflows));
    // A retired module among the replacements would bring back an entry that the catalogue no
    // longer offers.
    for (ModuleID module : ModuleCatalog::deliveryModules())
        QVERIFY(!ModuleCatalog::isRetired(module));
}

void tst_ModuleID::storedAsItsRawValue()
{
    // Includes the two modules whose stored text differs from their case name, so writing case
    // names instead of raw texts would fail here.
    const QList<ModuleID> order{ModuleID::shortcuts, ModuleID::devTools, ModuleID::clipboardHistory};
    QCOMPARE(Json::encodeBytes(order), QByteArrayLiteral(R"(["clipboard","devtools","clipboardHistory"])"));
    const auto decoded = Json::decodeBytes<QList<ModuleID>>(R"(["clipboard","devtools","clipboardHistory"])");
    QVERIFY(decoded);
    QCOMPARE(*decoded, order);

    // One unknown module fails the whole stored list.
    const auto unknown = Json::decodeBytes<QList<ModuleID>>(R"(["lyrics","Calendar"])");
    // "lyrics" is valid and "Calendar" is not, because of its capital letter; the valid entry is
    // not returned on its own.
    QVERIFY(!unknown);
    QCOMPARE(unknown.error().kind, Json::DecodeError::Kind::dataCorrupted);
}

// The symbol of a group is looked up from the module, and modules of the same group must give the
// same one.
void tst_ModuleID::groupSymbolFollowsTheGroup()
{
    const QHash<QString, QString> groupSymbols{
        {u"Productivity"_s, u"checklist"_s},
        {u"Daily"_s, u"sun.max"_s},
        {u"System"_s, u"gauge.with.dots.needle.67percent"_s},
        {u"Media"_s, u"music.note"_s},
        {u"Markets"_s, u"chart.bar"_s},
        {u"Utilities"_s, u"square.grid.2x2"_s},
    };
    for (const ExpectedModule &e : expectedModules) {
        const QString group = QString::fromUtf8(e.group);
        // A group without an entry stops here with the module's name, before value() would quietly
        // supply an empty text.
        QVERIFY2(groupSymbols.contains(group), e.name);
        QCOMPARE(ModuleCatalog::groupSymbol(e.module), groupSymbols.value(group));
    }

    // Its own symbol is the System group's, yet it belongs to Utilities.
    QCOMPARE(ModuleCatalog::symbol(ModuleID::systemMonitor), u"gauge.with.dots.needle.67percent"_s);
    // Shows that the group symbol comes from the group and not from the module's own symbol.
    QCOMPARE(ModuleCatalog::groupSymbol(ModuleID::systemMonitor), u"square.grid.2x2"_s);
}

// The texts are fetched while the translator is installed and compared after it has been removed,
// so both states are covered in one slot.
void tst_ModuleID::titleGoesThroughTheLookup()
{
    OneTextTranslator translator("Up next", u"Als Nächstes"_s);
    // If installing failed, the fetched texts would be the source texts and the later mismatch
    // would point at the catalogue instead.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString translated = ModuleCatalog::title(ModuleID::calendar);
    // The translator is given a text for "Up next" alone, so other titles and the description must
    // come back as their source text.
    const QString untouched = ModuleCatalog::title(ModuleID::focus);
    const QString description = ModuleCatalog::description(ModuleID::calendar);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(translated, u"Als Nächstes"_s);
    QCOMPARE(untouched, u"Focus"_s);
    QCOMPARE(description, u"Next event from your calendars"_s);
    // The title returns to the source text, so it has to be looked up on every call; a stored
    // first result would stay German.
    QCOMPARE(ModuleCatalog::title(ModuleID::calendar), u"Up next"_s);
}

// Where migrates is false there is no result, so the two expected lists are left empty and not
// read. The expected enabled texts are in sorted order, to match sortedRaws.
void tst_ModuleID::migratingDelivery_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<bool>("migrates");
    QTest::addColumn<QStringList>("expectedOrder");
    QTest::addColumn<QStringList>("expectedEnabled");

    // workflows at index 1 gives way to gitlab, github and jira in that place, and weather moves
    // from index 2 to 4. As workflows was enabled, the three are enabled too, workflows leaves the
    // set and lyrics stays.
    QTest::newRow("enabled workflows between two modules")
        << QStringList{u"lyrics"_s, u"workflows"_s, u"weather"_s}
        << QStringList{u"lyrics"_s, u"workflows"_s} << true
        << QStringList{u"lyrics"_s, u"gitlab"_s, u"github"_s, u"jira"_s, u"weather"_s}
        << QStringList{u"github"_s, u"gitlab"_s, u"jira"_s, u"lyrics"_s};
    // github keeps index 0 and is not added a second time; only gitlab and jira take the place of
    // workflows. They stay off because workflows was not enabled.
    QTest::newRow("github already placed, workflows not enabled")
        << QStringList{u"github"_s, u"workflows"_s} << QStringList{u"github"_s} << true
        << QStringList{u"github"_s, u"gitlab"_s, u"jira"_s} << QStringList{u"github"_s};
    // The order alone decides whether there is anything to migrate; an enabled workflows that is
    // missing from it changes nothing.
    QTest::newRow("workflows only enabled, not in the order")
        << QStringList{u"lyrics"_s} << QStringList{u"workflows"_s} << false << QStringList()
        << QStringList();
    QTest::newRow("empty order") << QStringList() << QStringList() << false << QStringList()
                                 << QStringList();
    // Only the first workflows entry is replaced. The order keeps the second one, while the
    // enabled set loses workflows altogether.
    QTest::newRow("second workflows entry stays")
        << QStringList{u"workflows"_s, u"lyrics"_s, u"workflows"_s}
        << QStringList{u"workflows"_s} << true
        << QStringList{u"gitlab"_s, u"github"_s, u"jira"_s, u"lyrics"_s, u"workflows"_s}
        << QStringList{u"github"_s, u"gitlab"_s, u"jira"_s};
    // Nothing has to be inserted, so workflows just drops out and the others keep their places.
    // Its enabled state still passes on: github and gitlab become enabled although only jira was
    // before.
    QTest::newRow("all three delivery modules already placed")
        << QStringList{u"jira"_s, u"workflows"_s, u"gitlab"_s, u"github"_s}
        << QStringList{u"workflows"_s, u"jira"_s} << true
        << QStringList{u"jira"_s, u"gitlab"_s, u"github"_s}
        << QStringList{u"github"_s, u"gitlab"_s, u"jira"_s};
    // An empty enabled set does not prevent the migration: the three modules are placed but stay
    // off.
    QTest::newRow("only workflows, nothing enabled")
        << QStringList{u"workflows"_s} << QStringList() << true
        << QStringList{u"gitlab"_s, u"github"_s, u"jira"_s} << QStringList();
}

void tst_ModuleID::migratingDelivery()
{
    QFETCH(QStringList, order);
    QFETCH(QStringList, enabled);
    QFETCH(bool, migrates);
    QFETCH(QStringList, expectedOrder);
    QFETCH(QStringList, expectedEnabled);

    // The rows hold lists, while the function takes the enabled modules as a set, so they are
    // converted by way of a named list whose iterators stay valid.
    const QList<ModuleID> enabledList = modulesFromRaw(enabled);
    const std::optional<ModuleSelection> migrated = ModuleCatalog::migratingDelivery(
        modulesFromRaw(order), QSet<ModuleID>(enabledList.cbegin(), enabledList.cend()));

    // Checks first whether there is a result at all. Rows without one end at the return below,
    // before the optional is dereferenced.
    QCOMPARE(migrated.has_value(), migrates);
    if (!migrated)
        return;
    // Order is compared exactly, since the position of the inserted modules is part of the result.
    QCOMPARE(raws(migrated->order), expectedOrder);
    QCOMPARE(sortedRaws(migrated->enabled), expectedEnabled);
}

} // namespace ModuleIDTest

// Creates a QCoreApplication without a GUI; the translation slot needs one to install its
// translator.
QTEST_GUILESS_MAIN(ModuleIDTest::tst_ModuleID)
#include "tst_ModuleID.moc"
