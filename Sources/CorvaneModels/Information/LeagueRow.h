#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QUrl>

#include <optional>
#include <tuple>

/// One row of a league table; identified by its position.
struct LeagueRow {
    Q_GADGET
    QML_VALUE_TYPE(leagueRow)
    Q_PROPERTY(double position READ qmlPosition CONSTANT FINAL)
    Q_PROPERTY(QString team MEMBER team CONSTANT FINAL)
    Q_PROPERTY(QString abbr MEMBER abbr CONSTANT FINAL)
    /// The crest's address; empty without one.
    Q_PROPERTY(QUrl logo READ logoUrl CONSTANT FINAL)
    Q_PROPERTY(bool hasLogo READ hasLogo CONSTANT FINAL)
    Q_PROPERTY(double played READ qmlPlayed CONSTANT FINAL)
    Q_PROPERTY(double goalDifference READ qmlGoalDifference CONSTANT FINAL)
    Q_PROPERTY(double points READ qmlPoints CONSTANT FINAL)
    /// The record; each 0 while not known.
    Q_PROPERTY(double wins READ qmlWins CONSTANT FINAL)
    Q_PROPERTY(double draws READ qmlDraws CONSTANT FINAL)
    Q_PROPERTY(double losses READ qmlLosses CONSTANT FINAL)
    /// Wins, draws and losses are all known.
    Q_PROPERTY(bool hasRecord READ hasRecord CONSTANT FINAL)
    /// The zone's note and its colour text; empty without one (see `hasZoneNote`).
    Q_PROPERTY(QString zoneNote READ zoneNoteText CONSTANT FINAL)
    Q_PROPERTY(bool hasZoneNote READ hasZoneNote CONSTANT FINAL)
    Q_PROPERTY(QString zoneColor READ zoneColorText CONSTANT FINAL)

    [[nodiscard]] double qmlPosition() const { return double(position); }
    [[nodiscard]] QUrl logoUrl() const { return logo.value_or(QUrl()); }
    [[nodiscard]] bool hasLogo() const { return logo.has_value(); }
    [[nodiscard]] double qmlPlayed() const { return double(played); }
    [[nodiscard]] double qmlGoalDifference() const { return double(goalDifference); }
    [[nodiscard]] double qmlPoints() const { return double(points); }
    [[nodiscard]] double qmlWins() const { return double(wins.value_or(0)); }
    [[nodiscard]] double qmlDraws() const { return double(draws.value_or(0)); }
    [[nodiscard]] double qmlLosses() const { return double(losses.value_or(0)); }
    [[nodiscard]] bool hasRecord() const { return wins && draws && losses; }
    [[nodiscard]] QString zoneNoteText() const { return zoneNote.value_or(QString()); }
    [[nodiscard]] bool hasZoneNote() const { return zoneNote.has_value(); }
    [[nodiscard]] QString zoneColorText() const { return zoneColor.value_or(QString()); }

public:
    qint64 position = 0; ///< rank, 1 at the top
    QString team;
    QString abbr; ///< the club's short code
    std::optional<QUrl> logo; ///< the club's crest
    qint64 played = 0;
    qint64 goalDifference = 0;
    qint64 points = 0;
    std::optional<qint64> wins;
    std::optional<qint64> draws;
    std::optional<qint64> losses;
    std::optional<QString> zoneNote; ///< the table zone the club stands in
    std::optional<QString> zoneColor; ///< that zone's colour text as the scores service sends it

    /// Rows are identified by their position alone.
    [[nodiscard]] qint64 id() const { return position; }

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("position", &LeagueRow::position),
                          Json::field("team", &LeagueRow::team),
                          Json::field("abbr", &LeagueRow::abbr),
                          Json::field("logo", &LeagueRow::logo),
                          Json::field("played", &LeagueRow::played),
                          Json::field("goalDifference", &LeagueRow::goalDifference),
                          Json::field("points", &LeagueRow::points),
                          Json::field("wins", &LeagueRow::wins),
                          Json::field("draws", &LeagueRow::draws),
                          Json::field("losses", &LeagueRow::losses),
                          Json::field("zoneNote", &LeagueRow::zoneNote),
                          Json::field("zoneColor", &LeagueRow::zoneColor)};
    }

    friend bool operator==(const LeagueRow &, const LeagueRow &) = default;
};
