#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtQmlIntegration/qqmlintegration.h>
#include "CorvaneModels/Qml/QmlValue.h"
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
    Q_PROPERTY(QVariant logo READ qmlLogo CONSTANT FINAL)
    Q_PROPERTY(double played READ qmlPlayed CONSTANT FINAL)
    Q_PROPERTY(double goalDifference READ qmlGoalDifference CONSTANT FINAL)
    Q_PROPERTY(double points READ qmlPoints CONSTANT FINAL)
    Q_PROPERTY(QVariant wins READ qmlWins CONSTANT FINAL)
    Q_PROPERTY(QVariant draws READ qmlDraws CONSTANT FINAL)
    Q_PROPERTY(QVariant losses READ qmlLosses CONSTANT FINAL)
    Q_PROPERTY(QVariant zoneNote READ qmlZoneNote CONSTANT FINAL)
    Q_PROPERTY(QVariant zoneColor READ qmlZoneColor CONSTANT FINAL)

    [[nodiscard]] double qmlPosition() const { return QmlValue::toQml(position); }
    [[nodiscard]] QVariant qmlLogo() const { return QmlValue::toQml(logo); }
    [[nodiscard]] double qmlPlayed() const { return QmlValue::toQml(played); }
    [[nodiscard]] double qmlGoalDifference() const { return QmlValue::toQml(goalDifference); }
    [[nodiscard]] double qmlPoints() const { return QmlValue::toQml(points); }
    [[nodiscard]] QVariant qmlWins() const { return QmlValue::toQml(wins); }
    [[nodiscard]] QVariant qmlDraws() const { return QmlValue::toQml(draws); }
    [[nodiscard]] QVariant qmlLosses() const { return QmlValue::toQml(losses); }
    [[nodiscard]] QVariant qmlZoneNote() const { return QmlValue::toQml(zoneNote); }
    [[nodiscard]] QVariant qmlZoneColor() const { return QmlValue::toQml(zoneColor); }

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
