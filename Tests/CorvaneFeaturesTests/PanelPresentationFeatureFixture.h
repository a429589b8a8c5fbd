#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"

#include <QtCore/QVariantMap>

/// The panel presentation the views are handed in their tests, its state set from `fields` (the
/// state's property names). `called` tells each operation by name, and "expand:true",
/// "expand:false" or "expand:toggle" for each expansion asked of the application shell (which
/// the fixture stands for, so nothing expands by itself).
class PanelPresentationFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(PanelPresentationFeature *feature READ feature CONSTANT)
    Q_PROPERTY(PanelPresentationState *state READ state CONSTANT)

public:
    PanelPresentationFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context())
    {
        connect(&m_feature, &PanelPresentationFeature::expandCommandRequested, this, [this](std::optional<bool> expand) {
            Q_EMIT called(QStringLiteral("expand:")
                          + (expand ? (*expand ? QStringLiteral("true") : QStringLiteral("false"))
                                    : QStringLiteral("toggle")));
        });
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] PanelPresentationFeature *feature() { return &m_feature; }
    [[nodiscard]] PanelPresentationState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    PanelPresentationFeature m_feature;
};

/// Makes the fixtures, as the singleton PanelPresentationFixtures of Corvane.FeatureFixtures;
/// each lives as long as the engine.
class PanelPresentationFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE PanelPresentationFeatureFixture *make(const QVariantMap &fields)
    {
        return new PanelPresentationFeatureFixture(fields, this);
    }
};
