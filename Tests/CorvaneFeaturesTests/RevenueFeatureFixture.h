#pragma once

#include "FeatureFixture.h"
#include "LoopbackHttpServer.h"

#include "CorvaneFeatures/Revenue/RevenueFeature.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"

#include <QtCore/QVariantMap>

/// The revenue feature the views are handed in their tests, its state set from `fields` (the
/// state's property names), its credentials never read, so a refresh waits and the state
/// stays as the test set it but for what an operation changes at once. `called` tells each
/// operation by name, and the cards' requests as "open <address>" and "settings <module>".
/// Polar and Meta are one server on 127.0.0.1 that refuses every token it is handed and tells
/// it as "token <token>", so a test sees what a connect sent.
class RevenueFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(RevenueFeature *feature READ feature CONSTANT)
    Q_PROPERTY(RevenueState *state READ state CONSTANT)

public:
    RevenueFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), serviceEndpoints(), m_secretsRead)
    {
        tellAs(QStringLiteral("open"), &m_context.requests, &FeatureRequests::webPageRequested);
        tellAs(QStringLiteral("settings"), &m_context.requests, &FeatureRequests::moduleSettingsRequested);
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    // The waiting refreshes resume, find the feature gone and end.
    ~RevenueFeatureFixture() override { m_secretsRead.set(); }

    [[nodiscard]] RevenueFeature *feature() { return &m_feature; }
    [[nodiscard]] RevenueState *state() { return m_feature.state(); }

private:
    RevenueEndpoints serviceEndpoints()
    {
        if (!m_services.listen())
            qFatal("RevenueFeatureFixture: no port on 127.0.0.1");
        m_services.setHandler([this](const LoopbackRequest &request) {
            const QByteArray authorization = request.header("authorization");
            if (authorization.startsWith("Bearer "))
                Q_EMIT called(QStringLiteral("token ") + QString::fromUtf8(authorization.sliced(7)));
            return LoopbackResponse::json(R"({"error":{"code":190}})", 401);
        });
        return RevenueEndpoints{.polar = m_services.url(u"/polar/"), .metaAds = m_services.url(u"/meta/")};
    }

    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    OneShotEvent m_secretsRead;
    LoopbackHttpServer m_services; ///< made before the feature it answers
    RevenueFeature m_feature;
};

/// Makes the fixtures, as the singleton RevenueFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class RevenueFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE RevenueFeatureFixture *make(const QVariantMap &fields) { return new RevenueFeatureFixture(fields, this); }
};
