#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Cloudflare/CloudflareFeatureState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class ModuleCatalogueFeature;
class OneShotEvent;
class SettingsReader;

/// What the Cloudflare feature is handed besides its context.
struct CloudflareServices {
    QUrl api; ///< the Cloudflare API v4 root
    /// Whether the Cloudflare module is on: a building deployment is looked at again only then.
    std::function<bool()> cardShown;
};

/// The deploys of Cloudflare Pages and a zone's traffic: connecting with a token checked by a
/// live call and kept in the secret store alone, the account, project and zone choices with
/// their pickers, the refresh with its sentences, and a second look while the newest
/// deployment is still building. The one writer of its state; the Cloudflare card and its
/// editor section read the state and call these operations.
class CloudflareFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(CloudflareFeatureState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("cloudflare"); }
    using Needs = FeatureNeeds<ModuleCatalogueFeature>;
    /// Made from its services and the features it needs (CloudflareFeature+Registration.cpp).
    [[nodiscard]] static CloudflareFeature *make(FeatureBuild<CloudflareFeature> &build);
    /// Its card's refresh, on its own and among the store-operation cards.
    [[nodiscard]] FeatureRefresh refreshes() override;

    /// How long after a refresh that found a building deployment the card looks again, seconds.
    static constexpr double buildCheckPause = 15;
    /// A deployment still building after this long is no longer watched closely (an unknown
    /// status reads as building and would otherwise be polled for as long as the module is on).
    static constexpr std::chrono::minutes buildWatchLimit{30};

    /// `secretsRead` is set once the stored credentials have been read at start; the loads and
    /// refreshes wait for it.
    CloudflareFeature(FeatureContext context, CloudflareServices services, OneShotEvent &secretsRead,
                      QObject *parent = nullptr);
    ~CloudflareFeature() override;

    [[nodiscard]] CloudflareFeatureState *state() const { return m_state; }

    /// Reads the stored account, project and zone.
    void load(const SettingsReader &read) override;
    /// Whether the credentials load found a stored token; every view hears of it.
    void applyStoredToken(bool stored);
    /// Reads the stored credentials once into the secrets cache, for the start's credentials load.
    QCoro::Task<void> readStoredSecrets() override;
    /// Takes what the credentials load left in the cache.
    void applyStoredSecrets() override;

    /// Checks the pasted token by listing its accounts, keeps it when it sees one, chooses an
    /// account and loads the pickers.
    QCoro::Task<void> connectCloudflare(QString token);
    /// Fills the account (when empty), project and zone pickers; sets no status.
    QCoro::Task<void> loadCloudflareOptions();
    /// Reloads the newest deployment and the zone's traffic; while a deployment builds, the
    /// card looks again 15 seconds later. The loops' step.
    QCoro::Task<void> refreshCloudflare();

    /// connectCloudflare() for the views, which do not wait for it.
    Q_INVOKABLE void startCloudflareConnect(const QString &token);
    /// refreshCloudflare() for the views (the card's refresh).
    Q_INVOKABLE void startCloudflareRefresh();
    /// Forgets the token, the three choices and everything shown.
    Q_INVOKABLE void disconnectCloudflare();
    /// The three choices; each is stored at once and an unchanged one does nothing. A new
    /// account clears the project and reloads the pickers; a new project or zone refreshes.
    Q_INVOKABLE void setCloudflareAccount(const QString &accountID);
    Q_INVOKABLE void setCloudflareProject(const QString &project);
    Q_INVOKABLE void setCloudflareZone(const QString &zoneID);
    /// The settings' refresh: the pickers' options, then the deployment and traffic.
    Q_INVOKABLE void refreshCloudflareNow();
    /// Asks for a page to be opened (the card's deployment).
    Q_INVOKABLE void openWebPage(const QString &text) { m_context.requests.openWebPage(text); }
    /// Asks for the Cloudflare module's settings (the views' way there).
    Q_INVOKABLE void openModuleSettings() { m_context.requests.openModuleSettings(ModuleID::cloudflare); }

private:
    /// "Updated " and the time of day now in the user's short form.
    [[nodiscard]] QString updateSentence() const;
    /// Refreshes once more 15 seconds from now while the module is on, replacing a look still
    /// waiting; a build watched for 30 minutes is left to the loop.
    void scheduleBuildCheck(const CloudflareDeployment &building);
    void setStatus(const QString &sentence);

    FeatureContext m_context;
    CloudflareServices m_services;
    OneShotEvent &m_secretsRead;
    CloudflareFeatureState *m_state;
    std::unique_ptr<SleepClock::Wake> m_buildCheck; ///< the next look at a building deployment
    /// The building deployment watched (its creation time) and since when it is watched.
    std::optional<std::pair<QDateTime, SleepClock::Duration>> m_build;
    LivenessGuard m_liveness; ///< last: ends first
};
