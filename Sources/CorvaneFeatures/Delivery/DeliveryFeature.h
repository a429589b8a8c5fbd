#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Delivery/DeliveryState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneModels/Business/CredentialCheck.h"
#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"
#include "CorvanePlatform/Concurrency/TaskHandle.h"
#include "CorvaneServices/Secrets/SecretSlot.h"

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class ModuleCatalogueFeature;
class DeliveryService;
class SettingsReader;

/// What the delivery feature is handed besides its context: the client of the providers, and
/// the modules in use (a refresh asks the providers only while a delivery module is on). Both
/// outlive the feature.
struct DeliveryServices {
    DeliveryService &client;
    std::function<QSet<ModuleID>()> enabledModules;
};

/// The delivery band and provider cards (GitHub, GitLab and Jira): the open-work counts and
/// the GitLab details of a refresh, the credentials kept in the secret store alone with a live
/// check of each save, the repository, server, project and Jira site settings, the GitLab
/// project picker and approval checks, and the activity details. The one writer of its state;
/// the band, the cards, their details and the delivery settings read the state and call these
/// operations.
class DeliveryFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(DeliveryState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("delivery"); }
    using Needs = FeatureNeeds<ModuleCatalogueFeature>;
    /// Made from its services and the features it needs (DeliveryFeature+Registration.cpp).
    [[nodiscard]] static DeliveryFeature *make(FeatureBuild<DeliveryFeature> &build);
    /// Takes the tokens the credentials load left in the cache (applyStoredCredentials()).
    void applyStoredSecrets() override;
    /// Its modules' refresh, its step of the module loop while a card shows it, and a refresh once
    /// the credentials are in.
    [[nodiscard]] FeatureRefresh refreshes() override;

    /// Each provider's fetch gives up after this long, seconds.
    static constexpr double fetchLimit = 30;
    /// How long the typed Jira site waits after its last edit before the refresh, seconds:
    /// every keystroke is stored, but only the finished site is asked.
    static constexpr double typingPause = 1.0;

    DeliveryFeature(FeatureContext context, DeliveryServices services, QObject *parent = nullptr);
    ~DeliveryFeature() override;

    [[nodiscard]] DeliveryState *state() const { return m_state; }

    /// Reads the stored site, repository, server, project and chosen provider; the credentials
    /// come later, with the credentials load.
    void load(const SettingsReader &read) override;
    /// Takes the credentials the load left in the secret cache, without refreshing.
    void applyStoredCredentials();
    /// Reads the stored credentials once into the secrets cache, for the start's credentials load.
    QCoro::Task<void> readStoredSecrets() override;
    /// Whether the combined workflows module or a provider's delivery module is enabled.
    [[nodiscard]] bool isDeliveryVisible() const;
    /// Forgets the outcomes of the token checks, so a newly shown form starts without them.
    Q_INVOKABLE void forgetDeliveryChecks();
    /// Whether the provider ("github", "gitlab" or "jira") answers its profile request for
    /// the stored credentials with 200, answers otherwise, or cannot be reached; changes nothing.
    QCoro::Task<CredentialCheck> verifyDelivery(QString provider);

    /// Fetches every connected provider's counts and the GitLab details at once, in place of a
    /// running refresh, whose answers are then dropped. Returns at once. The loops' step.
    Q_INVOKABLE void refreshDelivery();
    /// Shows `provider` ("gitlab", "github" or "jira") in the band and stores the choice.
    Q_INVOKABLE void setDeliverySelectedProvider(const QString &provider);
    /// Stores the Jira site address trimmed (also when empty) and refreshes.
    Q_INVOKABLE void setJiraWorkspaceURL(const QString &text);
    /// Stores the Jira site as setJiraWorkspaceURL() does, and refreshes once the typing has
    /// paused for typingPause.
    Q_INVOKABLE void typeJiraWorkspaceURL(const QString &text);
    /// The address Jira opens: the site, or the Atlassian account site when none is set.
    [[nodiscard]] Q_INVOKABLE QString deliveryJiraURL() const;
    /// deliveryJiraURL() for a stored `site`.
    [[nodiscard]] static QString deliveryJiraURLOf(const QString &site);
    /// Loads the GitLab projects the user is a member of into deliveryGitLabProjects, with the
    /// saved host and token; an answer that comes after the connection changed is dropped. Does
    /// nothing while a load runs or without a token. Returns at once.
    Q_INVOKABLE void loadDeliveryGitLabProjects();
    /// Follows project `id` (0: none), stores it and refreshes; a negative id changes nothing.
    Q_INVOKABLE void setDeliveryGitLabProject(qint64 id);
    /// Opens `text` only when it is an https link on the saved GitLab server (same host, any
    /// letter case, same port, no user or password); anything else is ignored.
    Q_INVOKABLE void openGitLabResource(const QString &text);
    /// Whether `text` is such a link for the stored `host`.
    [[nodiscard]] static bool isGitLabResource(const QString &text, const QString &host);
    /// Asks the saved GitLab how many approvals merge request `iid` of project `projectID`
    /// still needs, into deliveryGitLabApprovals under GitLabWork::approvalKey(); does nothing
    /// while that review's check runs. The answer is dropped, leaving no result, when the host
    /// or token has changed meanwhile; a failure or a check longer than 30 seconds leaves the
    /// empty text. Returns at once. The numbers as QML holds them, exact far beyond GitLab's identifiers.
    Q_INVOKABLE void checkGitLabApprovals(double projectID, double iid);
    /// Forgets every approval result and drops the checks still running: the review rows are
    /// gone (the details closed, or a refresh began).
    Q_INVOKABLE void forgetGitLabApprovals();
    /// Loads one page of the GitHub ("github") or Jira (any other text) activity of `category`
    /// into deliveryActivityPage, with the credentials saved now, in place of a running load,
    /// whose answer is then dropped. Without the provider's token nothing is asked. A failure
    /// or a load longer than 30 seconds leaves no page. A token saved while the details are
    /// open loads the page again. Returns at once.
    Q_INVOKABLE void loadDeliveryActivity(const QString &provider, const QString &category);
    /// Ends a running activity load and forgets the page: the details view has closed.
    Q_INVOKABLE void closeDeliveryActivity();
    /// Opens `text` only when it is an https link without user, password or port on the
    /// provider's own web host (GitHub's, or the saved Jira site's); anything else is ignored.
    Q_INVOKABLE void openDeliveryActivityLink(const QString &provider, const QString &text);
    /// Whether `text` is such a link for `provider` and the stored Jira `site`.
    [[nodiscard]] static bool isDeliveryActivityLink(const QString &text, const QString &provider, const QString &site);

    // The credentials. Secrets go to the secret store only; a write the store refuses changes
    // nothing and says so in the provider's check, and the form's "Saved" mark stays as it
    // was. Each save of a token checks what is then stored, the outcome in the check.
    /// Stores the trimmed "owner/repository" (or nothing, when empty) under
    /// "deliveryGitHubRepository"; any other text changes nothing. No refresh.
    Q_INVOKABLE void saveDeliveryGitHubRepository(const QString &text);
    /// Stores the trimmed token under "github" (deletes it when empty), refreshes and checks.
    /// With `replaceToken` false the stored token stays and is only checked again.
    Q_INVOKABLE void saveDeliveryGitHubToken(const QString &text, bool replaceToken = true);
    /// The GitLab server (https only, normalised; a new one forgets the chosen project) and
    /// its token as saveDeliveryGitHubToken() stores one. An invalid host changes nothing at all.
    Q_INVOKABLE void setDeliveryGitLabConnection(const QString &host, const QString &token, bool replaceToken = true);
    /// The Jira e-mail ("jiraEmail") and token ("jiraToken"), both kept as secrets, trimmed,
    /// each deleted when empty; the token only with `replaceToken`.
    Q_INVOKABLE void setDeliveryJiraCredentials(const QString &email, const QString &token, bool replaceToken = true);

    /// Asks for a page to be opened (a tile, a count, a provider's page).
    Q_INVOKABLE void openWebPage(const QString &text) { m_context.requests.openWebPage(text); }
    /// Asks for a Dashboard page (the views' way to the Integrations page).
    Q_INVOKABLE void openDashboardPage(const QString &section) { m_context.requests.openDashboardPage(section); }
    /// Asks for a module's settings by its raw value (a provider card's way there).
    Q_INVOKABLE void openModuleSettings(const QString &module) { m_context.requests.openModuleSettings(module); }

