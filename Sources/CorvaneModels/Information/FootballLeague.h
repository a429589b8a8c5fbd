#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QUrl>

/// The football leagues the cards can follow, in the order of the league picker; the raw value is the league's identifier at the scores service. The first case is the fallback for a stored text that names no league.
enum class FootballLeague {
    premierLeague,
    championsLeague,
    laLiga,
    serieA,
    bundesliga,
    ligue1,
};

template <>
struct EnumTable<FootballLeague> {
    /// A league's fixed display texts ride along with its raw value; they are not translated.
    struct Row {
        FootballLeague value;
        const char *raw;
        const char *name;
        const char *shortName;
    };
    static constexpr Row entries[] = {
        {FootballLeague::premierLeague, "eng.1", "Premier League", "PL"},
        {FootballLeague::championsLeague, "uefa.champions", "Champions League", "UCL"},
        {FootballLeague::laLiga, "esp.1", "LaLiga", "LALIGA"},
        {FootballLeague::serieA, "ita.1", "Serie A", "SERIE A"},
        {FootballLeague::bundesliga, "ger.1", "Bundesliga", "BUNDESLIGA"},
        {FootballLeague::ligue1, "fra.1", "Ligue 1", "LIGUE 1"},
    };
};

namespace FootballLeagues {

/// The league's name as the cards show it ("Premier League").
[[nodiscard]] QString name(FootballLeague league);
/// The league's short name ("PL").
[[nodiscard]] QString shortName(FootballLeague league);

/// Scheme and host of the scores service (its public site API).
[[nodiscard]] QUrl defaultBaseAddress();
/// The league's table: `base` followed by "/apis/v2/sports/soccer/<raw value>/standings".
[[nodiscard]] QUrl standingsURL(FootballLeague league, const QUrl &base = defaultBaseAddress());
/// The league's current matches: `base` followed by "/apis/site/v2/sports/soccer/<raw value>/scoreboard".
[[nodiscard]] QUrl scoreboardURL(FootballLeague league, const QUrl &base = defaultBaseAddress());

} // namespace FootballLeagues

[[nodiscard]] inline size_t qHash(FootballLeague value, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(value), seed);
}
