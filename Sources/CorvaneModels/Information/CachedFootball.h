#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QList>
#include <QtCore/QUrl>
#include "FootballLeague.h"
#include "Fixture.h"
#include "LeagueRow.h"

#include <optional>
#include <tuple>

/// The football data kept between launches under "footballCache"; without a league it counts as the Premier League's.
struct CachedFootball {
    QList<LeagueRow> table;
    QList<Fixture> fixtures;
    std::optional<QUrl> leagueLogo;
    std::optional<FootballLeague> league; ///< the league the data belongs to

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("table", &CachedFootball::table),
                          Json::field("fixtures", &CachedFootball::fixtures),
                          Json::field("leagueLogo", &CachedFootball::leagueLogo),
                          Json::field("league", &CachedFootball::league)};
    }

    friend bool operator==(const CachedFootball &, const CachedFootball &) = default;
};
