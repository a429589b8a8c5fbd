/*
 * Ties the Dashboard's navigation to the rest of the program. make() hands it one callback that
 * leaves a module with the deck layout feature and one that starts a program, then connects the
 * shared request signals to its methods, so a feature can ask for a page without knowing this
 * class. Loading and restoring the defaults clear the workspace sentence and leave the chosen page
 * alone.
 */
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"

#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/Kit/AppServices.h"

DashboardNavigationFeature *DashboardNavigationFeature::make(FeatureBuild<DashboardNavigationFeature> &build)
{
    AppServices &services = build.services();
    // The deck layout feature, made last, keeps the module editor asked for.
    auto *navigation = new DashboardNavigationFeature(build.context(), DashboardNavigationServices{
        .pendModuleEditor = [deck = build.later<DeckLayoutFeature>()](ModuleID module) { deck->setPendingModuleEditor(module); },
        .launch = [&services](const QString &program, const QStringList &arguments) {
            return services.launchProgram(program, arguments);
        },
    }, build.owner());
    // Every other feature reports to it and asks it for the Dashboard.
    const FeatureRequests *requests = &navigation->m_context.requests;
    connect(requests, &FeatureRequests::dashboardPageRequested, navigation, &DashboardNavigationFeature::openDashboardPage);
    // openModuleSettings() has two overloads, so the one taking text is picked by name to match
    // the request.
    connect(requests, &FeatureRequests::moduleSettingsRequested, navigation,
            qOverload<const QString &>(&DashboardNavigationFeature::openModuleSettings));
    connect(requests, &FeatureRequests::privacySettingsRequested, navigation, &DashboardNavigationFeature::openPrivacySettings);
    connect(requests, &FeatureRequests::workspaceMessageRequested, navigation,
            &DashboardNavigationFeature::showWorkspaceMessage);
    return navigation;
}

void DashboardNavigationFeature::load(const SettingsReader &)
{
    showWorkspaceMessage(std::nullopt);
}

void DashboardNavigationFeature::restoreDefaults()
{
    showWorkspaceMessage(std::nullopt);
}
