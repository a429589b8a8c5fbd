#pragma once

#include "FeatureFixture.h"
#include "ScriptedLocation.h"

#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneServices/Location/LocationService.h"

#include <QtCore/QVariantMap>

/// The location feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them). Its location source gives access and
/// never answers, so a request a view starts stays "Locating…" and never moves the place the
/// test set; the field "access" ("denied", "noSource") makes the source refuse instead, so a
/// request ends with that sentence. `called` tells each operation and "privacy <anchor>".
class LocationFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(LocationFeature *feature READ feature CONSTANT)
    Q_PROPERTY(LocationState *state READ state CONSTANT)

public:
    LocationFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_service(m_positions, m_places, m_context.clock)
        , m_feature(context(), [this]() -> LocationService & { return m_service; })
    {
        const QString access = fields.value(QStringLiteral("access")).toString();
        m_positions.state = access == QLatin1StringView("denied")     ? LocationAuthorization::denied
                            : access == QLatin1StringView("noSource") ? LocationAuthorization::noSource
                                                                      : LocationAuthorization::authorizedAlways;
        for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
            if (field.key() != QLatin1StringView("access"))
                assign(field.key(), field.value());
        }
        tellAs(QStringLiteral("privacy"), &m_context.requests, &FeatureRequests::privacySettingsRequested);
    }

    ~LocationFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] LocationFeature *feature() { return &m_feature; }
    [[nodiscard]] LocationState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override { return m_feature.state()->assign(name, value); }

    ScriptedPositionProvider m_positions;
    ScriptedReverseGeocoder m_places;
    LocationService m_service;
    LocationFeature m_feature;
};

/// Makes the fixtures, as the singleton LocationFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class LocationFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE LocationFeatureFixture *make(const QVariantMap &fields) { return new LocationFeatureFixture(fields, this); }
};
