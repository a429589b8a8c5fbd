#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/HotKeys/HotKeysState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class GeneralSettingsFeature;
class AlertSound;
class SettingsReader;

/// What the hot keys are handed: the application's short alert sound, made on its first use.
struct HotKeysServices {
    std::function<AlertSound &()> alertSound;
};

/// The two global hot keys: the play-or-pause combination and the search combination, each
/// stored as JSON data under its own settings key, and the short sound of a key press the
/// shortcut recorder does not take. A combination the other hot key holds is refused with a
/// sentence for the settings pages. The one writer of its state; the keyboard shortcuts
/// section and the Integrations page read it, and the application registers both hot keys
/// again on every accepted change.
class HotKeysFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its alert sound.")
    Q_PROPERTY(HotKeysState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("hotKeys"); }
    using Needs = FeatureNeeds<GeneralSettingsFeature>;
    /// Made from its services and the features it needs (HotKeysFeature+Registration.cpp).
    [[nodiscard]] static HotKeysFeature *make(FeatureBuild<HotKeysFeature> &build);

    HotKeysFeature(FeatureContext context, HotKeysServices services, QObject *parent = nullptr);

    [[nodiscard]] HotKeysState *state() const { return m_state; }

    /// Reads both combinations; a missing or undecodable one is its default. Reading is no
    /// user change: it refuses nothing and registers nothing.
    void load(const SettingsReader &read) override;

    /// Refused, with a settings sentence, when the search hot key has the combination.
    Q_INVOKABLE void setNotchToggleShortcut(const KeyCombo &combo);
    /// Refused, with a settings sentence, when the play-or-pause hot key has the combination.
    Q_INVOKABLE void setSearchShortcut(const KeyCombo &combo);
    Q_INVOKABLE void resetNotchToggleShortcut();
    Q_INVOKABLE void resetSearchShortcut();
    /// A combination the shortcut recorder captured, through the setter and its clash check; a
    /// refused one leaves the view showing the stored combination.
    Q_INVOKABLE void recordNotchToggleShortcut(const KeyCombo &combo) { setNotchToggleShortcut(combo); }
    Q_INVOKABLE void recordSearchShortcut(const KeyCombo &combo) { setSearchShortcut(combo); }
    /// The short alert sound, for a key press the shortcut recorder does not take.
    Q_INVOKABLE void playRefusalSound();

Q_SIGNALS:
    /// The sentence the settings pages show, or none to clear it.
    void settingsMessageRequested(const std::optional<QString> &message);
    /// A combination changed: both hot keys are to be registered again.
    void hotKeysChanged();

private:
    /// Stores `combo` as the play-or-pause (`toggle`) or the search combination, unless `other`
    /// (the other hot key's) is the same.
    void store(const KeyCombo &combo, const KeyCombo &other, bool toggle);

    FeatureContext m_context;
    HotKeysServices m_services;
    HotKeysState *m_state;
};
