#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Updates/UpdatesState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/TaskHandle.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringView>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoro/QCoroTask>

#include <functional>

class CancellationToken;
class LinkOpener;
class UpdateNoticeSource;

/// What the update check is handed: where it learns of the newest release (made on the first
/// check, with the application's installation identity) and the opener that hands a download
/// page to the desktop.
struct UpdatesServices {
    std::function<UpdateNoticeSource &()> notices;
    std::function<const LinkOpener &()> links;
};

/// The update check: at start-up and every six hours after, and from the menu, whether a newer
/// release than the running one (AppVersion::marketing) is offered, and the sentence the user reads about it; the
/// update banner's download page and "Later". The one writer of its state; the Dashboard's
/// update banner reads it and calls these operations.
class UpdatesFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its update notices and link opener.")
    Q_PROPERTY(UpdatesState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("updates"); }
    /// Made from its services and the features it needs (UpdatesFeature+Registration.cpp).
    [[nodiscard]] static UpdatesFeature *make(FeatureBuild<UpdatesFeature> &build);
    /// Starts the update checks.
    void start() override;

    /// Seconds between two checks of the repeating check.
    static constexpr double updateCheckPause = 21600;

    UpdatesFeature(FeatureContext context, UpdatesServices services, QObject *parent = nullptr);
    ~UpdatesFeature() override;

    [[nodiscard]] UpdatesState *state() const { return m_state; }

    /// Whether `candidate` is strictly newer than `current`: their numbers compared in turn,
    /// a missing one counting 0, a piece that does not read as a number skipped.
    [[nodiscard]] static bool isNewerVersion(QStringView candidate, QStringView current);

    /// One check. A silent one (`showIfCurrent` false) only ever announces a newer release; a
    /// check asked for while one runs returns at once and says nothing. Never fails.
    QCoro::Task<void> checkForUpdates(bool showIfCurrent = false);
    /// Opens the download page of the known update; only a web or mail link is opened, and a
    /// refused one is said in the check's sentence. The notice stays.
    Q_INVOKABLE void openAppUpdate();
    /// "Later": forgets the notice until a check finds a newer release again.
    Q_INVOKABLE void dismissUpdate();

    /// Starts the repeating silent check: at the next turn of the event loop, then after every
    /// pause; a new start replaces the running one.
    void startUpdateChecks();
    void cancelUpdateChecks() { m_updateCheckTask.cancel(); }
    [[nodiscard]] const TaskHandle &updateCheckTask() const { return m_updateCheckTask; }

private:
    QCoro::Task<void> updateCheckLoop(CancellationToken token);

    FeatureContext m_context;
    UpdatesServices m_services;
    UpdatesState *m_state;
    TaskHandle m_updateCheckTask; ///< the repeating check
    LivenessGuard m_liveness;     ///< last: ends first
};
