#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/AirDrop/AirDropFeature.h"

#include <QtCore/QVariantMap>

/// The AirDrop feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them). Its file panel answers at once with
/// `nextChoice`, or as cancelled while that is empty. `called` tells each operation by name.
class AirDropFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(AirDropFeature *feature READ feature CONSTANT)
    Q_PROPERTY(AirDropState *state READ state CONSTANT)
    Q_PROPERTY(QUrl nextChoice MEMBER m_nextChoice)

public:
    AirDropFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), [this](FilePanel) -> QCoro::Task<std::optional<QUrl>> {
            co_return m_nextChoice.isEmpty() ? std::nullopt : std::optional(m_nextChoice);
        })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] AirDropFeature *feature() { return &m_feature; }
    [[nodiscard]] AirDropState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, name == QLatin1StringView("airDropPending") ? listOf<QUrl>(value) : value);
    }

    QUrl m_nextChoice;
    AirDropFeature m_feature;
};

/// Makes the fixtures, as the singleton AirDropFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class AirDropFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE AirDropFeatureFixture *make(const QVariantMap &fields) { return new AirDropFeatureFixture(fields, this); }
};
