#pragma once

#include "DeliveryService.h"

/// Stands in for the delivery client where no request may leave (the model's tests): every
/// count and detail is absent.
class NullDeliveryService final : public DeliveryService
{
public:
    QCoro::Task<std::optional<GitHubCounts>> githubCounts(QString, CancellationToken) override
    {
        co_return std::nullopt;
    }
    QCoro::Task<GitLabActivity> gitlabActivity(QString, QString, CancellationToken) override
    {
        co_return GitLabActivity();
    }
    QCoro::Task<std::optional<qint64>> jiraIssueCount(QString, QString, QString, CancellationToken) override
    {
        co_return std::nullopt;
    }
    QCoro::Task<GitLabDetails> gitlabDetails(QString, QString, qint64, CancellationToken) override
    {
        co_return GitLabDetails();
    }
};
