/*
 * Maps each module to the QML section that edits it and to the values that section starts with,
 * using one table built at compile time. A caller's module id first goes through Module::known(),
 * and an id it does not know ends in an empty result, or in 0 for the height. For a known id,
 * source() turns the row's component name into a resource URL, while initialProperties() collects
 * the feature states the row names. Titles, symbols and descriptions come from ModuleCatalog
 * instead of the table.
 */
#include "ModuleEditorSections.h"

#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QUrl>

#include <array>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcModuleEditor, "ModuleEditor")

namespace {

using EditorRows = std::array<ModuleEditorRow, EnumTable<ModuleID>::count>;

// Every module has exactly one section; the three delivery modules share one, told apart by
// their provider, and the two modules with nothing to set share the explanation.
constexpr EditorRows makeEditorRows()
{
    using enum ModuleID;
    // Each row gives the module, the component, the state names and the provider; the last two may
    // be left out. The state names form one comma-separated text without spaces, since a space
    // would become part of a name. Each name is used twice, as the property read from the features
    // object and as the property set on the section, so a rename has to happen in all three
    // places. The compiler does not check these texts.
    return {{
        {calendar, "CalendarEditorSection", "dashboardNavigation,calendar"},
        {focus, "FocusEditorSection", "focusTimer,prayer"},
        {reminder, "ReminderEditorSection", "reminder"},
        {shortcuts, "ShortcutsEditorSection", "linkShortcuts"},
        {notes, "NotesEditorSection", "notes"},
        {prayer, "PrayerEditorSection", "prayer,location"},
        {battery, "BatteryEditorSection", "systemStatus"},
        {storage, "StorageEditorSection", "systemStatus"},
        {quickLaunch, "QuickLaunchEditorSection", "quickLaunch"},
        {clock, "ClockEditorSection", "clockSettings"},
        {memory, "MemoryEditorSection", "systemStatus"},
        {fileShelf, "FileShelfEditorSection", "fileShelf"},
        {aiUsage, "AIUsageEditorSection", "aiUsage"},
        {bluetooth, "BluetoothEditorSection", "bluetooth"},
        {camera, "CameraEditorSection", "camera"},
        {screenTime, "ScreenTimeEditorSection", "screenTime"},
        {workflows, "WorkflowsEditorSection", "delivery"},
        {clickUp, "ClickUpEditorSection", "clickUp,moduleCatalogue"},
        {dictionary, "DictionaryEditorSection", "dictionary"},
        {lyrics, "LyricsEditorSection", "lyrics"},
        {weather, "WeatherEditorSection", "location,weather"},
        {leagueTable, "LeagueTableEditorSection", "football"},
        {fixtures, "FixturesEditorSection", "football,prayer"},
        {stocks, "StocksEditorSection", "markets"},
        {crypto, "CryptoEditorSection", "markets"},
        {currency, "CurrencyEditorSection", "markets"},
        {books, "BooksEditorSection", "books"},
        {todo, "TodoEditorSection", "todo"},
        {devTools, "ExplanationEditorSection"},
        {ocr, "OCREditorSection", "ocr"},
        {speedtest, "SpeedtestEditorSection", "speedTest"},
        {translate, "TranslateEditorSection", "translate"},
        {quran, "QuranEditorSection", "quran"},
        {imageConverter, "ImageConverterEditorSection", "imageConverter"},
        {pdfEditor, "PDFEditorEditorSection"},
        {qiblah, "QiblahEditorSection", "location"},
        {audioRecorder, "AudioRecorderEditorSection", "voiceMemo"},
        {airdrop, "AirDropEditorSection", "airDrop"},
        {rss, "RSSEditorSection", "newsFeed"},
        {keyboardLock, "KeyboardLockEditorSection", "keyboardLock"},
        {appstore, "StoreSummaryEditorSection", "stores", "appstore"},
        {googlePlay, "StoreSummaryEditorSection", "stores", "googlePlay"},
        {huaweiAppGallery, "StoreSummaryEditorSection", "stores", "huaweiAppGallery"},
        {firebaseDistribution, "StoreSummaryEditorSection", "stores", "firebaseDistribution"},
        {computerAgent, "ComputerAgentEditorSection", "agent"},
        {agentStatus, "AgentStatusEditorSection", "aiUsage"},
        {clipboardHistory, "ClipboardHistoryEditorSection", "clipboard"},
        {keepAwake, "KeepAwakeEditorSection", "keepAwake"},
        {colorPicker, "ColorPickerEditorSection", "colorPicker"},
        {bigCalendar, "BigCalendarEditorSection", "calendar"},
        {googleAnalytics, "GoogleAnalyticsEditorSection", "analytics"},
        {quickToggles, "QuickTogglesEditorSection"},
        {systemMonitor, "ExplanationEditorSection"},
        {storeReviews, "StoreOpsEditorSection", "stores", "storeReviews"},
        {releaseControl, "StoreOpsEditorSection", "stores", "releaseControl"},
        {storeVitals, "StoreOpsEditorSection", "stores", "storeVitals"},
        {storeAccess, "StoreOpsEditorSection", "stores", "storeAccess"},
        {polarRevenue, "PolarRevenueEditorSection", "revenue"},
        {cloudflare, "CloudflareEditorSection", "cloudflare"},
        {metaAds, "MetaAdsEditorSection", "revenue"},
        {liveTranscript, "LiveTranscriptEditorSection", "transcript"},
        {m3uPlayer, "M3UPlayerEditorSection", "m3u"},
        {github, "DeliveryEditorSection", "delivery", "github"},
        {gitlab, "DeliveryEditorSection", "delivery", "gitlab"},
        {jira, "DeliveryEditorSection", "delivery", "jira"},
        {uptime, "UptimeEditorSection", "uptime"},
        {smartHome, "SmartHomeEditorSection", "smartHome"},
        {tvRemote, "TVRemoteEditorSection", "tvRemote"},
    }};
}

constexpr EditorRows editorRows = makeEditorRows();

// row() uses the enum value as the array index, so a row's position must equal its module's value:
// focus stands at index 1 and must have the value 1. Swapping two rows would open the wrong
// section for both modules; with this check it stops the build instead.
constexpr bool editorRowsInDeclaredOrder()
{
    for (std::size_t index = 0; index < editorRows.size(); ++index) {
        if (static_cast<std::size_t>(editorRows[index].module) != index)
            return false;
    }
    return true;
}
static_assert(editorRowsInDeclaredOrder(), "one section row per module, in declared order");

/// What the two modules without settings say instead.
QString editorExplanation(ModuleID module)
{
    // Any module other than devTools gets the second text, so the caller has to make sure that it
    // asks only for the two modules concerned.
    if (module == ModuleID::devTools)
        return QObject::tr("Timestamp, UUID, JSON, and Base64 converters live in the notch band — everything runs "
                           "offline, so there is nothing to configure.");
    return QObject::tr("Whole-computer CPU load, memory in use (app, wired and compressed — like System Monitor) "
                       "and network speed across all interfaces. Sampled only while the card is visible, with "
                       "no extra permissions.");
}

} // namespace

