#pragma once

#include "ClickUpService.h"

#include "CorvaneModels/Business/ClickUpTask.h"
#include "CorvaneModels/Business/ClickUpWorkspace.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// The ClickUp REST client (API version 2) of the ClickUp band and task details.
///
/// The personal token comes with every call and is sent as it is in "Authorization"; nothing is
/// kept between calls. Every failure (transport, time-out, any status but 200, a body that does
/// not read, a refused identifier, a cancelled token) is an absent result or false. Task lists
/// come back in display order (clickUpTaskOrder, stable).
class ClickUpClient final : public ClickUpService
{
public:
    static constexpr QLatin1StringView publicAPI{"https://api.clickup.com"};
    /// The host of the web application whose view links extractViewID accepts.
    static constexpr QLatin1StringView webHost{"app.clickup.com"};

    /// A client of `api` (the service's public host unless a stand-in is given).
    explicit ClickUpClient(QUrl api = QUrl(publicAPI));

    QCoro::Task<CredentialCheck> profileValid(QString token, CancellationToken cancel = {}) const override;
    QCoro::Task<std::optional<QList<ClickUpWorkspace>>> workspaces(QString token,
                                                                 CancellationToken cancel = {}) const override;
    /// Every open task assigned to the token's user across all workspaces.
    QCoro::Task<std::optional<QList<ClickUpTask>>> tasks(QString token, CancellationToken cancel = {}) const override;
    QCoro::Task<std::optional<qint64>> taskCount(QString token, CancellationToken cancel = {}) const;
    /// The tasks of one saved view, each labelled `workspace`; `viewID` must be in bare form.
    QCoro::Task<std::optional<QList<ClickUpTask>>> viewTasks(QString token, QString viewID, QString workspace,
                                                             CancellationToken cancel = {}) const override;
    QCoro::Task<std::optional<QString>> viewName(QString token, QString viewID,
                                                 CancellationToken cancel = {}) const override;

    /// The bare view identifier in pasted text (a view link or the identifier), or empty text.
    [[nodiscard]] static QString extractViewID(const QString &pasted);
    /// The tasks of one task page in page order, or nothing when the page does not read.
    [[nodiscard]] static std::optional<QList<ClickUpTask>> parseTasks(const QByteArray &body, const QString &workspace);

private:
    QUrl m_api;
};
