#pragma once

#include "CorvaneModels/Business/ClickUpTask.h"
#include "CorvaneModels/Business/CredentialCheck.h"
#include "CorvaneModels/Business/ClickUpWorkspace.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

/// The ClickUp client of the ClickUp band, on the shared network session.
/// The model owns one for the whole run. Every failure is an absent result.
class ClickUpService
{
public:
    virtual ~ClickUpService() = default;

    /// Whether ClickUp accepts the token: only a 200 answer does; no answer says nothing of it.
    virtual QCoro::Task<CredentialCheck> profileValid(QString token, CancellationToken cancel = {}) const = 0;
    virtual QCoro::Task<std::optional<QList<ClickUpWorkspace>>> workspaces(QString token,
                                                                         CancellationToken cancel = {}) const = 0;
    /// Every open task assigned to the token's user across all workspaces, in display order.
    virtual QCoro::Task<std::optional<QList<ClickUpTask>>> tasks(QString token, CancellationToken cancel = {}) const = 0;
    /// The tasks of one saved view, each labelled `workspace`; `viewID` in bare form.
    virtual QCoro::Task<std::optional<QList<ClickUpTask>>> viewTasks(QString token, QString viewID, QString workspace,
                                                                     CancellationToken cancel = {}) const = 0;
    virtual QCoro::Task<std::optional<QString>> viewName(QString token, QString viewID,
                                                         CancellationToken cancel = {}) const = 0;

protected:
    ClickUpService() = default;
    ClickUpService(const ClickUpService &) = default;
    ClickUpService &operator=(const ClickUpService &) = default;
};
