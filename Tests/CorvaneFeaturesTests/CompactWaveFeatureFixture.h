#pragma once

#include "CountedSpectrum.h"
#include "FeatureFixture.h"

#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantMap>

/// The compact wave feature the views are handed in their tests, on settings in memory, a
/// spectrum that only counts, nothing playing and a file panel the user cancels; its state read
/// from the empty store and then set from `fields` (the state's property names, in the form QML
/// reads them). `called` tells each operation as it starts ("chooseCompactWaveGIF", ...).
class CompactWaveFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(CompactWaveFeature *feature READ feature CONSTANT)
    Q_PROPERTY(CompactWaveState *state READ state CONSTANT)

public:
    CompactWaveFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), CompactWaveServices{
              .spectrum = m_spectrum,
              .mediaPlaying = [] { return false; },
              .choose = [](FilePanel) -> QCoro::Task<std::optional<QUrl>> { co_return std::nullopt; },
              .supportFolder = [this] { return m_folder.path(); },
          })
    {
        m_feature.load(SettingsReader(*m_context.settings));
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] CompactWaveFeature *feature() { return &m_feature; }
    [[nodiscard]] CompactWaveState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    CountedSpectrum m_spectrum;
    QTemporaryDir m_folder;
    CompactWaveFeature m_feature;
};

/// Makes the fixtures, as the singleton CompactWaveFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class CompactWaveFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE CompactWaveFeatureFixture *make(const QVariantMap &fields)
    {
        return new CompactWaveFeatureFixture(fields, this);
    }
};
