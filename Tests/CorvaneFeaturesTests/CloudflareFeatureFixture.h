#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Cloudflare/CloudflareFeature.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"

#include <QtCore/QVariantMap>

/// The Cloudflare feature the views are handed in their tests, its state set from `fields` (the
/// state's property names), its credentials never read, so a load or refresh waits and the
/// state stays as the test set it but for what an operation changes at once. `called` tells
/// each operation by name, "open <address>" and "settings" when the feature asks for a page or
/// its settings.
class CloudflareFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(CloudflareFeature *feature READ feature CONSTANT)
    Q_PROPERTY(CloudflareFeatureState *state READ state CONSTANT)

public:
    CloudflareFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), CloudflareServices{.cardShown = [] { return true; }}, m_secretsRead)
    {
        tellAs(QStringLiteral("open"), &m_context.requests, &FeatureRequests::webPageRequested);
        connect(&m_context.requests, &FeatureRequests::moduleSettingsRequested, this,
                [this] { Q_EMIT called(QStringLiteral("settings")); });
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    // The waiting loads and refreshes resume, find the feature gone and end.
    ~CloudflareFeatureFixture() override { m_secretsRead.set(); }

    [[nodiscard]] CloudflareFeature *feature() { return &m_feature; }
    [[nodiscard]] CloudflareFeatureState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    OneShotEvent m_secretsRead;
    CloudflareFeature m_feature;
};

/// Makes the fixtures, as the singleton CloudflareFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class CloudflareFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE CloudflareFeatureFixture *make(const QVariantMap &fields)
    {
        return new CloudflareFeatureFixture(fields, this);
    }
};
