#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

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
    static constexpr EnumEntry<FootballLeague> entries[] = {
        {FootballLeague::premierLeague, "eng.1"},
        {FootballLeague::championsLeague, "uefa.champions"},
        {FootballLeague::laLiga, "esp.1"},
        {FootballLeague::serieA, "ita.1"},
        {FootballLeague::bundesliga, "ger.1"},
        {FootballLeague::ligue1, "fra.1"},
    };
};

[[nodiscard]] inline size_t qHash(FootballLeague value, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(value), seed);
}
