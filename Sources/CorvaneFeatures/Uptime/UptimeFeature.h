#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Uptime/UptimeFeatureState.h"
#include "CorvaneModels/Business/UptimeCheck.h"
#include "CorvaneModels/System/SystemEvent.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class DesktopNotifications;
class SettingsReader;

/// What the uptime feature is handed besides its context: the checker of a round of sites and
/// the desktop notifications, asked for when a change is first announced. Both outlive the
/// feature.
struct UptimeServices {
    /// Checks each address once; the result of every address asked.
    std::function<QCoro::Task<QHash<QString, UptimeCheck>>(QList<QString> addresses)> checkAll;
    std::function<DesktopNotifications &()> notifications;
};

/// The watched websites: adding and removing them, the rounds of checks, and a banner and a
/// desktop notification when a site goes down or comes back up. A failure is checked once more
/// a moment later before it is believed, so one dropped connection announces nothing. The one
/// writer of its state; the uptime card and its editor section read the state and call these
/// operations.
class UptimeFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(UptimeFeatureState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("uptime"); }
    /// Made from its services and the features it needs (UptimeFeature+Registration.cpp).
    [[nodiscard]] static UptimeFeature *make(FeatureBuild<UptimeFeature> &build);
    /// Its card's checks, on their own and last among the store-operation cards.
    [[nodiscard]] FeatureRefresh refreshes() override;

    /// The pause before a failing site is checked again, seconds.
    static constexpr double confirmationPause = 3;

    UptimeFeature(FeatureContext context, UptimeServices services, QObject *parent = nullptr);
    ~UptimeFeature() override;

    [[nodiscard]] UptimeFeatureState *state() const { return m_state; }

    /// Reads the stored sites.
    void load(const SettingsReader &read) override;

    /// Checks every watched site; a call while a check runs is dropped. The loops' step.
    QCoro::Task<void> refreshUptime();
    /// refreshUptime for views, which cannot wait: the card shows the state's busy flag.
    Q_INVOKABLE void refreshUptimeNow();
    /// Watches the typed https address and checks it; false when it is no such address.
    Q_INVOKABLE bool addUptimeSite(const QString &typed);
    /// Stops watching `site` (as stored) and forgets its result.
    Q_INVOKABLE void removeUptimeSite(const QString &site);
    /// Asks for a site to be opened (a row of the card).
    Q_INVOKABLE void openWebPage(const QString &text) { m_context.requests.openWebPage(text); }
    /// Asks for the uptime module's settings (the views' way there).
    Q_INVOKABLE void openModuleSettings() { m_context.requests.openModuleSettings(ModuleID::uptime); }

private:
    /// Checks `sites`, confirms failures a moment later, announces changes, stores results.
    QCoro::Task<void> refreshUptimeSites(QList<QString> sites);
    /// Tells of a site gone down or back up: a banner and a desktop notification.
    void announceUptimeChange(const QString &site, const UptimeCheck &check);
    QCoro::Task<void> notify(QString site, SystemEvent banner, bool silent);
    void storeSites();

    FeatureContext m_context;
    UptimeServices m_services;
    UptimeFeatureState *m_state;
    QHash<QString, quint32> m_notices; ///< the desktop notification shown for each site
    LivenessGuard m_liveness;          ///< last: ends first
};
