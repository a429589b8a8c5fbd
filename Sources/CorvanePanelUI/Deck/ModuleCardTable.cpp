/*
 * Answers, for a module, how its deck cell is presented and which accent colour it takes. The cell
 * rows are a compile-time array indexed directly by the module's value, with a static assertion
 * guarding the order that this indexing relies on. The colours are written as groups of modules
 * per colour and turned into a hash on first use; accent() consults usesDeckAccent() before that
 * hash. The two name functions at the end turn the enumerators held in a row into text.
 */
#include "ModuleCardTable.h"

#include "CorvaneSharedUI/Colors/DeckAccent.h"

#include <array>

namespace {

using ModuleCardRows = std::array<ModuleCardRow, EnumTable<ModuleID>::count>;

// Declared order of ModuleID: row(module) indexes by the module's value.
consteval ModuleCardRows makeModuleCardRows()
{
    using enum CardWay;
    using A = CardAction;
    using S = DashboardSection;
    using M = ModuleID;
    // Fields follow ModuleCardRow: module, way, component, provider, action, section, states. Rows
    // that leave out the last one get its default empty string. The tap, button and face rows
    // carry an action, while the chrome, bare and empty rows have none; a section is given exactly
    // where the action is openDashboard. The three delivery modules share one component and differ
    // by provider.
    return {{
    {M::calendar, chrome, "CalendarCard", "", A::none, {}, "calendar"},
    {M::focus, chrome, "FocusCard", "", A::none, {}, "focusTimer"},
    {M::reminder, chrome, "ReminderCard", "", A::none, {}, "reminder"},
    {M::shortcuts, face, "", "", A::openDashboard, S::workspace},
    {M::notes, chrome, "NotesCard", "", A::none, {}, "notes"},
    {M::prayer, button, "PrayerCard", "", A::openDashboard, S::integrations, "prayer,location"},
    {M::battery, face, "", "", A::openBatterySettings, {}},
    {M::storage, face, "", "", A::openStorage, {}},
    {M::quickLaunch, chrome, "QuickLaunchCard", "", A::none, {}, "quickLaunch"},
    {M::clock, button, "ClockCard", "", A::openDashboard, S::workspace, "clockSettings"},
    {M::memory, face, "", "", A::openDashboard, S::workspace},
    {M::fileShelf, chrome, "ShelfCard", "", A::none, {}, "fileShelf"},
    {M::aiUsage, face, "", "", A::openDashboard, S::workspace},
    {M::bluetooth, chrome, "BluetoothCard", "", A::none, {}, "bluetooth"},
    {M::camera, bare, "CameraCard", "", A::none, {}, "camera"},
    {M::screenTime, chrome, "ScreenTimeCard", "", A::none, {}, "screenTime"},
    {M::workflows, empty, "", "", A::none, {}},
    {M::clickUp, empty, "", "", A::none, {}},
    {M::dictionary, face, "", "", A::openDashboard, S::workspace},
    {M::lyrics, face, "", "", A::openDashboard, S::settings},
    {M::weather, chrome, "WeatherCard", "", A::none, {}, "location,weather"},
    {M::leagueTable, chrome, "LeagueTableCard", "", A::none, {}, "football"},
    {M::fixtures, chrome, "FixturesCard", "", A::none, {}, "football,prayer"},
    {M::stocks, chrome, "StockCard", "", A::none, {}, "markets"},
    {M::crypto, chrome, "CryptoCard", "", A::none, {}, "markets"},
    {M::currency, chrome, "CurrencyCard", "", A::none, {}, "markets"},
    {M::books, chrome, "BooksCard", "", A::none, {}, "books"},
    {M::todo, chrome, "TodoCard", "", A::none, {}, "todo"},
    {M::devTools, face, "", "", A::openDashboard, S::workspace},
    {M::ocr, face, "", "", A::openDashboard, S::extensions},
    {M::speedtest, face, "", "", A::openDashboard, S::extensions},
    {M::translate, face, "", "", A::openDashboard, S::extensions},
    {M::quran, bare, "QuranCard", "", A::none, {}, "quran"},
    {M::imageConverter, face, "", "", A::openDashboard, S::extensions},
    {M::pdfEditor, empty, "", "", A::none, {}},
    {M::qiblah, tap, "QiblaCard", "", A::openDashboard, S::extensions, "location"},
    {M::audioRecorder, face, "", "", A::toggleAudioRecording, {}},
    {M::airdrop, face, "", "", A::openAirDropPicker, {}},
    {M::rss, face, "", "", A::refreshRSS, {}},
    {M::keyboardLock, face, "", "", A::toggleKeyboardLock, {}},
    {M::appstore, tap, "AppStoreCard", "", A::openDashboard, S::integrations, "stores"},
    {M::googlePlay, tap, "GooglePlayCard", "", A::openDashboard, S::integrations, "stores"},
    {M::huaweiAppGallery, tap, "HuaweiAppGalleryCard", "", A::openDashboard, S::integrations, "stores"},
    {M::firebaseDistribution, tap, "FirebaseDistributionCard", "", A::openDashboard, S::integrations, "stores"},
    {M::computerAgent, face, "", "", A::openDashboard, S::extensions},
    {M::agentStatus, face, "", "", A::openDashboard, S::extensions},
    {M::clipboardHistory, chrome, "ClipboardCard", "", A::none, {}, "clipboard"},
    {M::keepAwake, chrome, "KeepAwakeCard", "", A::none, {}, "keepAwake"},
    {M::colorPicker, chrome, "ColorPickerCard", "", A::none, {}, "colorPicker"},
    {M::bigCalendar, face, "", "", A::openDashboard, S::extensions},
    {M::googleAnalytics, face, "", "", A::openDashboard, S::extensions},
    {M::quickToggles, chrome, "QuickTogglesCard", "", A::none, {}, "quickToggles,systemStatus"},
    {M::systemMonitor, chrome, "SystemMonitorCard", "", A::none, {}, "systemStatus"},
    {M::storeReviews, chrome, "StoreReviewsCard", "", A::none, {}, "stores"},
    {M::releaseControl, chrome, "ReleaseControlCard", "", A::none, {}, "stores"},
    {M::storeVitals, chrome, "StoreVitalsCard", "", A::none, {}, "stores"},
    {M::storeAccess, chrome, "StoreAccessCard", "", A::none, {}, "stores"},
    {M::polarRevenue, chrome, "PolarRevenueCard", "", A::none, {}, "revenue"},
    {M::cloudflare, chrome, "CloudflareCard", "", A::none, {}, "cloudflare"},
    {M::metaAds, chrome, "MetaAdsCard", "", A::none, {}, "revenue"},
    {M::liveTranscript, chrome, "TranscriptCard", "", A::none, {}, "transcript"},
    {M::m3uPlayer, chrome, "M3UPlayerCard", "", A::none, {}, "m3u"},
    {M::github, chrome, "DeliveryProviderCard", "github", A::none, {}, "delivery"},
    {M::gitlab, chrome, "DeliveryProviderCard", "gitlab", A::none, {}, "delivery"},
    {M::jira, chrome, "DeliveryProviderCard", "jira", A::none, {}, "delivery"},
    {M::uptime, chrome, "UptimeCard", "", A::none, {}, "uptime"},
    {M::smartHome, empty, "", "", A::none, {}},
    {M::tvRemote, chrome, "TVRemoteCard", "", A::none, {}, "tvRemote"},
    }};
}

// Being constexpr, the table needs no start-up initialisation and lasts for the whole program, so
// the references row() hands out stay valid.
constexpr ModuleCardRows moduleCardRows = makeModuleCardRows();

// Checks at compile time that each row sits at the index equal to its module's value, so a new
// module, or a reordering of ModuleID, stops the build until the rows match.
consteval bool moduleCardRowsInOrder()
{
    for (std::size_t i = 0; i < moduleCardRows.size(); ++i) {
        // A forgotten row is caught too: std::array fills the missing tail with zeroed rows, whose
        // module value 0 differs from their index. With the last row left out, for example, the
        // final index would find 0 there and the check would fail.
        if (static_cast<std::size_t>(moduleCardRows[i].module) != i)
            return false;
    }
    return true;
}
static_assert(moduleCardRowsInOrder(), "one row per module, in declared order");

// One colour with the modules that wear it. The initializer_list does not own its elements, so a
// group must not outlive the array behind its list.
struct ModuleAccentGroup {
    SystemColor colour;
    std::initializer_list<ModuleID> modules;
};

// Inverts the colour groups into a lookup by module. The four modules named in usesDeckAccent()
// are left out on purpose of the lookup, since accent() answers for them before reading it.
QHash<ModuleID, SystemColor> makeModuleAccents()
{
    using C = SystemColor;
    using M = ModuleID;
    // One static array, so every group's module list lives as long as the table is built.
    static const ModuleAccentGroup groups[]{
        {C::blue, {M::calendar, M::bluetooth, M::airdrop, M::appstore, M::releaseControl, M::metaAds}},
        {C::orange, {M::focus, M::fixtures, M::crypto, M::devTools, M::imageConverter, M::rss,
                     M::firebaseDistribution, M::googleAnalytics, M::cloudflare, M::gitlab}},
        {C::red, {M::reminder, M::pdfEditor, M::audioRecorder, M::huaweiAppGallery, M::bigCalendar,
                  M::storeVitals, M::liveTranscript}},
        {C::purple, {M::shortcuts, M::aiUsage, M::camera, M::screenTime, M::storeAccess}},
        {C::yellow, {M::notes, M::storeReviews, M::smartHome}},
        {C::green, {M::battery, M::leagueTable, M::stocks, M::qiblah, M::googlePlay, M::systemMonitor, M::uptime}},
        {C::cyan, {M::storage, M::weather, M::speedtest, M::tvRemote}},
        {C::pink, {M::quickLaunch, M::clickUp, M::colorPicker, M::jira}},
        {C::mint, {M::clock, M::translate, M::polarRevenue}},
        {C::indigo, {M::memory, M::workflows, M::currency, M::ocr, M::clipboardHistory, M::m3uPlayer, M::github}},
        {C::teal, {M::fileShelf, M::dictionary, M::todo, M::quran, M::quickToggles}},
        {C::brown, {M::books, M::keepAwake}},
        {C::gray, {M::keyboardLock}},
    };
    QHash<ModuleID, SystemColor> table;
    for (const ModuleAccentGroup &group : groups) {
        // insert() replaces an existing entry, so a module listed in two groups would end up with
        // the colour of the later one.
        for (const ModuleID module : group.modules)
            table.insert(module, group.colour);
    }
    return table;
}

} // namespace

