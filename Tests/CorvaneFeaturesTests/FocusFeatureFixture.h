#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Focus/FocusFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QtCore/QVariantMap>

/// The focus feature the views are handed in their tests, on settings in memory and the manual
/// clock, its state set from `fields` (the state's property names, in the form QML reads them).
/// The next prayer is `nextPrayer` when set, else none. `called` tells each operation as it
/// starts and a Dashboard page asked for as "openDashboardPage <page>".
class FocusFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(FocusFeature *feature READ feature CONSTANT)
    Q_PROPERTY(FocusState *state READ state CONSTANT)
    /// A date, or undefined for no schedule.
    Q_PROPERTY(QVariant nextPrayer MEMBER m_nextPrayer)

public:
    FocusFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), [this](const QDateTime &) -> std::optional<QDateTime> {
              const QDateTime date = m_nextPrayer.toDateTime();
              return date.isValid() ? std::optional(date) : std::nullopt;
          })
    {
        m_feature.load(SettingsReader(*m_context.settings));
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        tellAs(QStringLiteral("openDashboardPage"), &m_context.requests, &FeatureRequests::dashboardPageRequested);
    }

    [[nodiscard]] FocusFeature *feature() { return &m_feature; }
    [[nodiscard]] FocusState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    QVariant m_nextPrayer;
    FocusFeature m_feature;
};

/// Makes the fixtures, as the singleton FocusFixtures of Corvane.FeatureFixtures; each lives as
/// long as the engine.
class FocusFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE FocusFeatureFixture *make(const QVariantMap &fields) { return new FocusFeatureFixture(fields, this); }
};
