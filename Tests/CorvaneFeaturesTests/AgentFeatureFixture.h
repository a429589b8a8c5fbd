#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Agent/AgentFeature.h"
#include "CorvanePlatform/Json/JsonValue.h"
#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

/// The agent feature the views are handed in their tests: a real session, switched off unless
/// `fields` sets "agentEnabled", whose model and risk classifier answer nowhere, and its state
/// set from `fields` (the state's property names, in the form QML reads them). `called` tells
/// each operation by name as it starts; the keyring is in memory.
class AgentFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(AgentFeature *feature READ feature CONSTANT)
    Q_PROPERTY(AgentState *state READ state CONSTANT)

public:
    AgentFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_session(*m_context.settings, m_context.secrets, m_context.secretCache, AgentEndpoints{QUrl(), QUrl()},
                    m_context.clock)
        , m_feature(context(), m_session)
    {
        if (fields.value(QStringLiteral("agentEnabled")).toBool())
            m_feature.setEnabled(true);
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        connect(&m_context.requests, &FeatureRequests::permissionRequestWillBegin, this,
                [this] { Q_EMIT called(QStringLiteral("permissions begin")); });
        connect(&m_context.requests, &FeatureRequests::permissionRequestDidEnd, this,
                [this] { Q_EMIT called(QStringLiteral("permissions end")); });
    }

    ~AgentFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] AgentFeature *feature() { return &m_feature; }
    [[nodiscard]] AgentState *state() { return m_feature.state(); }

    /// Gives the transcript the lines [[role, text]…], the n-th line always with the same id.
    Q_INVOKABLE void setTranscript(const QVariantList &rows)
    {
        QList<AgentTranscriptEntry> entries;
        for (const QVariant &row : rows) {
            const QVariantList fields = row.toList();
            entries.append({.id = QUuid(uint(entries.size() + 1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                            .role = fields.value(0).toString(),
                            .text = fields.value(1).toString()});
        }
        m_feature.state()->setAgentTranscript(entries);
    }

    /// An action waiting in `target`, calling `name` with `arguments` (JSON text); a launch
    /// runs `program`.
    Q_INVOKABLE void setApproval(const QString &id, const QString &target, const QString &summary,
                                 const QString &name, const QString &arguments, const QString &program = QString())
    {
        AgentApproval approval;
        approval.program = program;
        approval.id = QUuid(id);
        approval.target = target;
        approval.summary = summary;
        approval.call.name = name;
        approval.call.arguments = Json::parseValue(arguments.toUtf8()).value_or(QJsonValue());
        m_feature.state()->setAgentApproval(approval);
    }

    /// What the keyring holds for the agent's key (or, with `jev`, the classifier's token).
    Q_INVOKABLE QString secret(bool jev) const
    {
        const SecretSlot &account = jev ? SecretSlots::agentRiskToken : SecretSlots::agentModelKey;
        return QString::fromUtf8(m_context.secrets.item(account.item()).value_or(QByteArray()));
    }

    /// Every later keyring write is refused as by a locked keyring.
    Q_INVOKABLE void refuseWrites() { m_context.secrets.setWriteFailure(SecretStatus::locked); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    AgentSession m_session;
    AgentFeature m_feature;
};

/// Makes the fixtures, as the singleton AgentFixtures of Corvane.FeatureFixtures; each lives as
/// long as the engine.
class AgentFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE AgentFeatureFixture *make(const QVariantMap &fields) { return new AgentFeatureFixture(fields, this); }
};
