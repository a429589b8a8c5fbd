// The Dashboard's pages, the workspace sentence and the desktop's privacy settings.
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

/// The settings program of the desktop, opened on one of its panels.
constexpr QLatin1StringView settingsProgram{"gnome-control-center"};

/// The desktop's settings panel of a privacy anchor; none where the desktop has no
/// counterpart (calendars, speech, accessibility, automation, focus).
std::optional<QString> privacyPanel(const QString &anchor)
{
    if (anchor == "Privacy_LocationServices"_L1)
        return u"location"_s;
    if (anchor == "Privacy_Camera"_L1)
        return u"camera"_s;
    if (anchor == "Privacy_Microphone"_L1)
        return u"microphone"_s;
    return std::nullopt;
}

} // namespace

DashboardNavigationFeature::DashboardNavigationFeature(FeatureContext context, DashboardNavigationServices services,
                                                       QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new DashboardNavigationState(this))
{
}

DashboardNavigationFeature::~DashboardNavigationFeature() = default;

void DashboardNavigationFeature::openDashboard(DashboardSection section)
{
    m_context.traceOperation("openDashboard"_L1);
    selectDashboardSection(section);
    // The window is brought up even when the section was already chosen.
    Q_EMIT dashboardRequested();
}

void DashboardNavigationFeature::openDashboardPage(const QString &section)
{
    if (const std::optional<DashboardSection> page = fromRaw<DashboardSection>(section))
        openDashboard(*page);
    else
        qWarning("No Dashboard page is called %s", qUtf8Printable(section));
}

void DashboardNavigationFeature::openModuleSettings(ModuleID module)
{
    m_context.traceOperation("openModuleSettings"_L1);
    if (m_services.pendModuleEditor)
        m_services.pendModuleEditor(module);
    selectDashboardSection(DashboardSection::extensions);
    Q_EMIT dashboardRequested();
}

void DashboardNavigationFeature::openModuleSettings(const QString &module)
{
    if (const std::optional<ModuleID> known = fromRaw<ModuleID>(QStringView(module)))
        openModuleSettings(*known);
}

bool DashboardNavigationFeature::openPrivacySettings(const QString &anchor)
{
    m_context.traceOperation("openPrivacySettings"_L1);
    // The calendars read are Corvane's own setting here, not an access right of the desktop's.
    if (anchor == "Privacy_Calendars"_L1) {
        openModuleSettings(ModuleID::calendar);
        return true;
    }
    const std::optional<QString> panel = privacyPanel(anchor);
    if (!panel || !m_services.launch)
        return false;
    return m_services.launch(settingsProgram, {*panel});
}

void DashboardNavigationFeature::bringDashboardForward()
{
    Q_EMIT dashboardRequested();
}

void DashboardNavigationFeature::selectDashboardSection(std::optional<DashboardSection> section)
{
    if (m_state->dashboardSection() != section)
        m_state->setDashboardSection(section);
}

void DashboardNavigationFeature::showWorkspaceMessage(const std::optional<QString> &message)
{
    m_state->setWorkspaceMessage(message);
}

#include "moc_DashboardNavigationFeature.cpp"
