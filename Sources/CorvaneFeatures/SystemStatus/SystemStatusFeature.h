#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusState.h"
#include "CorvaneModels/System/SystemEvent.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class PanelPresentationState;
class PanelPresentationFeature;
class ModuleCatalogueFeature;
class SettingsReader;
class SystemMonitorService;

/// What the system status feature is handed: the load sampler, and the desktop's ways to open
/// its power settings and a folder.
struct SystemStatusServices {
    /// Outlives the feature.
    SystemMonitorService &monitor;
    /// Starts `program` with `arguments`; false when it could not be started.
    std::function<bool(const QString &program, const QStringList &arguments)> launch;
    /// Shows a folder in the file manager; false when it could not.
    std::function<bool(const QUrl &folder)> openFolder;
};

/// The machine's status: the battery, the free storage and the application's memory as the
/// system refresh reads them, the memory display's setting, and the processor, memory and
/// network samples the system loop takes while the monitor can be seen. The one writer of its
/// state; the battery, storage, memory and system monitor cards, their sections, the Overview
/// and the lock screen read it and call these operations.
class SystemStatusFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(SystemStatusState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("systemStatus"); }
    using Needs = FeatureNeeds<ModuleCatalogueFeature, PanelPresentationFeature>;
    /// Made from its services and the features it needs (SystemStatusFeature+Registration.cpp).
    [[nodiscard]] static SystemStatusFeature *make(FeatureBuild<SystemStatusFeature> &build);
    /// Its part of the machine's readings; the module loop's sample while the storage or memory
    /// card shows or no daemon follows the battery; the system loop's load sample while the
    /// monitor shows.
    [[nodiscard]] FeatureRefresh refreshes() override;

    /// The most samples kept, the oldest dropped first.
    static constexpr qsizetype systemSampleLimit = 40;

    SystemStatusFeature(FeatureContext context, SystemStatusServices services, QObject *parent = nullptr);

    [[nodiscard]] SystemStatusState *state() const { return m_state; }

    /// Reads the memory display's setting at start.
    void load(const SettingsReader &read) override;
    /// Shows the memory as a share of the machine's (on) or as an amount; stored on every call.
    Q_INVOKABLE void setMemoryAsPercent(bool on);

    /// Opens the desktop's power settings (the battery card's and the power tile's); a banner and
    /// the workspace say so when there are none to open.
    Q_INVOKABLE void openBatterySettings();
    [[nodiscard]] static QString powerSettingsUnavailableMessage();
    /// Opens the home folder, whose volume the free storage is read from.
    Q_INVOKABLE void openStorage();

    /// The application's memory as shown: a share of the machine's memory or an amount;
    /// "Unavailable" before the first reading.
    Q_INVOKABLE [[nodiscard]] QString memoryText() const;
    /// The free storage as an amount; "Unavailable" before the first reading.
    Q_INVOKABLE [[nodiscard]] QString storageText() const;

    /// The system refresh's step: stores each reading that changed and asks for the low-battery
    /// banner when the battery has just fallen low, whatever the modules in use.
    void showReadings(const std::optional<BatterySnapshot> &battery, const std::optional<qint64> &storage,
                      const std::optional<qint64> &memory);
    /// The system loop's step while the monitor can be seen: one sample more, the oldest beyond
    /// the limit dropped; nothing changes when none can be taken.
    void sampleSystem();

private:
    /// What the schedule's steps read; set by make(), so a bare feature declares none.
    struct Schedule {
        const PanelPresentationState *deck = nullptr;
        /// Whether the module's card can be seen: switched on, and the deck open.
        std::function<bool(ModuleID)> shown;
        std::function<void()> sample;
        std::function<bool()> batteryUnfollowed;
    } m_schedule;
    FeatureContext m_context;
    SystemStatusServices m_services;
    SystemStatusState *m_state;
    std::optional<BatterySnapshot> m_previousBattery; ///< the reading before, for the banner's fall
};
