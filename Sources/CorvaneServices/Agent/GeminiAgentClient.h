#pragma once

#include "AgentCall.h"
#include "AgentError.h"
#include "AgentTool.h"

#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Core/Expected.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

/// The agent's client of the generative model: one request sends the whole conversation, the
/// system text and the offered tools and gives the model's next turn. A plain value; each
/// request stands alone and nothing outlives it. The key travels only in a header.
struct GeminiAgentClient {
    using Result = Expected<QJsonObject, AgentError>;

    QString key;
    QString model;
    /// The service's address, in front of "/v1beta/models/…".
    QUrl baseAddress = defaultBaseAddress();

    [[nodiscard]] static QUrl defaultBaseAddress();

    /// The "content" of the first candidate, exactly as received. Every refusal is a failure in
    /// the agent's words; a transfer or decoding fault is another fault; `token` cancels.
    [[nodiscard]] QCoro::Task<Result> generate(QJsonArray contents, QList<AgentTool> tools, QString system,
                                               bool json = false, CancellationToken token = {}) const;

    /// What `generate` sends: the conversation, the system text, the tools' declarations (no
    /// "tools" member without tools) and the output settings.
    [[nodiscard]] static QJsonObject requestBody(const QJsonArray &contents, const QList<AgentTool> &tools,
                                               const QString &system, bool json);

    /// A model turn's text parts that are not thoughts, joined by line feeds.
    [[nodiscard]] static QString visibleText(const QJsonObject &content);

    /// The parts that answer `call` with `result`: the function response without screenshots,
    /// then each PNG or JPEG screenshot of a usable size as inline data.
    [[nodiscard]] static QJsonArray toolParts(const AgentCall &call, const QJsonValue &result);

    /// One conversation turn: {"role": role, "parts": [{"text": text}]}.
    [[nodiscard]] static QJsonObject message(const QString &role, const QString &text);
};
