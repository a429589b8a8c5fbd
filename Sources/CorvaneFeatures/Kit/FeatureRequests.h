#pragma once

#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvaneModels/System/SystemEvent.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// What any feature may ask of the rest of the application, handed to every feature in its
/// context: a Dashboard page, a module's settings, the privacy settings, a web page, the
/// workspace's sentence, a banner, the panels laid out again, the notice around a system
/// permission question, and the shell's notices of new shortcuts and a new hover beam. The
/// composition root and the features that answer a request connect it once; a feature's test
/// listens to it.
class FeatureRequests : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every feature is handed the application's.")

public:
    using QObject::QObject;

    /// The Dashboard at `section`, a page's raw value ("Settings").
    void openDashboardPage(const QString &section) { Q_EMIT dashboardPageRequested(section); }
    /// The Dashboard at the editor of `module`, a module's raw value.
    void openModuleSettings(const QString &module) { Q_EMIT moduleSettingsRequested(module); }
    void openModuleSettings(ModuleID module) { Q_EMIT moduleSettingsRequested(toRaw(module)); }
    /// The desktop's settings panel for a privacy anchor ("Privacy_Camera").
    void openPrivacySettings(const QString &anchor) { Q_EMIT privacySettingsRequested(anchor); }
    /// A web or mail link from outside data.
    void openWebPage(const QString &text) { Q_EMIT webPageRequested(text); }
    /// The sentence the workspace shows; none clears it.
    void showWorkspaceMessage(const std::optional<QString> &message) { Q_EMIT workspaceMessageRequested(message); }
    /// The banner the notch shows.
    void showBanner(const SystemEvent &banner) { Q_EMIT bannerRequested(banner); }
    /// What the user just pressed in `module` did not happen: `sentence` as the workspace's
    /// sentence and on a banner under the module's title, which the notch shows where they pressed.
    void reportFailure(ModuleID module, const QString &sentence);
    /// Something the panels' size or content depends on changed.
    void relayout() { Q_EMIT layoutChangeRequested(); }
    /// The panels step aside while the system may show a permission question, and come back
    /// when it is answered, whatever the answer.
    void beginPermissionRequest() { Q_EMIT permissionRequestWillBegin(); }
    void endPermissionRequest() { Q_EMIT permissionRequestDidEnd(); }
    /// The global shortcuts changed: the shell grabs the keys again.
    void announceHotKeys() { Q_EMIT hotKeysAnnounced(); }
    /// The hover beam's look changed: the panels draw it again.
    void announceHoverBeam() { Q_EMIT hoverBeamAnnounced(); }

Q_SIGNALS:
    void dashboardPageRequested(const QString &section);
    void moduleSettingsRequested(const QString &module);
    void privacySettingsRequested(const QString &anchor);
    void webPageRequested(const QString &text);
    void workspaceMessageRequested(const std::optional<QString> &message);
    void bannerRequested(const SystemEvent &banner);
    void layoutChangeRequested();
    void permissionRequestWillBegin();
    void permissionRequestDidEnd();
    void hotKeysAnnounced();
    void hoverBeamAnnounced();
};
