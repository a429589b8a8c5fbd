#pragma once

#include "FeatureTestContext.h"

#include "CorvaneFeatures/Notes/NotesFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>

/// The notes feature the views are handed in their tests, on settings in memory, starting
/// without notes. `assign` writes a value of the state as the feature would; `called` tells the
/// name of each operation as it starts ("addNote"); `stored` what the feature wrote to settings.
class NotesFeatureFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(NotesFeature *feature READ feature CONSTANT)
    Q_PROPERTY(NotesState *state READ state CONSTANT)

public:
    explicit NotesFeatureFixture(QObject *parent)
        : QObject(parent)
        , m_feature(context())
    {
        m_feature.load(SettingsReader(*m_context.settings));
    }

    [[nodiscard]] NotesFeature *feature() { return &m_feature; }
    [[nodiscard]] NotesState *state() { return m_feature.state(); }

    /// Writes one value of the state (in the form QML reads it, or the C++ type itself).
    Q_INVOKABLE void assign(const QString &name, const QVariant &value)
    {
        if (!m_feature.state()->assign(QLatin1StringView(name.toLatin1()), value))
            qFatal("NotesFeatureFixture: cannot assign %s", qPrintable(name));
    }

    /// The stored value of a settings key, as the feature wrote it; undefined when absent.
    Q_INVOKABLE QVariant stored(const QString &key) const { return m_context.settings->value(key).value_or(QVariant()); }

Q_SIGNALS:
    void called(const QString &text);

private:
    [[nodiscard]] FeatureContext context()
    {
        FeatureContext made = m_context.context();
        made.trace = [this](QLatin1StringView operation) { Q_EMIT called(QString(operation)); };
        return made;
    }

    FeatureTestContext m_context;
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
