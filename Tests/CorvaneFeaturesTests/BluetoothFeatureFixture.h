#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Bluetooth/BluetoothFeature.h"

#include <QtCore/QVariantMap>

/// The Bluetooth feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them; a list of devices as the C++ list).
/// The settings are only told: `called` tells each operation as it starts and a refresh asked
/// for as "refreshDevices".
class BluetoothFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(BluetoothFeature *feature READ feature CONSTANT)
    Q_PROPERTY(BluetoothState *state READ state CONSTANT)

public:
    BluetoothFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), [](const QString &, const QStringList &) { return true; })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        connect(&m_feature, &BluetoothFeature::refreshRequested, this,
                [this] { Q_EMIT called(QStringLiteral("refreshDevices")); });
    }

    [[nodiscard]] BluetoothFeature *feature() { return &m_feature; }
    [[nodiscard]] BluetoothState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    BluetoothFeature m_feature;
};

/// Makes the fixtures, as the singleton BluetoothFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class BluetoothFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE BluetoothFeatureFixture *make(const QVariantMap &fields) { return new BluetoothFeatureFixture(fields, this); }
};
