#pragma once

#include "FootballService.h"

/// Stands in for the football client where no request may leave (the model's tests): it knows
/// no table and no match.
class NullFootballService final : public FootballService
{
public:
    QCoro::Task<QList<LeagueRow>> table(FootballLeague) override { co_return QList<LeagueRow>(); }
    QCoro::Task<Upcoming> upcoming(FootballLeague, qsizetype) override { co_return Upcoming(); }
};