private:
    /// Keeps the "saved" flags of the views in step with the tokens, and the open activity
    /// details with the credential they were loaded with.
    void followCredentials();
    /// Writes `value` to the delivery store under `account`, or deletes it when empty;
    /// whether the store took it.
    QCoro::Task<bool> storeDeliverySecret(SecretSlot slot, QString value);
    /// The project list load of loadDeliveryGitLabProjects() for the connection it started with.
    QCoro::Task<void> loadDeliveryGitLabProjectsFor(QString host, QString token);
    /// The check of checkGitLabApprovals() for the connection it started with; dropped when
    /// `rows` is cancelled.
    QCoro::Task<void> checkGitLabApprovalsFor(QString key, qint64 projectID, qint64 iid, QString host, QString token,
                                              CancellationToken rows);
    /// The save of a delivery token: store, set, refresh, then the check of `provider`; with
    /// `removed` (the token is gone) no check, only "Not connected".
    QCoro::Task<void> saveAndCheckDelivery(QString provider, QList<std::pair<SecretSlot, QString>> secrets,
                                           std::function<void()> apply, bool removed = false);
    /// Writes the check of `provider` ("github", "gitlab", else Jira).
    void setCheck(const QString &provider, const std::optional<QString> &text);

    FeatureContext m_context;
    DeliveryServices m_services;
    DeliveryState *m_state;
    TaskHandle m_refreshTask;  ///< a delivery refresh
    TaskHandle m_activityTask; ///< a page load of the activity details
    /// The provider and category the open activity details show; none while they are closed.
    std::optional<std::pair<QString, QString>> m_activityShown;
    /// Cancelled when the GitLab details' review rows are made anew: their approval checks
    /// still running are then dropped.
    CancellationToken m_approvalsStop;
    std::unique_ptr<SleepClock::Wake> m_jiraEditWake; ///< the refresh after the Jira site's typing
    /// By provider, the tag of the latest token check: an answer with another tag is dropped.
    QHash<QString, quint64> m_checkTags;
    LivenessGuard m_liveness; ///< last: ends first
};