ModuleEditorSections::ModuleEditorSections(QObject *parent)
    : QObject(parent)
{
}

const ModuleEditorRow &ModuleEditorSections::row(ModuleID module)
{
    // There is no range check here: the value must be a declared module, which the callers in this
    // file ensure by passing only what Module::known() returned.
    return editorRows[static_cast<std::size_t>(module)];
}

QString ModuleEditorSections::componentName(Module::ID module)
{
    const std::optional<ModuleID> id = Module::known(module);
    // The table holds plain Latin-1 character strings, so component names must stay within that
    // set.
    return id ? QString::fromLatin1(row(*id).component) : QString();
}

QUrl ModuleEditorSections::source(Module::ID module)
{
    const QString name = componentName(module);
    if (name.isEmpty())
        return {};
    // Where the section views of Corvane.DashboardUI are compiled in: in the editors' folder,
    // or in the folder of the feature that has moved into one of its own.
    const QString editors = u":/qt-project.org/imports/Corvane/DashboardUI/Editors/"_s;
    const QString file = name + u".qml"_s;
    // QFile reads compiled-in resources under a path starting with ":/", whereas a QUrl needs the
    // "qrc" scheme. As the path already begins with the colon, putting "qrc" in front gives
    // "qrc:/qt-project.org/…".
    if (QFile::exists(editors + file))
        return QUrl(u"qrc"_s + editors + file);
    // Without the subdirectories flag the iterator visits only the folders directly below the
    // editors' folder, so a section nested deeper is not found. The first folder containing the
    // file wins, so a section's file name should be unique among them.
    QDirIterator features(editors, QDir::Dirs | QDir::NoDotAndDotDot);
    while (features.hasNext()) {
        const QString path = features.next() + u'/' + file;
        if (QFile::exists(path))
            return QUrl(u"qrc"_s + path);
    }
    // Sections of modules still to come are not there yet: the sheet shows its frame alone.
    return {};
}

