#include "DeliveryEditorTexts.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView gitHubWeb{"https://github.com"};

} // namespace

DeliveryEditorTexts::DeliveryEditorTexts(QObject *parent)
    : QObject(parent)
{
}

DeliveryEditorTexts::Provider DeliveryEditorTexts::provider(const QString &name)
{
    if (name == u"gitlab"_s)
        return GitLab;
    return name == u"jira"_s ? Jira : GitHub;
}

QString DeliveryEditorTexts::explanation(const QString &provider)
{
    if (provider == u"github"_s)
        return tr("Your open pull requests, assigned issues and unread notifications. Read-only; the token stays "
                  "in your keyring.");
    if (provider == u"gitlab"_s)
        return tr("Review requests, assigned merge requests and issues, with pipelines in the details view. "
                  "Read-only; the token stays in your keyring.");
    if (provider == u"jira"_s)
        return tr("Your open Jira issues. Read-only; the API token stays in your keyring.");
    return {};
}

QString DeliveryEditorTexts::gitHubPage(const QString &path)
{
    return gitHubWeb + path;
}

QString DeliveryEditorTexts::gitLabPage(const QString &host, const QString &path)
{
    return host + path;
}

#include "moc_DeliveryEditorTexts.cpp"
