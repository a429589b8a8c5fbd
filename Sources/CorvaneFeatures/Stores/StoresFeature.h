#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Stores/StoresState.h"
#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvaneModels/Stores/ASCPhasedRelease.h"
#include "CorvaneModels/Stores/BetaGroup.h"
#include "CorvaneModels/Stores/PlayRollout.h"
#include "CorvaneModels/Stores/PlayRolloutChange.h"
#include "CorvaneModels/Stores/StoreReview.h"
#include "CorvaneModels/Stores/TeamRoster.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class ModuleCatalogueFeature;
struct StoreClients;
class StoreOperations;

/// What the stores feature is handed besides its context: the stores' clients and the one
/// store-operations service (both made on first use and kept by the factory), the modules in
/// use, and the wait for the credentials load (a refresh signs in with what it cached).
struct StoresServices {
    std::function<const StoreClients &()> clients;
    std::function<StoreOperations &()> operations;
    std::function<QSet<ModuleID>()> enabledModules;
    std::function<QCoro::Task<void>()> awaitSecrets;
};

/// The four app stores (App Store Connect, Google Play, AppGallery Connect and Firebase App
/// Distribution): their accounts with the secrets kept in the keyring alone, the selected
/// account and app of each with its summary card's refresh, the store-operation cards
/// (reviews and replies, release control, vitals, team access and the add-tester form), and
/// the account cards and editor sections of the Integrations page. The one writer of its
/// state; the cards, sections and forms read the state and call these operations.
class StoresFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(StoresState *state READ state CONSTANT FINAL)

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

    /// Reads the stored accounts, selections, last summaries and team-access choices. Each
    /// list before its selection, which falls back to the list's first account.
    void load(const SettingsReader &read) override;
    /// Reads every store account's secret once, in the stores' order, only to fill the secret
    /// cache; the accounts are those listed when it is called.
    QCoro::Task<void> readStoredSecrets() override;
    /// The summaries stored under the row: a JSON object from account identifier (UUID text) to
    /// summary. Empty when absent or when any part does not decode; entries of removed
    /// accounts stay.
    template <typename Summary>
    [[nodiscard]] static QMap<QUuid, Summary> loadSummaries(const SettingsStore &defaults,
                                                            const DataSetting<QMap<QString, Summary>> &row);

    // The four app stores' accounts, selections and summaries (StoresFeature+Accounts.cpp,
    // StoresFeature+Summaries.cpp). A lookup falls back to the list's first entry without
    // storing it; the switches store, clear the shown app state and refresh in a new task.
    [[nodiscard]] std::optional<ASCAccount> selectedASCAccount() const;
    [[nodiscard]] std::optional<GooglePlayAccount> selectedGPAccount() const;
    [[nodiscard]] std::optional<HuaweiAccount> selectedHWAccount() const;
    [[nodiscard]] std::optional<FirebaseAccount> selectedFBAccount() const;
    [[nodiscard]] std::optional<ASCApp> selectedASCApp() const;
    [[nodiscard]] std::optional<GPApp> selectedGPApp() const;
    [[nodiscard]] std::optional<HWApp> selectedHWApp() const;
    [[nodiscard]] std::optional<FBApp> selectedFBApp() const;
    /// Write the list, then the selection (removed when none); an unencodable list is left.
    void persistASCAccounts();
    void persistGPAccounts();
    void persistHWAccounts();
    void persistFBAccounts();
    void selectASCAccount(const QUuid &id);
    void selectGPAccount(const QUuid &id);
    void selectHWAccount(const QUuid &id);
    void selectFBAccount(const QUuid &id);
    /// Forget the apps, the selected app and the latest data in memory; nothing is stored.
    void resetASCAppState();
    void resetGPAppState();
    void resetHWAppState();
    void resetFBAppState();
    /// The summary cards' app switches.
    Q_INVOKABLE void selectASCApp(const QString &id);
    Q_INVOKABLE void selectGPApp(const QString &id);
    Q_INVOKABLE void selectHWApp(const QString &id);
    Q_INVOKABLE void selectFBApp(const QString &id);
    /// A freshly made credential of the listed account; none without the account, its stored
    /// secret or a token. Never kept.
    QCoro::Task<std::optional<QString>> ascJWT(QUuid accountID);
    QCoro::Task<std::optional<QString>> gpAccessToken(QUuid accountID);
    QCoro::Task<std::optional<QString>> hwAccessToken(QUuid accountID);
    QCoro::Task<std::optional<QString>> fbAccessToken(QUuid accountID);
    /// The summary cards' refreshes; each is the store loop's step of its module.
    QCoro::Task<void> refreshAppStoreConnect();
    QCoro::Task<void> refreshGooglePlay();
    QCoro::Task<void> refreshHuaweiAppGallery();
    QCoro::Task<void> refreshFirebaseDistribution();
    /// Starts `refresh` on the next turn of the event loop and keeps no handle to it.
    void refreshStoreLater(QCoro::Task<void> (StoresFeature::*refresh)());

    // The store accounts' add, edit and remove and the tracked package names and App IDs
    // (StoresFeature+AccountActions.cpp). Every check runs before the first change; an add
    // gives the new id and an edit true only once the keyring took the secret. An empty
    // secret in an edit keeps the stored one; only a remove deletes it, and unlists the account
    // only once the keyring let the secret go (else `storeAccountRemovalProblem` says why).
    QCoro::Task<std::optional<QUuid>> addASCAccount(QString name, QString issuerID, QString keyID, QString privateKeyPEM);
    QCoro::Task<bool> updateASCAccount(QUuid id, QString name, QString issuerID, QString keyID, QString privateKeyPEM);
    void removeASCAccount(const QUuid &id);
    QCoro::Task<std::optional<QUuid>> addGPAccount(QString name, QString serviceAccountJSON);
    QCoro::Task<bool> updateGPAccount(QUuid id, QString name, QString serviceAccountJSON);
    void removeGPAccount(const QUuid &id);
    void addGPPackage(const QString &text);
    void removeGPPackage(const QString &text);
    QCoro::Task<std::optional<QUuid>> addHWAccount(QString name, QString clientID, QString clientSecret);
    QCoro::Task<bool> updateHWAccount(QUuid id, QString name, QString clientID, QString clientSecret);
    void removeHWAccount(const QUuid &id);
    void addHWAppID(const QString &text);
    void removeHWAppID(const QString &text);
    QCoro::Task<std::optional<QUuid>> addFBAccount(QString name, QString projectID, QString serviceAccountJSON);
    QCoro::Task<bool> updateFBAccount(QUuid id, QString name, QString projectID, QString serviceAccountJSON);
    void removeFBAccount(const QUuid &id);
    /// The account cards' calls, by store ("asc", "gp", "hw", "fb"). A submission adds (no
    /// `editingID`) or edits; `storeAccountSubmission` reads "<store>:pending" at once and
    /// "<store>:accepted" or "<store>:refused" when it ends. `first` and `second` are the
    /// store's fields: issuer and key ID; client ID; project ID; Google Play has none.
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
    // The store modules' editor sections (StoresFeature.cpp): the tracked app of a store, a
    // module's refresh by module name ("appstore", …, "storeAccess") started in a task of its
    // own, and the team-access account of "asc" or "gp" (an empty id: the card's).
    Q_INVOKABLE void selectStoreApp(const QString &store, const QString &id);
    Q_INVOKABLE void refreshStoreModule(const QString &module);
    Q_INVOKABLE void chooseAccessAccount(const QString &store, const QString &id);

    // The store-operation cards, replies and release actions, and team access
    // (StoresFeature+Operations.cpp, StoresFeature+Actions.cpp, StoresFeature+Access.cpp).
    /// A Play token for `scope` of the listed account `accountID`, else of the selected one.
    QCoro::Task<std::optional<QString>> gpToken(std::optional<QUuid> accountID, QString scope);
    [[nodiscard]] bool hasAnyStoreTeam() const;
    /// The AppGallery review countries as stored ("US,DE"); empty when absent.
    [[nodiscard]] Q_INVOKABLE QString huaweiReviewCountries() const;
    /// Stores the text as huaweiCountryList() makes it and gives what was stored.
    Q_INVOKABLE QString setHuaweiReviewCountries(const QString &text);
    /// The runs of exactly two letters, upper-cased, joined by ",".
    [[nodiscard]] static QString huaweiCountryList(const QString &text);
    /// The store-operation cards' refreshes; each is the store loop's step of its module.
    QCoro::Task<void> refreshStoreReviews();
    QCoro::Task<void> refreshReleaseControl();
    QCoro::Task<void> refreshStoreVitals();
    QCoro::Task<void> refreshStoreAccess();
    /// The release control and vitals cards' refresh buttons: the refresh in a task of its own.
    Q_INVOKABLE void refreshReleaseControlNow();
    Q_INVOKABLE void refreshStoreVitalsNow();
    /// Sends the reply with the selected account of the review's store; true once the store
    /// took it, and the review then shows as replied.
    QCoro::Task<bool> replyToReview(StoreReview review, QString text);
    /// Changes of the shown release; each is refused when the release changed since it was
    /// shown, then the release is read again.
    QCoro::Task<void> setPlayRollout(double fraction);
    QCoro::Task<void> haltPlayRollout();
    QCoro::Task<void> resumePlayRollout();
    QCoro::Task<void> completePlayRollout();
    QCoro::Task<void> setPhasedRelease(ASCPhasedReleaseState state);
    /// The release as the card shows it when a change is asked for, to be handed back with
    /// the confirmed change; empty without one.
    [[nodiscard]] static QString shownReleaseKey(const std::optional<PlayRollout> &rollout);
    [[nodiscard]] static QString shownReleaseKey(const std::optional<ASCPhasedRelease> &release);
    /// A change the user confirmed on the release the card showed as `shown` (shownReleaseKey()):
    /// "raise" to `fraction`, "halt", "resume" or "complete" of the Play rollout, "pause",
    /// "resumePhased" or "completePhased" of the phased release. Refused with the status
    /// sentence, and the release read again, when the feature now holds another release or a
    /// raise is no longer above the share it holds; else the change above runs. Returns at once.
    Q_INVOKABLE void changeShownRelease(const QString &shown, const QString &change, double fraction);
    /// changeShownRelease() until the change and the read after it have ended.
    QCoro::Task<void> applyShownReleaseChange(QString shown, QString change, double fraction);
    /// The key and the account team access uses: the chosen one, else the selected one.
    [[nodiscard]] std::optional<ASCAccount> accessASCAccount() const;
    [[nodiscard]] std::optional<GooglePlayAccount> accessGPAccount() const;
    void setAccessASCAccount(const std::optional<QUuid> &id);
    void setAccessGPAccount(const std::optional<QUuid> &id);
    /// Keeps the numeric characters, stores them and gives them back.
    Q_INVOKABLE QString setPlayDeveloperID(const QString &text);
    /// Invites an external tester into the beta group; true once App Store Connect took it.
    QCoro::Task<bool> addTestFlightTester(QString email, QString firstName, QString lastName, QString groupID);
    /// One "@", a non-empty local part, a domain with an inner ".", no white space.
    [[nodiscard]] static bool isPlausibleEmail(const QString &text);
    /// The add-tester form's send: addTestFlightTester() in a new task, its outcome then in
    /// storeTesterInvite under `request`.
    Q_INVOKABLE void inviteTestFlightTester(const QString &request, const QString &email, const QString &firstName,
                                            const QString &lastName, const QString &groupID);
    /// The beta group the add-tester form used last ("lastBetaGroupID"); empty when none.
    [[nodiscard]] Q_INVOKABLE QString lastBetaGroupID() const;
    Q_INVOKABLE void rememberBetaGroup(const QString &id);
    /// The review composer's send: replyToReview() in a new task, its outcome then in
    /// storeReplyOutcome under `request`.
    Q_INVOKABLE void sendReviewReply(const QString &request, const StoreReview &review, const QString &text);

    /// Asks for a page to be opened (a console link, a store's sign-up page).
    Q_INVOKABLE void openWebPage(const QString &text) { m_context.requests.openWebPage(text); }
    /// Asks for a Dashboard page (the cards' way to the Integrations page).
    Q_INVOKABLE void openDashboardPage(const QString &section) { m_context.requests.openDashboardPage(section); }
    /// Asks for a module's settings by its raw value (a card's way there).
    Q_INVOKABLE void openModuleSettings(const QString &module) { m_context.requests.openModuleSettings(module); }

    // What one store operation uses: the app and a credential made for the call.
    struct AppStoreContext {
        QString appID;
        QString appName;
        QString jwt;
    };
    struct PlayContext {
        QString packageName;
        QString appName;
        QString token;
    };
    struct GalleryContext {
        QString appID;
        QString appName;
        QString clientID;
        QString token;
    };
    struct FirebaseContext {
        QString appID;
        QString token;
    };

