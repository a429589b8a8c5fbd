// The open-work counts of the delivery cards and band, and the Jira site setting.
#include "AppModel.h"

#include "NextTurn.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Business/DeliveryService.h"

using namespace Qt::StringLiterals;

namespace {

/// Each provider's fetch gives up after this long.
constexpr double deliveryFetchSeconds = 30;

/// What Jira opens when no site is set: the Atlassian account site.
constexpr QLatin1StringView atlassianAccountHome{"https://id.atlassian.com/"};

/// The settings a refresh works with, taken when it starts.
struct DeliveryInputs {
    QString gitHubToken;
    QString gitLabToken;
    QString gitLabHost;
    qint64 gitLabProjectID = 0;
    QString jiraEmail;
    QString jiraToken;
    QString jiraWorkspace;
};

/// What the four fetches gave; none where a fetch was skipped, failed or ran out of time.
struct DeliveryAnswers {
    std::optional<DeliveryService::GitHubCounts> gitHub;
    std::optional<DeliveryService::GitLabActivity> gitLab;
    std::optional<GitLabDetails> gitLabDetails;
    std::optional<qint64> jira;
};

template<typename T>
QCoro::Task<std::optional<T>> skipped()
{
    co_return std::nullopt;
}

/// A fetch that always gives a value, as one that may give none (when its time runs out).
template<typename T>
QCoro::Task<std::optional<T>> optionally(QCoro::Task<T> fetch)
{
    co_return co_await std::move(fetch);
}

/// `fetch`, limited to the refresh's time and ended with it; nothing at once when the
/// provider is not connected.
template<typename Fetch>
auto limited(bool connected, Fetch fetch, const CancellationToken &token, SleepClock &clock)
{
    using Result = typename std::invoke_result_t<Fetch &, CancellationToken>::value_type::value_type;
    if (!connected)
        return skipped<Result>();
    return Async::withTimeout(deliveryFetchSeconds, std::move(fetch), token, clock);
}

DeliveryCounts countsOf(const DeliveryAnswers &answers)
{
    DeliveryCounts counts;
    if (answers.gitHub) {
        counts.githubPRs = answers.gitHub->prs;
        counts.githubIssues = answers.gitHub->issues;
        counts.githubNotifications = answers.gitHub->notifications;
    }
    if (answers.gitLab) {
        counts.gitlabMRs = answers.gitLab->assigned;
        counts.gitlabReviews = answers.gitLab->reviews;
        counts.gitlabAuthoredMRs = answers.gitLab->authored;
        counts.gitlabIssues = answers.gitLab->issues;
    }
    counts.jiraIssues = answers.jira;
    return counts;
}

/// The sentence naming the connected providers whose fetch failed; none when none did.
std::optional<QString> failureSentence(const DeliveryInputs &inputs, const DeliveryAnswers &answers)
{
    QStringList failed;
    if (!inputs.gitHubToken.isEmpty() && !answers.gitHub)
        failed.append(u"GitHub"_s);
    if (!inputs.gitLabToken.isEmpty() && (!answers.gitLab || answers.gitLab->hasFailure()))
        failed.append(u"GitLab"_s);
    if (!inputs.jiraToken.isEmpty() && !answers.jira)
        failed.append(u"Jira"_s);
    if (failed.isEmpty())
        return std::nullopt;
    return failed.join(", "_L1) + " unavailable. Check connection, token permissions, or workspace."_L1;
}

} // namespace

bool AppModel::isDeliveryVisible() const
{
    const QSet<ModuleID> &enabled = enabledModules();
    if (enabled.contains(ModuleID::workflows))
        return true;
    const QList<ModuleID> delivery = ModuleCatalog::deliveryModules();
    return std::any_of(delivery.cbegin(), delivery.cend(), [&](ModuleID module) { return enabled.contains(module); });
}

