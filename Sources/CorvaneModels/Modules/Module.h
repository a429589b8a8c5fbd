#pragma once

#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The modules as QML knows them (`Module.Weather`): the cases of ModuleID in the same order
/// with the same numbers, named with a capital as QML asks of an enumeration, and `None` for a
/// view's "no module" (a card not being dragged, a sheet not open). Module.cpp checks case by
/// case, at compile time, that the two stay the same. Views hand modules to C++ in this form;
/// the raw text stays the stored form and is never compared in a view.
class Module : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An enumeration only.")

public:
    enum class ID {
        None = -1,
        Calendar,
        Focus,
        Reminder,
        Shortcuts,
        Notes,
        Prayer,
        Battery,
        Storage,
        QuickLaunch,
        Clock,
        Memory,
        FileShelf,
        AiUsage,
        Bluetooth,
        Camera,
        ScreenTime,
        Workflows,
        ClickUp,
        Dictionary,
        Lyrics,
        Weather,
        LeagueTable,
        Fixtures,
        Stocks,
        Crypto,
        Currency,
        Books,
        Todo,
        DevTools,
        Ocr,
        Speedtest,
        Translate,
        Quran,
        ImageConverter,
        PdfEditor,
        Qiblah,
        AudioRecorder,
        Airdrop,
        Rss,
        KeyboardLock,
        Appstore,
        GooglePlay,
        HuaweiAppGallery,
        FirebaseDistribution,
        ComputerAgent,
        AgentStatus,
        ClipboardHistory,
        KeepAwake,
        ColorPicker,
        BigCalendar,
        GoogleAnalytics,
        QuickToggles,
        SystemMonitor,
        StoreReviews,
        ReleaseControl,
        StoreVitals,
        StoreAccess,
        PolarRevenue,
        Cloudflare,
        MetaAds,
        LiveTranscript,
        M3uPlayer,
        Github,
        Gitlab,
        Jira,
        Uptime,
        SmartHome,
        TvRemote,
    };
    Q_ENUM(ID)

    [[nodiscard]] static constexpr ID of(ModuleID module) { return static_cast<ID>(module); }
    [[nodiscard]] static QList<ID> of(const QList<ModuleID> &modules);
    /// The module `id` stands for; none for None and for a number that is no case (a view can
    /// hand any int).
    [[nodiscard]] static std::optional<ModuleID> known(ID id);
    [[nodiscard]] static std::optional<ModuleID> known(int id) { return known(static_cast<ID>(id)); }
    [[nodiscard]] static constexpr ID of(std::optional<ModuleID> module) { return module ? of(*module) : ID::None; }
};