private:
    /// The one store-operations service; its state is copied into storeOps.
    [[nodiscard]] StoreOperations &storeOperations();
    /// Writes storeOps through the store-operations service.
    void changeStoreOps(const std::function<void(StoreOpsState &)> &edit);
    /// The accounts and apps every store refresh reads; a run whose tag no longer matches
    /// at its end drops what it read and runs again.
    [[nodiscard]] QString storeSelectionTag() const;
    QCoro::Task<std::optional<AppStoreContext>> ascContext();
    QCoro::Task<std::optional<PlayContext>> gpContext(QString scope);
    QCoro::Task<std::optional<GalleryContext>> hwContext();
    QCoro::Task<std::optional<FirebaseContext>> fbContext();
    QCoro::Task<std::optional<QList<StoreReview>>> huaweiReviews();
    QCoro::Task<void> changePlayRollout(PlayRolloutChange change);
    QCoro::Task<std::optional<TeamRoster>> playRoster();
    struct AppStoreAccess {
        std::optional<TeamRoster> roster;
        QList<BetaGroup> groups;
        std::optional<QString> appName;
    };
    QCoro::Task<AppStoreAccess> ascAccess();
    /// "Updated " and the time of day in the user's short form.
    [[nodiscard]] QString storeUpdatedSentence() const;

    FeatureContext m_context;
    StoresServices m_services;
    StoresState *m_state;
    /// The key read from the chosen file, by store, until it is submitted or forgotten.
    QHash<QString, QString> m_storeKeyFiles;
    bool m_storeOperationsFollowed = false;
    LivenessGuard m_liveness; ///< last: ends first
};

template <typename Summary>
QMap<QUuid, Summary> StoresFeature::loadSummaries(const SettingsStore &defaults,
                                                  const DataSetting<QMap<QString, Summary>> &row)
{
    const std::optional<QMap<QString, Summary>> stored = SettingsReader(defaults).value(row);
    if (!stored)
        return {};
    QMap<QUuid, Summary> summaries;
    for (auto it = stored->cbegin(); it != stored->cend(); ++it) {
        const QUuid id = QUuid::fromString(it.key());
        if (id.isNull())
            return {};
        summaries.insert(id, it.value());
    }
    return summaries;
}
