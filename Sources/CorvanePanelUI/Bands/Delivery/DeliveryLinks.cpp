/*
 * Maps a provider text to its service, and a service to its name, credential flag and shortcuts.
 * Callers pass the provider through serviceOf() first and hand the result to the other functions,
 * which treat any unknown service as Jira. Links carry raw optional counts, and countText() turns
 * these into text only when they are shown.
 */
#include "DeliveryLinks.h"

using namespace Qt::StringLiterals;

namespace {

/// The public GitHub web host the GitHub shortcuts open.
constexpr QLatin1StringView gitHubWeb{"https://github.com"};

// Merges two ways of having no number: no counts loaded at all, and counts loaded with this one
// field empty. Both come out as none, so later code needs a single test.
std::optional<qint64> countOf(const std::optional<DeliveryCounts> &counts, std::optional<qint64> DeliveryCounts::*field)
{
    if (!counts)
        return std::nullopt;
    return (*counts).*field;
}

} // namespace

namespace DeliveryLinks {

// The comparison is exact and case-sensitive: "GitHub" or an empty text gives "jira".
QString serviceOf(const QString &provider)
{
    if (provider == "gitlab"_L1 || provider == "github"_L1)
        return provider;
    return u"jira"_s;
}

// The result is more than display text: DeliveryCardLogic looks it up among the failed providers,
// so a changed spelling here would hide a failure on the card.
QString nameOf(const QString &service)
{
    if (service == "gitlab"_L1)
        return u"GitLab"_s;
    if (service == "github"_L1)
        return u"GitHub"_s;
    return u"Jira"_s;
}

bool isConfigured(const QString &service, const DeliveryLinkInputs &inputs)
{
    if (service == "github"_L1)
        return inputs.gitHubConfigured;
    if (service == "gitlab"_L1)
        return inputs.gitLabConfigured;
    return inputs.jiraConfigured;
}

QList<DeliveryLink> links(const QString &service, const DeliveryLinkInputs &inputs)
{
    const bool configured = isConfigured(service, inputs);
    const std::optional<DeliveryCounts> &counts = inputs.counts;
    // Ties each shortcut to its count through a member pointer, so the lists below name the field
    // and the lookup stays in countOf(). Links are returned even without a credential or counts.
    const auto link = [&](const QString &label, const QString &symbol, const QString &address,
                          std::optional<qint64> DeliveryCounts::*field) {
        return DeliveryLink{.label = label,
                            .symbol = symbol,
                            .address = address,
                            .count = countOf(counts, field),
                            .configured = configured};
    };
    // The order matters to the compact card, which shows the first link large and shortens the
    // others to the last word of their label.
    if (service == "github"_L1) {
        return {link(u"My open PRs"_s, u"arrow.triangle.pull"_s, QString(gitHubWeb) + "/pulls"_L1, &DeliveryCounts::githubPRs),
                link(u"Assigned issues"_s, u"checkmark.circle"_s, QString(gitHubWeb) + "/issues"_L1,
                     &DeliveryCounts::githubIssues),
                link(u"Unread notifications"_s, u"bell"_s, QString(gitHubWeb) + "/notifications"_L1,
                     &DeliveryCounts::githubNotifications)};
    }
    if (service == "gitlab"_L1) {
        // The stored base is used as it stands: the settings keep it validated.
        const QString dashboard = inputs.gitLabHost + "/dashboard/"_L1;
        return {link(u"Review requests"_s, u"eye"_s, dashboard + "merge_requests?scope=reviews_for_me&state=opened"_L1,
                     &DeliveryCounts::gitlabReviews),
                link(u"Assigned MRs"_s, u"person.crop.circle"_s,
                     dashboard + "merge_requests?scope=assigned_to_me&state=opened"_L1, &DeliveryCounts::gitlabMRs),
                link(u"Assigned issues"_s, u"checkmark.circle"_s,
                     dashboard + "issues?scope=assigned_to_me&state=opened"_L1, &DeliveryCounts::gitlabIssues)};
    }
    return {link(u"Jira issues"_s, u"shippingbox"_s, inputs.jiraURL, &DeliveryCounts::jiraIssues)};
}

QString countText(const DeliveryLink &link, bool syncing)
{
    // A known count wins over a running refresh, so 7 stays "7" while syncing, and 0 is shown as
    // "0" because only presence is tested.
    if (link.count)
        return QString::number(*link.count);
    return syncing ? u"\u2026"_s : u"\u2013"_s;
}

} // namespace DeliveryLinks