namespace ModuleCardTable {

// Plain indexing with no search: reminder has the value 2 and so gets the third row. The module
// must be a declared enumerator, because the index is not range-checked.
const ModuleCardRow &row(ModuleID module)
{
    return moduleCardRows[static_cast<std::size_t>(module)];
}

const QHash<ModuleID, SystemColor> &accents()
{
    // Built once, on first use; a function-local static is initialised exactly once.
    static const QHash<ModuleID, SystemColor> table = makeModuleAccents();
    return table;
}

// These four modules have no entry in accents(). Moving a module to or from a named colour means
// changing both this test and the groups, since a group entry for a module listed here would have
// no effect on accent().
bool usesDeckAccent(ModuleID module)
{
    return module == ModuleID::prayer || module == ModuleID::lyrics || module == ModuleID::computerAgent
        || module == ModuleID::agentStatus;
}

QColor accent(ModuleID module, ColorScheme scheme)
{
    // Tested first, because the lookup below would otherwise give these modules the gray fallback
    // instead of the deck accent.
    if (usesDeckAccent(module))
        return deckAccent(scheme);
    // Gray is also a real entry, that of keyboardLock, so a gray result does not by itself mean
    // the module was missing from the table. The scheme is applied here, at each call, which lets
    // one stored SystemColor serve every scheme.
    return SystemColors::color(accents().value(module, SystemColor::gray), scheme);
}

QString wayName(CardWay way)
{
    // The switch has no default, so compilers that warn about unhandled enumerators can point out
    // a CardWay added without a name. The return after it covers values outside the enumeration,
    // with a null string.
    switch (way) {
    case CardWay::chrome: return QStringLiteral("chrome");
    case CardWay::tap: return QStringLiteral("tap");
    case CardWay::button: return QStringLiteral("button");
    case CardWay::face: return QStringLiteral("face");
    case CardWay::bare: return QStringLiteral("bare");
    case CardWay::empty: return QStringLiteral("empty");
    }
    return {};
}

QString actionMethod(CardAction action)
{
    // The text must match the model's method name exactly, so renaming such a method means
    // changing its string here as well. A caller has to check for an empty result before calling
    // anything: none gives one, as does a value outside the enumeration. For openDashboard the
    // name alone is not enough, as the page comes from the row's section.
    switch (action) {
    case CardAction::none: return {};
    case CardAction::openBatterySettings: return QStringLiteral("openBatterySettings");
    case CardAction::openStorage: return QStringLiteral("openStorage");
    case CardAction::toggleKeyboardLock: return QStringLiteral("toggleKeyboardLock");
    case CardAction::toggleAudioRecording: return QStringLiteral("toggleAudioRecording");
    case CardAction::openAirDropPicker: return QStringLiteral("openAirDropPicker");
    case CardAction::refreshRSS: return QStringLiteral("refreshRSS");
    case CardAction::openDashboard: return QStringLiteral("openDashboard");
    }
    return {};
}

} // namespace ModuleCardTable