void AppModel::refreshDelivery()
{
    trace("refreshDelivery"_L1);
    // A running refresh is overtaken: what it finds is dropped.
    m_deliveryTask.cancel();
    setDeliveryCounts(std::nullopt);
    setDeliveryGitLabDetails(std::nullopt);
    setDeliveryError(std::nullopt);
    if (!isDeliveryVisible()) {
        setDeliverySyncing(false);
        m_deliveryTask = {};
        return;
    }
    DeliveryInputs inputs{.gitHubToken = deliveryGitHubToken(),
                          .gitLabToken = deliveryGitLabToken(),
                          .gitLabHost = deliveryGitLabHost(),
                          .gitLabProjectID = deliveryGitLabProjectID(),
                          .jiraEmail = deliveryJiraEmail(),
                          .jiraToken = deliveryJiraToken(),
                          .jiraWorkspace = jiraWorkspaceURL()};
    setDeliverySyncing(true);
    m_deliveryTask = TaskHandle::start([this, inputs = std::move(inputs)](CancellationToken token) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        co_await NextTurn();
        if (!alive || token.isCancelled())
            co_return;
        DeliveryService &service = deliveryService();
        SleepClock &clock = m_clock;
        // The four start together and run side by side.
        auto gitHub = limited(
            !inputs.gitHubToken.isEmpty(),
            [&service, inputs](CancellationToken cancel) { return service.githubCounts(inputs.gitHubToken, cancel); },
            token, clock);
        auto gitLab = limited(
            !inputs.gitLabToken.isEmpty(),
            [&service, inputs](CancellationToken cancel) {
                return optionally(service.gitlabActivity(inputs.gitLabToken, inputs.gitLabHost, cancel));
            },
            token, clock);
        auto details = limited(
            !inputs.gitLabToken.isEmpty(),
            [&service, inputs](CancellationToken cancel) {
                return optionally(
                    service.gitlabDetails(inputs.gitLabHost, inputs.gitLabToken, inputs.gitLabProjectID, cancel));
            },
            token, clock);
        auto jira = limited(
            !inputs.jiraToken.isEmpty(),
            [&service, inputs](CancellationToken cancel) {
                return service.jiraIssueCount(inputs.jiraEmail, inputs.jiraToken, inputs.jiraWorkspace, cancel);
            },
            token, clock);
        DeliveryAnswers answers;
        answers.gitHub = co_await std::move(gitHub);
        answers.gitLab = co_await std::move(gitLab);
        answers.gitLabDetails = co_await std::move(details);
        answers.jira = co_await std::move(jira);
        // A newer refresh owns everything from here on.
        if (!alive || token.isCancelled())
            co_return;
        const DeliveryCounts counts = countsOf(answers);
        setDeliveryGitLabDetails(answers.gitLabDetails);
        setDeliveryCounts(counts);
        setDeliveryError(failureSentence(inputs, answers));
        setDeliveryUpdatedAt(counts.isEmpty() ? std::nullopt : std::optional<QDateTime>(now()));
        setDeliverySyncing(false);
    });
}

void AppModel::setJiraWorkspaceURL(const QString &text)
{
    trace("setJiraWorkspaceURL"_L1);
    const QString trimmed = text.trimmed();
    AppModelState::setJiraWorkspaceURL(trimmed);
    defaults().set(u"jiraWorkspaceURL"_s, trimmed);
    refreshDelivery();
}

void AppModel::typeJiraWorkspaceURL(const QString &text)
{
    trace("typeJiraWorkspaceURL"_L1);
    const QString trimmed = text.trimmed();
    AppModelState::setJiraWorkspaceURL(trimmed);
    defaults().set(u"jiraWorkspaceURL"_s, trimmed);
    // Each half-typed site would otherwise be sent the Jira credential and cost a refresh of
    // every provider.
    refreshAfterEditing(m_jiraEditWake, [this] { refreshDelivery(); });
}

QString AppModel::deliveryJiraURL() const
{
    const QString site = jiraWorkspaceURL().trimmed();
    return site.isEmpty() ? QString(atlassianAccountHome) : site;
}
