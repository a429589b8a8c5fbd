#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/KeyboardLock/KeyboardLockFeature.h"
#include "CorvaneServices/Input/KeyboardLockService.h"

#include <QtCore/QVariantMap>

/// A keyboard that can always be taken, on no display.
class TakenKeyboardGrab final : public KeyboardGrab
{
public:
    [[nodiscard]] bool isSupported() const override { return true; }
    bool grab(Duration) override { return true; }
    void release() override { }
};

/// The keyboard lock feature the views are handed in their tests, its lock service taking a
/// keyboard that is always free and counting down on the manual clock, its state set from
/// `fields` (the state's property names, in the form QML reads them). `called` tells each
/// operation as it starts.
class KeyboardLockFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(KeyboardLockFeature *feature READ feature CONSTANT)
    Q_PROPERTY(KeyboardLockState *state READ state CONSTANT)

public:
    KeyboardLockFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_service(std::make_unique<TakenKeyboardGrab>(), m_context.clock)
        , m_feature(context(), m_service)
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] KeyboardLockFeature *feature() { return &m_feature; }
    [[nodiscard]] KeyboardLockState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    KeyboardLockService m_service;
    KeyboardLockFeature m_feature;
};

/// Makes the fixtures, as the singleton KeyboardLockFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class KeyboardLockFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE KeyboardLockFeatureFixture *make(const QVariantMap &fields)
    {
        return new KeyboardLockFeatureFixture(fields, this);
    }
};
