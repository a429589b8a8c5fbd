#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/QuickToggles/QuickTogglesFeature.h"
#include "CorvaneServices/Audio/MicrophoneControl.h"
#include "CorvaneServices/Desktop/QuickToggleService.h"

#include <QtCore/QVariantMap>

/// A default input that never answers: a reading of the switches never ends.
class PendingMicrophone final : public MicrophoneControl
{
public:
    explicit PendingMicrophone(SleepClock &clock) : m_clock(clock) {}

    QCoro::Task<std::optional<bool>> isMuted() override
    {
        co_await neverAnswered(m_clock);
        co_return std::nullopt;
    }
    QCoro::Task<bool> setMuted(bool) override
    {
        co_await neverAnswered(m_clock);
        co_return false;
    }

private:
    SleepClock &m_clock;
};

/// The quick toggles feature the views are handed in their tests, its state set from `fields`
/// (the state's property names, in the form QML reads them). Its readings never end, so the
/// state stays as the test set it; the colour scheme it switches is kept in memory, never the
/// desktop's. `called` tells each operation as it starts.
class QuickTogglesFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(QuickTogglesFeature *feature READ feature CONSTANT)
    Q_PROPERTY(QuickTogglesState *state READ state CONSTANT)

public:
    QuickTogglesFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), [this]() -> QuickToggleService & { return service(); })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    ~QuickTogglesFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] QuickTogglesFeature *feature() { return &m_feature; }
    [[nodiscard]] QuickTogglesState *state() { return m_feature.state(); }

private:
    /// Made on first use, as the application's is, with the settings in memory by then.
    QuickToggleService &service()
    {
        if (!m_service) {
            qputenv("GSETTINGS_BACKEND", "memory");
            m_service = std::make_unique<QuickToggleService>(std::make_unique<PendingMicrophone>(m_context.clock),
                                                             QDBusConnection(QStringLiteral("corvane-no-bus")),
                                                             [](const QString &, const QStringList &) { return true; });
        }
        return *m_service;
    }

    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    std::unique_ptr<QuickToggleService> m_service;
    QuickTogglesFeature m_feature;
};

/// Makes the fixtures, as the singleton QuickTogglesFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class QuickTogglesFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QuickTogglesFeatureFixture *make(const QVariantMap &fields)
    {
        return new QuickTogglesFeatureFixture(fields, this);
    }
};
