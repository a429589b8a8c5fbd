#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneModels/App/DashboardSection.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

/// What the Dashboard's navigation is handed besides its context.
class DeckLayoutFeature;
struct DashboardNavigationServices {
    /// Makes `module` the editor the Extensions page opens next (the deck layout feature's).
    std::function<void(ModuleID module)> pendModuleEditor;
    /// Starts `program` with `arguments` (never through a shell), detached; false when it could
    /// not be started.
    std::function<bool(const QString &program, const QStringList &arguments)> launch;
};

/// The Dashboard's navigation: the page the window shows, the sentence of the last workspace
/// action, and the requests that bring the window up at a page, at a module's editor or at the
/// desktop's privacy settings. The one writer of its state; the Dashboard's frame and pages,
/// the module editor sheet and the Extensions page read it, and every feature's workspace
/// sentence reaches it through the composition root.
class DashboardNavigationFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(DashboardNavigationState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("dashboardNavigation"); }
    using Needs = FeatureNeeds<Later<DeckLayoutFeature>>;
    /// Made from its services and the features it needs (DashboardNavigationFeature+Registration.cpp).
    [[nodiscard]] static DashboardNavigationFeature *make(FeatureBuild<DashboardNavigationFeature> &build);
    /// Clears the workspace's sentence: a new launch shows none.
    void load(const SettingsReader &read) override;
    void restoreDefaults() override;

    DashboardNavigationFeature(FeatureContext context, DashboardNavigationServices services,
                               QObject *parent = nullptr);
    ~DashboardNavigationFeature() override;

    [[nodiscard]] DashboardNavigationState *state() const { return m_state; }

    /// Shows `section` and asks for the window, also when the section is already shown.
    Q_INVOKABLE void openDashboard(DashboardSection section = DashboardSection::overview);
    /// openDashboard by the page's raw value ("Settings"), as views name it; an unknown one
    /// opens nothing.
    Q_INVOKABLE void openDashboardPage(const QString &section);
    /// Opens the Dashboard at the module's editor: the editor is pending, the Extensions
    /// section is shown and the window comes up.
    void openModuleSettings(ModuleID module);
    /// The same by the module's raw value, for the views; an unknown value does nothing.
    Q_INVOKABLE void openModuleSettings(const QString &module);
    /// Opens the desktop's settings panel that matches a privacy anchor ("Privacy_Camera",
    /// …), or for the calendars ("Privacy_Calendars") the calendar's own settings, where the
    /// calendars read are added; false for an anchor without a counterpart here, or when no
    /// panel could be opened.
    Q_INVOKABLE bool openPrivacySettings(const QString &anchor);

    /// Asks for the window at the page it shows.
    void bringDashboardForward();
    /// Turns the Dashboard to `section` (none shows the Overview with no page chosen) without
    /// asking for the window: the window's own sidebar and search.
    void selectDashboardSection(std::optional<DashboardSection> section);
    /// The sentence the workspace shows now; none clears it.
    void showWorkspaceMessage(const std::optional<QString> &message);

Q_SIGNALS:
    /// The Dashboard window should come forward.
    void dashboardRequested();

private:
    FeatureContext m_context;
    DashboardNavigationServices m_services;
    DashboardNavigationState *m_state;
};
