#pragma once

#include "FeatureFixture.h"
#include "SilentStreamPlayer.h"

#include "CorvaneFeatures/M3U/M3UFeature.h"

#include <QtCore/QVariantMap>

/// The M3U feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them or the C++ values themselves); playlist
/// loads and the open panel never answer, and its player plays nothing aloud. `called` tells
/// each operation by name as it starts, "load <source>" when a playlist is asked for, and
/// "settings <module>" when the feature asks for a module's settings.
class M3UFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(M3UFeature *feature READ feature CONSTANT)
    Q_PROPERTY(M3UFeatureState *state READ state CONSTANT)

public:
    M3UFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), M3UServices{
              .loadPlaylist = [this](QString source) -> QCoro::Task<M3ULoader::Result> {
                  Q_EMIT called(QStringLiteral("load ") + source);
                  co_await neverAnswered(m_context.clock);
                  co_return M3ULoader::Result(M3UError::unreadable);
              },
              .makePlayer = [] { return std::make_unique<SilentStreamPlayer>(); },
              .choose = [this](FilePanel) -> QCoro::Task<std::optional<QUrl>> {
                  co_await neverAnswered(m_context.clock);
                  co_return std::nullopt;
              },
          })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        tellAs(QStringLiteral("settings"), &m_context.requests, &FeatureRequests::moduleSettingsRequested);
    }

    ~M3UFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] M3UFeature *feature() { return &m_feature; }
    [[nodiscard]] M3UFeatureState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override { return m_feature.state()->assign(name, value); }

    M3UFeature m_feature;
};

/// Makes the fixtures, as the singleton M3UFixtures of Corvane.FeatureFixtures; each lives as
/// long as the engine.
class M3UFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE M3UFeatureFixture *make(const QVariantMap &fields = {}) { return new M3UFeatureFixture(fields, this); }
};
