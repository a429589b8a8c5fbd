#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Analytics/AnalyticsFeature.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QVariantMap>

/// The analytics feature the views are handed in their tests, its state set from `fields` (the
/// state's property names), its credentials never read, so a refresh waits and the state stays
/// as the test set it but for what an operation changes at once. `called` tells each operation
/// by name, "dashboard <section>" and "choose key file" (answered as cancelled). A
/// "gaServiceAccountEmail" given is also a key of that account in the keyring, so the editor
/// section's reading of the stored key finds it.
class AnalyticsFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(AnalyticsFeature *feature READ feature CONSTANT)
    Q_PROPERTY(AnalyticsState *state READ state CONSTANT)

public:
    AnalyticsFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), AnalyticsServices{.chooseKeyFile = [this]() -> QCoro::Task<std::optional<QUrl>> {
                        Q_EMIT called(QStringLiteral("choose key file"));
                        co_return std::nullopt;
                    }},
                    m_secretsRead)
    {
        tellAs(QStringLiteral("dashboard"), &m_context.requests, &FeatureRequests::dashboardPageRequested);
        const QString email = fields.value(QStringLiteral("gaServiceAccountEmail")).toString();
        if (!email.isEmpty()) {
            const QJsonObject key{{QStringLiteral("client_email"), email},
                                  {QStringLiteral("private_key"), QStringLiteral("-----BEGIN PRIVATE KEY-----")}};
            m_context.secrets.setItem(SecretSlots::googleAnalytics.item(), QJsonDocument(key).toJson(QJsonDocument::Compact));
        }
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    // The waiting refreshes resume, find the feature gone and end.
    ~AnalyticsFeatureFixture() override { m_secretsRead.set(); }

    [[nodiscard]] AnalyticsFeature *feature() { return &m_feature; }
    [[nodiscard]] AnalyticsState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    OneShotEvent m_secretsRead;
    AnalyticsFeature m_feature;
};

/// Makes the fixtures, as the singleton AnalyticsFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class AnalyticsFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE AnalyticsFeatureFixture *make(const QVariantMap &fields) { return new AnalyticsFeatureFixture(fields, this); }
};
