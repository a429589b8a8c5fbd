#pragma once

#include "AgentError.h"

#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Core/Expected.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QString>
#include <QtCore/QUrl>

/// The client of the outside risk classifier: asks whether one proposed desktop action is
/// routine, consequential or uncertain. A plain value; the token travels only in a header.
struct JevClient {
    using Result = Expected<QJsonObject, AgentError>;

    QString token;
    /// The service's address, in front of "/v1/systemone".
    QUrl baseAddress = defaultBaseAddress();

    [[nodiscard]] static QUrl defaultBaseAddress();

    /// {"risk": choice, "summary": sentence} for the action described by `state` (sent as a
    /// string, unread). Refusals are failures in the agent's words; `cancel` cancels.
    [[nodiscard]] QCoro::Task<Result> classifyRisk(QString state, CancellationToken cancel = {}) const;

    [[nodiscard]] static QJsonObject requestBody(const QString &state);
    /// The classification of an accepted answer's body; a failure when it holds no usable choice.
    [[nodiscard]] static Result parseAnswer(const QJsonValue &body);
};
