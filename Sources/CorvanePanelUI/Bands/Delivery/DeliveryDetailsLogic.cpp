#include "DeliveryDetailsLogic.h"

#include "GitLabDetailsLogic.h"

#include "CorvaneServices/Business/DeliveryService.h"

using namespace Qt::StringLiterals;

namespace {

bool isGitHub(const QString &provider)
{
    return provider == "github"_L1;
}

QVariantMap prompt(const QString &kind, const QString &message, const QString &button)
{
    return {{u"kind"_s, kind}, {u"message"_s, message}, {u"button"_s, button}};
}

} // namespace

QString DeliveryDetailsLogic::title(const QString &provider)
{
    return isGitHub(provider) ? tr("GitHub activity") : tr("Jira activity");
}

QStringList DeliveryDetailsLogic::categories(const QString &provider)
{
    if (isGitHub(provider))
        return {u"PRs"_s, u"Reviews"_s, u"Issues"_s, u"Actions"_s, u"Inbox"_s};
    return {u"Assigned"_s, u"Reported"_s, u"Overdue"_s};
}

QString DeliveryDetailsLogic::effectiveCategory(const QString &provider, const QString &category)
{
    const QStringList all = categories(provider);
    return all.contains(category) ? category : all.first();
}

QVariantMap DeliveryDetailsLogic::content(DeliveryActivityState *state, const QString &provider,
                                          const QString &category)
{
    if (!state)
        return {};
    const bool gitHub = isGitHub(provider);
    if (!(gitHub ? state->deliveryGitHubTokenSaved() : state->deliveryJiraTokenSaved()))
        return prompt(u"connect"_s, tr("Connect your account to see activity."), tr("Open Integrations"));
    if (state->deliveryActivityLoading())
        return {{u"kind"_s, u"loading"_s}, {u"message"_s, tr("Loading activity…")}};
    if (gitHub && effectiveCategory(provider, category) == "Actions"_L1
        && !DeliveryService::githubRepository(state->deliveryGitHubRepository()))
        return prompt(u"chooseRepository"_s, tr("Set an owner/repository in Integrations to follow Actions runs."),
                      tr("Choose repository"));
    const std::optional<DeliveryActivityPage> &page = state->deliveryActivityPage();
    if (!page)
        return prompt(u"failed"_s,
                      tr("Couldn't load activity. Check your connection and token permissions, then refresh."),
                      tr("Manage connection"));
    QVariantList rows;
    for (const DeliveryActivityItem &item : page->items)
        rows.append(QVariantMap{{u"id"_s, item.id},
                                {u"title"_s, item.title},
                                {u"badge"_s, badge(item.status)},
                                {u"context"_s, item.context},
                                {u"detail"_s, item.detail},
                                {u"address"_s, item.address}});
    return {{u"kind"_s, u"page"_s},
            {u"rows"_s, rows},
            {u"emptyText"_s, page->items.isEmpty() ? tr("Nothing here right now.") : QString()},
            {u"note"_s, page->note}};
}

QString DeliveryDetailsLogic::badge(const QString &status)
{
    QString spaced = status;
    spaced.replace(u'_', u' ');
    return GitLabDetailsLogic::titled(spaced);
}
