#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <optional>

struct ModuleSelection;

/// One module of the deck: a card on the card grid or a full-width band. Stored by its raw
/// value (see ModuleCatalog::id); the declared order is the order of every list of modules.
enum class ModuleID {
    calendar,
    focus,
    reminder,
    shortcuts,
    notes,
    prayer,
    battery,
    storage,
    quickLaunch,
    clock,
    memory,
    fileShelf,
    aiUsage,
    bluetooth,
    camera,
    screenTime,
    workflows,
    clickUp,
    dictionary,
    lyrics,
    weather,
    leagueTable,
    fixtures,
    stocks,
    crypto,
    currency,
    books,
    todo,
    devTools,
    ocr,
    speedtest,
    translate,
    quran,
    imageConverter,
    pdfEditor,
    qiblah,
    audioRecorder,
    airdrop,
    rss,
    keyboardLock,
    appstore,
    googlePlay,
    huaweiAppGallery,
    firebaseDistribution,
    computerAgent,
    agentStatus,
    clipboardHistory,
    keepAwake,
    colorPicker,
    bigCalendar,
    googleAnalytics,
    quickToggles,
    systemMonitor,
    storeReviews,
    releaseControl,
    storeVitals,
    storeAccess,
    polarRevenue,
    cloudflare,
    metaAds,
    liveTranscript,
    m3uPlayer,
    github,
    gitlab,
    jira,
    uptime,
    smartHome,
    tvRemote,
};

/// The catalogue: one row per module, in declared order. The rows are defined in
/// ModuleID.cpp so the texts stay out of every includer; the raw-value helpers of RawEnum.h
/// (toRaw, fromRaw, allCases, JSON coding) read the same rows.
template <>
struct EnumTable<ModuleID> {
    struct Row {
        ModuleID value;
        const char *raw;
        const char *title; ///< English title, the localisation key
        const char *symbol;
        const char *description;
        const char *group; ///< group title
        bool band;
    };
    static constexpr qsizetype count = 68;
    static const Row (&entries)[count];
};

[[nodiscard]] inline size_t qHash(ModuleID module, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(module), seed);
}

/// The fixed texts and lists of the module catalogue. Pure: reads only the catalogue rows.
namespace ModuleCatalog {

/// The raw value, the natural key of a module.
[[nodiscard]] QString id(ModuleID module);
/// The display title through the localisation lookup.
[[nodiscard]] QString title(ModuleID module);
[[nodiscard]] QString symbol(ModuleID module);
[[nodiscard]] QString description(ModuleID module);
/// "Productivity", "Daily", "System", "Media", "Markets" or "Utilities".
[[nodiscard]] QString groupTitle(ModuleID module);
[[nodiscard]] QString groupSymbol(ModuleID module);
/// A band fills one full-width deck row; every other module is a card on the grid.
[[nodiscard]] bool isBand(ModuleID module);
/// Still decodes and keeps its texts, but is no longer offered in the catalogue.
[[nodiscard]] bool isRetired(ModuleID module);

/// All 68 modules in declared order.
[[nodiscard]] QList<ModuleID> allCases();
/// The module order used when none is stored.
[[nodiscard]] QList<ModuleID> defaultModules();
/// allCases without the retired modules.
[[nodiscard]] QList<ModuleID> catalog();
/// The three modules that replace the retired combined delivery module, in this order.
[[nodiscard]] QList<ModuleID> deliveryModules();

/// Rewrites a stored order and enabled set that still hold the retired delivery module;
/// nothing when `order` does not hold it. Include Modules/ModuleSelection.h to use it.
[[nodiscard]] std::optional<ModuleSelection> migratingDelivery(const QList<ModuleID> &order,
                                                               const QSet<ModuleID> &enabled);

} // namespace ModuleCatalog
