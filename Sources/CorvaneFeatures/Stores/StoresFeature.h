#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Stores/AppGalleryStore.h"
#include "CorvaneFeatures/Stores/AppStoreConnectStore.h"
#include "CorvaneFeatures/Stores/FirebaseStore.h"
#include "CorvaneFeatures/Stores/GooglePlayStore.h"
#include "CorvaneFeatures/Stores/StoreOpsController.h"
#include "CorvaneFeatures/Stores/StoreTeamAccess.h"
#include "CorvaneFeatures/Stores/StoresServices.h"
#include "CorvaneFeatures/Stores/StoresState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

class ModuleCatalogueFeature;

/// The four app stores (App Store Connect, Google Play, AppGallery Connect and Firebase App
/// Distribution) and the cards that work across them. The feature is the one owner of their
/// state and reads and stores what they keep; a part per store runs that store's accounts,
/// selection, summary card and credentials, one part the store-operation cards (reviews,
/// release control, vitals), one the team access card. Here are the account cards' and editor
/// sections' calls, which name their store ("asc", "gp", "hw", "fb") and go to its part.
class StoresFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(StoresState *state READ state CONSTANT FINAL)
    Q_PROPERTY(AppStoreConnectStore *appStore READ appStore CONSTANT FINAL)
    Q_PROPERTY(GooglePlayStore *googlePlay READ googlePlay CONSTANT FINAL)
    Q_PROPERTY(AppGalleryStore *appGallery READ appGallery CONSTANT FINAL)
    Q_PROPERTY(FirebaseStore *firebase READ firebase CONSTANT FINAL)
    Q_PROPERTY(StoreOpsController *operations READ operations CONSTANT FINAL)
    Q_PROPERTY(StoreTeamAccess *access READ access CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("stores"); }
    using Needs = FeatureNeeds<ModuleCatalogueFeature>;
    /// Made from its services and the features it needs (StoresFeature+Registration.cpp).
    [[nodiscard]] static StoresFeature *make(FeatureBuild<StoresFeature> &build);
    /// Each store's refresh and summary in the store loop, and the store-operation cards.
    [[nodiscard]] FeatureRefresh refreshes() override;

    StoresFeature(FeatureContext context, StoresServices services, QObject *parent = nullptr);
    ~StoresFeature() override;

    [[nodiscard]] StoresState *state() const { return m_state; }
    [[nodiscard]] AppStoreConnectStore *appStore() { return &m_appStore; }
    [[nodiscard]] GooglePlayStore *googlePlay() { return &m_googlePlay; }
    [[nodiscard]] AppGalleryStore *appGallery() { return &m_appGallery; }
    [[nodiscard]] FirebaseStore *firebase() { return &m_firebase; }
    [[nodiscard]] StoreOpsController *operations() { return &m_operations; }
    [[nodiscard]] StoreTeamAccess *access() { return &m_access; }

    /// Reads the stored accounts, selections, last summaries and team-access choices. Each
    /// list before its selection, which falls back to the list's first account.
    void load(const SettingsReader &read) override;
    /// Reads every store account's secret once, in the stores' order, only to fill the secret
    /// cache; the accounts are those listed when it is called.
    QCoro::Task<void> readStoredSecrets() override;
    /// Whether any store lists an account.
    [[nodiscard]] bool hasAnyStoreTeam() const;

    // The refresh loop's steps, one per store module.
    QCoro::Task<void> refreshAppStoreConnect() { return m_appStore.refresh(); }
    QCoro::Task<void> refreshGooglePlay() { return m_googlePlay.refresh(); }
    QCoro::Task<void> refreshHuaweiAppGallery() { return m_appGallery.refresh(); }
    QCoro::Task<void> refreshFirebaseDistribution() { return m_firebase.refresh(); }
    QCoro::Task<void> refreshStoreReviews() { return m_operations.refreshReviews(); }
    QCoro::Task<void> refreshReleaseControl() { return m_operations.refreshReleaseControl(); }
    QCoro::Task<void> refreshStoreVitals() { return m_operations.refreshVitals(); }
    QCoro::Task<void> refreshStoreAccess() { return m_access.refresh(); }

    /// The account cards' calls. A submission adds (no `editingID`) or edits;
    /// `storeAccountSubmission` reads "<store>:pending" at once and "<store>:accepted" or
    /// "<store>:refused" when it ends. `first` and `second` are the store's fields: issuer and
    /// key ID; client ID; project ID; Google Play has none. An empty secret field takes the
    /// key file read for the form.
    Q_INVOKABLE void submitStoreAccount(const QString &store, const QString &editingID, const QString &name,
                                        const QString &first, const QString &second, const QString &secret);
    Q_INVOKABLE void selectStoreAccount(const QString &store, const QString &id);
    Q_INVOKABLE void removeStoreAccount(const QString &store, const QString &id);
    /// The package names (Google Play) and App IDs (AppGallery) of the selected account.
    Q_INVOKABLE void addStoreTrackedID(const QString &store, const QString &text);
    Q_INVOKABLE void removeStoreTrackedID(const QString &store, const QString &text);
    /// The open account form's key file (App Store Connect's .p8, a Google Play or Firebase
    /// service-account .json): chosen in an open panel and read once on a worker thread. The
    /// key stays in memory only, until a submission of that store with an empty secret field
    /// hands it to the keyring; `storeKeyFile` names the file, `storeKeyFileProblem` says why
    /// a chosen file cannot serve.
    Q_INVOKABLE void chooseStoreKeyFile(const QString &store);
    QCoro::Task<void> readStoreKeyFile(QString store, QUrl file);
    Q_INVOKABLE void forgetStoreKeyFile(const QString &store);
    /// The store modules' editor sections: the tracked app of a store, and a module's refresh
    /// by module name ("appstore", …, "storeAccess") started in a task of its own.
    Q_INVOKABLE void selectStoreApp(const QString &store, const QString &id);
    Q_INVOKABLE void refreshStoreModule(const QString &module);

    /// Asks for a page to be opened (a console link, a store's sign-up page).
    Q_INVOKABLE void openWebPage(const QString &text) { m_context.requests.openWebPage(text); }
    /// Asks for a Dashboard page (the cards' way to the Integrations page).
    Q_INVOKABLE void openDashboardPage(const QString &section) { m_context.requests.openDashboardPage(section); }
    /// Asks for a module's settings by its raw value (a card's way there).
    Q_INVOKABLE void openModuleSettings(const QString &module) { m_context.requests.openModuleSettings(module); }

private:
    FeatureContext m_context;
    StoresServices m_services;
    StoresState *m_state;
    AppStoreConnectStore m_appStore;
    GooglePlayStore m_googlePlay;
    AppGalleryStore m_appGallery;
    FirebaseStore m_firebase;
    StoreParts m_parts;
    StoreOpsController m_operations;
    StoreTeamAccess m_access;
    /// The key read from the chosen file, by store, until it is submitted or forgotten.
    QHash<QString, QString> m_storeKeyFiles;
    LivenessGuard m_liveness; ///< last: ends first
};
