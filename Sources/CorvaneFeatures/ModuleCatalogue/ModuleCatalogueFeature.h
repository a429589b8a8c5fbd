#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueState.h"
#include "CorvaneModels/Modules/Module.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The module catalogue: which modules are installed, in the user's order, and which of them
/// are switched on, loaded at launch and stored under "moduleOrder" and "enabledModules"; the
/// lists every view and the deck derive from them; installing, switching, moving and removing
/// modules. The one writer of its state; the Extensions page, the Studio and the deck read the
/// state and call these operations. What follows a change elsewhere (the refresh of a module
/// switched on, the deck's layout, the agent's flags, the panel's layout) is the model's, told
/// through the signals in the order the operations run.
class ModuleCatalogueFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application over its settings.")
    Q_PROPERTY(ModuleCatalogueState *state READ state CONSTANT FINAL)
    Q_PROPERTY(QStringList installedModules READ qmlInstalledModules NOTIFY installedModulesChanged FINAL)
    Q_PROPERTY(QStringList visibleModules READ qmlVisibleModules NOTIFY visibleModulesChanged FINAL)
    Q_PROPERTY(QStringList visibleCardModules READ qmlVisibleCardModules NOTIFY visibleModulesChanged FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("moduleCatalogue"); }
    /// Made from its services and the features it needs (ModuleCatalogueFeature+Registration.cpp).
    [[nodiscard]] static ModuleCatalogueFeature *make(FeatureBuild<ModuleCatalogueFeature> &build);
    /// Reads the stored lists (loadModules()).
    void load(const SettingsReader &read) override;
    void restoreDefaults() override;

    explicit ModuleCatalogueFeature(FeatureContext context, QObject *parent = nullptr);

    [[nodiscard]] ModuleCatalogueState *state() const { return m_state; }

    /// Reads both stored lists with their one-shot migrations (the lyrics module added once, the
    /// camera switched off once, the retired delivery module replaced), writing only what those
    /// migrations write; tells no one.
    void loadModules();
    /// The catalogue as at a first launch, stored by the caller's reset; tells no one.
    void restoreDefaultModules();

    // A module listed twice in the order counts once, at its first place.
    /// The installed modules in the user's order.
    [[nodiscard]] QList<ModuleID> installedModules() const;
    /// The installed modules that are switched on, in the user's order.
    [[nodiscard]] QList<ModuleID> visibleModules() const;
    /// visibleModules without the full-width bands.
    [[nodiscard]] QList<ModuleID> visibleCardModules() const;
    /// Whether the module is switched on; the order is not consulted.
    [[nodiscard]] bool isModuleVisible(ModuleID module) const;

    /// Switches an installed module on or off; anything else is ignored silently.
    void setModule(ModuleID module, bool enabled);
    /// Appends a module that is not installed and switches it on.
    void installModule(ModuleID module);
    /// Removes an installed module, refused while it is the only one.
    void uninstallModule(ModuleID module);
    /// What the search palette's switch does: an installed module off or on, or one never
    /// installed added.
    void toggleModuleFromSearch(ModuleID module);
    /// Moves a module `step` places: a visible one in the deck (the model carries it out), a
    /// hidden one in the order, past its neighbour among the installed modules.
    void moveModule(ModuleID module, int step);

    // The views' forms; None or a number that names no module is ignored.
    Q_INVOKABLE [[nodiscard]] bool isModuleVisible(Module::ID module) const;
    Q_INVOKABLE void setModule(Module::ID module, bool enabled);
    Q_INVOKABLE void installModule(Module::ID module);
    Q_INVOKABLE void uninstallModule(Module::ID module);
    Q_INVOKABLE void moveModule(Module::ID module, int step);

    /// Writes both lists, then asks for the deck to follow them.
    void persistModules();
    /// The order the deck's edits leave, stored alone (the deck already shows it).
    void followOrder(const QList<ModuleID> &order);
    /// The order rearranged so the modules the deck lays out (`laidOut`, in the deck's order)
    /// follow it, each in one of their slots, then followOrder(); modules the deck does not hold
    /// keep theirs, and a module listed twice keeps only its first slot.
    void followLaidOutOrder(const QList<ModuleID> &laidOut);

Q_SIGNALS:
    void installedModulesChanged();
    void visibleModulesChanged();
    /// A module was switched on or installed; it is refreshed before anything else follows.
    void moduleSwitchedOn(ModuleID module);
    /// The stored lists were written; the deck's layout follows what is visible.
    void modulesStored();
    /// A module was installed and stored; the system is sampled for its card.
    void moduleInstalled(ModuleID module);
    /// A module was switched, installed or removed: the agent's flags and the panel follow.
    void modulesChanged();
    /// A visible module is to move `step` places in the deck.
    void deckMoveRequested(ModuleID module, int step);

private:
    void storeEnabledModules();

    [[nodiscard]] QStringList qmlInstalledModules() const;
    [[nodiscard]] QStringList qmlVisibleModules() const;
    [[nodiscard]] QStringList qmlVisibleCardModules() const;

    FeatureContext m_context;
    ModuleCatalogueState *m_state;
};
