#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Football/FootballFeature.h"
#include "CorvaneServices/Information/Football/FootballService.h"

#include <QtCore/QVariantMap>

/// A football client that never answers, so a refresh a view starts stays running and the
/// cards keep what the test gave them.
class PendingFootballService final : public FootballService
{
public:
    explicit PendingFootballService(SleepClock &clock) : m_clock(clock) {}

    QCoro::Task<QList<LeagueRow>> table(FootballLeague) override
    {
        co_await neverAnswered(m_clock);
        co_return QList<LeagueRow>();
    }
    QCoro::Task<Upcoming> upcoming(FootballLeague, qsizetype) override
    {
        co_await neverAnswered(m_clock);
        co_return Upcoming();
    }

private:
    SleepClock &m_clock;
};

/// The football feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them), its client never answering. `called`
/// tells each operation by name ("refreshFootball", "setFootballLeague", "fetchFootball").
class FootballFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(FootballFeature *feature READ feature CONSTANT)
    Q_PROPERTY(FootballState *state READ state CONSTANT)

public:
    FootballFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_service(m_context.clock)
        , m_feature(context(), m_service)
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    ~FootballFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] FootballFeature *feature() { return &m_feature; }
    [[nodiscard]] FootballState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        if (name == QLatin1StringView("leagueTable"))
            return m_feature.state()->assign(name, listOf<LeagueRow>(value));
        if (name == QLatin1StringView("fixtures"))
            return m_feature.state()->assign(name, listOf<Fixture>(value));
        return m_feature.state()->assign(name, value);
    }

    PendingFootballService m_service;
    FootballFeature m_feature;
};

/// Makes the fixtures, as the singleton FootballFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class FootballFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE FootballFeatureFixture *make(const QVariantMap &fields) { return new FootballFeatureFixture(fields, this); }
};
