#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Feedback/FeedbackFeature.h"

#include <QtCore/QVariantMap>

/// The feedback feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them). Its deployment names the feedback
/// service `endpoint`; with none, a submission ends at once with "Feedback isn't available
/// right now.". `called` tells each operation by name ("sendFeedback", "clearFeedbackResult").
class FeedbackFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(FeedbackFeature *feature READ feature CONSTANT)
    Q_PROPERTY(FeedbackState *state READ state CONSTANT)

public:
    FeedbackFeatureFixture(const QVariantMap &fields, const QVariant &endpoint, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), [endpoint] { return endpoint; })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] FeedbackFeature *feature() { return &m_feature; }
    [[nodiscard]] FeedbackState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    FeedbackFeature m_feature;
};

/// Makes the fixtures, as the singleton FeedbackFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class FeedbackFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// A deployment that names no feedback service.
    Q_INVOKABLE FeedbackFeatureFixture *make(const QVariantMap &fields)
    {
        return new FeedbackFeatureFixture(fields, QVariant(), this);
    }
    /// A deployment that names the feedback service at `endpoint`.
    Q_INVOKABLE FeedbackFeatureFixture *makeServed(const QString &endpoint, const QVariantMap &fields)
    {
        return new FeedbackFeatureFixture(fields, endpoint, this);
    }
};
