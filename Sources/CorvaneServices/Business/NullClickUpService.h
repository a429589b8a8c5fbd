/*
 * Implements the ClickUpService interface with coroutines that finish without a request and ignore
 * their arguments, the cancellation token included.
 */
#pragma once

#include "ClickUpService.h"

/// Stands in for the ClickUp client where none is wanted: it sends nothing and answers nothing.
class NullClickUpService final : public ClickUpService
{
public:
    QCoro::Task<CredentialCheck> profileValid(QString, CancellationToken) const override
    {
        // The return type has no absent value, so the check reports a refusal whatever credential
        // was passed.
        co_return CredentialCheck::refused;
    }
    QCoro::Task<std::optional<QList<ClickUpWorkspace>>> workspaces(QString, CancellationToken) const override
    {
        // Absent rather than an empty list, which would read as an account without workspaces.
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QList<ClickUpTask>>> tasks(QString, CancellationToken) const override
    {
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QList<ClickUpTask>>> viewTasks(QString, QString, QString,
                                                             CancellationToken) const override
    {
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QString>> viewName(QString, QString, CancellationToken) const override
    {
        co_return std::nullopt;
    }
};
