#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/QuickLaunch/QuickLaunchState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Tools/FilePanel.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class SettingsReader;

/// What quick launch is handed besides its context: the launcher and the file panel.
struct QuickLaunchServices {
    /// Starts `program` with `arguments` (never through a shell), detached; false when it could
    /// not be started.
    std::function<bool(const QString &program, const QStringList &arguments)> launch;
    /// The file the user chooses in `panel`; none when cancelled.
    std::function<QCoro::Task<std::optional<QUrl>>(FilePanel panel)> choose;
};

/// Quick launch: up to four applications the user pinned, found by their desktop-entry
/// identifiers and started through the desktop's launcher, and the players the Integrations page
/// opens. The one writer of its state; the quick-launch card and the editor section's shelf list
/// read the state and call these operations.
class QuickLaunchFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(QuickLaunchState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("quickLaunch"); }
    /// Made from its services and the features it needs (QuickLaunchFeature+Registration.cpp).
    [[nodiscard]] static QuickLaunchFeature *make(FeatureBuild<QuickLaunchFeature> &build);
    /// Moves an old stored list over (migrateQuickLaunchList()).
    void restore() override;

    QuickLaunchFeature(FeatureContext context, QuickLaunchServices services, QObject *parent = nullptr);
    ~QuickLaunchFeature() override;

    [[nodiscard]] QuickLaunchState *state() const { return m_state; }

    /// The shelf holds four applications.
    static constexpr qsizetype quickLaunchLimit = 4;

    /// Reads the pinned list and the older single application.
    void load(const SettingsReader &read) override;
    /// A step near the end of creation: an empty list becomes the older single application,
    /// unless that is still its initial one; the list is stored, the old keys stay as they are.
    void migrateQuickLaunchList();

    /// Whether the application's desktop entry is still there.
    Q_INVOKABLE bool quickLaunchInstalled(const QuickLaunchApp &app) const;
    /// Starts the application, or asks for "That app is no longer installed." in the workspace.
    Q_INVOKABLE void launchQuickLaunch(const QString &bundleID);
    /// Starts the installed application named by `bundleID`: "com.apple.Music" is the desktop's
    /// music player, "com.spotify.client" the Spotify client, anything else a desktop-entry
    /// identifier ("org.gnome.Calendar.desktop"); nothing happens and nothing is said when it
    /// is not installed.
    Q_INVOKABLE void openApplication(const QString &bundleID);
    /// Asks for a desktop entry and pins its application.
    Q_INVOKABLE void chooseQuickLaunchApplication();
    /// Appends the application unless four are pinned or it is pinned already.
    Q_INVOKABLE void addQuickLaunch(const QuickLaunchApp &app);
    /// Unpins every application with that identifier.
    Q_INVOKABLE void removeQuickLaunch(const QString &bundleID);
    /// Asks for the Dashboard at `section` (where applications are pinned).
    Q_INVOKABLE void openDashboardPage(const QString &section) { m_context.requests.openDashboardPage(section); }
    /// Writes the pinned list to its settings key; nothing when it cannot be encoded.
    void persistQuickLaunch();

    /// The entry file of the application `bundleID` names; none when it is gone or the
    /// identifier is not a plain desktop-file identifier (the list comes from a settings file
    /// anyone can edit).
    [[nodiscard]] static std::optional<QString> desktopEntry(const QString &bundleID);
    /// The application of a desktop entry file in an XDG applications folder: its identifier
    /// and Name=; none for a file that is no such entry or that its identifier does not find.
    [[nodiscard]] static std::optional<QuickLaunchApp> quickLaunchApp(const QString &entryPath);

private:
    /// persistQuickLaunch() without its trace, for the creation step.
    void writeQuickLaunch();

    FeatureContext m_context;
    QuickLaunchServices m_services;
    QuickLaunchState *m_state;
    LivenessGuard m_liveness; ///< last: ends first
};