// The result is all or nothing: one absent state gives an empty map, without even the drafts. A
// successful map is never empty, because it holds at least "drafts". For clickUp it holds
// "drafts", "clickUp" and "moduleCatalogue".
QVariantMap ModuleEditorSections::initialProperties(Module::ID module, QObject *features, QObject *drafts)
{
    const std::optional<ModuleID> id = Module::known(module);
    if (!id)
        return {};
    const ModuleEditorRow &entry = row(*id);
    QVariantMap properties{{u"drafts"_s, QVariant::fromValue(drafts)}};
    // Skipping empty parts lets a row without states, such as pdfEditor, pass through with no
    // lookup, so it works even when `features` is null.
    for (const QString &name : QString::fromLatin1(entry.states).split(u',', Qt::SkipEmptyParts)) {
        // An unknown property name yields an invalid QVariant, which converts to a null pointer. A
        // misspelt name, a property holding null and a null `features` therefore all take the same
        // way out below, with only a debug message to tell of it.
        QObject *state = features ? features->property(name.toLatin1().constData()).value<QObject *>() : nullptr;
        if (!state) {
            qCDebug(lcModuleEditor) << "no feature state" << name << "for" << module;
            return {};
        }
        properties.insert(name, QVariant::fromValue(state));
    }
    // This reads the first character, so the provider may be an empty text but not a null pointer.
    // Modules that share a component differ by this value: googlePlay and appstore both open
    // StoreSummaryEditorSection, each with its own provider.
    if (*entry.provider)
        properties.insert(u"provider"_s, QString::fromLatin1(entry.provider));
    // These are the two rows that use ExplanationEditorSection. Another module given that
    // component needs adding here and a text of its own in editorExplanation().
    if (*id == ModuleID::devTools || *id == ModuleID::systemMonitor)
        properties.insert(u"text"_s, editorExplanation(*id));
    return properties;
}

QString ModuleEditorSections::title(Module::ID module)
{
    const std::optional<ModuleID> id = Module::known(module);
    return id ? ModuleCatalog::title(*id) : QString();
}

QString ModuleEditorSections::heading(Module::ID module)
{
    const std::optional<ModuleID> id = Module::known(module);
    // The name is inserted through a placeholder, so a translation can put it anywhere in the
    // phrase.
    return id ? tr("Edit %1").arg(ModuleCatalog::title(*id)) : QString();
}

QString ModuleEditorSections::symbol(Module::ID module)
{
    const std::optional<ModuleID> id = Module::known(module);
    return id ? ModuleCatalog::symbol(*id) : QString();
}

QString ModuleEditorSections::description(Module::ID module)
{
    const std::optional<ModuleID> id = Module::known(module);
    return id ? ModuleCatalog::description(*id) : QString();
}

double ModuleEditorSections::formMaxHeight(Module::ID module)
{
    // The prayer, books and to-do settings are long: they scroll inside the sheet.
    const std::optional<ModuleID> id = Module::known(module);
    // An empty optional equals no module, so an unknown id needs no check of its own and falls
    // through to 0, like every module other than these three.
    if (id == ModuleID::books || id == ModuleID::todo)
        return 420;
    return id == ModuleID::prayer ? 260 : 0;
}

#include "moc_ModuleEditorSections.cpp"
