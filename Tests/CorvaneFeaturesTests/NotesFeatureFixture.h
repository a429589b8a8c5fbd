#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Notes/NotesFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

/// The notes feature the views are handed in their tests, on settings in memory, starting
/// without notes.
class NotesFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(NotesFeature *feature READ feature CONSTANT)
    Q_PROPERTY(NotesState *state READ state CONSTANT)

public:
    explicit NotesFeatureFixture(QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context())
    {
        m_feature.load(SettingsReader(*m_context.settings));
    }

    [[nodiscard]] NotesFeature *feature() { return &m_feature; }
    [[nodiscard]] NotesState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override { return m_feature.state()->assign(name, value); }

    NotesFeature m_feature;
};

/// Makes the fixtures, as the singleton NotesFixtures of Corvane.FeatureFixtures; each lives as
/// long as the engine.
class NotesFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE NotesFeatureFixture *make() { return new NotesFeatureFixture(this); }
};
