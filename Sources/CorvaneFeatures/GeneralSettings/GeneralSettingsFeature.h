#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvanePlatform/Concurrency/TaskHandle.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/GeneralSettings/GeneralSettingsState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class MenuBarWallpaperService;
class SettingsReader;

/// What the general settings are handed: where the desktop's autostart entry lives and what
/// the desktop reports of it.
struct GeneralSettingsServices {
    /// The folder holding autostart/ (the user's configuration folder).
    QString configFolder;
    /// Whether the desktop opens the application at login now.
    std::function<bool()> launchAtLoginEnabled;
};

/// The general settings: opening at login, haptics, the black top band and the settings
/// pages' status sentence. The one writer of its state; the Settings page reads it and calls
/// these operations, and the model puts the other settings' sentences here (a refused hot key,
/// a failed save).
class GeneralSettingsFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application.")
    Q_PROPERTY(GeneralSettingsState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("generalSettings"); }
    /// Made from its services and the features it needs (GeneralSettingsFeature+Registration.cpp).
    [[nodiscard]] static GeneralSettingsFeature *make(FeatureBuild<GeneralSettingsFeature> &build);
    /// Reads haptics, the black band (drawn at once) and the login item, in that order.
    void load(const SettingsReader &read) override;
    /// Draws the band as stored, or takes it away.
    void start() override;
    void restoreDefaults() override;
    /// The latest change of the black band over the desktop picture; the band's own service
    /// keeps what it needs to put the user's picture back, so nobody waits for it.
    [[nodiscard]] const TaskHandle &blackBandTask() const { return m_blackBandTask; }

    GeneralSettingsFeature(FeatureContext context, GeneralSettingsServices services, QObject *parent = nullptr);

    [[nodiscard]] GeneralSettingsState *state() const { return m_state; }

    /// The haptics switch as creation reads it first (a missing or odd value counts as on).
    void loadHaptics();
    /// The black band's switch, stored back at once and applied as every assignment is.
    void loadBlackBand(const SettingsReader &read);
    /// Whether the desktop opens the application at login; the sentence is cleared.
    void loadLaunchAtLogin();

    /// Writes or removes the autostart entry, then shows what the desktop reports; a change
    /// that did not take says so in the sentence.
    Q_INVOKABLE void setLaunchAtLogin(bool on);
    /// Stores the switch when it changed; turning haptics on plays the tick after the key is stored.
    Q_INVOKABLE void setHapticsEnabled(bool on);
    /// Stores the switch and asks for the band on every call, also with the current value.
    Q_INVOKABLE void setFullBlackMenuBar(bool on);
    /// The sentence another setting's action shows on the settings pages; none clears it.
    void showSettingsMessage(const std::optional<QString> &message);

Q_SIGNALS:
    /// The black band must be drawn (`enabled`) or taken away, and the panels laid out again.
    void blackBandRequested(bool enabled);

private:
    void applyBlackBand();

    FeatureContext m_context;
    GeneralSettingsServices m_services;
    GeneralSettingsState *m_state;
    /// The band's service, made on first use; set by make(), so a bare feature draws no band.
    std::function<MenuBarWallpaperService &()> m_menuBar;
    TaskHandle m_blackBandTask;
};
