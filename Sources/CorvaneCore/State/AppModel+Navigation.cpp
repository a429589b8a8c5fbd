// The Dashboard's pages, the desktop's privacy settings and quitting.
#include "AppModel.h"

#include "AppModelFactory.h"


#include <QtCore/QCoreApplication>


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

void AppModel::openDashboard(DashboardSection section)
{
    trace("openDashboard"_L1);
    if (dashboardSection() != section)
        setDashboardSection(section);
    // The window is brought up even when the section was already chosen.
    Q_EMIT dashboardRequested();
}

void AppModel::openDashboardPage(const QString &section)
{
    if (const std::optional<DashboardSection> page = fromRaw<DashboardSection>(section))
        openDashboard(*page);
    else
        qWarning("No Dashboard page is called %s", qUtf8Printable(section));
}

void AppModel::openModuleSettings(ModuleID module)
{
    trace("openModuleSettings"_L1);
    m_deckLayout->setPendingModuleEditor(module);
    if (dashboardSection() != DashboardSection::extensions)
        setDashboardSection(DashboardSection::extensions);
    Q_EMIT dashboardRequested();
}

void AppModel::openModuleSettings(const QString &module)
{
    if (const std::optional<ModuleID> known = fromRaw<ModuleID>(QStringView(module)))
        openModuleSettings(*known);
}

bool AppModel::openPrivacySettings(const QString &anchor)
{
    trace("openPrivacySettings"_L1);
    // The calendars read are Corvane's own setting here, not an access right of the desktop's.
    if (anchor == "Privacy_Calendars"_L1) {
        openModuleSettings(ModuleID::calendar);
        return true;
    }
    const std::optional<QString> panel = privacyPanel(anchor);
    if (!panel)
        return false;
    return m_factory->launchProgram(settingsProgram, {*panel});
}

void AppModel::quitApp()
{
    trace("quitApp"_L1);
    if (m_pdfQuickEdit->holdQuitForPdfEdits())
        return;
    QCoreApplication::quit();
}
