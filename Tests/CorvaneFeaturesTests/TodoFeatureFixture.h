#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Todo/TodoFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

/// The to-do feature the views are handed in their tests, on settings in memory, starting as a
/// first launch does (the single list "Inbox"), on the real time: the views judge due dates by
/// it, as the tests' tasks are.
class TodoFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(TodoFeature *feature READ feature CONSTANT)
    Q_PROPERTY(TodoState *state READ state CONSTANT)

public:
    explicit TodoFeatureFixture(QObject *parent)
        : FeatureFixture(parent)
        , m_feature(realTimeContext())
    {
        m_feature.load(SettingsReader(*m_context.settings));
    }

    [[nodiscard]] TodoFeature *feature() { return &m_feature; }
    [[nodiscard]] TodoState *state() { return m_feature.state(); }

private:
    [[nodiscard]] FeatureContext realTimeContext()
    {
        FeatureContext made = context();
        made.now = [] { return QDateTime::currentDateTimeUtc(); };
        return made;
    }

    bool assignState(QLatin1StringView name, const QVariant &value) override { return m_feature.state()->assign(name, value); }

    TodoFeature m_feature;
};

/// Makes the fixtures, as the singleton TodoFixtures of Corvane.FeatureFixtures; each lives as
/// long as the engine.
class TodoFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE TodoFeatureFixture *make() { return new TodoFeatureFixture(this); }
};
