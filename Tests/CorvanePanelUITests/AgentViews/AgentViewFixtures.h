#pragma once

#include "CorvaneModels/AgentHooks/AgentHookSession.h"
#include "CorvaneServices/Agent/AgentApproval.h"
#include "CorvanePlatform/Json/JsonValue.h"
#include "CorvaneServices/Agent/AgentTranscriptEntry.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>

/// Builds for the agent views' Quick Tests the session values QML cannot make itself.
class AgentViewFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Gives `state`'s transcript the lines [[role, text]…], the n-th line always with the same id, as the
    /// model copies them in.
    Q_INVOKABLE static void setTranscript(QObject *state, const QVariantList &rows)
    {
        state->setProperty("agentTranscript", transcript(rows));
    }

    static QVariant transcript(const QVariantList &rows)
    {
        QList<AgentTranscriptEntry> entries;
        for (const QVariant &row : rows) {
            const QVariantList fields = row.toList();
            entries.append({.id = QUuid(uint(entries.size() + 1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), .role = fields.value(0).toString(), .text = fields.value(1).toString()});
        }
        return QVariant::fromValue(entries);
    }

    /// An action waiting in `target`, calling `name` with `arguments` (JSON text).
    Q_INVOKABLE static QVariant approval(const QString &id, const QString &target, const QString &summary,
                                         const QString &name, const QString &arguments)
    {
        AgentApproval approval;
        approval.id = QUuid(id);
        approval.target = target;
        approval.summary = summary;
        approval.call.name = name;
        approval.call.arguments = Json::parseValue(arguments.toUtf8()).value_or(QJsonValue());
        return QVariant::fromValue(approval);
    }

    /// A coding assistant's session; an undefined project or detail is absent.
    Q_INVOKABLE static QVariant hookSession(const QString &source, const QString &state, const QVariant &project,
                                            const QVariant &detail)
    {
        AgentHookSession session;
        session.id = source + QStringLiteral("-1");
        session.source = source;
        session.state = state == u"waiting" ? AgentHookSession::State::waiting
                      : state == u"done"    ? AgentHookSession::State::done
                                            : AgentHookSession::State::running;
        if (project.isValid() && !project.isNull())
            session.project = project.toString();
        if (detail.isValid() && !detail.isNull())
            session.detail = detail.toString();
        return QVariant::fromValue(session);
    }
};
