/*
 * Chooses what the GitHub or Jira activity details show, from the provider text, the category and
 * the delivery state. The decision in content() runs through a fixed series of checks, each
 * returning early, and ends in a page whose rows are copied from the loaded items. The functions
 * keep nothing between calls, so the same inputs give the same choice.
 */
#include "DeliveryDetailsLogic.h"

#include "GitLabDetailsLogic.h"

#include "CorvaneServices/Business/DeliveryService.h"

using namespace Qt::StringLiterals;

namespace {

bool isGitHub(const QString &provider)
{
    return provider == "github"_L1;
}

DeliveryDetailsContent prompt(DeliveryDetailsContent::Kind kind, const QString &message, const QString &button)
{
    return {.kind = kind, .message = message, .button = button};
}

} // namespace

QString DeliveryDetailsLogic::title(const QString &provider)
{
    return isGitHub(provider) ? tr("GitHub activity") : tr("Jira activity");
}

// The names double as keys: content() compares one with "Actions". They stay untranslated for that
// reason, and renaming that category means changing the comparison too.
QStringList DeliveryDetailsLogic::categories(const QString &provider)
{
    if (isGitHub(provider))
        return {u"PRs"_s, u"Reviews"_s, u"Issues"_s, u"Actions"_s, u"Inbox"_s};
    return {u"Assigned"_s, u"Reported"_s, u"Overdue"_s};
}

QString DeliveryDetailsLogic::effectiveCategory(const QString &provider, const QString &category)
{
    const QStringList all = categories(provider);
    // Taking the first entry needs a list that is not empty, which both branches of categories()
    // provide.
    return all.contains(category) ? category : all.first();
}

DeliveryDetailsContent DeliveryDetailsLogic::content(const DeliveryState *state, const QString &provider,
                                                     const QString &category)
{
    if (!state)
        return {};
    const bool gitHub = isGitHub(provider);
    // The order of the checks is their priority: without a token nothing else matters, and a
    // running load hides both the repository prompt and any page already held.
    if (!(gitHub ? state->deliveryGitHubTokenSaved() : state->deliveryJiraTokenSaved()))
        return prompt(DeliveryDetailsContent::Kind::Connect, tr("Connect your account to see activity."), tr("Open Integrations"));
    if (state->deliveryActivityLoading())
        return {.kind = DeliveryDetailsContent::Kind::Loading, .message = tr("Loading activity…")};
    // Only GitHub's Actions category needs a repository. The category is resolved again here, so
    // an unknown one falls back to "PRs" and skips this prompt; resolving an already valid
    // category changes nothing.
    if (gitHub && effectiveCategory(provider, category) == "Actions"_L1
        && !DeliveryService::githubRepository(state->deliveryGitHubRepository()))
        return prompt(DeliveryDetailsContent::Kind::ChooseRepository, tr("Set an owner/repository in Integrations to follow Actions runs."),
                      tr("Choose repository"));
    const std::optional<DeliveryActivityPage> &page = state->deliveryActivityPage();
    // No page while nothing is loading counts as a failed load, unlike a page without items, which
    // gets the empty text below.
    if (!page)
        return prompt(DeliveryDetailsContent::Kind::Failed,
                      tr("Couldn't load activity. Check your connection and token permissions, then refresh."),
                      tr("Manage connection"));
    QList<DeliveryActivityRow> rows;
    for (const DeliveryActivityItem &item : page->items)
        rows.append({.id = item.id,
                     .title = item.title,
                     .badge = badge(item.status),
                     .context = item.context,
                     .detail = item.detail,
                     .address = item.address});
    return {.kind = DeliveryDetailsContent::Kind::Page,
            .rows = rows,
            .emptyText = page->items.isEmpty() ? tr("Nothing here right now.") : QString(),
            .note = page->note};
}

QString DeliveryDetailsLogic::badge(const QString &status)
{
    // Underscores are replaced first so that titled() receives separate words: "in_progress" is
    // passed on as "in progress".
    QString spaced = status;
    spaced.replace(u'_', u' ');
    return GitLabDetailsLogic::titled(spaced);
}
